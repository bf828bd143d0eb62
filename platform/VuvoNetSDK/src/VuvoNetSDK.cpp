#include "VuvoNetSDK/VuvoNetSDK.h"

#include <mutex>

namespace VuvoNetSDK {

namespace {

std::mutex& handlerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<INetSDKHandler>& handlerSlot() {
    static std::shared_ptr<INetSDKHandler> handler;
    return handler;
}

std::shared_ptr<INetSDKHandler> currentHandler() {
    std::lock_guard<std::mutex> lock(handlerMutex());
    return handlerSlot();
}

thread_local SdkError t_lastError{NDX_NOERROR, false, 0, 0};

int fail(SdkError error) {
    if (error.error == NDX_NOERROR) error.error = NDX_FAILED;
    t_lastError = error;
    return 0;
}

int succeed() {
    t_lastError = SdkError{NDX_NOERROR, false, 0, 0};
    return 1;
}

}  // namespace

std::shared_ptr<INetSDKHandler> InstallHandler(std::shared_ptr<INetSDKHandler> handler) {
    std::lock_guard<std::mutex> lock(handlerMutex());
    handlerSlot().swap(handler);
    return handler;
}

}  // namespace VuvoNetSDK

using VuvoNetSDK::SdkError;

extern "C" {

uint32_t NDX_GetLastError() {
    return VuvoNetSDK::t_lastError.error;
}

int NDX_GetLastErrorModelCode(int* modelCode, int* devSelfCode) {
    const SdkError& last = VuvoNetSDK::t_lastError;
    if (!last.hasModelCode) return 0;
    if (modelCode != nullptr) *modelCode = last.modelCode;
    if (devSelfCode != nullptr) *devSelfCode = last.devSelfCode;
    return 1;
}

int NDX_GetDVRConfig(int userID, uint32_t command, int channel, void* outBuffer,
                     uint32_t outBufferSize, uint32_t* bytesReturned) {
    if (outBuffer == nullptr || outBufferSize == 0) {
        return VuvoNetSDK::fail(SdkError{NDX_PARAMETER_ERROR, false, 0, 0});
    }
    const auto handler = VuvoNetSDK::currentHandler();
    if (!handler) return VuvoNetSDK::fail(SdkError{NDX_NOINIT, false, 0, 0});
    SdkError error;
    uint32_t returned = 0;
    bool ok = false;
    try {
        ok = handler->GetDVRConfig(userID, command, channel, outBuffer, outBufferSize, returned,
                                   error);
    } catch (...) {
        ok = false;
        error = SdkError{};
    }
    if (!ok) return VuvoNetSDK::fail(error);
    if (bytesReturned != nullptr) *bytesReturned = returned;
    return VuvoNetSDK::succeed();
}

int NDX_GetUpnpNatState(int userID, NDX_UPNP_NAT_STATE* state) {
    if (state == nullptr) return VuvoNetSDK::fail(SdkError{NDX_PARAMETER_ERROR, false, 0, 0});
    const auto handler = VuvoNetSDK::currentHandler();
    if (!handler) return VuvoNetSDK::fail(SdkError{NDX_NOINIT, false, 0, 0});
    SdkError error;
    bool ok = false;
    try {
        ok = handler->GetUpnpNatState(userID, *state, error);
    } catch (...) {
        ok = false;
        error = SdkError{};
    }
    return ok ? VuvoNetSDK::succeed() : VuvoNetSDK::fail(error);
}

}  // extern "C"
