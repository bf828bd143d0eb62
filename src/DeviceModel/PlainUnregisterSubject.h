#pragma once

#include <memory>
#include <utility>

namespace Kovrel {

// Lets CObserverLink hold a layer object whose only unregister call is the plain one (media
// elements and persons). That call already waits for a call under way to end, so it serves as
// the link's synchronous unregister.
template <class Subject, class Observer>
class CPlainUnregisterSubject {
public:
    explicit CPlainUnregisterSubject(std::shared_ptr<Subject> subject)
        : m_subject(std::move(subject)) {}

    bool registerObserver(Observer* observer) { return m_subject->registerObserver(observer); }
    bool syncUnregisterObserver(Observer* observer) {
        return m_subject->unregisterObserver(observer);
    }

    // Null when the subject is: the link then attaches nothing.
    static std::shared_ptr<CPlainUnregisterSubject> wrap(const std::shared_ptr<Subject>& subject) {
        return subject ? std::make_shared<CPlainUnregisterSubject>(subject) : nullptr;
    }

private:
    std::shared_ptr<Subject> m_subject;
};

}  // namespace Kovrel
