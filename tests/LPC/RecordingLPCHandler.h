#pragma once

// Stands for the client framework process in tests: records every notification and request,
// answers requests with a set reply, and can refuse or answer late.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tovik/Tovik.h"

namespace kovrel_test {

class CRecordingLPCHandler : public tovik::ILPCHandler {
public:
    int32_t OnNotify(const tovik::tag_LPCNotifyData& notify) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notifies.push_back(notify);
        return m_notifyResult;
    }

    int32_t OnRequest(tovik::tag_LPCResponseData& reply,
                      const tovik::tag_LPCRequestData& request) override {
        std::chrono::milliseconds delay;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request);
            reply.body = m_replyBody;
            delay = m_delay;
        }
        std::this_thread::sleep_for(delay);
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_answered;
        m_answeredChanged.notify_all();
        return m_requestResult;
    }

    void SetNotifyResult(int32_t result) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notifyResult = result;
    }
    void SetReply(const std::string& body, int32_t result = tovik::LPC_ERR_NONE,
                  std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_replyBody = body;
        m_requestResult = result;
        m_delay = delay;
    }

    std::vector<tovik::tag_LPCNotifyData> Notifies() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_notifies;
    }
    std::vector<tovik::tag_LPCRequestData> Requests() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    // Waits until count requests were answered (also those whose callers gave up waiting).
    void WaitAnswered(size_t count) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_answeredChanged.wait(lock, [&] { return m_answered >= count; });
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_answeredChanged;
    std::vector<tovik::tag_LPCNotifyData> m_notifies;
    std::vector<tovik::tag_LPCRequestData> m_requests;
    int32_t m_notifyResult = tovik::LPC_ERR_NONE;
    int32_t m_requestResult = tovik::LPC_ERR_NONE;
    std::string m_replyBody;
    std::chrono::milliseconds m_delay{0};
    size_t m_answered = 0;
};

// Installs a recording handler for its lifetime, then puts the earlier one back.
class ScopedRecordingHandler {
public:
    ScopedRecordingHandler()
        : m_handler(std::make_shared<CRecordingLPCHandler>()),
          m_previous(tovik::InstallHandler(m_handler)) {}
    ~ScopedRecordingHandler() { tovik::InstallHandler(m_previous); }
    ScopedRecordingHandler(const ScopedRecordingHandler&) = delete;
    ScopedRecordingHandler& operator=(const ScopedRecordingHandler&) = delete;

    CRecordingLPCHandler* operator->() const { return m_handler.get(); }

private:
    std::shared_ptr<CRecordingLPCHandler> m_handler;
    std::shared_ptr<tovik::ILPCHandler> m_previous;
};

}  // namespace kovrel_test
