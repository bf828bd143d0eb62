#pragma once

// The protocols by which a device is administered, as the device describes them (XML):
//
//   <AdminAccessProtocolList>
//     <AdminAccessProtocol>
//       <protocol>HTTP</protocol><enabled>true</enabled><port>80</port>
//     </AdminAccessProtocol>
//     <AdminAccessProtocol>
//       <protocol>HTTPS</protocol><enabled>true</enabled><port>443</port>
//       <redirectHTTP>false</redirectHTTP>
//     </AdminAccessProtocol>
//   </AdminAccessProtocolList>
//
// Protocol names are compared without regard to case; flags are "true" or "false"; other
// protocols (device SDK, streaming) are listed but give no port.

#include <memory>
#include <string>
#include <vector>

namespace Abilex {

class AdminAccessProtocolXML {
public:
    struct Protocol {
        std::string protocol;
        bool enabled = false;
        int port = -1;
    };

    // Reads the document; an empty or malformed text leaves the record empty.
    explicit AdminAccessProtocolXML(const std::string& xml = std::string());

    // Replaces the record by the document's content; false (and the record unchanged) when the
    // text is not a protocol list.
    bool Parse(const std::string& xml);

    // Fetches the list of the device logged in as userID and reads it into record; count is
    // the number of protocols read. False, with the record unchanged and count 0, when the
    // device gave no list.
    static bool GetAdminAccessProtocol(AdminAccessProtocolXML& record, int& count, int userID);

    std::vector<Protocol> protocols;
    int iHttpPort = -1;   // -1 when the device lists no HTTP port
    int iHttpsPort = -1;  // -1 when the device lists no HTTPS port
    bool bRedirectToHttps = false;
    bool bHttpEnabled = false;
    bool bHttpsEnabled = false;
};

// Where GetAdminAccessProtocol fetches device documents from (the device SDK in the client).
class IDeviceDocumentSource {
public:
    virtual ~IDeviceDocumentSource() = default;
    // The document named name ("AdminAccessProtocolList") of the device logged in as userID.
    virtual bool GetDeviceDocument(int userID, const std::string& name, std::string& document) = 0;
};

// Puts source in place of the devices (null removes it); returns the one before. Without a
// source no document can be fetched.
std::shared_ptr<IDeviceDocumentSource> InstallDocumentSource(
    std::shared_ptr<IDeviceDocumentSource> source);

}  // namespace Abilex
