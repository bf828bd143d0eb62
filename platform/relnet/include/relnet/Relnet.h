#pragma once

// The communication layer: one class per client-service call, each with a static request that
// blocks its caller until the service answers.
//
// The service stands behind one handler installed in this process. Every call hands it the
// call's name, the GUIDs it names, its request records and the record to fill with the reply, on
// the caller's thread. With no handler installed, every call fails and sets the calling thread's
// Fundra last error to {RELNET_ERROR_MODULE, RELNET_ERR_NO_SERVICE}.
//
// The records are only named here, so that this library needs none of them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace protocol {
class IJSONStruct;
}  // namespace protocol

namespace relnet {

// The error module of this layer's own failures (the client's framework side, which owns the
// connection to the service), and its codes.
constexpr uint32_t RELNET_ERROR_MODULE = 2;
enum RelnetError : uint32_t {
    RELNET_ERR_NO_SERVICE = 1,  // no handler installed: the service cannot be reached
    RELNET_ERR_FAILED = 2,      // the handler threw, or failed without saying why
};

// One call as the handler sees it. The pointers live for the length of the call.
struct CallInfo {
    const char* name = "";  // the call's class name, such as "CDeviceCapabilitiesComm"
    std::vector<std::string> guids;
    std::vector<long long> numbers;  // plain numbers that a call passes besides its records
    std::vector<const protocol::IJSONStruct*> requests;
    protocol::IJSONStruct* reply = nullptr;  // null for calls without a reply record
};

// Stands for the client service. It may be called from several threads at once.
class IRelnetHandler {
public:
    virtual ~IRelnetHandler() = default;
    // Answers the call, filling info.reply where there is one. Returns {0, 0} on success, or the
    // error (module, code) that the caller's last error is to hold.
    virtual void OnCall(const CallInfo& info, uint32_t& errorModule, uint32_t& errorCode) = 0;
};

// Puts handler in place of the service (null removes it). Calls under way finish with the
// handler that they started with. Returns the handler that was installed before.
std::shared_ptr<IRelnetHandler> InstallHandler(std::shared_ptr<IRelnetHandler> handler);
inline std::shared_ptr<IRelnetHandler> UninstallHandler() {
    return InstallHandler(nullptr);
}

// Runs one call through the installed handler; true on success, else the last error is set.
bool Dispatch(const CallInfo& info);

}  // namespace relnet
