#include "Palcot/Palcot.h"

#include <cstring>
#include <mutex>

namespace Palcot {

namespace {

std::mutex& handlerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IPalcotHandler>& handlerSlot() {
    static std::shared_ptr<IPalcotHandler> handler;
    return handler;
}

struct LastError {
    int code = 0;
    std::string text;
};

thread_local LastError t_lastError;

std::vector<uint8_t> bytesOf(const void* block, size_t size) {
    if (block == nullptr) return {};
    const auto* bytes = static_cast<const uint8_t*>(block);
    return std::vector<uint8_t>(bytes, bytes + size);
}

int dispatch(Call call) {
    std::shared_ptr<IPalcotHandler> handler;
    {
        std::lock_guard<std::mutex> lock(handlerMutex());
        handler = handlerSlot();
    }
    if (!handler) {
        t_lastError = {PALCOT_ERR_NOT_AVAILABLE,
                       "The remote configuration library is not available."};
        return 0;
    }
    int code = 0;
    std::string text;
    int result = 0;
    try {
        result = handler->OnCall(call, code, text);
    } catch (...) {
        result = 0;
        code = 0;
    }
    if (result == 0) {
        if (code == 0) code = PALCOT_ERR_FAILED;
        if (text.empty()) text = "The remote configuration library failed.";
        t_lastError = {code, std::move(text)};
    }
    return result;
}

Call makeCall(const char* function, std::vector<int64_t> values, std::string text = {},
              std::vector<uint8_t> block = {}) {
    Call call;
    call.function = function;
    call.values = std::move(values);
    call.text = std::move(text);
    call.block = std::move(block);
    return call;
}

int showConfig(const char* function, int userID, const AB_REM_DEVICE_DISPLAY* display) {
    return dispatch(makeCall(function, {userID}, {}, bytesOf(display, sizeof(*display))));
}

}  // namespace

std::shared_ptr<IPalcotHandler> InstallHandler(std::shared_ptr<IPalcotHandler> handler) {
    std::lock_guard<std::mutex> lock(handlerMutex());
    handlerSlot().swap(handler);
    return handler;
}

}  // namespace Palcot

using Palcot::bytesOf;
using Palcot::dispatch;
using Palcot::makeCall;

extern "C" {

int AB_REM_InitwithPath(const char* path) {
    return dispatch(makeCall("AB_REM_InitwithPath", {}, path ? path : ""));
}

int AB_REM_Cleanup() {
    return dispatch(makeCall("AB_REM_Cleanup", {}));
}

int AB_REM_SetWndProperty(const AB_REM_WND_PROPERTY* property) {
    return dispatch(
        makeCall("AB_REM_SetWndProperty", {}, {}, bytesOf(property, sizeof(*property))));
}

int AB_REM_SetLanguageType(int languageType) {
    return dispatch(makeCall("AB_REM_SetLanguageType", {languageType}));
}

int AB_REM_SetDefaultFilePath(const char* path, int reserved) {
    return dispatch(makeCall("AB_REM_SetDefaultFilePath", {reserved}, path ? path : ""));
}

int AB_REM_SetStreamKey(int userID, int channel, const char* key, bool apply) {
    return dispatch(makeCall("AB_REM_SetStreamKey", {userID, channel, apply ? 1 : 0}, {},
                             bytesOf(key, AB_REM_STREAM_KEY_LEN)));
}

int AB_REM_HideOneNode(int subItem, int parentItem) {
    return dispatch(makeCall("AB_REM_HideOneNode", {subItem, parentItem}));
}

int AB_REM_ShowOnlyOneNode(int subItem, int parentItem) {
    return dispatch(makeCall("AB_REM_ShowOnlyOneNode", {subItem, parentItem}));
}

int AB_REM_LocateToNode(int subItem, int parentItem, int reserved) {
    return dispatch(makeCall("AB_REM_LocateToNode", {subItem, parentItem, reserved}));
}

int AB_REM_ShowDeviceConfig(int userID, const AB_REM_DEVICE_DISPLAY* display) {
    return Palcot::showConfig("AB_REM_ShowDeviceConfig", userID, display);
}

int AB_REM_ShowMatrixConfig(int userID, const AB_REM_DEVICE_DISPLAY* display) {
    return Palcot::showConfig("AB_REM_ShowMatrixConfig", userID, display);
}

int AB_REM_ShowDecoderConfig(int userID, const AB_REM_DEVICE_DISPLAY* display) {
    return Palcot::showConfig("AB_REM_ShowDecoderConfig", userID, display);
}

int AB_REM_ShowDecoderSubsysConfig(int userID, const AB_REM_DEVICE_DISPLAY* display) {
    return Palcot::showConfig("AB_REM_ShowDecoderSubsysConfig", userID, display);
}

int AB_REM_ShowEncoderSubsysConfig(int userID, const AB_REM_DEVICE_DISPLAY* display) {
    return Palcot::showConfig("AB_REM_ShowEncoderSubsysConfig", userID, display);
}

const char* AB_REM_GetLastErrorInfo(int* errorCode) {
    if (errorCode != nullptr) *errorCode = Palcot::t_lastError.code;
    return Palcot::t_lastError.text.c_str();
}

int NDX_SetRemConfigNode(int subItem, int parentItem, bool show) {
    return dispatch(makeCall("NDX_SetRemConfigNode", {subItem, parentItem, show ? 1 : 0}));
}

}  // extern "C"
