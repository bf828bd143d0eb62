#pragma once

// Client-service calls about the client's own set-up: its profile folder, the port of its local
// web service, and sending an e-mail with its e-mail configuration.

namespace protocol {
struct ConfigFilePathData;
struct ServerPortData;
struct Email;
}  // namespace protocol

namespace relnet {

class CGetSystemConfigFile {
public:
    static bool request(protocol::ConfigFilePathData& reply);
};

class CGetServerPortCommon {
public:
    static bool request(protocol::ServerPortData& reply);
};

class CSendEmail {
public:
    static bool request(const protocol::Email& email);
};

}  // namespace relnet
