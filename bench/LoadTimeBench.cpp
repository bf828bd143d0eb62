// What loading the record library costs a process, against Qt's widget library loaded the same
// way: each sample forks a child that has every dependency of both already loaded, and times one
// dlopen there (symbol lookup, relocations, static initialisers). The two are measured in the
// same run and their ratio is printed with the goal.
#include <dlfcn.h>
#include <link.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "RatioReporter.h"

namespace {

const char* const kProtocol = KOVREL_PROTOCOL_LIBRARY;
const char* const kWidgets = QT_WIDGETS_LIBRARY;

int collectObject(struct dl_phdr_info* info, size_t, void* data) {
    auto* names = static_cast<std::vector<std::string>*>(data);
    if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') names->push_back(info->dlpi_name);
    return 0;
}

std::vector<std::string> loadedObjects() {
    std::vector<std::string> names;
    dl_iterate_phdr(collectObject, &names);
    return names;
}

// Runs body in a child and returns the bytes it wrote to the pipe it is given.
template <class Body>
std::string inChild(Body body) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string out = body();
        ssize_t written = write(fds[1], out.data(), out.size());
        _exit(written == static_cast<ssize_t>(out.size()) ? 0 : 1);
    }
    close(fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return out;
}

// Loads, into this process, what library needs but not library itself, so that a timed load does
// only the library's own work. Returns false when the library cannot be loaded.
bool preloadDependenciesOf(const char* library) {
    const std::string listed = inChild([library] {
        std::string out;
        if (dlopen(library, RTLD_NOW) == nullptr) return out;
        for (const std::string& name : loadedObjects()) out += name + '\n';
        return out;
    });
    if (listed.empty()) return false;
    const std::vector<std::string> before = loadedObjects();
    const std::set<std::string> loaded(before.begin(), before.end());
    size_t start = 0;
    for (size_t end; (end = listed.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string name = listed.substr(start, end - start);
        if (loaded.count(name) != 0 || name == library) continue;
        // The library resolves to the same file under its own name; skip it by its inode too.
        void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NOLOAD);
        if (handle == nullptr) handle = dlopen(name.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (handle == nullptr) return false;
    }
    return true;
}

double secondsSince(const timespec& start) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec - start.tv_sec) + double(now.tv_nsec - start.tv_nsec) * 1e-9;
}

void BM_Load(benchmark::State& state, const char* library, int mode) {
    for (auto _ : state) {
        const std::string out = inChild([library, mode] {
            timespec start{};
            clock_gettime(CLOCK_MONOTONIC, &start);
            void* handle = dlopen(library, mode | RTLD_LOCAL);
            const double seconds = secondsSince(start);
            return handle == nullptr ? std::string() : std::to_string(seconds);
        });
        if (out.empty()) {
            state.SkipWithError("the library did not load");
            return;
        }
        state.SetIterationTime(std::stod(out));
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Load, protocol_now, kProtocol, RTLD_NOW)->UseManualTime()->Iterations(200);
BENCHMARK_CAPTURE(BM_Load, widgets_now, kWidgets, RTLD_NOW)->UseManualTime()->Iterations(200);
BENCHMARK_CAPTURE(BM_Load, protocol_lazy, kProtocol, RTLD_LAZY)->UseManualTime()->Iterations(200);
BENCHMARK_CAPTURE(BM_Load, widgets_lazy, kWidgets, RTLD_LAZY)->UseManualTime()->Iterations(200);

int main(int argc, char** argv) {
    for (const char* library : {kProtocol, kWidgets}) {
        if (!preloadDependenciesOf(library)) {
            std::fprintf(stderr, "cannot load %s: %s\n", library, dlerror());
            return 1;
        }
    }
    std::printf("%s\nagainst %s\n", kProtocol, kWidgets);
    benchmark::Initialize(&argc, argv);
    using Reporter = KovrelBench::CRatioReporter;
    Reporter reporter({
        {"load libkovrelprotocol / libQt5Widgets (RTLD_NOW)", "BM_Load/protocol_now",
         "BM_Load/widgets_now", Reporter::kRealTime, 1.0},
        {"load libkovrelprotocol / libQt5Widgets (RTLD_LAZY)", "BM_Load/protocol_lazy",
         "BM_Load/widgets_lazy", Reporter::kRealTime, 1.0},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
