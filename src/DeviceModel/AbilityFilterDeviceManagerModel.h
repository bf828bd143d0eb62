#pragma once

// Device trees that hide the devices which lack the abilities a window needs: by the names of
// their access-control functions, by their video capabilities, or by their online state alone.
// Each judges a device by one blocking request to the client service, on the GUI thread.

#include <QObject>
#include <memory>

#include <Kovrel/DeviceModel/IDeviceManagerModel.h>
#include <Kovrel/DeviceModel/VideoDeviceNodeParam.h>
#include <Kovrel/KovrelExport.h>

namespace Kovrel {

// The abilities that a device must have to stay visible; a set flag is required. The access-
// control filter reads flags 0 to 8, 17 and 18, the video filter 19, 20 and 22; the reserved
// flags are read by nobody.
struct KOVREL_EXPORT ControllerDeviceAbilityParam {
    bool bCardReaderVerifyTypePlan = false;  // 0
    bool bDoorStatusPlan = false;
    bool bMultiCard = false;
    bool bLeaderCard = false;
    bool bAntiSneak = false;
    bool bMultiDoorInterlock = false;
    bool bPhoneWhiteList = false;
    bool bPasswordVerify = false;
    bool bCustomWiegand = false;  // 8
    bool bReserved9 = false;
    bool bReserved10 = false;
    bool bReserved11 = false;
    bool bReserved12 = false;
    bool bReserved13 = false;
    bool bReserved14 = false;
    bool bReserved15 = false;
    bool bReserved16 = false;
    bool bRelayConfig = false;            // 17
    bool bBlackListPictureParam = false;  // 18
    bool bBrenikPicture = false;          // 19: platform, picture task and upload, all three
    bool bAnalysisFace = false;           // 20
    bool bReserved21 = false;
    bool bTextSearch = false;  // 22
};

// Shows the access-control devices whose common ability document names every selected function.
// filterByAbility judges every node again, shown or hidden.
class KOVREL_EXPORT AbilityFilterDeviceManagerModel : public CIDeviceManagerModel {
    Q_OBJECT

public:
    AbilityFilterDeviceManagerModel(const VideoDeviceNodeParam& param,
                                    std::shared_ptr<corvane::IAbstractDeviceManager> deviceManager,
                                    const ControllerDeviceAbilityParam& ability,
                                    QObject* parent = nullptr);
    ~AbilityFilterDeviceManagerModel() override;

    void setFilterOnline(bool online);
    void filterByAbility();
    bool needFilter(CIDeviceModel* model) override;

private:
    ControllerDeviceAbilityParam m_abilityParam;
    bool m_bFilterOnline = false;
};

// Shows the devices whose video capabilities hold at least one selected ability; devices of
// category 4 whatever they can do.
class KOVREL_EXPORT VSAbilityFilterDeviceManagerModel : public CIDeviceManagerModel {
    Q_OBJECT

public:
    VSAbilityFilterDeviceManagerModel(
        const VideoDeviceNodeParam& param,
        std::shared_ptr<corvane::IAbstractDeviceManager> deviceManager,
        const ControllerDeviceAbilityParam& ability, QObject* parent = nullptr);
    ~VSAbilityFilterDeviceManagerModel() override;

    void setFilterOnline(bool online);
    void filterByAbility();
    bool needFilter(CIDeviceModel* model) override;

private:
    ControllerDeviceAbilityParam m_abilityParam;
    bool m_bFilterOnline = false;
};

// The zore's rules, and offline devices hidden while the online-only flag is set; asks nothing.
class KOVREL_EXPORT BAAbilityFilterDeviceManagerModel : public CIDeviceManagerModel {
    Q_OBJECT

public:
    BAAbilityFilterDeviceManagerModel(
        const VideoDeviceNodeParam& param,
        std::shared_ptr<corvane::IAbstractDeviceManager> deviceManager, QObject* parent = nullptr);
    ~BAAbilityFilterDeviceManagerModel() override;

    void setFilterOnline(bool online);
    void filterByAbility();
    bool needFilter(CIDeviceModel* model) override;

private:
    ControllerDeviceAbilityParam m_abilityParam;  // never read: this filter asks for no ability
    bool m_bFilterOnline = false;
};

}  // namespace Kovrel
