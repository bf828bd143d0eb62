/*
 * Decides, node by node, which devices three device trees show. The verdict comes from needFilter,
 * where true means hide; filterByAbility has updateFilterEx judge the nodes again, while
 * setFilterOnline merely stores a flag for later judgements. The two filters that ask the client
 * service do so last, after the local checks. The first demands each selected function, the second
 * is content with one selected ability, and the third looks at the base rules and the online state
 * alone.
 */
#include <Kovrel/DeviceModel/AbilityFilterDeviceManagerModel.h>

#include <algorithm>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/IDeviceModel.h>
#include <Kovrel/JSONStruct/AcsDevice/CommonAcsAbility.h>
#include <Kovrel/JSONStruct/DeviceManagement/Capabilities.h>
#include "relnet/AcsCommonCapComm.h"
#include "relnet/DeviceCapabilitiesComm.h"

namespace Kovrel {

namespace {

// The categories of access-control devices.
bool isAccessControlCategory(int category) {
    // The search is linear, so the numbers may stand in any order. Category 102 gives true;
    // category 103 gives false, and the device is hidden without a request being sent.
    static const int categories[] = {19, 99, 102, 109, 181};
    return std::find(std::begin(categories), std::end(categories), category) !=
           std::end(categories);
}

// The access-control flags, each with the function name the device must support.
struct AcsAbilityName {
    // A pointer to member, not a value: one constant table serves every model, each applying it to
    // its own m_abilityParam.
    bool ControllerDeviceAbilityParam::*flag;
    // Compared as exact text, case included, with the names the device reports; a misspelt entry
    // would hide every device as soon as its flag is set.
    const char* name;
};

// A flag takes part in the access-control filter only through a row here. Flags without one, such
// as bAnalysisFace, are ignored by it even when set.
const AcsAbilityName kAcsAbilityNames[] = {
    {&ControllerDeviceAbilityParam::bCardReaderVerifyTypePlan, "CardReaderVerifyTypePlan"},
    {&ControllerDeviceAbilityParam::bDoorStatusPlan, "DoorStatusPlan"},
    {&ControllerDeviceAbilityParam::bMultiCard, "MultiCard"},
    {&ControllerDeviceAbilityParam::bLeaderCard, "LeaderCard"},
    {&ControllerDeviceAbilityParam::bAntiSneak, "AntiSneak"},
    {&ControllerDeviceAbilityParam::bMultiDoorInterlock, "MultiDoorInterlock"},
    {&ControllerDeviceAbilityParam::bPhoneWhiteList, "PhoneWhiteList"},
    {&ControllerDeviceAbilityParam::bPasswordVerify, "PasswordVerify"},
    {&ControllerDeviceAbilityParam::bCustomWiegand, "CustomWiegand"},
    {&ControllerDeviceAbilityParam::bRelayConfig, "RelayConfig"},
    {&ControllerDeviceAbilityParam::bBlackListPictureParam, "BlackListPictureParam"},
};

}  // namespace

// ---------------------------------------------------------------------------------------------

AbilityFilterDeviceManagerModel::AbilityFilterDeviceManagerModel(
    const VideoDeviceNodeParam& param,
    std::shared_ptr<corvane::IAbstractDeviceManager> deviceManager,
    const ControllerDeviceAbilityParam& ability, QObject* parent)
    : CIDeviceManagerModel(param, std::move(deviceManager), parent, nullptr),
      m_abilityParam(ability) {}

AbilityFilterDeviceManagerModel::~AbilityFilterDeviceManagerModel() = default;

// Rows keep their present state until they are judged again, so call filterByAbility afterwards to
// make the change visible.
void AbilityFilterDeviceManagerModel::setFilterOnline(bool online) {
    m_bFilterOnline = online;
}

// Every node is judged again, hidden ones too: a device hidden while offline, or while its
// abilities could not be learnt, comes back once it qualifies.
void AbilityFilterDeviceManagerModel::filterByAbility() {
    updateFilterEx();
}

// The zore's rules are not applied: this filter decides by category and abilities alone.
bool AbilityFilterDeviceManagerModel::needFilter(CIDeviceModel* model) {
    if (!model) return true;
    const std::shared_ptr<corvane::IAbstractDevice> device = model->getDevice();
    if (!device) return true;
    // Category and online state are tested before the request because the request blocks the
    // calling thread; a device refused here costs no round trip.
    if (!isAccessControlCategory(static_cast<int>(device->getDeviceCategory()))) return true;
    if (m_bFilterOnline && !device->isOnline()) return true;

    protocol::CommonAcsAbility ability;
    // A device whose abilities cannot be learnt does not qualify; it is judged again on its
    // next change of state (online, offline, name, record, abilities) or filter pass.
    if (!relnet::CGetAcsCommonCap::request(ability, device->getGUID(), {"SupportedFunc"})) {
        return true;
    }
    // A reference into ability, valid only while that local record lives.
    const std::vector<std::string>& supported = ability.SupportedFunc.SupportedFuncList;
    // With bMultiCard and bAntiSneak set and a device naming only MultiCard, the first entry
    // passes, AntiSneak is not found and the device is hidden.
    for (const AcsAbilityName& entry : kAcsAbilityNames) {
        if (!(m_abilityParam.*entry.flag)) continue;
        if (std::find(supported.begin(), supported.end(), entry.name) == supported.end()) {
            return true;
        }
    }
    // Also reached when no flag of the table is set: an empty selection shows every access-control
    // device that answered the request.
    return false;
}

// ---------------------------------------------------------------------------------------------

VSAbilityFilterDeviceManagerModel::VSAbilityFilterDeviceManagerModel(
    const VideoDeviceNodeParam& param,
    std::shared_ptr<corvane::IAbstractDeviceManager> deviceManager,
    const ControllerDeviceAbilityParam& ability, QObject* parent)
    : CIDeviceManagerModel(param, std::move(deviceManager), parent, nullptr),
      m_abilityParam(ability) {}

VSAbilityFilterDeviceManagerModel::~VSAbilityFilterDeviceManagerModel() = default;

void VSAbilityFilterDeviceManagerModel::setFilterOnline(bool online) {
    m_bFilterOnline = online;
}

void VSAbilityFilterDeviceManagerModel::filterByAbility() {
    updateFilterEx();
}

// Unlike the access-control filter, this one keeps the base class's rules and adds its own to
// them.
bool VSAbilityFilterDeviceManagerModel::needFilter(CIDeviceModel* model) {
    // The null test must stay on the left, so that the base class is not called with a null model.
    if (!model || CIDeviceManagerModel::needFilter(model)) return true;
    const std::shared_ptr<corvane::IAbstractDevice> device = model->getDevice();
    if (!device) return true;
    if (m_bFilterOnline && !device->isOnline()) return true;

    protocol::CapabilitiesData reply;
    protocol::CapabilitiesQueryCondition condition;
    // Names the one section that is read below.
    condition.capabilitiesFieldFilterList.push_back("videoCapabilities");
    // A device whose capabilities are unknown is hidden.
    if (!relnet::CDeviceCapabilitiesComm::request(reply, device->getGUID(), condition)) {
        return true;
    }
    // Stands after the request, so a category 4 device skips the ability tests but still needs an
    // answer to its request.
    if (static_cast<int>(device->getDeviceCategory()) == 4) return false;

    const protocol::VideoCapabilities& video = reply.capabilities.videoCapabilities;
    // The three capabilities count as one ability. A device with the platform and the task but no
    // upload falls through and can still qualify by face analysis or text search.
    if (m_abilityParam.bBrenikPicture && video.BrenikPlatform && video.BrenikPictureTask &&
        video.BrenikPictureUpload) {
        return false;
    }
    if (m_abilityParam.bAnalysisFace && video.AnalysisFace) return false;
    if (m_abilityParam.bTextSearch && video.TextSearch) return false;
    // An empty selection ends here too and hides everything but category 4, the reverse of the
    // access-control filter.
    return true;
}

// ---------------------------------------------------------------------------------------------

BAAbilityFilterDeviceManagerModel::BAAbilityFilterDeviceManagerModel(
    const VideoDeviceNodeParam& param,
    std::shared_ptr<corvane::IAbstractDeviceManager> deviceManager, QObject* parent)
    : CIDeviceManagerModel(param, std::move(deviceManager), parent, nullptr) {}

BAAbilityFilterDeviceManagerModel::~BAAbilityFilterDeviceManagerModel() = default;

void BAAbilityFilterDeviceManagerModel::setFilterOnline(bool online) {
    m_bFilterOnline = online;
}

void BAAbilityFilterDeviceManagerModel::filterByAbility() {
    updateFilterEx();
}

bool BAAbilityFilterDeviceManagerModel::needFilter(CIDeviceModel* model) {
    if (!model || CIDeviceManagerModel::needFilter(model)) return true;
    const std::shared_ptr<corvane::IAbstractDevice> device = model->getDevice();
    if (!device) return true;
    // With the flag off, whatever passed the base rules is shown; with it on, only devices online
    // at this moment.
    return m_bFilterOnline && !device->isOnline();
}

}  // namespace Kovrel
