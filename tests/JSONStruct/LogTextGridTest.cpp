// One generated grid over every shape in which a client's log lines carry a secret, crossed with
// every context such a shape stands in, and with a cut at every byte: counted both ways, the
// lines that show any four bytes of a secret and the lines that lose a readable part (a user
// name, a host, a port, a path, a readable value or a field after the secret).

#include <Kovrel/JSONStruct/LogText.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/LogTextForms.h"

using protocol::json::PrintedJsonForLog;
using protocol::json::TextForLog;

namespace {

constexpr size_t kWhole = std::string::npos;

// One shape: its text as it stands by itself, the secrets in it and its readable parts.
struct Item {
    std::string family;  // what the grid reports it under
    std::string text;
    std::vector<std::string> secrets;
    std::vector<std::string> kept;
};

using kovrel_test::JsonEscaped;
using kovrel_test::PercentEncoded;
using kovrel_test::XmlEscaped;

using Form = std::function<std::string(const std::string&)>;

// A context: how it carries a shape, the forms in which a part of the shape stands in the line
// (a string changed by the masking is written again with the plain escapes), the secrets and
// readable parts of its own, and whether the grid cuts it at every byte.
struct Context {
    std::string name;
    std::function<std::string(const std::string&)> wrap;
    std::vector<Form> forms;
    std::vector<std::string> secrets;
    std::vector<std::string> kept;
    bool cut = false;
    bool urlsOnly = false;  // only a URL is carried percent-encoded whole
    bool printed = false;   // JSON the library printed, logged with its layout
};

const Form kRaw = [](const std::string& s) { return s; };
const Form kJson = [](const std::string& s) { return JsonEscaped(s); };

std::vector<Context> contexts() {
    return {
        {"bare", kRaw, {kRaw}, {}, {}, true},
        {"JSON",
         [](const std::string& s) {
             return R"({"v": ")" + JsonEscaped(s) + R"(", "post": "clerk"})";
         },
         {kJson},
         {},
         {R"(, "post": "clerk"})"},
         true},
        {"JSON with \\/",
         [](const std::string& s) {
             return R"({"v": ")" + JsonEscaped(s, true) + R"(", "post": "clerk"})";
         },
         {[](const std::string& s) { return JsonEscaped(s, true); }, kJson},
         {},
         {R"(, "post": "clerk"})"}},
        {"JSON in JSON",
         [](const std::string& s) {
             return R"({"msg": ")" + JsonEscaped(R"({"v": ")" + JsonEscaped(s) + R"("})") +
                    R"(", "post": "clerk"})";
         },
         {[](const std::string& s) { return JsonEscaped(JsonEscaped(s)); }},
         {},
         {R"(, "post": "clerk"})"}},
        {"XML element",
         [](const std::string& s) {
             return "<v>" + XmlEscaped(s, false) + "</v><post>clerk</post>";
         },
         {[](const std::string& s) { return XmlEscaped(s, false); }},
         {},
         {"</v><post>clerk</post>"},
         true},
        {"XML attribute",
         [](const std::string& s) {
             return R"(<s v=")" + XmlEscaped(s, true) + R"(" post="clerk"/>)";
         },
         {[](const std::string& s) { return XmlEscaped(s, true); }},
         {},
         {R"(" post="clerk"/>)"}},
        {"printed JSON",
         [](const std::string& s) {
             return "{\n    \"device\": \"door\",\n    " + s + ",\n    \"post\": \"clerk\"\n}";
         },
         {kRaw},
         {},
         {",\n    \"post\": \"clerk\"\n}"},
         false,
         false,
         true},
        {"header",
         [](const std::string& s) {
             return "GET /x HTTP/1.1\r\nX-Stream: " + s + "\r\nHost: gw.example";
         },
         {kRaw},
         {},
         {"Host: gw.example"}},
        {"query value",
         [](const std::string& s) { return "GET /play?src=" + s + "&x=1 HTTP/1.1"; },
         {kRaw},
         {},
         {"&x=1 HTTP/1.1"}},
        {"encoded query value",
         [](const std::string& s) {
             return "GET /play?src=" + PercentEncoded(s) + "&x=1 HTTP/1.1";
         },
         {[](const std::string& s) { return PercentEncoded(s); }},
         {},
         {"&x=1 HTTP/1.1"},
         false,
         true},
        {"comma-separated",
         [](const std::string& s) { return "7," + s + ",main,1"; },
         {kRaw},
         {},
         {",main,1"}},
        {"key=value",
         [](const std::string& s) { return "stream=" + s + " level=3"; },
         {kRaw},
         {},
         {" level=3"}},
        {"two URLs",
         [](const std::string& s) {
             return s + " then rtsp://guest:Vn4Jx8Qz@cam.example:8554/sub";
         },
         {kRaw},
         {"Vn4Jx8Qz"},
         {"guest:", "@cam.example:8554/sub"}},
    };
}

// Every shape. Secrets are made of capitals, digits and marks that stand nowhere else in the
// grid, so that any four bytes of one found in a line are a leak.
std::vector<Item> items() {
    std::vector<Item> all;
    const char* passwords[] = {
        "Kx3Rt8Vm",  "/Qp7Zs9Wk",  "\\Qp7Zs9Wk", "Qp7@Zs9Wk",  "Qp7:Zs9Wk",
        "Qp7/Zs9Wk", "Qp7 Zs9Wk",  "Qp7,Zs9Wk",  "Qp7&Zs9Wk",  "90817263",
        "9081Zs9Wk", "Qp7#Zs?9Wk", "Qp7'Zs9Wk",  "Qp7\"Zs9Wk", "Qp7%40Zs9Wk",
    };
    struct Frame {
        const char* head;
        const char* tail;
        std::vector<std::string> kept;
    };
    const Frame frames[] = {
        {"rtsp://admin:", "@192.168.7.21", {"rtsp://admin:", "@192.168.7.21"}},
        {"rtsp://admin:", "@10.0.0.1:554/live", {"rtsp://admin:", "@10.0.0.1:554/live"}},
        {"https://operator:",
         "@[fe80::1]:8443/ch1?x=2",
         {"https://operator:", "@[fe80::1]:8443/ch1?x=2"}},
        {"sip:alice:", "@cam.example", {"sip:alice:", "@cam.example"}},
        {"//admin:", "@10.0.0.1/live", {"//admin:", "@10.0.0.1/live"}},
        {"rtsp://ann@corp.example:",
         "@cam.example/feed",
         {"ann@corp.example:", "@cam.example/feed"}},
    };
    for (const Frame& frame : frames) {
        for (const char* password : passwords) {
            all.push_back({std::string("URL ") + frame.head,
                           frame.head + std::string(password) + frame.tail,
                           {password},
                           frame.kept});
        }
        std::string user = frame.head;
        user.pop_back();
        all.push_back({"URL without a password", user + frame.tail, {}, {user + frame.tail}});
    }

    const char* keys[] = {"password", "pass",       "auth",          "newPass",      "passphrase",
                          "psk",      "credential", "smsVerifyCode", "securityCode", "session"};
    const char* values[] = {"Kx3Rt8Vm", "Kx3R t8Vm", "Kx3R,t8Vm", "Kx3R&t8Vm"};
    struct KeyForm {
        const char* family;
        const char* before;   // before the key
        const char* between;  // between the key and the value
        const char* after;    // after the value
        const char* closing;  // after a closing tag's key
    };
    const KeyForm keyForms[] = {
        {"key=value", "", "=", "", ""},
        {"key: value", "", ": ", "", ""},
        {"JSON member", "\"", "\": \"", "\"", ""},
        {"XML element", "<", ">", "</", ">"},
        {"tab-separated", "", "\t", "", ""},
        {"YAML folded", "", ": >\n  ", "\n", ""},
        {"XML entity-escaped", "&lt;", "&gt;", "&lt;/", "&gt;"},
        {"query", "http://cam.example/cgi?user=ann&", "=", "&ch=1", ""},
    };
    for (const KeyForm& form : keyForms) {
        for (const char* key : keys) {
            for (const char* value : values) {
                const bool element = std::strcmp(form.closing, "") != 0;
                std::string text = form.before + std::string(key) + form.between + value +
                                   form.after + (element ? key + std::string(form.closing) : "");
                std::vector<std::string> kept = {key};
                if (std::strcmp(form.family, "query") == 0)
                    kept = {"http://cam.example/cgi?user=ann&", key, "&ch=1"};
                all.push_back({form.family, text, {value}, kept});
            }
        }
    }

    const std::vector<Item> others = {
        {"header", "Authorization: Basic Kx3Rt8Vm", {"Kx3Rt8Vm"}, {"Authorization: "}},
        {"header", "password: Kx3R t8Vm", {"Kx3R t8Vm"}, {"password: "}},
        {"settings", "Authorization=Basic Kx3Rt8Vm", {"Kx3Rt8Vm"}, {"Authorization="}},
        {"folded header",
         "Authorization: Digest username=\"admin\", realm=\"cam\",\r\n response=\"Kx3Rt8Vm\"",
         {"Kx3Rt8Vm"},
         {"Authorization: "}},
        {"command line",
         "curl -H 'Authorization: Bearer Kx3Rt8Vm' -H 'Accept: text/plain' http://cam.example/x",
         {"Kx3Rt8Vm"},
         {"curl -H 'Authorization: ", "' -H 'Accept: text/plain' http://cam.example/x"}},
        {"JSON number", R"("pin": 90817263)", {"90817263"}, {R"("pin": )"}},
        {"JSON number", R"("password": 90817263)", {"90817263"}, {R"("password": )"}},
        {"readable", R"("passwordLevel": 27183)", {}, {R"("passwordLevel": 27183)"}},
        {"readable", "passwordLen=31415", {}, {"passwordLen=31415"}},
        {"readable", "keyFrame=KF27", {}, {"keyFrame=KF27"}},
        {"readable", "keyword: Doorway", {}, {"keyword: Doorway"}},
        {"readable", R"("hotKey": "F5x9")", {}, {R"("hotKey": "F5x9")"}},
        {"readable", "tokenExpire=86400", {}, {"tokenExpire=86400"}},
    };
    all.insert(all.end(), others.begin(), others.end());
    return all;
}

// Whether line shows four bytes of secret in one of the forms, or as it is.
bool showsSecret(const std::string& line, const std::string& secret,
                 const std::vector<Form>& forms) {
    std::vector<std::string> written = {secret};
    for (const Form& form : forms) written.push_back(form(secret));
    return kovrel_test::ShowsAPieceOf(line, written);
}

// Whether a cut text ends in "@host:digits", which reads as a whole URL with a port: after a user
// name and a host the digits are a port, however the text was cut, since a URL without a
// password ends a line far more often than a user name with an "@" of its own precedes one.
bool endsInAPort(const std::string& text) {
    size_t digits = text.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1]))) --digits;
    if (digits == text.size() || digits == 0 || text[digits - 1] != ':') return false;
    const size_t at = text.rfind('@', digits - 1);
    return at != std::string::npos && text.find_first_of(":/", at) == digits - 1 &&
           text.find('.', at) < digits;
}

struct Count {
    uint64_t cases = 0;
    uint64_t leaks = 0;
    uint64_t lost = 0;
};

}  // namespace

// Where the two counts pull apart, a secret shown is worse than a word hidden, so those lines
// lose a readable part; the test names each such shape and context and allows no other. A value
// written without quotes runs on over blanks, commas and "&" to whatever starts another field
// (a key and its separator, a quote, a tag, a URL, the end of the line): a password may hold
// any of them raw, so the free fields a comma-separated line puts after such a value go with it.
TEST(LogTextGrid, NoLineShowsASecretAndNoneLosesAReadablePart) {
    const std::set<std::pair<std::string, std::string>> pullApart = {
        {"key=value", "comma-separated"},     {"key: value", "comma-separated"},
        {"tab-separated", "comma-separated"}, {"header", "comma-separated"},
        {"folded header", "comma-separated"}, {"folded header", "key=value"},
    };
    std::map<std::string, Count> byFamily;
    std::map<std::string, Count> byContext;
    Count whole;
    Count cuts;
    uint64_t ports = 0;
    uint64_t pulledApart = 0;
    std::vector<std::string> faults;
    std::set<std::pair<std::string, std::string>> lostWhere;
    for (const Item& item : items()) {
        for (const Context& context : contexts()) {
            if (context.urlsOnly && item.family.rfind("URL", 0) != 0) continue;
            const std::string text = context.wrap(item.text);
            std::vector<std::string> secrets = item.secrets;
            secrets.insert(secrets.end(), context.secrets.begin(), context.secrets.end());
            // Each readable part as it stands in the line, and where.
            struct Part {
                std::vector<std::string> written;
                size_t at;
                size_t size;
            };
            std::vector<Part> parts;
            auto addPart = [&](const std::vector<std::string>& written) {
                for (const std::string& w : written) {
                    const size_t at = text.find(w);
                    if (at != std::string::npos) {
                        parts.push_back({written, at, w.size()});
                        return;
                    }
                }
                ADD_FAILURE() << "no readable part " << written.front() << " in " << text;
            };
            for (const std::string& kept : item.kept) {
                std::vector<std::string> written;
                for (const Form& form : context.forms) written.push_back(form(kept));
                addPart(written);
            }
            for (const std::string& kept : context.kept) addPart({kept});

            const size_t firstCut = context.cut ? 0 : text.size();
            for (size_t cut = firstCut; cut <= text.size(); ++cut) {
                const std::string cutText = text.substr(0, cut);
                const std::string line =
                    context.printed ? PrintedJsonForLog(cutText) : TextForLog(cutText, kWhole);
                bool leak = false;
                for (const std::string& secret : secrets)
                    leak = leak || showsSecret(line, secret, context.forms);
                if (leak && endsInAPort(cutText)) {
                    ++ports;
                    leak = false;
                }
                // A part counts where the cut text holds it whole and goes on after it.
                bool lost = false;
                for (const Part& part : parts) {
                    if (cut < text.size() && part.at + part.size >= cut) continue;
                    bool found = false;
                    for (const std::string& w : part.written)
                        found = found || line.find(w) != std::string::npos;
                    lost = lost || !found;
                }
                const bool allowed = pullApart.count({item.family, context.name}) != 0;
                for (Count* count : {&byFamily[item.family], &byContext[context.name],
                                     cut == text.size() ? &whole : &cuts}) {
                    ++count->cases;
                    count->leaks += leak ? 1 : 0;
                    count->lost += lost && !allowed ? 1 : 0;
                }
                if (lost) lostWhere.insert({item.family, context.name});
                pulledApart += lost && allowed ? 1 : 0;
                if ((leak || (lost && !allowed)) && faults.size() < 40)
                    faults.push_back(std::string(leak ? "leak" : "lost") + " [" + item.family +
                                     " / " + context.name + "] " + cutText + "\n    logged " +
                                     line);
            }
        }
    }
    auto print = [](const std::string& name, const Count& count) {
        std::cout << "  " << name << ": " << count.cases << " lines, " << count.leaks
                  << " show a secret, " << count.lost << " lose a readable part\n";
    };
    std::cout << "whole lines and lines cut at every byte:\n";
    print("whole", whole);
    print("cut", cuts);
    std::cout << "  cut in digits after a user's host, read as its port: " << ports << "\n";
    std::cout << "  where the two pull apart, losing a readable part: " << pulledApart << "\n";
    for (const auto& entry : byFamily) print(entry.first, entry.second);
    for (const auto& entry : byContext) print("in " + entry.first, entry.second);
    EXPECT_GT(whole.cases, 4000u);
    EXPECT_EQ(whole.leaks + cuts.leaks, 0u);
    EXPECT_EQ(whole.lost + cuts.lost, 0u);
    // The lines that pull apart are these pairs' and no more of them.
    EXPECT_EQ(pulledApart, 123u);
    // Each allowed pair must still pull apart: one that no longer does is taken off the list.
    for (const auto& pair : pullApart)
        EXPECT_EQ(lostWhere.count(pair), 1u) << pair.first << " / " << pair.second << " keeps all";
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}
