#pragma once

// The remote-configuration display library: it shows the configuration pages of a logged-in
// device in a dialog of its own.
//
// Every function hands what it is given to the one handler installed in this process, which
// stands for the pages and answers for the library. Functions answer non-zero on success and 0
// on failure; a failure leaves its code and text for AB_REM_GetLastErrorInfo (per thread). With
// no handler installed every function fails with PALCOT_ERR_NOT_AVAILABLE.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Window size of the configuration dialog.
struct AB_REM_WND_PROPERTY {
    int32_t iWidth;
    int32_t iHeight;
    uint8_t byRes[8];
};
static_assert(sizeof(AB_REM_WND_PROPERTY) == 16, "window property block is 16 bytes");

// What the dialog of one device needs besides its login handle. The user name fills its field
// and need not end in a zero.
struct AB_REM_DEVICE_DISPLAY {
    char szUserName[32];
    void* hParentWnd;  // the QWidget that the dialog belongs to
    uint8_t byRes1[64];
    uint8_t bySkinIndex;
    uint8_t byCloudDevice;
    uint8_t byOptionFlag;
    uint8_t byRes2;
    int32_t iOptionValue;
    char szPassword[16];
    uint8_t byRes3[48];
};
static_assert(sizeof(AB_REM_DEVICE_DISPLAY) == 176, "device display block is 176 bytes");

// The stream key field: a zero-terminated text.
constexpr int AB_REM_STREAM_KEY_LEN = 32;

extern "C" {
int AB_REM_InitwithPath(const char* path);
int AB_REM_Cleanup();
int AB_REM_SetWndProperty(const AB_REM_WND_PROPERTY* property);
int AB_REM_SetLanguageType(int languageType);
int AB_REM_SetDefaultFilePath(const char* path, int reserved);
int AB_REM_SetStreamKey(int userID, int channel, const char* key, bool apply);
int AB_REM_HideOneNode(int subItem, int parentItem);
int AB_REM_ShowOnlyOneNode(int subItem, int parentItem);
int AB_REM_LocateToNode(int subItem, int parentItem, int reserved);
int AB_REM_ShowDeviceConfig(int userID, const AB_REM_DEVICE_DISPLAY* display);
int AB_REM_ShowMatrixConfig(int userID, const AB_REM_DEVICE_DISPLAY* display);
int AB_REM_ShowDecoderConfig(int userID, const AB_REM_DEVICE_DISPLAY* display);
int AB_REM_ShowDecoderSubsysConfig(int userID, const AB_REM_DEVICE_DISPLAY* display);
int AB_REM_ShowEncoderSubsysConfig(int userID, const AB_REM_DEVICE_DISPLAY* display);
// The last failure of the calling thread: its text in the local code page (never null; empty
// before any failure), and its code in *errorCode when that is not null.
const char* AB_REM_GetLastErrorInfo(int* errorCode);

// Answers 1 when the node mode was taken.
int NDX_SetRemConfigNode(int subItem, int parentItem, bool show);
}

namespace Palcot {

constexpr int PALCOT_ERR_NOT_AVAILABLE = 1;  // no display library (no handler installed)
constexpr int PALCOT_ERR_FAILED = 2;         // the handler threw or failed without a code

// One call as the handler sees it: the function's name, its whole-number arguments in order
// (flags as 0 or 1), its text argument, and the bytes of the block it was given (the window
// property, device display or stream key field).
struct Call {
    std::string function;
    std::vector<int64_t> values;
    std::string text;
    std::vector<uint8_t> block;
};

class IPalcotHandler {
public:
    virtual ~IPalcotHandler() = default;
    // The function's answer. On a failure (0) the handler may set the code and the text (local
    // code page) that AB_REM_GetLastErrorInfo is to give.
    virtual int OnCall(const Call& call, int& errorCode, std::string& errorText) = 0;
};

// Puts handler in place of the library's pages (null removes it); returns the one before.
std::shared_ptr<IPalcotHandler> InstallHandler(std::shared_ptr<IPalcotHandler> handler);

}  // namespace Palcot
