#pragma once

// The consumer-cloud SDK bridge: what the cloud knows about a device's web page.
//
// The cloud stands behind the one handler installed in this process. With none installed,
// every call fails and leaves its answer empty.

#include <memory>
#include <string>
#include <vector>

namespace PeloraOpenSDKComm {

// The browser kinds that a device's web page works in, in the order the cloud gives them:
// "IE" (the embedded browser control) or "NONIE" (any other browser).
struct tagDeviceWebSupport {
    std::vector<std::string> browserKinds;
};

// Asks which browser kinds the page at url supports. The answer is emptied first; false when
// the cloud could not be asked.
bool GetDeviceWebSupportAbility(const std::string& url, tagDeviceWebSupport& support);

class IPeloraHandler {
public:
    virtual ~IPeloraHandler() = default;
    virtual bool GetDeviceWebSupportAbility(const std::string& url,
                                            tagDeviceWebSupport& support) = 0;
};

// Puts handler in place of the cloud (null removes it); returns the one before.
std::shared_ptr<IPeloraHandler> InstallHandler(std::shared_ptr<IPeloraHandler> handler);

}  // namespace PeloraOpenSDKComm
