/*
 * Gives tests ready-made observers that store each record under a mutex, so the test thread can
 * read while another thread delivers. A macro stamps out one class per observer interface, whose
 * single operation passes its argument to the shared storage base.
 */
#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "corvane/DeviceInterfaces.h"
#include "corvane/LogicInterfaces.h"
#include "corvane/MediaOrganizationInterfaces.h"

// Plain observers that keep every record they are given, and the thread that gave it.
template <class Param>
class CRecords {
public:
    // Both vectors grow under one lock, so entry i of each belongs to the same call. The thread id
    // is that of the caller, as the operations call this directly.
    void add(const Param& param) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_params.push_back(param);
        m_threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy, because a reference would be read after the lock is gone, while a delivery
    // may be growing the vector.
    std::vector<Param> params() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_params;
    }
    // Locks separately from params(), so the two copies match in length only when no delivery
    // falls between the calls.
    std::vector<std::thread::id> threads() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }
    std::size_t size() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_params.size();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Param> m_params;
    std::vector<std::thread::id> m_threads;
};

// The operation's name is an argument because the interfaces differ in its spelling, even in its
// first letter. With override, a name that the interface lacks fails to compile.
#define KOVREL_TEST_RECORDER(Name, Observer, operation)                                \
    class Name : public corvane::Observer, public CRecords<corvane::Observer::Param> { \
    public:                                                                            \
        void operation(const corvane::Observer::Param& param) override { add(param); } \
    };

KOVREL_TEST_RECORDER(CDeviceRecorder, IAbstractDeviceObserver, updateAbstractDeviceState)
KOVREL_TEST_RECORDER(CDeviceManagerRecorder, IAbstractDeviceManagerObserver,
                     updateAbstractDeviceManagerState)
KOVREL_TEST_RECORDER(CTaskRecorder, IAbstractTaskObserver, updateTaskState)
KOVREL_TEST_RECORDER(CAlarmOutputRecorder, IAbstractAlarmOutputObserver, updateAlarmOutputState)
KOVREL_TEST_RECORDER(CZoneRecorder, IAbstractZoneObserver, updateAbstractZoneState)
KOVREL_TEST_RECORDER(CSMSRecorder, IAbstractSMSObserver, updateStreamMediaServerState)
KOVREL_TEST_RECORDER(CGroupManagerRecorder, IGroupManagerObserver, UpdateGroupManagerState)
KOVREL_TEST_RECORDER(CGroupRecorder, IGroupObserver, UpdateGroupState)
KOVREL_TEST_RECORDER(CElementRecorder, IElementObserver, UpdateElementState)
KOVREL_TEST_RECORDER(CRuleRecorder, IRuleObserver, UpdateRuleState)
KOVREL_TEST_RECORDER(CMediaGroupRecorder, IMediaGroupObserver, UpdateMediaGroupState)
KOVREL_TEST_RECORDER(COrganizationManagerRecorder, IOrganizationManagerObserver,
                     UpdateOrganizationManagerState)
KOVREL_TEST_RECORDER(COrganizationRecorder, IOrganizationObserver, updateOrganizationState)
KOVREL_TEST_RECORDER(CPersonRecorder, IPersonelObserver, updatePersonelState)

#undef KOVREL_TEST_RECORDER
