#include <Kovrel/Log/LocalLogManager.h>

#include <ctime>

#include "Fundra/Log.h"
#include "Fundra/TimeUtil.h"
#include <Kovrel/JSONStruct/Log/LogRecords.h>
#include "corvane/Services.h"

template class Fundra::CSingleton<Kovrel::CLocalLogManager>;

namespace Kovrel {

namespace {

constexpr int32_t kNone = -1;  // "no device category" and "no element type"
// The entry time of the writers that take none: the clock's, when the record is built.
constexpr std::nullopt_t kNow = std::nullopt;

// The JSON text of a record wrapped in an object under its name; empty when it cannot be built.
std::string toJsonText(const protocol::IInboundData& record) {
    protocol::json::NodePtr outer(cJSON_CreateObject());
    if (!outer) return std::string();
    cJSON* inner = record.ToJSON();
    if (inner == nullptr) return std::string();
    protocol::json::addToObject(outer.get(), record.GetName(), inner);
    return protocol::json::PrintFormatted(outer.get());
}

}  // namespace

CLocalLogManager::~CLocalLogManager() = default;

void CLocalLogManager::init(corvane::ILogcalLog* sink) {
    std::unique_lock<std::shared_mutex> lock(m_lock);
    m_sink = sink;
}

void CLocalLogManager::write(MainType mainType, int32_t logType, std::optional<int64_t> time,
                             const std::function<void(protocol::Log&)>& fill,
                             bool withCurrentUser) {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    if (m_sink == nullptr) return;
    std::string userGUID;
    std::string userName;
    if (withCurrentUser && !m_sink->getCurrentUser(userGUID, userName)) return;

    protocol::Log record;
    record.mainType = mainType;
    record.logType = logType;
    const int64_t seconds = time ? *time : static_cast<int64_t>(std::time(nullptr));
    record.time = Fundra::TimeUtil::TimeT2StrDatetime(seconds);
    if (withCurrentUser) {
        record.userGUID = userGUID;
        record.userName = userName;
    }
    fill(record);
    m_sink->writeLog(toJsonText(record));
}

void CLocalLogManager::writeOperationLog(
    OperationLogType logType, const std::string& deviceName, DeviceCategory deviceCategory,
    const std::string& groupName, const std::string& elementName, ElementType elementType,
    const std::string& elementGUID, const std::string& videoFileGUID,
    const std::string& pictureFileGUID, const std::string& detailInfo) {
    writeOperation(kNow, logType, deviceName, deviceCategory, groupName, elementName, elementType,
                   elementGUID, videoFileGUID, pictureFileGUID, detailInfo);
}

void CLocalLogManager::writeOperationLogWithTime(
    int64_t secondsSince1970, OperationLogType logType, const std::string& deviceName,
    DeviceCategory deviceCategory, const std::string& groupName, const std::string& elementName,
    ElementType elementType, const std::string& elementGUID, const std::string& videoFileGUID,
    const std::string& pictureFileGUID, const std::string& detailInfo) {
    writeOperation(secondsSince1970, logType, deviceName, deviceCategory, groupName, elementName,
                   elementType, elementGUID, videoFileGUID, pictureFileGUID, detailInfo);
}

void CLocalLogManager::writeOperation(std::optional<int64_t> time, OperationLogType logType,
                                      const std::string& deviceName, DeviceCategory deviceCategory,
                                      const std::string& groupName, const std::string& elementName,
                                      ElementType elementType, const std::string& elementGUID,
                                      const std::string& videoFileGUID,
                                      const std::string& pictureFileGUID,
                                      const std::string& detailInfo) {
    write(Operation, logType, time, [&](protocol::Log& r) {
        r.deviceName = deviceName;
        r.deviceCategory = deviceCategory;
        r.groupName = groupName;
        r.elementName = elementName;
        r.elementType = elementType;
        r.elementGUID = elementGUID;
        r.videoFileGUID = videoFileGUID;
        r.pictureFileGUID = pictureFileGUID;
        r.detailInfo = detailInfo;
    });
}

void CLocalLogManager::writeDeviceManageLog(OperationLogType logType, const std::string& deviceName,
                                            DeviceCategory deviceCategory) {
    write(Operation, logType, kNow, [&](protocol::Log& r) {
        r.deviceName = deviceName;
        r.deviceCategory = deviceCategory;
        r.elementType = kNone;
        FUNDRA_LOG_INFO("begin write operateLog logtype:[%d]", static_cast<int>(logType));
    });
}

void CLocalLogManager::writeDoorOperationLog(OperationLogType logType,
                                             const std::string& deviceName,
                                             DeviceCategory deviceCategory,
                                             const std::string& detail) {
    write(Operation, logType, kNow, [&](protocol::Log& r) {
        r.deviceName = deviceName;
        r.deviceCategory = deviceCategory;
        r.detailInfo = detail;
        r.elementType = kNone;
    });
}

void CLocalLogManager::writeSeurityCPOperationLog(
    OperationLogType logType, const std::string& deviceName, const std::string& elementName,
    ElementType elementType, const std::string& elementGUID, const std::string& detail) {
    write(Operation, logType, kNow, [&](protocol::Log& r) {
        r.deviceName = deviceName;
        r.elementName = elementName;
        r.elementType = elementType;
        r.elementGUID = elementGUID;
        r.detailInfo = detail;
        r.deviceCategory = 101;  // security control panels are always this category
    });
}

void CLocalLogManager::writeGroupManageLog(OperationLogType logType, const std::string& groupName) {
    write(Operation, logType, kNow, [&](protocol::Log& r) {
        r.groupName = groupName;
        r.deviceCategory = kNone;
        r.elementType = kNone;
    });
}

void CLocalLogManager::writePersonnelMangerOperationLog(OperationLogType logType,
                                                        const std::string& groupName,
                                                        const std::string& elementName,
                                                        const std::string& detail) {
    write(Operation, logType, kNow, [&](protocol::Log& r) {
        r.groupName = groupName;
        r.elementName = elementName;
        r.detailInfo = detail;
        r.deviceCategory = kNone;
        r.elementType = kNone;
    });
}

void CLocalLogManager::writeDetailOperationLog(OperationLogType logType,
                                               const std::string& detail) {
    write(Operation, logType, kNow, [&](protocol::Log& r) {
        r.detailInfo = detail;
        r.deviceCategory = kNone;
        r.elementType = kNone;
    });
}

void CLocalLogManager::writeOtherLog(OperationLogType logType) {
    write(Operation, logType, kNow, [&](protocol::Log& r) {
        r.deviceCategory = kNone;
        r.elementType = kNone;
    });
}

void CLocalLogManager::writeSystemLog(SystemLogType logType) {
    write(
        System, logType, kNow,
        [&](protocol::Log& r) {
            r.deviceCategory = kNone;
            r.elementType = kNone;
        },
        true);
}

void CLocalLogManager::writeSystemLog(SystemLogType logType, const std::string& userName) {
    write(System, logType, kNow, [&](protocol::Log& r) {
        r.userName = userName;
        r.deviceCategory = kNone;
        r.elementType = kNone;
    });
}

void CLocalLogManager::writeSystemLogWithDetail(SystemLogType logType, const std::string& detail) {
    write(System, logType, kNow, [&](protocol::Log& r) {
        r.detailInfo = detail;
        r.deviceCategory = kNone;
        r.elementType = kNone;
    });
}

}  // namespace Kovrel
