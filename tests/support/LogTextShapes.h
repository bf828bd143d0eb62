// Texts that a log line's masking must read in time linear in their length, whatever their
// bytes: what made one pass read the same stretch again and again (quotes over escaped quotes,
// openers that are never closed, keys, headers, elements and URLs without their ends), each at
// any size, for the tests that count the masking's work and the benchmark that times it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kovrel_test {

struct LogTextShape {
    const char* name;
    std::string (*make)(size_t size);  // a text of about size bytes
};

// prefix, then unit repeated up to size bytes.
inline std::string RepeatedText(const std::string& prefix, const std::string& unit, size_t size) {
    std::string text = prefix;
    text.reserve(size + unit.size());
    while (text.size() < size) text += unit;
    return text;
}

// A string opened at each of eight levels of strings within strings and never closed, whose
// innermost text is settings: every level reads it again, as deep as the masking reads.
inline std::string NestedStringsText(size_t size) {
    std::string prefix;
    for (int level = 0; level < 9; ++level) prefix += std::string((1u << level) - 1, '\\') + '"';
    return RepeatedText(prefix, "a:b ", size);
}

// Bytes drawn from the characters the masking reacts to, and a few others.
inline std::string MixedBytesText(size_t size) {
    static const char kAlphabet[] =
        "\"'\\:=<>/@{}[],&; \n\r\tkeypasswordAuthorization!?#x1\x01\x7f";
    std::string text;
    text.reserve(size);
    uint32_t state = 2463534242u;
    while (text.size() < size) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        text.push_back(kAlphabet[state % (sizeof(kAlphabet) - 1)]);
    }
    return text;
}

inline const std::vector<LogTextShape>& AdversarialLogTextShapes() {
    static const std::vector<LogTextShape> shapes = {
        {"quote and backslash", [](size_t n) { return RepeatedText("", "'\\", n); }},
        {"single quotes", [](size_t n) { return RepeatedText("", "'", n); }},
        {"double quotes", [](size_t n) { return RepeatedText("", "\"", n); }},
        {"backslashes", [](size_t n) { return RepeatedText("", "\\", n); }},
        {"unterminated string of escaped quotes",
         [](size_t n) { return RepeatedText("\"", "\\\"", n); }},
        {"escaped quotes then blanks", [](size_t n) { return RepeatedText("'", "\\'    ", n); }},
        {"single-quoted words", [](size_t n) { return RepeatedText("", "'k' ", n); }},
        {"nested openers", [](size_t n) { return RepeatedText("", "{[", n); }},
        {"secret list openers", [](size_t n) { return RepeatedText("", "\"password\":[", n); }},
        {"secret object openers", [](size_t n) { return RepeatedText("", "password:{", n); }},
        {"many keys", [](size_t n) { return RepeatedText("{", "\"key\":1,", n); }},
        {"many secret keys", [](size_t n) { return RepeatedText("", "password=x&", n); }},
        {"bare keys", [](size_t n) { return RepeatedText("", "a:", n); }},
        {"blank runs after keys", [](size_t n) { return RepeatedText("", "\"k\"        ", n); }},
        {"Authorization openers", [](size_t n) { return RepeatedText("", "Authorization: ", n); }},
        {"Authorization tokens", [](size_t n) { return RepeatedText("", "Authorization: x,", n); }},
        {"element openers", [](size_t n) { return RepeatedText("", "<password ", n); }},
        {"unclosed secret elements", [](size_t n) { return RepeatedText("", "<password>", n); }},
        {"elements in a secret", [](size_t n) { return RepeatedText("<password>", "<a>", n); }},
        {"tags cut off", [](size_t n) { return RepeatedText("<password>", "<a ", n); }},
        {"character data openers",
         [](size_t n) { return RepeatedText("<password>", "<![CDATA[", n); }},
        {"URL openers", [](size_t n) { return RepeatedText("", "://", n); }},
        {"URL users without a host", [](size_t n) { return RepeatedText("", "://a:b", n); }},
        {"URL user information", [](size_t n) { return RepeatedText("", "x://u:p@", n); }},
        {"URL password of blank-separated pieces",
         [](size_t n) { return RepeatedText("x://u:", "p ", n); }},
        {"URL passwords with raw characters",
         [](size_t n) { return RepeatedText("", "x://u:p#/? @", n); }},
        {"URL passwords without their at sign",
         [](size_t n) { return RepeatedText("", "x://u:p#q r", n); }},
        {"URL ports before queries", [](size_t n) { return RepeatedText("", "x://h:1?", n); }},
        {"URL users with at signs", [](size_t n) { return RepeatedText("", "x://u@h:", n); }},
        {"URL IPv6 hosts", [](size_t n) { return RepeatedText("", "x://[::1]:", n); }},
        {"URLs in a string cut off", [](size_t n) { return RepeatedText("\"", "x://u:p@h:", n); }},
        {"URL at signs before marks", [](size_t n) { return RepeatedText("x://u:", "p@h!q", n); }},
        {"URL at signs before hosts and ports",
         [](size_t n) { return RepeatedText("x://u:", "p@[::1]:1q@h:", n); }},
        {"URL ports before marks", [](size_t n) { return RepeatedText("", "x://h:1) ", n); }},
        {"URL passwords across quotes",
         [](size_t n) { return RepeatedText("\"x://u:p", "\"q", n); }},
        {"URLs across quotes", [](size_t n) { return RepeatedText("", "\"x://u:p\"q", n); }},
        {"URLs across quotes before at signs",
         [](size_t n) { return RepeatedText("", "\"x://u:p\"q@h\"r@h\"", n); }},
        {"URLs across quotes in strings",
         [](size_t n) { return RepeatedText("\"", "{\\\"a\\\":\\\"x://u:p\"q@h\"r@h\"\\\"}", n); }},
        {"percent-encoded URL openers", [](size_t n) { return RepeatedText("", "%3A%2F%2F", n); }},
        {"percent-encoded URL passwords",
         [](size_t n) { return RepeatedText("x=", "%3a%2f%2fu%3ap%40h!", n); }},
        {"a percent-encoded URL password without its at sign",
         [](size_t n) { return RepeatedText("x=%3A%2F%2Fu%3A", "p%40", n); }},
        {"URL passwords after a slash, in pieces",
         [](size_t n) { return RepeatedText("", "//u:/p ", n); }},
        {"URL passwords after a slash, across URLs",
         [](size_t n) { return RepeatedText("", "x://u:/p x://", n); }},
        {"scheme-relative URL openers", [](size_t n) { return RepeatedText("", "//u:", n); }},
        {"scheme-relative URL ports before marks",
         [](size_t n) { return RepeatedText("", "'//2:9082\x91", n); }},
        {"URL ports of schemes without slashes before marks",
         [](size_t n) { return RepeatedText("", "'sip:2:9082\x91", n); }},
        {"URL hosts of single names before URLs",
         [](size_t n) { return RepeatedText("", "'//a:b@c/d", n); }},
        {"URL hosts of single names in one piece",
         [](size_t n) { return RepeatedText("x://a:", "b@c/d", n); }},
        {"URLs of schemes without slashes",
         [](size_t n) { return RepeatedText("", "sip:u:p ", n); }},
        {"URL hosts before fields", [](size_t n) { return RepeatedText("x://u:", "p@h,q", n); }},
        {"a value of blank-separated words",
         [](size_t n) { return RepeatedText("password=", "a ", n); }},
        {"a value of separators", [](size_t n) { return RepeatedText("password=", ",& ;", n); }},
        {"a value of words before separators",
         [](size_t n) { return RepeatedText("password=", "word&", n); }},
        {"a header value of folded lines",
         [](size_t n) { return RepeatedText("password: x", "\n  y", n); }},
        {"header credentials of one token each",
         [](size_t n) { return RepeatedText("", "Authorization::a<a>\x12", n); }},
        {"a header's credential of blank runs",
         [](size_t n) { return RepeatedText("Authorization: x", "        y", n); }},
        {"entity quotes escaped again",
         [](size_t n) { return RepeatedText("password=", "&amp;amp;amp;amp;amp;amp;quot;", n); }},
        {"header values in single quotes",
         [](size_t n) { return RepeatedText("'", "Authorization: x ", n); }},
        {"elements written with entities",
         [](size_t n) { return RepeatedText("", "&lt;password&gt;", n); }},
        {"elements written with entities, never closed",
         [](size_t n) { return RepeatedText("", "&lt;password x", n); }},
        {"escaped entities", [](size_t n) { return RepeatedText("&lt;password", "&amp;", n); }},
        {"keys in entity quotes",
         [](size_t n) { return RepeatedText("", "&quot;password&quot;:&quot;", n); }},
        {"JSON in strings",
         [](size_t n) {
             return RepeatedText("", R"({"a":"{\"b\":\"{\\\"password\\\":1}\"}"},)", n);
         }},
        {"strings within strings", NestedStringsText},
        {"query parameters read as a URL's",
         [](size_t n) { return RepeatedText("x?", "a=1&code=1&", n); }},
        {"user information without a scheme", [](size_t n) { return RepeatedText("", "a:b:", n); }},
        {"user information without a scheme before at signs",
         [](size_t n) { return RepeatedText(" a:", "b@c", n); }},
        {"command line options", [](size_t n) { return RepeatedText("", "--password '", n); }},
        {"PEM blocks never ended",
         [](size_t n) { return RepeatedText("", "-----BEGIN PRIVATE KEY-----\n", n); }},
        {"URLs in angle brackets", [](size_t n) { return RepeatedText("", "<sip:a:b", n); }},
        {"name and value pairs",
         [](size_t n) { return RepeatedText("", R"({"name":"password","value":)", n); }},
        {"URL digits before a slash",
         [](size_t n) { return RepeatedText("", "x://u:1/p x://u:1 p\"", n); }},
        {"a value of marks and words",
         [](size_t n) { return RepeatedText("password=", "a, b) c. D | e &gt; ", n); }},
        {"tags that may open in a value",
         [](size_t n) { return RepeatedText("password=", "<a b=<a <a b ", n); }},
        {"RTMP paths", [](size_t n) { return RepeatedText("", "rtmp://h/a/", n); }},
        {"percent-encoded scheme-relative URL openers",
         [](size_t n) { return RepeatedText("", "%2f%2f\x8d!", n); }},
        {"percent-encoded ports before a slash",
         [](size_t n) { return RepeatedText("", "!%2f%2fa%3a1/", n); }},
        {"scheme-relative URL ports before a slash",
         [](size_t n) { return RepeatedText("", "!//a:1/", n); }},
        {"percent-encoded URL openers after slashes",
         [](size_t n) { return RepeatedText("", ":1--//%2f%2f", n); }},
        {"keys written with escapes", [](size_t n) { return RepeatedText("", "1%3A", n); }},
        {"control characters", [](size_t n) { return RepeatedText("", "\x01\n", n); }},
        {"mixed bytes", MixedBytesText},
    };
    return shapes;
}

}  // namespace kovrel_test
