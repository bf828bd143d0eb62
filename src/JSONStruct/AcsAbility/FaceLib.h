#pragma once

// A device's face library, and the result of an operation command.

#include <cstdint>
#include <string>
#include <vector>

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct FDLib : IInboundData {
    std::string FDID;
    std::string faceLibType;
    std::string name;
    std::string customInfo;

    explicit FDLib(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FDLib"; }
    KOVREL_RECORD(FDLib)
    template <class V>
    void fields(V& v) {
        v("FDID", FDID);
        v("faceLibType", faceLibType);
        v("name", name);
        v("customInfo", customInfo);
    }
};

struct InterfaceResult : IInboundData {
    std::string SingleInterface;
    std::string SingleResult;

    explicit InterfaceResult(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "InterfaceResult"; }
    KOVREL_RECORD(InterfaceResult)
    template <class V>
    void fields(V& v) {
        v("SingleInterface", SingleInterface);
        v("SingleResult", SingleResult);
    }
};

struct ReturnRst : IInboundData {
    int32_t OperateCommand = 0;
    std::vector<InterfaceResult> InterfaceResultList;

    explicit ReturnRst(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ReturnRst"; }
    KOVREL_RECORD(ReturnRst)
    template <class V>
    void fields(V& v) {
        v("OperateCommand", OperateCommand);
        v("InterfaceResultList", InterfaceResultList);
    }
};

}  // namespace protocol
