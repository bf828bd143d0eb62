#pragma once

// Time synchronisation, joystick and keyboard PTZ control, and component-state notices. The first
// three answer GetName with a capital first letter, but are registered in lower case.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct SyncTimeRequestData : ILPCData {
    bool SyncTime = false;

    const char* GetName() const override { return "SyncTime"; }
    KOVREL_RECORD(SyncTimeRequestData)
    template <class V>
    void fields(V& v) {
        v("SyncTime", SyncTime);
    }
};

struct JoystickKeyboardCtrlRequestData : ILPCData {
    int32_t OuterDeviceControlWndType = 0;
    int32_t iWindowIndex = 0;
    int32_t OuterDeviceControlType = 0;
    bool bStop = false;
    int32_t iIndex = 0;
    int32_t iSpeed = 0;
    bool bNeedJudge3DPTZAbility = false;

    const char* GetName() const override { return "JoystickKeyboardCtrl"; }
    KOVREL_RECORD(JoystickKeyboardCtrlRequestData)
    template <class V>
    void fields(V& v) {
        v("OuterDeviceControlWndType", OuterDeviceControlWndType);
        v("iWindowIndex", iWindowIndex);
        v("OuterDeviceControlType", OuterDeviceControlType);
        v("bStop", bStop);
        v("iIndex", iIndex);
        v("iSpeed", iSpeed);
        v("bNeedJudge3DPTZAbility", bNeedJudge3DPTZAbility);
    }
};

struct JoystickKeyboard3DPtzCtrlRequestData : ILPCData {
    int32_t OuterDeviceControlWndType = 0;
    int32_t iWindowIndex = 0;
    int32_t cPDirect = 0;
    int32_t cPSpeed = 0;
    int32_t cTDirect = 0;
    int32_t cTSpeed = 0;
    int32_t cZDirect = 0;
    int32_t cZSpeed = 0;
    std::string cRes;
    bool bStop = false;

    const char* GetName() const override { return "JoystickKeyboard3DPtzCtrl"; }
    KOVREL_RECORD(JoystickKeyboard3DPtzCtrlRequestData)
    template <class V>
    void fields(V& v) {
        v("OuterDeviceControlWndType", OuterDeviceControlWndType);
        v("iWindowIndex", iWindowIndex);
        v("cPDirect", cPDirect);
        v("cPSpeed", cPSpeed);
        v("cTDirect", cTDirect);
        v("cTSpeed", cTSpeed);
        v("cZDirect", cZDirect);
        v("cZSpeed", cZSpeed);
        v("cRes", cRes);
        v("bStop", bStop);
    }
};

struct ComponentStateNotifyRequestData : ILPCData {
    std::string strappid;
    bool brecover = false;
    bool bsavestate = false;

    const char* GetName() const override { return "componentStateNotify"; }
    KOVREL_RECORD(ComponentStateNotifyRequestData)
    template <class V>
    void fields(V& v) {
        v("strappid", strappid);
        v("brecover", brecover);
        v("bsavestate", bsavestate);
    }
};

}  // namespace protocol
