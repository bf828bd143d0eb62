#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <atomic>
#include <memory>

namespace QuorixGUIToolkit {

// A process-wide instance of T, created by the first Instance() call on whatever thread comes
// first and destroyed at process exit. T derives from CUiSingleton<T> (and, as a rule, QObject),
// keeps its constructor private with CUiSingleton<T> a friend, and has a public destructor.
//
// The instance pointer is published through an atomic, so the lock-free first test of later
// calls is a proper acquire load rather than a racy plain read. A constructor that throws leaves
// nothing stored and releases the lock; the next call tries again.
//
// One instance per process: Instance() is deliberately not inline, and the library that owns T
// declares `extern template class EXPORT CUiSingleton<T>;` before T and instantiates it once in
// its own source. Every other shared object and the host then call that one exported function
// instead of keeping a private copy of its slot.
template <class T>
class CUiSingleton {
public:
    static T& Instance();

protected:
    CUiSingleton() = default;
    virtual ~CUiSingleton() = default;
};

template <class T>
T& CUiSingleton<T>::Instance() {
    static std::atomic<T*> s_published{nullptr};
    static std::unique_ptr<T> s_instance;
    static QMutex m_mutex;

    T* instance = s_published.load(std::memory_order_acquire);
    if (instance) return *instance;
    QMutexLocker lock(&m_mutex);
    instance = s_published.load(std::memory_order_relaxed);
    if (!instance) {
        s_instance.reset(new T());
        instance = s_instance.get();
        s_published.store(instance, std::memory_order_release);
    }
    return *instance;
}

}  // namespace QuorixGUIToolkit
