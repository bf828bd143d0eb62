#pragma once

#include <Fundra/Export.h>
#include <Fundra/Singleton.h>
#include <Fundra/StringUtil.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/location/locationinfo.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Fundra {
namespace details {

enum class LogLevel { Debug, Info, Warn, Error };

// One call of the logger, as a capture hook sees it: the fields of the location as given, the
// function as its full signature (__PRETTY_FUNCTION__ from the macros).
struct LogRecord {
    LogLevel level = LogLevel::Debug;
    std::string logger;
    std::string message;
    std::string fileName;
    std::string shortFileName;
    std::string functionName;
    int line = -1;
};

class CLog;
}  // namespace details

// One logger per process: libraries built with hidden symbols call this shared instantiation
// instead of keeping a copy of the instance slot of their own.
extern template class FUNDRA_EXPORT CSingleton<details::CLog>;

namespace details {

// The process logger. Writes through log4cxx, to the root logger when the name is empty. When
// log4cxx has no configuration of its own, WARN and above go to stderr.
class FUNDRA_EXPORT CLog : public CSingleton<CLog> {
public:
    using CaptureHook = std::function<void(const LogRecord&)>;

    void Debug(const std::string& loggerName, const std::string& message,
               const log4cxx::spi::LocationInfo& location);
    void Info(const std::string& loggerName, const std::string& message,
              const log4cxx::spi::LocationInfo& location);
    void Warn(const std::string& loggerName, const std::string& message,
              const log4cxx::spi::LocationInfo& location);
    void Error(const std::string& loggerName, const std::string& message,
               const log4cxx::spi::LocationInfo& location);

    // While a hook is set, every record, whatever the log4cxx level, also goes to it. Returns the
    // hook that was set before. Safe from any thread; a record being delivered while the hook is
    // replaced may still reach the old one, so a hook must own what it touches.
    static CaptureHook SetCaptureHook(CaptureHook hook);

    ~CLog();

private:
    friend class CSingleton<CLog>;
    CLog();

    void Write(LogLevel level, const std::string& loggerName, const std::string& message,
               const log4cxx::spi::LocationInfo& location);
};

}  // namespace details

namespace details {

// The part of a path after its last '/' or '\'.
constexpr const char* ShortFileName(const char* path) {
    const char* name = path;
    for (const char* p = path; *p != '\0'; ++p) {
        if (*p == '/' || *p == '\\') {
            name = p + 1;
        }
    }
    return name;
}

// Collects every log record while it lives (for tests), then puts the earlier hook back.
class ScopedLogCapture {
public:
    ScopedLogCapture() : m_state(std::make_shared<State>()) {
        std::shared_ptr<State> state = m_state;
        m_previous = CLog::SetCaptureHook([state](const LogRecord& record) {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->records.push_back(record);
        });
    }
    ~ScopedLogCapture() { CLog::SetCaptureHook(std::move(m_previous)); }
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    std::vector<LogRecord> Records() const {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->records;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const LogRecord& record : Records()) {
            messages.push_back(record.message);
        }
        return messages;
    }
    // True when some captured message holds the text.
    bool Mentions(const std::string& text) const {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        for (const LogRecord& record : m_state->records) {
            if (record.message.find(text) != std::string::npos) return true;
        }
        return false;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->records.clear();
    }

private:
    struct State {
        std::mutex mutex;
        std::vector<LogRecord> records;
    };
    std::shared_ptr<State> m_state;
    CLog::CaptureHook m_previous;
};

}  // namespace details
}  // namespace Fundra

#define FUNDRA_LOG_LOCATION                                                            \
    ::log4cxx::spi::LocationInfo(__FILE__, ::Fundra::details::ShortFileName(__FILE__), \
                                 __PRETTY_FUNCTION__, __LINE__)

#define FUNDRA_LOG_CALL_(method, ...)                                 \
    ::Fundra::CSingleton<::Fundra::details::CLog>::Instance().method( \
        std::string(), ::Fundra::StringUtil::FormatString(__VA_ARGS__), FUNDRA_LOG_LOCATION)

// printf-style: FUNDRA_LOG_INFO("opened %s", path.c_str()).
#define FUNDRA_LOG_DEBUG(...) FUNDRA_LOG_CALL_(Debug, __VA_ARGS__)
#define FUNDRA_LOG_INFO(...) FUNDRA_LOG_CALL_(Info, __VA_ARGS__)
#define FUNDRA_LOG_WARN(...) FUNDRA_LOG_CALL_(Warn, __VA_ARGS__)
#define FUNDRA_LOG_ERROR(...) FUNDRA_LOG_CALL_(Error, __VA_ARGS__)
