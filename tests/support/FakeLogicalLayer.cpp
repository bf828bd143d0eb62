#include "support/FakeLogicalLayer.h"

namespace KovrelTest {

CFakeLogicalLayer::CFakeLogicalLayer()
    : m_thread(std::make_shared<CEventThread>()),
      m_deviceManager(std::make_shared<CFakeDeviceManager>(m_thread)),
      m_smsManager(std::make_shared<CFakeSMSManager>(m_thread)),
      m_groupManager(std::make_shared<CFakeGroupManager>(m_thread)),
      m_mediaGroupManager(std::make_shared<CFakeMediaGroupManager>(m_thread)),
      m_organizationManager(std::make_shared<CFakeOrganizationManager>(m_thread)) {}

CFakeLogicalLayer::~CFakeLogicalLayer() {
    // The thread goes first: the objects only hold it weakly and fall silent without it.
    m_thread.reset();
}

}  // namespace KovrelTest
