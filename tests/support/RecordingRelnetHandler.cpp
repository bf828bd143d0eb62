/*
 * Answers relnet calls by name from scripts and keeps a log of them. OnCall turns the request
 * records into text, looks up the script and logs the call under the mutex, then fills in the
 * error or the reply. CScopedRelnetHandler swaps such a handler in and later restores the one it
 * displaced.
 */
#include "support/RecordingRelnetHandler.h"

#include <cjson/cJSON.h>

#include <Kovrel/JSONStruct/JSONStruct.h>

namespace KovrelTest {

namespace {

// Gives an empty string for a null record or one that yields no JSON. The text is copied before
// both cJSON allocations are released.
std::string printed(const protocol::IJSONStruct* record) {
    if (record == nullptr) return std::string();
    cJSON* node = record->ToJSON();
    if (node == nullptr) return std::string();
    char* text = cJSON_PrintUnformatted(node);
    std::string result = text ? text : "";
    cJSON_free(text);
    cJSON_Delete(node);
    return result;
}

}  // namespace

// Shares m_answers with setError, so for one name the later of the two calls wins.
void CRecordingRelnetHandler::setReply(const std::string& name, const std::string& replyJSON) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[name] = Answer{replyJSON, 0, 0};
}

void CRecordingRelnetHandler::setError(const std::string& name, uint32_t module, uint32_t code) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[name] = Answer{std::string(), module, code};
}

// Kept in its own map, so it still takes precedence over a setReply made afterwards. An empty
// function falls back to m_answers.
void CRecordingRelnetHandler::setResponder(const std::string& name, Responder responder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responders[name] = std::move(responder);
}

std::vector<CRecordingRelnetHandler::Call> CRecordingRelnetHandler::calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::size_t CRecordingRelnetHandler::count(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t n = 0;
    for (const Call& call : m_calls) n += call.name == name ? 1 : 0;
    return n;
}

// Drops the log only; scripted answers and responders stay.
void CRecordingRelnetHandler::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

void CRecordingRelnetHandler::OnCall(const relnet::CallInfo& info, uint32_t& errorModule,
                                     uint32_t& errorCode) {
    Call call;
    call.name = info.name ? info.name : "";
    call.guids = info.guids;
    call.numbers = info.numbers;
    for (const protocol::IJSONStruct* request : info.requests) {
        call.requests.push_back(printed(request));
    }
    // Starts as zero codes and no text, which is the success given to an unscripted name.
    Answer answer;
    Responder responder;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_answers.find(call.name);
        if (it != m_answers.end()) answer = it->second;
        auto found = m_responders.find(call.name);
        if (found != m_responders.end()) responder = found->second;
        // Logged before the responder runs, so count called from inside it includes the current
        // call.
        m_calls.push_back(call);
    }
    // Outside the lock: a responder may look at what was recorded.
    if (responder) answer = responder(call);
    errorModule = answer.module;
    errorCode = answer.code;
    // Module 0 with code 5 is still an error, and on an error neither reply target is touched.
    if ((answer.module != 0 || answer.code != 0) || answer.replyJSON.empty()) return;
    if (info.textReply) *info.textReply = answer.replyJSON;
    if (!info.reply) return;
    cJSON* node = cJSON_Parse(answer.replyJSON.c_str());
    info.reply->FromJSON(node);
    cJSON_Delete(node);
}

CScopedRelnetHandler::CScopedRelnetHandler()
    : m_handler(std::make_shared<CRecordingRelnetHandler>()),
      m_previous(relnet::InstallHandler(m_handler)) {}

// Nested scopes must end in reverse order, or an outer one's handler would be put back after it
// was replaced.
CScopedRelnetHandler::~CScopedRelnetHandler() {
    relnet::InstallHandler(std::move(m_previous));
}

}  // namespace KovrelTest
