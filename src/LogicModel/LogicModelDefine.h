#pragma once

// What every model of the logic tree shares: the node parameter that says which rows to build,
// the resource parameter that hangs child rows under element rows, the parameter records of the
// media-group and organization trees, the model-type tag, and the table of element kinds.

#include <QIcon>
#include <QString>
#include <QVariant>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/KovrelExport.h>
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

// Which rows a logic model builds. The UI libraries fill it themselves, so the order and the
// one-byte width of every member are part of the library's interface.
struct KOVREL_EXPORT LogicNodeParam {
    bool siteFlag = false;
    bool showAreaRow = false;
    QString areaRowText;  // a null text stores nothing
    bool showEncodingChannelHeader = false;
    bool loadEncodingChannels = false;
    bool showTaskHeader = false;
    bool loadTasks = false;
    bool loadAnalyzeChannels = false;
    bool loadRules = false;
    bool groupQueryFlag = false;  // also: element rows take their address texts
    bool showAlarmInputHeader = false;
    bool loadAlarmInputs = false;
    bool showZoneHeader = false;
    bool loadZones = false;
    bool showAccessControlPointHeader = false;
    bool loadAccessControlPoints = false;
    bool showAlarmOutputHeader = false;
    bool loadAlarmOutputs = false;
    bool showRadarHeader = false;
    bool loadRadars = false;
    bool showAudioInputHeader = false;
    bool loadAudioInputs = false;
    bool showTenthKindHeader = false;
    bool loadTenthKind = false;
};

struct KOVREL_EXPORT StruSingleResouceOfElementParam {
    QString text;
    QVariant value;
};

// One child row per entry under every element row that an element list builds.
struct KOVREL_EXPORT StruResouceOfElementParam {
    bool checkable = false;
    bool editable = false;
    QIcon icon;
    std::vector<StruSingleResouceOfElementParam> resources;
};

struct MediaGroupParam {
    bool showGroupRow = false;
    bool extraFlag = false;
    bool showElements = false;
    std::string extraText;
};

struct OrganizationParam {
    bool showOrganizationRow = false;
    bool extraFlag = false;
    bool showPersons = false;
    std::string sid;
};

// Tag of every logic-tree model, so that a composite can ask a sub-model what it is.
class KOVREL_EXPORT CAbstractLogicModelType {
public:
    enum LogicModelType : int {
        Logic = 0,
        Area = 1,
        EncodingChannelList = 2,
        TaskList = 3,
        AlarmInputList = 4,
        ZoneList = 5,
        AccessControlPointList = 6,
        AlarmOutputList = 7,
        RadarList = 8,
        AudioInputList = 9,
        TenthKindList = 10,
        AnalyzeChannelList = 11,
    };

    CAbstractLogicModelType() = default;
    CAbstractLogicModelType(const CAbstractLogicModelType&) = default;
    CAbstractLogicModelType& operator=(const CAbstractLogicModelType&) = default;
    virtual ~CAbstractLogicModelType();

    virtual LogicModelType GetLogicModelType() const = 0;
};

// One kind of element list of an area: its element type, the flags that ask for it, and its
// header row.
struct LogicKindInfo {
    CAbstractLogicModelType::LogicModelType listType;
    corvane::IElement::ElementType elementType;
    bool LogicNodeParam::*load;
    bool LogicNodeParam::*header;
    const char* headerKey;        // translation key of the header row
    TreeNodeType headerNodeType;  // the header shows the kind's online icon
};

// Every kind, in the order in which an area stacks its lists (the task list included).
KOVREL_EXPORT const std::vector<LogicKindInfo>& LogicKinds();
// The element-list kind of a list type; null for the task list and any type outside the table.
KOVREL_EXPORT const LogicKindInfo* FindElementListKind(
    CAbstractLogicModelType::LogicModelType type);
// Whether the parameter asks for the kind's list (header or elements).
KOVREL_EXPORT bool WantsKind(const LogicNodeParam& param, const LogicKindInfo& kind);
// OR of the element types whose load flag is set.
KOVREL_EXPORT int ElementTypeMask(const LogicNodeParam& param);

// Texts from the logical layer are UTF-8.
inline QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}
inline std::string ToUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace Kovrel
