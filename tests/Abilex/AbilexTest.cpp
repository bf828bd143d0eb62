/*
 * Runs the Abilex records over small JSON and XML texts and checks the fields that come out. The
 * JSON tests call FromJSON repeatedly on one record, so each step depends on the values the
 * earlier ones left. The XML tests share one protocol list, read directly or through a fake
 * document source, which stays installed until it is replaced and so is taken out at the end.
 */
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <memory>

#include "Abilex/AccessAbility.h"
#include "Abilex/AdminAccessProtocol.h"

namespace {

// Owns one parsed tree. As a temporary in a call it lives until the full expression ends, so node
// stays valid throughout FromJSON and is freed right after.
struct Json {
    explicit Json(const char* text) : node(cJSON_Parse(text)) {}
    ~Json() { cJSON_Delete(node); }
    cJSON* node;
};

TEST(AccessAbility, HttpAndHttpsRecordsReadTheirKeys) {
    Abilex::HTTPAccess::HTTPAccessCfg::EnabledData http;
    // The case of these keys differs from that in the calls below, so this passes only when the
    // lookup ignores case.
    http.FromJSON(Json(R"({"Enabled":true,"PORT":8080})").node);
    EXPECT_TRUE(http.enabled);
    EXPECT_EQ(http.port, 8080);
    // Wrong types, ports out of range and null nodes leave what is there.
    http.FromJSON(Json(R"({"enabled":"false","port":70000})").node);
    // The range has a lower bound too: 70000 is above 65535 and 0 is below 1, so 8080 survives
    // both.
    http.FromJSON(Json(R"({"port":0})").node);
    http.FromJSON(nullptr);
    http.FromJSON(Json("[1]").node);
    EXPECT_TRUE(http.enabled);
    EXPECT_EQ(http.port, 8080);

    Abilex::HTTPAccess::HTTPSAccessCfg::EnabledData https;
    EXPECT_EQ(https.port, -1);
    https.FromJSON(Json(R"({"enabled":true,"port":443,"redirectHTTPToHTTPS":true})").node);
    EXPECT_TRUE(https.enabled);
    EXPECT_TRUE(https.redirectHTTPToHTTPS);
    EXPECT_EQ(https.port, 443);
}

TEST(AccessAbility, UpnpListReadsItsEntries) {
    Abilex::UPnPMgr::GetUPnPPortStatusList::EnabledData list;
    list.FromJSON(Json(R"({"PortStatusList":[
        {"portType":"HTTP","internalPort":80,"externalPort":8080,"externalIP":"203.0.113.7","status":"valid"},
        7,
        {"portType":"HTTPS","internalPort":443}]})")
                      .node);
    // The bare 7 is no object and is skipped, so three array items give two entries; the indexing
    // below needs both.
    ASSERT_EQ(list.portStatusList.size(), 2u);
    EXPECT_EQ(list.portStatusList[0].portType, "HTTP");
    EXPECT_EQ(list.portStatusList[0].externalPort, 8080);
    EXPECT_EQ(list.portStatusList[0].externalIP, "203.0.113.7");
    EXPECT_EQ(list.portStatusList[0].status, "valid");
    EXPECT_EQ(list.portStatusList[1].externalPort, -1);
    // Without its key the list keeps its two entries rather than becoming empty.
    list.FromJSON(Json(R"({"other":[]})").node);
    EXPECT_EQ(list.portStatusList.size(), 2u);
}

// Mixes what the parser must tolerate: names and flags in either case, blanks around 444, an
// unknown child and an unknown sibling.
const char kProtocols[] =
    "<?xml version=\"1.0\"?>"
    "<AdminAccessProtocolList>"
    "<AdminAccessProtocol><protocol>http</protocol><enabled>false</enabled><port>81</port></"
    "AdminAccessProtocol>"
    "<AdminAccessProtocol><protocol>HTTPS</protocol><enabled>TRUE</enabled><port> 444 </port>"
    "<redirectHTTP>true</redirectHTTP><extra><x/></extra></AdminAccessProtocol>"
    "<AdminAccessProtocol><protocol>SDK</protocol><enabled>true</enabled><port>8000</port></"
    "AdminAccessProtocol>"
    "<Other/>"
    "</AdminAccessProtocolList>";

TEST(AdminAccessProtocol, ReadsPortsAndFlags) {
    const Abilex::AdminAccessProtocolXML record{std::string(kProtocols)};
    EXPECT_EQ(record.protocols.size(), 3u);
    EXPECT_EQ(record.iHttpPort, 81);
    EXPECT_FALSE(record.bHttpEnabled);
    EXPECT_EQ(record.iHttpsPort, 444);
    EXPECT_TRUE(record.bHttpsEnabled);
    EXPECT_TRUE(record.bRedirectToHttps);
    EXPECT_EQ(record.protocols[2].protocol, "SDK");
    EXPECT_EQ(record.protocols[2].port, 8000);
}

TEST(AdminAccessProtocol, BadDocumentsLeaveTheRecord) {
    // Starts filled, so a failed Parse that cleared the record would show below.
    Abilex::AdminAccessProtocolXML record{std::string(kProtocols)};
    EXPECT_FALSE(record.Parse("<AdminAccessProtocolList><AdminAccessProtocol>"));
    EXPECT_FALSE(record.Parse("<Other/>"));
    EXPECT_FALSE(record.Parse("not xml"));
    EXPECT_EQ(record.iHttpPort, 81);
    const Abilex::AdminAccessProtocolXML empty{std::string()};
    EXPECT_EQ(empty.iHttpPort, -1);
    EXPECT_EQ(empty.iHttpsPort, -1);
    EXPECT_TRUE(empty.protocols.empty());
}

// Gives the same answer to every name and reports failure while answer is empty. Requests are
// logged first, so failed ones count too.
class Documents : public Abilex::IDeviceDocumentSource {
public:
    bool GetDeviceDocument(int userID, const std::string& name, std::string& document) override {
        asked.push_back(name);
        lastUser = userID;
        document = answer;
        return !answer.empty();
    }
    std::string answer;
    std::vector<std::string> asked;
    int lastUser = -1;
};

TEST(AdminAccessProtocol, FetchesTheListOfALoggedInDevice) {
    Abilex::AdminAccessProtocolXML record;
    int count = -1;
    Abilex::InstallDocumentSource(nullptr);
    EXPECT_FALSE(Abilex::AdminAccessProtocolXML::GetAdminAccessProtocol(record, count, 3));
    EXPECT_EQ(count, 0);

    auto documents = std::make_shared<Documents>();
    Abilex::InstallDocumentSource(documents);
    EXPECT_FALSE(Abilex::AdminAccessProtocolXML::GetAdminAccessProtocol(record, count, 3));
    documents->answer = kProtocols;
    // User -1 is turned away before the source is asked: of the three calls made with it
    // installed, asked holds only the two for user 3.
    EXPECT_FALSE(Abilex::AdminAccessProtocolXML::GetAdminAccessProtocol(record, count, -1));
    EXPECT_TRUE(Abilex::AdminAccessProtocolXML::GetAdminAccessProtocol(record, count, 3));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(record.iHttpsPort, 444);
    EXPECT_EQ(documents->asked,
              (std::vector<std::string>{"AdminAccessProtocolList", "AdminAccessProtocolList"}));
    EXPECT_EQ(documents->lastUser, 3);
    Abilex::InstallDocumentSource(nullptr);
}

}  // namespace
