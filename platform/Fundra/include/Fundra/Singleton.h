#pragma once

#include <Fundra/Noncopyable.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace Fundra {

// Process-wide instance of T, built by the first Instance() on any thread and kept until exit.
// T derives publicly from CSingleton<T>, keeps its default constructor private and befriends
// CSingleton<T>.
//
// One instance per process: Instance() is deliberately not inline, and the library that owns T
// declares `extern template class EXPORT CSingleton<T>;` before T and instantiates it once in its
// own source. Every other shared object and the host then call that one exported function
// instead of keeping a private copy of its slot (which hidden visibility would otherwise give
// each of them).
template <class T>
class CSingleton : CNoncopyable {
public:
    static T& Instance();

protected:
    CSingleton() = default;
};

template <class T>
T& CSingleton<T>::Instance() {
    // Published with release and read with acquire, so a thread that sees the pointer also sees
    // the finished object; later calls take no lock.
    static std::atomic<T*> s_instance{nullptr};
    static std::mutex mutex;

    T* instance = s_instance.load(std::memory_order_acquire);
    if (instance != nullptr) {
        return *instance;
    }
    std::unique_lock<std::mutex> lock(mutex);
    instance = s_instance.load(std::memory_order_relaxed);
    if (instance == nullptr) {
        // A throwing constructor frees the memory and leaves the slot empty: the next call retries.
        std::unique_ptr<T> created(new T());
        // The owner is first reached only once T is built, so its exit-time destructor runs before
        // those of the singletons that T's constructor itself used.
        static std::unique_ptr<T> s_owner;
        s_owner = std::move(created);
        instance = s_owner.get();
        s_instance.store(instance, std::memory_order_release);
    }
    return *instance;
}

}  // namespace Fundra
