#pragma once

// The hosts to which a device sends its notifications over HTTP, and what the device accepts for
// them.

#include <Kovrel/JSONStruct/AcsAbility/UserFingerPrintAbility.h>
#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/AcsDevice/CloudStorageCap.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct HttpHostNotification : IInboundData {
    int32_t id = 0;
    std::string url;
    std::string protocolType;
    std::string parameterFormatType;
    std::string addressingFormatType;
    std::string ipAddress;
    int32_t portNo = 0;
    std::string userName;
    std::string password;
    std::string httpAuthenticationMethod;

    explicit HttpHostNotification(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "HttpHostNotification"; }
    KOVREL_RECORD(HttpHostNotification)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("url", url);
        v("protocolType", protocolType);
        v("parameterFormatType", parameterFormatType);
        v("addressingFormatType", addressingFormatType);
        v("ipAddress", ipAddress);
        v("portNo", portNo);
        v("userName", userName);
        v("password", password);
        v("httpAuthenticationMethod", httpAuthenticationMethod);
    }
};

// The document is a bare array of hosts: read from the node's own children, written as an array.
struct TalvoEventHosts : IInboundData {
    std::vector<HttpHostNotification> hosts;

    explicit TalvoEventHosts(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "HttpHostNotificationList"; }
    KOVREL_RECORD(TalvoEventHosts)
    template <class V>
    void fields(V& v) {
        v(nullptr, hosts, json::fromNode);
    }
};

// clang-format off
struct ProtocolType : capability::Option { KOVREL_CAPABILITY_NAME("protocolType") };
struct ParameterFormatType : capability::Option { KOVREL_CAPABILITY_NAME("parameterFormatType") };
struct IpAddressOpt : capability::Option { KOVREL_CAPABILITY_NAME("ipAddress") };
struct HttpAuthenticationMethod : capability::Option { KOVREL_CAPABILITY_NAME("httpAuthenticationMethod") };
struct PasswordLen : capability::Range { KOVREL_CAPABILITY_NAME("passwordLen") };
// clang-format on

// The longest URL; there is no lower bound.
struct UrlLen : IInboundData {
    int32_t max = 0;

    explicit UrlLen(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "urlLen"; }
    KOVREL_RECORD(UrlLen)
    template <class V>
    void fields(V& v) {
        v("max", max);
    }
};

// The attribute forms differ from member to member: the address format and the port answer to
// "@opt", "@min" and "@max", the others to the plain forms.
struct HttpHostNotificationCap : IInboundData {
    int32_t hostNumber = 0;
    UrlLen urlLen;
    ProtocolType protocolType;
    ParameterFormatType parameterFormatType;
    AddressingFormatType addressingFormatType;
    std::string hostName;  // a plain text here
    IpAddressOpt ipAddress;
    PortNo portNo;
    UserNameLen userNameLen;
    PasswordLen passwordLen;
    HttpAuthenticationMethod httpAuthenticationMethod;

    explicit HttpHostNotificationCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "HttpHostNotificationCap"; }
    KOVREL_RECORD(HttpHostNotificationCap)
    template <class V>
    void fields(V& v) {
        v("hostNumber", hostNumber);
        v("urlLen", urlLen);
        v("protocolType", protocolType);
        v("parameterFormatType", parameterFormatType);
        v("addressingFormatType", addressingFormatType);
        v("hostName", hostName);
        v("ipAddress", ipAddress);
        v("portNo", portNo);
        v("userNameLen", userNameLen);
        v("passwordLen", passwordLen);
        v("httpAuthenticationMethod", httpAuthenticationMethod);
    }
};

}  // namespace protocol
