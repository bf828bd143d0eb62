#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <shared_mutex>
#include <string>

#include "Fundra/Singleton.h"
#include <Kovrel/KovrelExport.h>
#include "corvane/CommonTypes.h"

namespace corvane {
class ILogcalLog;
}

namespace protocol {
struct Log;
}

namespace Kovrel {
class CLocalLogManager;
}  // namespace Kovrel

// One instance per process: instantiated and exported by the library, so the host and the
// library reach the same one. Declared before the class takes it as base.
extern template class KOVREL_EXPORT Fundra::CSingleton<Kovrel::CLocalLogManager>;

namespace Kovrel {

// The library's one way into the client's local log: each writer turns its arguments into one
// {"log": {...}} text for the logical layer's sink. Until init gives a sink, writers do nothing.
class KOVREL_EXPORT CLocalLogManager : public Fundra::CSingleton<CLocalLogManager> {
public:
    using OperationLogType = corvane::OperationLogStruct::LogType;
    using SystemLogType = corvane::SystemLogStruct::LogType;
    using DeviceCategory = corvane::Device::DeviceCategory;
    using ElementType = corvane::LocalLog::ElementType;

    ~CLocalLogManager();

    // Replaces the sink (null included); waits for writes in progress.
    void init(corvane::ILogcalLog* sink);

    void writeOperationLog(OperationLogType logType, const std::string& deviceName,
                           DeviceCategory deviceCategory, const std::string& groupName,
                           const std::string& elementName, ElementType elementType,
                           const std::string& elementGUID, const std::string& videoFileGUID,
                           const std::string& pictureFileGUID, const std::string& detailInfo);
    void writeOperationLogWithTime(int64_t secondsSince1970, OperationLogType logType,
                                   const std::string& deviceName, DeviceCategory deviceCategory,
                                   const std::string& groupName, const std::string& elementName,
                                   ElementType elementType, const std::string& elementGUID,
                                   const std::string& videoFileGUID,
                                   const std::string& pictureFileGUID,
                                   const std::string& detailInfo);
    void writeDeviceManageLog(OperationLogType logType, const std::string& deviceName,
                              DeviceCategory deviceCategory);
    void writeDoorOperationLog(OperationLogType logType, const std::string& deviceName,
                               DeviceCategory deviceCategory, const std::string& detail);
    void writeSeurityCPOperationLog(OperationLogType logType, const std::string& deviceName,
                                    const std::string& elementName, ElementType elementType,
                                    const std::string& elementGUID, const std::string& detail);
    void writeGroupManageLog(OperationLogType logType, const std::string& groupName);
    void writePersonnelMangerOperationLog(OperationLogType logType, const std::string& groupName,
                                          const std::string& elementName,
                                          const std::string& detail);
    void writeDetailOperationLog(OperationLogType logType, const std::string& detail);
    void writeOtherLog(OperationLogType logType);
    void writeSystemLog(SystemLogType logType);
    void writeSystemLog(SystemLogType logType, const std::string& userName);
    void writeSystemLogWithDetail(SystemLogType logType, const std::string& detail);

private:
    friend class Fundra::CSingleton<CLocalLogManager>;
    CLocalLogManager() = default;

    enum MainType : int32_t { System = 0, Operation = 1 };
    // Builds one record under the shared lock and hands its text to the sink. `time` is the
    // entry's time in seconds since 1970 (any, before 1970 too), or none for now; `fill` sets the
    // writer's own fields.
    void write(MainType mainType, int32_t logType, std::optional<int64_t> time,
               const std::function<void(protocol::Log&)>& fill, bool withCurrentUser = false);
    void writeOperation(std::optional<int64_t> time, OperationLogType logType,
                        const std::string& deviceName, DeviceCategory deviceCategory,
                        const std::string& groupName, const std::string& elementName,
                        ElementType elementType, const std::string& elementGUID,
                        const std::string& videoFileGUID, const std::string& pictureFileGUID,
                        const std::string& detailInfo);

    std::shared_mutex m_lock;
    corvane::ILogcalLog* m_sink = nullptr;
};

}  // namespace Kovrel
