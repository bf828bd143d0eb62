// How a text stands where a log line carries it: as the text of a JSON string, percent-encoded as
// a query's value, as XML's text or an attribute's value. For the tests that build lines around
// secrets and look for them in what the masking leaves.
#pragma once

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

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

// Whether line shows four bytes of a secret, as any of the texts in written holds it (the secret
// as it stands and as a line writes it). Escapes and entities are the line's own: a piece counts
// by the secret's capitals and digits, two at least.
inline bool ShowsAPieceOf(const std::string& line, const std::vector<std::string>& written) {
    for (const std::string& text : written) {
        for (size_t at = 0; at + 4 <= text.size(); ++at) {
            const std::string piece = text.substr(at, 4);
            int marks = 0;
            for (const char c : piece) {
                const unsigned char u = static_cast<unsigned char>(c);
                marks += std::isupper(u) || std::isdigit(u) ? 1 : 0;
            }
            if (marks >= 2 && line.find(piece) != std::string::npos) return true;
        }
    }
    return false;
}

}  // namespace kovrel_test
