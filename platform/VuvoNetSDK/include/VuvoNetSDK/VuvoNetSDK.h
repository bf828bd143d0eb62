#pragma once

// The device network SDK: configuration reads of a device that the SDK has logged in, by its
// login handle.
//
// The devices stand behind the one handler installed in this process. Calls answer non-zero on
// success and 0 on failure; a failure leaves its error (and, where the device gave one, its
// model code and the device's own code) as the calling thread's last error. With no handler
// installed every call fails with NDX_NOINIT.

#include <cstdint>
#include <memory>

// Command of NDX_GetDVRConfig for the device's NAT (port mapping) settings.
constexpr uint32_t NDX_GET_NAT_CFG = 6111;

struct NDX_NAT_CFG {
    uint32_t dwSize;
    uint16_t wEnableUpnp;  // non-zero when the device maps its ports through UPnP
    uint16_t wRes;
    uint8_t byRes[352];
};
static_assert(sizeof(NDX_NAT_CFG) == 360, "NAT configuration is 360 bytes");

// One mapped port as the device's UPnP client reports it.
struct NDX_UPNP_PORT_STATE {
    uint32_t dwEnabled;
    uint16_t wInternalPort;
    uint16_t wExternalPort;
    uint32_t dwStatus;      // NDX_UPNP_MAPPED once the router took the mapping
    char szExternalIp[16];  // IPv4 text; not terminated when it fills the field
    uint8_t byRes[920];
};
static_assert(sizeof(NDX_UPNP_PORT_STATE) == 948, "UPnP port state is 948 bytes");

struct NDX_UPNP_NAT_STATE {
    NDX_UPNP_PORT_STATE struHttp;   // at byte 0
    NDX_UPNP_PORT_STATE struHttps;  // at byte 948
    uint8_t byRes[2096];
};
static_assert(sizeof(NDX_UPNP_NAT_STATE) == 3992, "UPnP NAT state is 3992 bytes");

constexpr uint32_t NDX_UPNP_MAPPED = 3;

// Errors of the SDK itself.
constexpr uint32_t NDX_NOERROR = 0;
constexpr uint32_t NDX_NOINIT = 3;  // no SDK (no handler installed)
constexpr uint32_t NDX_PARAMETER_ERROR = 17;
constexpr uint32_t NDX_FAILED = 41;  // the handler threw or failed without an error

extern "C" {
uint32_t NDX_GetLastError();
// The device's model code and its own code of the last failure; both stay as the caller set
// them, and the call answers 0, when the last failure brought none.
int NDX_GetLastErrorModelCode(int* modelCode, int* devSelfCode);
int NDX_GetDVRConfig(int userID, uint32_t command, int channel, void* outBuffer,
                     uint32_t outBufferSize, uint32_t* bytesReturned);
int NDX_GetUpnpNatState(int userID, NDX_UPNP_NAT_STATE* state);
}

namespace VuvoNetSDK {

// What a failing call leaves as the last error.
struct SdkError {
    uint32_t error = NDX_FAILED;
    bool hasModelCode = false;
    int modelCode = 0;
    int devSelfCode = 0;
};

class INetSDKHandler {
public:
    virtual ~INetSDKHandler() = default;
    // Fills the zeroed buffer and the returned size; false, with the error set, on a failure.
    virtual bool GetDVRConfig(int userID, uint32_t command, int channel, void* outBuffer,
                              uint32_t outBufferSize, uint32_t& bytesReturned, SdkError& error) = 0;
    virtual bool GetUpnpNatState(int userID, NDX_UPNP_NAT_STATE& state, SdkError& error) = 0;
};

// Puts handler in place of the devices (null removes it); returns the one before.
std::shared_ptr<INetSDKHandler> InstallHandler(std::shared_ptr<INetSDKHandler> handler);

}  // namespace VuvoNetSDK
