#pragma once

// One in-memory logical layer: its managers, its services and the one thread on which all of its
// observer calls run. Build one per test, make the state it needs, and call waitIdle before
// looking at what the observers received (then let the Qt event loop run the queued slots).

#include <memory>

#include "support/EventThread.h"
#include "support/FakeDevices.h"
#include "support/FakeLogic.h"
#include "support/FakeMediaOrganization.h"
#include "support/FakeServices.h"

namespace KovrelTest {

class CFakeLogicalLayer {
public:
    CFakeLogicalLayer();
    // Delivers what is still queued, then stops the thread. Objects handed out live on, but
    // raise no more events.
    ~CFakeLogicalLayer();

    CFakeLogicalLayer(const CFakeLogicalLayer&) = delete;
    CFakeLogicalLayer& operator=(const CFakeLogicalLayer&) = delete;

    const std::shared_ptr<CFakeDeviceManager>& deviceManager() const { return m_deviceManager; }
    const std::shared_ptr<CFakeSMSManager>& smsManager() const { return m_smsManager; }
    const std::shared_ptr<CFakeGroupManager>& groupManager() const { return m_groupManager; }
    const std::shared_ptr<CFakeMediaGroupManager>& mediaGroupManager() const {
        return m_mediaGroupManager;
    }
    const std::shared_ptr<CFakeOrganizationManager>& organizationManager() const {
        return m_organizationManager;
    }
    CFakeLogSink& logSink() { return m_logSink; }
    CFakeSystemConfig& systemConfig() { return m_systemConfig; }
    CFakeUserConfig& userConfig() { return m_userConfig; }

    // Returns once every event raised so far has been delivered.
    void waitIdle() { m_thread->waitIdle(); }
    CEventThread& thread() { return *m_thread; }

private:
    std::shared_ptr<CEventThread> m_thread;
    std::shared_ptr<CFakeDeviceManager> m_deviceManager;
    std::shared_ptr<CFakeSMSManager> m_smsManager;
    std::shared_ptr<CFakeGroupManager> m_groupManager;
    std::shared_ptr<CFakeMediaGroupManager> m_mediaGroupManager;
    std::shared_ptr<CFakeOrganizationManager> m_organizationManager;
    CFakeLogSink m_logSink;
    CFakeSystemConfig m_systemConfig;
    CFakeUserConfig m_userConfig;
};

}  // namespace KovrelTest
