// How a text stands where a log line carries it: as the text of a JSON string, percent-encoded as
// a query's value, as XML's text or an attribute's value. For the tests that build lines around
// secrets and look for them in what the masking leaves.
#pragma once

#include <cctype>
#include <cstring>
#include <string>

namespace kovrel_test {

// The body of a JSON string that stands for text; slashes: "/" written "\/", as some printers do.
inline std::string JsonEscaped(const std::string& text, bool slashes = false) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '/' && slashes) {
            out += "\\/";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// text with every byte but letters, digits and those of kept written "%XY".
inline std::string PercentEncoded(const std::string& text, const char* kept = "-_.~") {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || std::strchr(kept, c) != nullptr) {
            out.push_back(ch);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// text as XML's character data, or as an attribute's value in double quotes.
inline std::string XmlEscaped(const std::string& text, bool attribute) {
    std::string out;
    for (const char c : text) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '"' && attribute) {
            out += "&quot;";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace kovrel_test
