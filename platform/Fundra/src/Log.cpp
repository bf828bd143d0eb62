#include <Fundra/Log.h>
#include <log4cxx/consoleappender.h>
#include <log4cxx/level.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/spi/loggerrepository.h>

#include <cstring>

namespace Fundra {

template class CSingleton<details::CLog>;

namespace details {

namespace {

struct HookSlot {
    std::mutex mutex;
    CLog::CaptureHook hook;
};

// Never destroyed: records written by exit-time destructors must still find it.
HookSlot& Hook() {
    static HookSlot* slot = new HookSlot;
    return *slot;
}

log4cxx::LevelPtr ToLog4cxx(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return log4cxx::Level::getDebug();
        case LogLevel::Info:
            return log4cxx::Level::getInfo();
        case LogLevel::Warn:
            return log4cxx::Level::getWarn();
        case LogLevel::Error:
            break;
    }
    return log4cxx::Level::getError();
}

// log4cxx hands out only a parsed method name, which loses the signature and misreads some
// (a function in an anonymous namespace comes back empty). The location keeps the raw text,
// so read it through a mirror of its layout, checked against the public getters.
std::string FunctionSignature(const log4cxx::spi::LocationInfo& location) {
    struct Mirror {
        int lineNumber;
        const char* fileName;
        const char* shortFileName;
        const char* methodName;
    };
    static_assert(sizeof(Mirror) == sizeof(log4cxx::spi::LocationInfo), "layout changed");
    Mirror mirror;
    std::memcpy(static_cast<void*>(&mirror), static_cast<const void*>(&location), sizeof(mirror));
    if (mirror.lineNumber == location.getLineNumber() &&
        mirror.fileName == location.getFileName() &&
        mirror.shortFileName == location.getShortFileName() && mirror.methodName != nullptr) {
        return mirror.methodName;
    }
    return location.getMethodName();
}

}  // namespace

CLog::CLog() {
    // A host that gave the root logger an appender (in code or by a log4cxx configuration file,
    // which the first getRootLogger reads) keeps its set-up; otherwise only warnings and errors
    // reach stderr, which keeps tests and tools quiet.
    log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    if (root->getAllAppenders().empty()) {
        auto layout = std::make_shared<log4cxx::PatternLayout>(
            LOG4CXX_STR("%d{yyyy-MM-dd HH:mm:ss.SSS} [%t] %-5p %f:%L %m%n"));
        auto appender = std::make_shared<log4cxx::ConsoleAppender>(
            layout, log4cxx::ConsoleAppender::getSystemErr());
        root->addAppender(appender);
        root->setLevel(log4cxx::Level::getWarn());
        log4cxx::LogManager::getLoggerRepository()->setConfigured(true);
    }
}

CLog::~CLog() = default;

void CLog::Debug(const std::string& loggerName, const std::string& message,
                 const log4cxx::spi::LocationInfo& location) {
    Write(LogLevel::Debug, loggerName, message, location);
}

void CLog::Info(const std::string& loggerName, const std::string& message,
                const log4cxx::spi::LocationInfo& location) {
    Write(LogLevel::Info, loggerName, message, location);
}

void CLog::Warn(const std::string& loggerName, const std::string& message,
                const log4cxx::spi::LocationInfo& location) {
    Write(LogLevel::Warn, loggerName, message, location);
}

void CLog::Error(const std::string& loggerName, const std::string& message,
                 const log4cxx::spi::LocationInfo& location) {
    Write(LogLevel::Error, loggerName, message, location);
}

CLog::CaptureHook CLog::SetCaptureHook(CaptureHook hook) {
    HookSlot& slot = Hook();
    std::lock_guard<std::mutex> lock(slot.mutex);
    std::swap(slot.hook, hook);
    return hook;
}

void CLog::Write(LogLevel level, const std::string& loggerName, const std::string& message,
                 const log4cxx::spi::LocationInfo& location) {
    CaptureHook hook;
    {
        HookSlot& slot = Hook();
        std::lock_guard<std::mutex> lock(slot.mutex);
        hook = slot.hook;
    }
    // Called outside the lock, so a hook may log or replace itself.
    if (hook) {
        LogRecord record;
        record.level = level;
        record.logger = loggerName;
        record.message = message;
        record.fileName = location.getFileName() != nullptr ? location.getFileName() : "";
        record.shortFileName =
            location.getShortFileName() != nullptr ? location.getShortFileName() : "";
        record.functionName = FunctionSignature(location);
        record.line = location.getLineNumber();
        hook(record);
    }

    log4cxx::LoggerPtr logger = loggerName.empty() ? log4cxx::Logger::getRootLogger()
                                                   : log4cxx::Logger::getLogger(loggerName);
    const log4cxx::LevelPtr log4cxxLevel = ToLog4cxx(level);
    if (logger->isEnabledFor(log4cxxLevel)) {
        logger->forcedLog(log4cxxLevel, message, location);
    }
}

}  // namespace details
}  // namespace Fundra
