#pragma once

// A client service for tests: it answers relnet calls from scripted replies and records each
// call with its request records printed as JSON. Install it for the length of a test with
// CScopedRelnetHandler.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "relnet/Relnet.h"

namespace KovrelTest {

class CRecordingRelnetHandler : public relnet::IRelnetHandler {
public:
    struct Call {
        std::string name;
        std::vector<std::string> guids;
        std::vector<long long> numbers;
        std::vector<std::string> requests;  // each request record's ToJSON, unformatted
    };

    // Calls of this name succeed, and their reply record reads the JSON text (a call that
    // answers in a text gets it as it is). A call with no
    // scripted answer succeeds and leaves the reply as it was.
    void setReply(const std::string& name, const std::string& replyJSON);
    // Calls of this name fail with the error.
    void setError(const std::string& name, uint32_t module, uint32_t code);

    // What a responder answers: the reply's JSON text (none leaves the reply as it was), or an
    // error when module or code is not 0.
    struct Answer {
        std::string replyJSON;
        uint32_t module = 0;
        uint32_t code = 0;
    };
    // Calls of this name are answered by the function, from the recorded call (its GUIDs and
    // printed requests), on the caller's thread; it takes the place of setReply and setError.
    using Responder = std::function<Answer(const Call& call)>;
    void setResponder(const std::string& name, Responder responder);

    std::vector<Call> calls() const;
    std::size_t count(const std::string& name) const;
    void clear();

    void OnCall(const relnet::CallInfo& info, uint32_t& errorModule, uint32_t& errorCode) override;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, Answer> m_answers;
    std::map<std::string, Responder> m_responders;
    std::vector<Call> m_calls;
};

// Installs a recording handler while it lives, then puts the earlier one back.
class CScopedRelnetHandler {
public:
    CScopedRelnetHandler();
    ~CScopedRelnetHandler();
    CScopedRelnetHandler(const CScopedRelnetHandler&) = delete;
    CScopedRelnetHandler& operator=(const CScopedRelnetHandler&) = delete;

    CRecordingRelnetHandler& operator*() const { return *m_handler; }
    CRecordingRelnetHandler* operator->() const { return m_handler.get(); }

private:
    std::shared_ptr<CRecordingRelnetHandler> m_handler;
    std::shared_ptr<relnet::IRelnetHandler> m_previous;
};

}  // namespace KovrelTest
