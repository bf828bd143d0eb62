#pragma once

// Runs a call that may block on a FIFO (in open or read) without letting a test hang: when the
// call has not returned after a generous while, a writer is opened and closed on the FIFO, which
// lets the call go on and read an empty file.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

namespace KovrelTest {

// True when the call returned by itself; false when the FIFO had to set it free.
template <class Call>
bool ReturnsWithoutAWriter(const std::string& fifoPath, Call call) {
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread worker([&] {
        call();
        done.set_value();
    });
    const bool returned = finished.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    while (finished.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        // Only succeeds while a reader waits; closing it at once gives that reader an end of file.
        const int fd = ::open(fifoPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
    }
    worker.join();
    return returned;
}

}  // namespace KovrelTest
