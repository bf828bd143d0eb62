#pragma once

#include <string>

namespace protocol {
namespace json {

// Message text as it may go into a log line: values of keys that name secrets (passwords, keys,
// tokens, one-time codes, credential numbers, biometric data, a person's contact details) are
// masked, control characters are written as escapes ("\n", "\x01") so that no line can be
// broken or forged, and the text is cut to a bounded length ("..." marks the cut). Every line
// that quotes outside text goes through here: a parse failure logs what it could not read, and
// that text may carry credentials. So keys count without quotes, in single quotes, before "=",
// a colon or a tab, as XML element names and written with XML entities too; a value without
// quotes runs over the blanks, commas and "&" its user typed, to where another field starts; an
// HTTP "Authorization" header loses its whole credential and only that; a URL ("scheme://",
// "sip:", "//" alone) the password of its user information whatever characters it holds (one
// the text cut off before its "@" too, one percent-encoded whole as a value) and nothing else of
// it (its user name, host, port, path and query, and the text after it, stay); and a string
// value is read for the JSON, settings or XML it may carry.
// The cost is linear in the text, whatever its bytes.
std::string TextForLog(const std::string& text, size_t maxLength = 1024);

// The part of text from byte from onward (a parser's error position), masked as its place in the
// whole text requires: a position inside a secret value shows only the mask.
std::string TailForLog(const std::string& text, size_t from, size_t maxLength = 1024);

// JSON that the library printed itself, formatted, as it may go into a log line whole: masked
// and escaped as by TextForLog, except that the line breaks and tabs of its layout stay, so the
// line shows the message as it was sent. Its printer escaped every control character in its
// strings; one found there all the same is escaped here.
std::string PrintedJsonForLog(const std::string& json);

}  // namespace json
}  // namespace protocol
