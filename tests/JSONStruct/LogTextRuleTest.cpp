// The masking rule as the header writes it down, checked both ways: one row per context and
// decision, and a generated grid of contexts x keys x values x what follows the value that counts
// the lines showing a secret and the lines losing a readable part.

#include <Kovrel/JSONStruct/LogText.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "support/LogTextForms.h"

using kovrel_test::JsonEscaped;
using kovrel_test::PercentEncoded;
using kovrel_test::XmlEscaped;
using protocol::json::TextForLog;

namespace {

constexpr size_t kWhole = std::string::npos;

struct Row {
    const char* decision;
    std::string text;
    std::string logged;
};

// Each decision of the rule, as a line shows it: the secret goes, and everything around it stays.
const std::vector<Row>& ruleRows() {
    static const std::vector<Row> rows = {
        // A bare value ends at a blank, a comma, a bracket or a pipe that a sentence, a field or
        // the end follows.
        {"bare value before a sentence", "[auth] secret=X user admin logged in",
         "[auth] secret=*** user admin logged in"},
        {"bare value in parentheses", "login failed (password=Qx18Zv) for admin",
         "login failed (password=***) for admin"},
        {"bare value before a pipe", "password=Qx18Zv | door 3 opened",
         "password=*** | door 3 opened"},
        {"bare value before a comma and a sentence", "password=Qx18Zv, retry 3",
         "password=***, retry 3"},
        {"bare value before a full stop", "password=Qx18Zv. Door opened",
         "password=***. Door opened"},
        {"bare value before a remark in parentheses", "secret: Kx3Rt8Vm (rotated)",
         "secret: *** (rotated)"},
        // A mark within a word goes on.
        {"bare value holding a raw quote", "password=Q7Z\"K9WPX", "password=***"},
        {"header value holding a raw brace", "password: Kx3R}t8Vm\r\nHost: cam",
         "password: ***\\r\\nHost: cam"},
        {"header value holding a raw angle bracket", "password: Kx3R<t8Vm", "password: ***"},
        // URL user information.
        {"SIP address in angle brackets", "Contact: <sip:admin:Kx3Rt8Vm@10.0.0.1:5060>",
         "Contact: <sip:admin:***@10.0.0.1:5060>"},
        {"SIP address after a display name",
         "From: \"Admin\" <sip:admin:Kx3Rt8Vm@pbx.example>;tag=1928",
         "From: \"Admin\" <sip:admin:***@pbx.example>;tag=1928"},
        {"password of digits then a slash", "rtsp://admin:1234/Qp7Zs9Wk@10.0.0.1/live",
         "rtsp://admin:***@10.0.0.1/live"},
        {"password of digits then a blank", "rtsp://admin:1234 Qp7Zs9Wk@10.0.0.1/live",
         "rtsp://admin:***@10.0.0.1/live"},
        {"password of digits then a quote", "rtsp://admin:1234\"Qp7Zs9Wk@10.0.0.1/live",
         "rtsp://admin:***@10.0.0.1/live"},
        {"user information without a scheme", "login admin:Kx3Rt8Vm@cam.example ok",
         "login admin:***@cam.example ok"},
        {"RTMP stream key", "push to rtmp://live.example/app/Kx3Rt8Vm now",
         "push to rtmp://live.example/app/*** now"},
        // Keys a client carries.
        {"passcode", "passcode=Kx3Rt8Vm", "passcode=***"},
        {"PINCODE", "PINCODE=4711", "PINCODE=***"},
        {"pw", "user=ann&pw=Kx3Rt8Vm&ch=1", "user=ann&pw=***&ch=1"},
        {"totp", "totp=492039", "totp=***"},
        {"mfaCode", R"({"mfaCode": 492039})", R"({"mfaCode": ***})"},
        {"credentials", "credentials=Kx3Rt8Vm", "credentials=***"},
        {"sid", "sid=Kx3Rt8Vm", "sid=***"},
        {"jwt", "jwt=eyJhbGciOi.Kx3Rt8Vm", "jwt=***"},
        {"signed URL", "https://cdn.example/v.mp4?exp=1700000000&sig=Kx3Rt8Vm",
         "https://cdn.example/v.mp4?exp=1700000000&sig=***"},
        {"OAuth redirect code", "https://app.example/cb?code=Kx3Rt8Vm&state=door",
         "https://app.example/cb?code=***&state=door"},
        {"SNMP community", "readCommunity=Kx3Rt8Vm", "readCommunity=***"},
        {"percent-encoded key", "pass%77ord=Kx3Rt8Vm&ch=1", "pass%77ord=***&ch=1"},
        {"non-ASCII key", "\xe5\xaf\x86\xe7\xa0\x81=Kx3Rt8Vm", "\xe5\xaf\x86\xe7\xa0\x81=***"},
        {"arrow separator", "password => 'Kx3Rt8Vm'", "password => '***'"},
        {"name and value pair", R"({"name":"password","value":"Kx3Rt8Vm"})",
         R"({"name":"password","value":"***"})"},
        {"Digest credential in settings",
         "Authorization=Digest username=\"admin\", response=\"Kx3Rt8Vm\"", "Authorization=***"},
        {"SMTP AUTH PLAIN", "C: AUTH PLAIN AGFkbWluAEt4M1J0OFZt\r\nS: 235 ok",
         "C: AUTH PLAIN ***\\r\\nS: 235 ok"},
        {"PEM private key",
         "key -----BEGIN PRIVATE KEY-----\nMIIEvQIBADKx3Rt8Vm\n-----END PRIVATE KEY----- loaded",
         "key -----BEGIN PRIVATE KEY-----\\n***\\n-----END PRIVATE KEY----- loaded"},
        {"command line option", "tool --password Kx3Rt8Vm -i cam", "tool --password *** -i cam"},
        // Keys that only share a word with a secret stay readable, and so do containers.
        {"readable keys",
         R"({"keyLength": 2048, "keyType": "RSA", "passwordStrength": 3, "isPasswordSet": true, )"
         R"("passwordExpireDays": 90, "keypadType": 2, "publicKeyFingerprint": "SHA256:ab", )"
         R"("authorizationType": 2, "tokenType": "Bearer", "keyboard": "us", )"
         R"("secretary": "Ann", "tokenizer": "ws"})",
         R"({"keyLength": 2048, "keyType": "RSA", "passwordStrength": 3, "isPasswordSet": true, )"
         R"("passwordExpireDays": 90, "keypadType": 2, "publicKeyFingerprint": "SHA256:ab", )"
         R"("authorizationType": 2, "tokenType": "Bearer", "keyboard": "us", )"
         R"("secretary": "Ann", "tokenizer": "ws"})"},
        {"auth container", R"({"Auth":{"userName":"admin","password":"Kx3Rt8Vm"}})",
         R"({"Auth":{"userName":"admin","password":"***"}})"},
        {"session container", R"({"session":{"user":"admin","timeout":30}})",
         R"({"session":{"user":"admin","timeout":30}})"},
        {"UsernameToken",
         "<wsse:UsernameToken><wsse:Username>admin</wsse:Username><wsse:Password>Kx3Rt8Vm"
         "</wsse:Password><wsse:Nonce>bm9uY2U=</wsse:Nonce><wsu:Created>2026-12-29T10:00:00Z"
         "</wsu:Created></wsse:UsernameToken>",
         "<wsse:UsernameToken><wsse:Username>admin</wsse:Username><wsse:Password>***"
         "</wsse:Password><wsse:Nonce>bm9uY2U=</wsse:Nonce><wsu:Created>2026-12-29T10:00:00Z"
         "</wsu:Created></wsse:UsernameToken>"},
        {"Set-Cookie keeps its attributes", "Set-Cookie: sid=Kx3Rt8Vm; Path=/; HttpOnly; Secure",
         "Set-Cookie: sid=***; Path=/; HttpOnly; Secure"},
        // Decisions that held before and keep holding.
        {"bare value of two words before a field", "password=Kx3R t8Vm level=3",
         "password=*** level=3"},
        {"bare value in a connection string",
         "Server=db.example;User Id=ann;Password=Kx3R;t8Vm;Database=main",
         "Server=db.example;User Id=ann;Password=***;Database=main"},
        {"a host's port stays", "rtsp://10.0.0.1:554/live and rtsp://cam.example:554/a@b",
         "rtsp://10.0.0.1:554/live and rtsp://cam.example:554/a@b"},
        {"pinCode", R"({"pinCode": "4711"})", R"({"pinCode": "***"})"},
        {"XML attribute", R"(<user password="Kx3R t8Vm" name="ann"/>)",
         R"(<user password="***" name="ann"/>)"},
        {"element written with entities", "<v>&lt;password&gt;Kx3R&lt;/password&gt;</v>",
         "<v>&lt;password&gt;***&lt;/password&gt;</v>"},
        {"Authorization header", "Authorization: Basic Kx3Rt8Vm level=3",
         "Authorization: *** level=3"},
        {"JSON list", R"({"tokens": ["Kx3R", "t8Vm"], "n": 2})", R"({"tokens": [***], "n": 2})"},
    };
    return rows;
}

}  // namespace

TEST(LogTextRule, EachDecisionHidesTheSecretAndKeepsTheRest) {
    for (const Row& row : ruleRows())
        EXPECT_EQ(TextForLog(row.text, kWhole), row.logged) << row.decision;
}

namespace {

using Form = std::function<std::string(const std::string&)>;

// How a key and its value stand in a line.
struct KeyForm {
    const char* name;
    std::function<std::string(const std::string& key, const std::string& value)> write;
};

// Shell quoting for a value that holds a blank or a quote.
std::string shellWord(const std::string& value) {
    if (value.find_first_of(" '\"") == std::string::npos) return value;
    std::string out = "'";
    for (const char c : value) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

const std::vector<KeyForm>& keyForms() {
    static const std::vector<KeyForm> forms = {
        {"key=value", [](const std::string& k, const std::string& v) { return k + "=" + v; }},
        {"key: value", [](const std::string& k, const std::string& v) { return k + ": " + v; }},
        {"JSON member",
         [](const std::string& k, const std::string& v) {
             return "\"" + k + "\": \"" + JsonEscaped(v) + "\"";
         }},
        {"XML element",
         [](const std::string& k, const std::string& v) {
             return "<" + k + ">" + XmlEscaped(v, false) + "</" + k + ">";
         }},
        {"XML attribute",
         [](const std::string& k, const std::string& v) {
             return "<s " + k + "=\"" + XmlEscaped(v, true) + "\"/>";
         }},
        {"query",
         [](const std::string& k, const std::string& v) {
             return "GET /a?user=ann&" + k + "=" + PercentEncoded(v) + " HTTP/1.1";
         }},
        {"command line", [](const std::string& k,
                            const std::string& v) { return "tool --" + k + " " + shellWord(v); }},
        {"connection string",
         [](const std::string& k, const std::string& v) {
             return "Server=db.example;" + k + "=" + v + ";Database=main";
         }},
    };
    return forms;
}

// Where the key and value stand, with parts of its own that stay readable.
struct Context {
    const char* name;
    std::function<std::string(const std::string&)> wrap;
    Form form;  // how a readable part of the line stands in it
    std::vector<std::string> kept;
    bool cut;  // cut at every byte
};

const std::vector<Context>& contexts() {
    static const std::vector<Context> all = {
        {"bare",
         [](const std::string& s) { return "[auth] " + s; },
         [](const std::string& s) { return s; },
         {"[auth] "},
         true},
        {"header",
         [](const std::string& s) { return "POST /x HTTP/1.1\r\n" + s + "\r\nHost: gw.example"; },
         [](const std::string& s) { return s; },
         {"POST /x HTTP/1.1", "Host: gw.example"},
         false},
        {"JSON string",
         [](const std::string& s) {
             return R"({"msg": ")" + JsonEscaped(s) + R"(", "post": "clerk"})";
         },
         [](const std::string& s) { return JsonEscaped(s); },
         {R"(, "post": "clerk"})"},
         false},
        {"XML text",
         [](const std::string& s) {
             return "<msg>" + XmlEscaped(s, false) + "</msg><post>clerk</post>";
         },
         [](const std::string& s) { return XmlEscaped(s, false); },
         {"</msg><post>clerk</post>"},
         false},
    };
    return all;
}

// What follows a value: before the key and after the value.
struct Follow {
    const char* name;
    const char* before;
    const char* after;
};

const Follow kFollows[] = {
    {"the line's end", "", ""},
    {"a sentence", "", " user admin logged in"},
    {"a field", "", " level=3"},
    {"a comma and a field", "", ", level=3"},
    {"parentheses", "(", ") then"},
    {"a comma and a sentence", "", ", retry 3"},
    {"a pipe", "", " | door 3"},
    {"a full stop", "", ". Door opened"},
    // What the rule reads as more of the value: a number, a capitalised abbreviation.
    {"a number", "", " 3 retries left"},
    {"an abbreviation", "", " OK"},
};

// Secrets hold capitals and digits that stand nowhere else in the grid.
const char* const kValues[] = {
    "Kx3Rt8Vm",  "Q7Z\"K9WPX", "Kx3R<t8Vm", "Kx3R}t8Vm", "Kx3R t8Vm",
    "/Qp7Zs9Wk", "4711Zs9W",   "90817263",  "Qp7'Zs9Wk", "Qp7,Zs9Wk",
};

const char* const kSecretKeys[] = {
    "password", "passcode", "PINCODE",       "pinCode",     "pw",          "totp",
    "mfaCode",  "sid",      "jwt",           "apiKey",      "accessToken", "secret",
    "psk",      "newPass",  "readCommunity", "credentials",
};

// Keys named like a secret that are not, with values that stay.
const char* const kReadableKeys[] = {
    "keyLength",          "keyType",    "passwordStrength", "isPasswordSet",
    "passwordExpireDays", "keypadType", "tokenType",        "authorizationType",
    "keyboard",           "secretary",  "tokenizer",        "userName",
};
const char* const kReadableValues[] = {"door", "2048", "us ascii"};

// Whether line shows four bytes of secret as it stands or in one of the forms a line writes it.
bool showsSecret(const std::string& line, const std::string& secret) {
    const std::vector<std::string> written = {
        secret,
        JsonEscaped(secret),
        XmlEscaped(secret, false),
        XmlEscaped(secret, true),
        PercentEncoded(secret),
        JsonEscaped(XmlEscaped(secret, true)),
        JsonEscaped(PercentEncoded(secret)),
    };
    return kovrel_test::ShowsAPieceOf(line, written);
}

struct Count {
    uint64_t lines = 0;
    uint64_t leaks = 0;
    uint64_t lost = 0;
    uint64_t ambiguous = 0;  // secrets shown where the header says a line cannot tell
};

struct Line {
    std::string text;
    std::string secret;             // empty: none
    std::vector<std::string> kept;  // readable parts, as they stand in the line
    // User information without a scheme: only its "@" and named host make it one, so a line
    // cut before them, or a password holding a blank, reads as other text.
    std::string bareHost;
};

void count(const Line& line, bool cuts, Count& whole, Count& cut,
           std::map<std::string, Count>& byName, const std::string& name,
           std::vector<std::string>& faults) {
    struct Part {
        size_t at;
        size_t size;
        const std::string* text;
    };
    std::vector<Part> parts;
    for (const std::string& kept : line.kept) {
        const size_t at = line.text.find(kept);
        if (at == std::string::npos) {
            ADD_FAILURE() << "no readable part " << kept << " in " << line.text;
            continue;
        }
        parts.push_back({at, kept.size(), &kept});
    }
    const size_t first = cuts ? 0 : line.text.size();
    for (size_t at = first; at <= line.text.size(); ++at) {
        const std::string text = line.text.substr(0, at);
        const std::string logged = TextForLog(text, kWhole);
        bool leak = !line.secret.empty() && showsSecret(logged, line.secret);
        const bool ambiguous = leak && !line.bareHost.empty() &&
                               (text.find(line.bareHost) == std::string::npos ||
                                line.secret.find(' ') != std::string::npos);
        leak = leak && !ambiguous;
        bool lost = false;
        for (const Part& part : parts) {
            // A part counts where the cut text holds it whole and goes on after it.
            if (at < line.text.size() && part.at + part.size >= at) continue;
            lost = lost || logged.find(*part.text) == std::string::npos;
        }
        for (Count* c : {at == line.text.size() ? &whole : &cut, &byName[name]}) {
            ++c->lines;
            c->leaks += leak ? 1 : 0;
            c->lost += lost ? 1 : 0;
            c->ambiguous += ambiguous ? 1 : 0;
        }
        if ((leak || lost) && faults.size() < 30)
            faults.push_back(std::string(leak ? "leak " : "lost ") + "[" + name + "] " + text +
                             "\n    logged " + logged);
    }
}

}  // namespace

// The counts both ways over the grid, printed with those before the rule: the masking shows no
// secret the rule names, and loses a readable part in at most 1.7 % of the lines, where a
// number or an abbreviation follows a value (an ambiguous cut the header names, as are the cuts
// of user information without a scheme, counted apart).
TEST(LogTextRule, GeneratedGridCountsLeaksAndLostReadableParts) {
    Count whole;
    Count cut;
    std::map<std::string, Count> byName;
    std::vector<std::string> faults;
    for (const Context& context : contexts()) {
        for (const Follow& follow : kFollows) {
            auto lineOf = [&](const std::string& kv, const std::string& secret,
                              std::vector<std::string> kept) {
                const std::string before = follow.before;
                Line line{context.wrap(before + kv + follow.after), secret, {}, {}};
                for (const std::string& k : context.kept) line.kept.push_back(k);
                if (*follow.after != '\0') kept.push_back(follow.after);
                if (!before.empty()) kept.push_back(before);
                for (const std::string& k : kept) line.kept.push_back(context.form(k));
                return line;
            };
            for (const KeyForm& form : keyForms()) {
                if (std::strcmp(context.name, "header") == 0 &&
                    std::strcmp(form.name, "key: value") != 0)
                    continue;
                for (const char* key : kSecretKeys) {
                    for (const char* value : kValues) {
                        const Line line = lineOf(form.write(key, value), value, {key});
                        count(line, context.cut, whole, cut, byName,
                              std::string(context.name) + " / " + form.name, faults);
                    }
                }
                for (const char* key : kReadableKeys) {
                    for (const char* value : kReadableValues) {
                        const std::string kv = form.write(key, value);
                        const Line line = lineOf(kv, "", {kv});
                        count(line, context.cut, whole, cut, byName,
                              std::string(context.name) + " / " + form.name + " (readable)",
                              faults);
                    }
                }
            }
            // URL user information, with no key of its own.
            for (const char* value : kValues) {
                const std::string v = value;
                const struct {
                    std::string head, tail;
                    bool bare;
                } urls[] = {
                    {"rtsp://admin:", "@10.0.0.1/live", false},
                    {"Contact: <sip:admin:", "@10.0.0.1:5060>", false},
                    {"login admin:", "@cam.example", true},
                };
                for (const auto& url : urls) {
                    Line line = lineOf(url.head + v + url.tail, v, {url.head, url.tail});
                    if (url.bare) line.bareHost = context.form(url.tail);
                    count(line, context.cut, whole, cut, byName,
                          std::string(context.name) + " / URL", faults);
                }
            }
        }
    }
    auto print = [](const std::string& name, const Count& c) {
        std::cout << "  " << name << ": " << c.lines << " lines, " << c.leaks << " show a secret, "
                  << c.lost << " lose a readable part ("
                  << (c.lines ? 100.0 * c.lost / c.lines : 0.0) << " %)";
        if (c.ambiguous != 0) std::cout << ", " << c.ambiguous << " ambiguous cuts show one";
        std::cout << "\n";
    };
    std::cout << "generated grid:\n";
    print("whole", whole);
    print("cut at every byte", cut);
    for (const auto& entry : byName) print(entry.first, entry.second);
    for (const std::string& fault : faults) std::cout << fault << "\n";
    const uint64_t lines = whole.lines + cut.lines;
    const uint64_t lost = whole.lost + cut.lost;
    // This grid over the masking before its rule was written down: a bare value ran on over
    // sentences and stopped at marks within a password, and the keys and shapes above were
    // unknown to it.
    constexpr uint64_t kLinesBefore = 762032;
    constexpr uint64_t kLeaksBefore = 187396;
    constexpr uint64_t kLostBefore = 29163;
    std::cout << "  before the rule: " << kLinesBefore << " lines, " << kLeaksBefore
              << " show a secret, " << kLostBefore << " lose a readable part ("
              << 100.0 * kLostBefore / kLinesBefore << " %)\n"
              << "  with the rule: " << lines << " lines, " << whole.leaks + cut.leaks
              << " show a secret, " << lost << " lose a readable part (" << 100.0 * lost / lines
              << " %)\n";
    // A grid that changes is measured again on the tree before the rule.
    EXPECT_EQ(lines, kLinesBefore);
    EXPECT_EQ(whole.leaks + cut.leaks, 0u);
    EXPECT_LE(lost * 1000, lines * 17) << lost << " of " << lines;
}
