#pragma once

// User switches, language and calendar, and security settings: one value each.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct SwitchUserStopWorkingRequestData : ILPCData {
    bool stopWorking = false;

    const char* GetName() const override { return "switchUserStopWorking"; }
    KOVREL_RECORD(SwitchUserStopWorkingRequestData)
    template <class V>
    void fields(V& v) {
        v("stopWorking", stopWorking);
    }
};

struct SwitchUserUpdateFrameRequestData : ILPCData {
    bool updateFrame = false;

    const char* GetName() const override { return "switchUserUpdateFrame"; }
    KOVREL_RECORD(SwitchUserUpdateFrameRequestData)
    template <class V>
    void fields(V& v) {
        v("updateFrame", updateFrame);
    }
};

struct ChangeLanguageTypeRequestData : ILPCData {
    int32_t languageType = 0;

    const char* GetName() const override { return "changeLanguageType"; }
    KOVREL_RECORD(ChangeLanguageTypeRequestData)
    template <class V>
    void fields(V& v) {
        v("languageType", languageType);
    }
};

struct CalendarTypeRequestData : ILPCData {
    int32_t CalendarType = 0;

    const char* GetName() const override { return "calendartype"; }
    KOVREL_RECORD(CalendarTypeRequestData)
    template <class V>
    void fields(V& v) {
        v("CalendarType", CalendarType);
    }
};

// Carries the password as given; it is neither transformed nor checked here.
struct CheckPasswordRequestData : ILPCData {
    std::string password;

    const char* GetName() const override { return "checkPassword"; }
    KOVREL_RECORD(CheckPasswordRequestData)
    template <class V>
    void fields(V& v) {
        v("password", password);
    }
};

struct PurePwdVerifyAutoGenRequestData : ILPCData {
    bool showAutoGen = false;

    const char* GetName() const override { return "purePwdVerifyAutoGen"; }
    KOVREL_RECORD(PurePwdVerifyAutoGenRequestData)
    template <class V>
    void fields(V& v) {
        v("showAutoGen", showAutoGen);
    }
};

struct GDPRRequestData : ILPCData {
    bool enableGdpr = false;

    explicit GDPRRequestData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "enableGdpr"; }
    KOVREL_RECORD(GDPRRequestData)
    template <class V>
    void fields(V& v) {
        v("enableGdpr", enableGdpr);
    }
};

struct EnableExportPersonInforRequestData : ILPCData {
    bool enableExportPersonInfor = false;

    const char* GetName() const override { return "enableExportPersonInfor"; }
    KOVREL_RECORD(EnableExportPersonInforRequestData)
    template <class V>
    void fields(V& v) {
        v("enableExportPersonInfor", enableExportPersonInfor);
    }
};

}  // namespace protocol
