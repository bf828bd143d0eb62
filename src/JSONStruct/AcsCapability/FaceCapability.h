#pragma once

// Face-parameter and face-capture capabilities.

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/AcsCapability/PersonCardCapability.h>

namespace protocol {

// The "isSupport…" leaves are option texts listing the allowed values, not flags.
// clang-format off
struct Enable : capability::Option { KOVREL_CAPABILITY_NAME("enable") };
struct FaceLen : capability::Range { KOVREL_CAPABILITY_NAME("faceLen") };
struct EnableCardReader : capability::Range { KOVREL_CAPABILITY_NAME("enableCardReader") };
struct FaceID : capability::Range { KOVREL_CAPABILITY_NAME("faceID") };
struct FaceDataType : capability::Option { KOVREL_CAPABILITY_NAME("faceDataType") };
struct IsSupportFaceTemplate1 : capability::Option { KOVREL_CAPABILITY_NAME("isSupportFaceTemplate1") };
struct IsSupportFaceTemplate2 : capability::Option { KOVREL_CAPABILITY_NAME("isSupportFaceTemplate2") };
struct IsSupportFacePic : capability::Option { KOVREL_CAPABILITY_NAME("isSupportFacePic") };
struct FaceQuality : capability::Range { KOVREL_CAPABILITY_NAME("faceQuality") };
struct CaptureProgress : capability::Option { KOVREL_CAPABILITY_NAME("captureProgress") };
// clang-format on

struct FaceParam : IInboundData {
    Enable enable;
    CardNo cardNo;
    FaceLen faceLen;
    EnableCardReader enableCardReader;
    FaceID faceID;
    FaceDataType faceDataType;

    explicit FaceParam(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FaceParam"; }
    KOVREL_RECORD(FaceParam)
    template <class V>
    void fields(V& v) {
        v("enable", enable);
        v("cardNo", cardNo);
        v("faceLen", faceLen);
        v("enableCardReader", enableCardReader);
        v("faceID", faceID);
        v("faceDataType", faceDataType);
    }
};

struct CaptureFace : IInboundData {
    IsSupportFaceTemplate1 isSupportFaceTemplate1;
    IsSupportFaceTemplate2 isSupportFaceTemplate2;
    IsSupportFacePic isSupportFacePic;
    FaceQuality faceQuality;
    CaptureProgress captureProgress;

    explicit CaptureFace(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CaptureFace"; }
    KOVREL_RECORD(CaptureFace)
    template <class V>
    void fields(V& v) {
        v("isSupportFaceTemplate1", isSupportFaceTemplate1);
        v("isSupportFaceTemplate2", isSupportFaceTemplate2);
        v("isSupportFacePic", isSupportFacePic);
        v("faceQuality", faceQuality);
        v("captureProgress", captureProgress);
    }
};

}  // namespace protocol
