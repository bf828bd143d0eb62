#include "tovik/Tovik.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace tovik {

namespace {

std::mutex& handlerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<ILPCHandler>& handlerSlot() {
    static std::shared_ptr<ILPCHandler> handler;
    return handler;
}

std::shared_ptr<ILPCHandler> currentHandler() {
    std::lock_guard<std::mutex> lock(handlerMutex());
    return handlerSlot();
}

thread_local int32_t t_lastError = LPC_ERR_NONE;

bool fail(int32_t code) {
    t_lastError = code;
    return false;
}

// What a request's worker and its caller share: the caller may give up waiting and return
// while the worker still runs, so neither owns the other.
struct PendingRequest {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    int32_t result = LPC_ERR_NONE;
    tag_LPCRequestData request;
    tag_LPCResponseData reply;
};

}  // namespace

std::shared_ptr<ILPCHandler> InstallHandler(std::shared_ptr<ILPCHandler> handler) {
    std::lock_guard<std::mutex> lock(handlerMutex());
    handlerSlot().swap(handler);
    return handler;
}

bool Notify(const tag_LPCNotifyData& notify) {
    const std::shared_ptr<ILPCHandler> handler = currentHandler();
    if (!handler) return fail(LPC_ERR_NOT_CONNECTED);
    int32_t result = LPC_ERR_REFUSED;
    try {
        result = handler->OnNotify(notify);
    } catch (...) {
    }
    return result == LPC_ERR_NONE ? true : fail(result);
}

bool Send(tag_LPCResponseData& reply, const tag_LPCRequestData& request, int32_t timeoutMs) {
    std::shared_ptr<ILPCHandler> handler = currentHandler();
    if (!handler) return fail(LPC_ERR_NOT_CONNECTED);

    auto pending = std::make_shared<PendingRequest>();
    pending->request = request;
    try {
        std::thread([pending, handler = std::move(handler)] {
            tag_LPCResponseData answer;
            int32_t result = LPC_ERR_REFUSED;
            try {
                result = handler->OnRequest(answer, pending->request);
            } catch (...) {
                // A failing framework process is a refusal, not the end of this one.
            }
            std::lock_guard<std::mutex> lock(pending->mutex);
            pending->reply = std::move(answer);
            pending->result = result;
            pending->done = true;
            pending->answered.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return fail(LPC_ERR_REFUSED);
    }

    std::unique_lock<std::mutex> lock(pending->mutex);
    if (timeoutMs < 0) {
        pending->answered.wait(lock, [&] { return pending->done; });
    } else if (!pending->answered.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                           [&] { return pending->done; })) {
        return fail(LPC_ERR_TIMEOUT);
    }
    if (pending->result != LPC_ERR_NONE) return fail(pending->result);
    reply = std::move(pending->reply);
    return true;
}

int32_t GetLPCLastError() {
    return t_lastError;
}

}  // namespace tovik
