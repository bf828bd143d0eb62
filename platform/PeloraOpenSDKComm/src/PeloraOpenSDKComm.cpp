#include "PeloraOpenSDKComm/PeloraOpenSDKComm.h"

#include <mutex>

namespace PeloraOpenSDKComm {

namespace {

std::mutex& handlerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IPeloraHandler>& handlerSlot() {
    static std::shared_ptr<IPeloraHandler> handler;
    return handler;
}

}  // namespace

std::shared_ptr<IPeloraHandler> InstallHandler(std::shared_ptr<IPeloraHandler> handler) {
    std::lock_guard<std::mutex> lock(handlerMutex());
    handlerSlot().swap(handler);
    return handler;
}

bool GetDeviceWebSupportAbility(const std::string& url, tagDeviceWebSupport& support) {
    support.browserKinds.clear();
    std::shared_ptr<IPeloraHandler> handler;
    {
        std::lock_guard<std::mutex> lock(handlerMutex());
        handler = handlerSlot();
    }
    if (!handler) return false;
    try {
        if (handler->GetDeviceWebSupportAbility(url, support)) return true;
    } catch (...) {
    }
    support.browserKinds.clear();
    return false;
}

}  // namespace PeloraOpenSDKComm
