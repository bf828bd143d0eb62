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

}  // namespace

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
    {"the line's end", "", ""},     {"a sentence", "", " user admin logged in"},
    {"a field", "", " level=3"},    {"a comma and a field", "", ", level=3"},
    {"parentheses", "(", ") then"}, {"a comma and a sentence", "", ", retry 3"},
    {"a pipe", "", " | door 3"},    {"a full stop", "", ". Door opened"},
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
    for (const std::string& text : written) {
        for (size_t at = 0; at + 4 <= text.size(); ++at) {
            const std::string piece = text.substr(at, 4);
            int marks = 0;
            for (const char c : piece)
                marks += std::isupper(static_cast<unsigned char>(c)) ||
                                 std::isdigit(static_cast<unsigned char>(c))
                             ? 1
                             : 0;
            if (marks >= 2 && line.find(piece) != std::string::npos) return true;
        }
    }
    return false;
}

struct Count {
    uint64_t lines = 0;
    uint64_t leaks = 0;
    uint64_t lost = 0;
};

struct Line {
    std::string text;
    std::string secret;             // empty: none
    std::vector<std::string> kept;  // readable parts, as they stand in the line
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
        const bool leak = !line.secret.empty() && showsSecret(logged, line.secret);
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
        }
        if ((leak || lost) && faults.size() < 30)
            faults.push_back(std::string(leak ? "leak " : "lost ") + "[" + name + "] " + text +
                             "\n    logged " + logged);
    }
}

}  // namespace

// The counts both ways over the grid, printed.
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
                Line line{context.wrap(before + kv + follow.after), secret, {}};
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
                } urls[] = {
                    {"rtsp://admin:", "@10.0.0.1/live"},
                    {"Contact: <sip:admin:", "@10.0.0.1:5060>"},
                    {"login admin:", "@cam.example"},
                };
                for (const auto& url : urls) {
                    const Line line = lineOf(url.head + v + url.tail, v, {url.head, url.tail});
                    count(line, context.cut, whole, cut, byName,
                          std::string(context.name) + " / URL", faults);
                }
            }
        }
    }
    auto print = [](const std::string& name, const Count& c) {
        std::cout << "  " << name << ": " << c.lines << " lines, " << c.leaks << " show a secret, "
                  << c.lost << " lose a readable part ("
                  << (c.lines ? 100.0 * c.lost / c.lines : 0.0) << " %)\n";
    };
    std::cout << "generated grid:\n";
    print("whole", whole);
    print("cut at every byte", cut);
    for (const auto& entry : byName) print(entry.first, entry.second);
    for (const std::string& fault : faults) std::cout << fault << "\n";
    const uint64_t lines = whole.lines + cut.lines;
    const uint64_t lost = whole.lost + cut.lost;
    EXPECT_GT(whole.lines, 20000u);
    // As the masking stands: no more than these.
    EXPECT_LE(whole.leaks + cut.leaks, 151883u);
    EXPECT_LE(lost, 23301u) << lost << " of " << lines;
}
