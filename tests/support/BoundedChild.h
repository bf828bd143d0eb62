#pragma once

// Runs a case in a child process under a time bound (alarm) and an address-space bound, so that a
// reader that crashes, hangs or allocates without end fails that case, not the test program. The
// case returns what went wrong ("" when nothing did); the child sends it back through a pipe.
//
// The address-space bound is set above what the child already maps. Builds with a sanitizer map
// terabytes of shadow memory up front, so there the bound is the peak resident size instead,
// checked after the case.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KOVREL_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define KOVREL_TEST_SANITIZED 1
#endif
#endif

namespace KovrelTest {

inline long long MappedBytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    statm >> pages;
    return pages * ::sysconf(_SC_PAGESIZE);
}

inline long long PeakResidentBytes() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

// "" when the case ran to its end within the bounds and found nothing wrong; otherwise what
// happened (a signal, the alarm, the memory bound, or the case's own words).
template <class Case>
std::string RunBounded(unsigned seconds, long long extraBytes, Case body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        ::close(pipeFds[0]);
        ::alarm(seconds);
#ifndef KOVREL_TEST_SANITIZED
        const rlim_t bound = static_cast<rlim_t>(MappedBytes() + extraBytes);
        const struct rlimit limit { bound, bound };
        ::setrlimit(RLIMIT_AS, &limit);
        const long long residentBefore = 0;
#else
        const long long residentBefore = PeakResidentBytes();
#endif
        std::string outcome;
        try {
            outcome = body();
        } catch (const std::exception& error) {
            outcome = std::string("exception: ") + error.what();
        }
#ifdef KOVREL_TEST_SANITIZED
        if (outcome.empty() && PeakResidentBytes() - residentBefore > extraBytes) {
            outcome = "resident size grew past the bound";
        }
#endif
        (void)residentBefore;
        if (::write(pipeFds[1], outcome.data(), outcome.size()) < 0) ::_exit(3);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string said;
    char buffer[512];
    ssize_t got;
    while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) said.append(buffer, got);
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    if (WIFSIGNALED(status)) {
        return WTERMSIG(status) == SIGALRM ? "no answer within " + std::to_string(seconds) + " s"
                                           : "died of signal " + std::to_string(WTERMSIG(status));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "exited with " + std::to_string(WEXITSTATUS(status));
    }
    return said;
}

}  // namespace KovrelTest
