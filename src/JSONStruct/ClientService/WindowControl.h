#pragma once

// Driving the client's windows from outside: PC keyboard input, the output of a joystick or
// control keyboard, choosing a window, a print-screen command, and finding components by method.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct PckeyboardInput : IInboundData {
    int32_t QEvent = 0;
    bool AutoRepeat = false;
    int32_t pKeyEvent = 0;

    explicit PckeyboardInput(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "pckeyboardInput"; }
    KOVREL_RECORD(PckeyboardInput)
    template <class V>
    void fields(V& v) {
        v("QEvent", QEvent);
        v("AutoRepeat", AutoRepeat);
        v("pKeyEvent", pKeyEvent);
    }
};

struct JoystickKeyboardCtrlOutput : IReturnData {
    int32_t OuterDeviceControlWndType = 0;
    int32_t iWindowIndex = 0;
    int32_t OuterDeviceControlType = 0;
    bool bStop = false;
    int32_t iIndex = 0;
    int32_t iSpeed = 0;
    bool bNeedJudge3DPTZAbility = false;

    KOVREL_RECORD(JoystickKeyboardCtrlOutput)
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

struct ControlWindowIndex : IInboundData {
    int32_t enumWndType = 0;
    int32_t windowIndex = 0;

    explicit ControlWindowIndex(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "controlWindowIndex"; }
    KOVREL_RECORD(ControlWindowIndex)
    template <class V>
    void fields(V& v) {
        v("enumWndType", enumWndType);
        v("windowIndex", windowIndex);
    }
};

struct QueryComponentCondition : IInboundData {
    std::string method;

    explicit QueryComponentCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "queryComponentCondition"; }
    KOVREL_RECORD(QueryComponentCondition)
    template <class V>
    void fields(V& v) {
        v("method", method);
    }
};

struct PcPrintScreenInput : IInboundData {
    bool ctrlPrintScreen = false;

    explicit PcPrintScreenInput(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "pcPrintScreenInput"; }
    KOVREL_RECORD(PcPrintScreenInput)
    template <class V>
    void fields(V& v) {
        v("ctrlPrintScreen", ctrlPrintScreen);
    }
};

struct JoystickKeyboardCtrlOutputData : IReturnData {
    protocol::JoystickKeyboardCtrlOutput JoystickKeyboardCtrlOutput;

    explicit JoystickKeyboardCtrlOutputData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(JoystickKeyboardCtrlOutputData)
    template <class V>
    void fields(V& v) {
        v("JoystickKeyboardCtrlOutput", JoystickKeyboardCtrlOutput);
    }
};

struct ComponentIDListData : IReturnData {
    std::vector<std::string> componentIDList;

    explicit ComponentIDListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ComponentIDListData)
    template <class V>
    void fields(V& v) {
        v("componentIDList", componentIDList);
    }
};

}  // namespace protocol
