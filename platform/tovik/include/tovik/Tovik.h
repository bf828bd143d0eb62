#pragma once

// Local procedure calls to the client framework process.
//
// A call hands one message to the framework process: a notification (no answer) or a request
// that blocks its caller until the answer arrives or the time-out passes. The process is reached
// through a handler installed in this process; with none installed every call fails and the last
// error says why.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace tovik {

// One message in each direction: the peer it is addressed to ("0" is the framework process),
// header fields, and the JSON text of the message.
struct tag_LPCNotifyData {
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
};

struct tag_LPCRequestData {
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
};

struct tag_LPCResponseData {
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
};

// Codes of GetLPCLastError.
enum LPCError : int32_t {
    LPC_ERR_NONE = 0,
    LPC_ERR_NOT_CONNECTED = 1,  // no framework process (no handler installed)
    LPC_ERR_TIMEOUT = 2,        // no answer within the time-out
    LPC_ERR_REFUSED = 3,        // the framework process refused the message
};

// Stands for the framework process. Called on the caller's thread for notifications and on a
// worker thread of its own for each request; it may be called from several threads at once.
class ILPCHandler {
public:
    virtual ~ILPCHandler() = default;
    // Takes a notification; returns LPC_ERR_NONE, or the code that the caller is to see.
    virtual int32_t OnNotify(const tag_LPCNotifyData& notify) = 0;
    // Answers a request by filling reply; returns LPC_ERR_NONE, or the code that the caller is
    // to see. The reply is kept only when the answer comes within the time-out.
    virtual int32_t OnRequest(tag_LPCResponseData& reply, const tag_LPCRequestData& request) = 0;
};

// Puts handler in place of the framework process (null removes it). Calls under way finish
// with the handler that they started with. Returns the handler that was installed before.
std::shared_ptr<ILPCHandler> InstallHandler(std::shared_ptr<ILPCHandler> handler);
inline std::shared_ptr<ILPCHandler> UninstallHandler() {
    return InstallHandler(nullptr);
}

// Hands the notification over; true once the framework process took it.
bool Notify(const tag_LPCNotifyData& notify);

// Sends the request and blocks until the answer arrives or timeoutMs passes (a negative
// time-out waits without limit). True when the answer came in time; reply then holds it, and
// is left as it was otherwise.
bool Send(tag_LPCResponseData& reply, const tag_LPCRequestData& request, int32_t timeoutMs);

// The code of the calling thread's last failed call; LPC_ERR_NONE before any failure.
int32_t GetLPCLastError();

}  // namespace tovik
