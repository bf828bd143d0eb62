#pragma once

#include <QObject>
#include <QPointer>

namespace QuorixGUIToolkit {

// A QObject manager that exists only between the host's CreateInstance and DeleteInstance (or
// the destruction of its Qt parent). T derives from QObject first and CObjectSingleton<T>
// second, keeps its constructor (QObject* parent = nullptr) and virtual destructor private, and
// names CObjectSingleton<T> a friend.
//
// The instance is watched, not owned: Instance() reads null once the object is gone by any
// means, and nothing deletes a live instance at process exit. No lock: all four operations
// belong on the GUI thread.
template <class T>
class CObjectSingleton {
public:
    // The live instance, or a new one made a child of parent. A live instance keeps its own
    // parent; the argument is then ignored.
    static T* CreateInstance(QObject* parent);
    static T* CreateInstance();

    static T* Instance();

    // Deletes the live instance at once (not deferred to the event loop), if there is one.
    static void DeleteInstance();

protected:
    explicit CObjectSingleton(QObject* /*parent*/ = nullptr) {}
    virtual ~CObjectSingleton() = default;

private:
    static QPointer<T> s_instance;
};

// Out of line and not inline, like the slot itself: the library that owns T declares
// `extern template class EXPORT CObjectSingleton<T>;` before T and instantiates it once, so the
// host and every shared object reach the same slot through that library's exported functions.
template <class T>
QPointer<T> CObjectSingleton<T>::s_instance;

template <class T>
T* CObjectSingleton<T>::CreateInstance(QObject* parent) {
    if (!s_instance.isNull()) return s_instance.data();
    T* created = new T(parent);
    s_instance = created;
    return s_instance.data();
}

template <class T>
T* CObjectSingleton<T>::CreateInstance() {
    return CreateInstance(nullptr);
}

template <class T>
T* CObjectSingleton<T>::Instance() {
    return s_instance.data();
}

template <class T>
void CObjectSingleton<T>::DeleteInstance() {
    T* live = s_instance.data();
    s_instance.clear();
    delete live;
}

}  // namespace QuorixGUIToolkit
