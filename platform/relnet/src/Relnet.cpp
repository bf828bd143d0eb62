#include "relnet/Relnet.h"

#include <Fundra/Error.h>

#include <mutex>

namespace relnet {

namespace {

std::mutex& handlerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IRelnetHandler>& handlerSlot() {
    static std::shared_ptr<IRelnetHandler> handler;
    return handler;
}

bool fail(uint32_t module, uint32_t code) {
    Fundra::Error::SetLastError({module, code});
    return false;
}

}  // namespace

std::shared_ptr<IRelnetHandler> InstallHandler(std::shared_ptr<IRelnetHandler> handler) {
    std::lock_guard<std::mutex> lock(handlerMutex());
    handlerSlot().swap(handler);
    return handler;
}

bool Dispatch(const CallInfo& info) {
    std::shared_ptr<IRelnetHandler> handler;
    {
        std::lock_guard<std::mutex> lock(handlerMutex());
        handler = handlerSlot();
    }
    if (!handler) return fail(RELNET_ERROR_MODULE, RELNET_ERR_NO_SERVICE);
    uint32_t module = 0;
    uint32_t code = 0;
    try {
        handler->OnCall(info, module, code);
    } catch (...) {
        // A failing service is a failed call, not the end of this process.
        return fail(RELNET_ERROR_MODULE, RELNET_ERR_FAILED);
    }
    if (module == 0 && code == 0) return true;
    return fail(module, code);
}

}  // namespace relnet
