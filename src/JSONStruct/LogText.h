#pragma once

#include <string>

namespace protocol {
namespace json {

// Message text as it may go into a log line: values of keys that name secrets are masked ("***"),
// control characters are written as escapes ("\n", "\x01") so that no line can be broken or
// forged, and the text is cut to a bounded length ("..." marks the cut). Every line that quotes
// outside text goes through here: a parse failure logs what it could not read, and that text may
// carry credentials. The cost is linear in the text, whatever its bytes.
//
// The rule, one row per context. A key is read as words (camel case, digits and separators split
// them; "PINCODE" is one word, "pinCode" two).
//
// What makes a key secret: a word or a run of words that names a secret: password (also inside a
// word: "adminpassword"), passwd, pwd, pw, pass (as the last word), passphrase, passcode, pin,
// pincode, psk, otp, totp, mfa code, secret, token, jwt, sid, session id, cookie, authorization,
// credential(s), signature, salt, key (as a word or a word's end: "apiKey", "secretkey"), a
// one-time, verification or security code, an SNMP community, a private key, a person's
// credential numbers, contact details and biometric data; a percent-encoded key is read as
// decoded, and the words of other languages for a password count too. Not secret: a key whose
// words after the secret's say what kind, how long or how strong it is, or when or whether it
// is set ("keyLength", "keyType", "passwordStrength", "isPasswordSet", "passwordExpireDays",
// "publicKeyFingerprint", "tokenType", "authorizationType", "keyFrame"); a word that only starts
// with a secret's ("keyboard", "keypad", "secretary", "tokenizer", "keyword"); a keyboard's key
// ("hotKey"); "auth", "session" and "UsernameToken" hold an object whose members are judged one
// by one, not masked whole.
//
// | context                  | its value starts            | its value ends                      |
// |--------------------------|-----------------------------|-------------------------------------|
// | bare "key=value",        | after the separator and its | the one end of a bare value (below) |
// | "key: value", "key\tv",  | blanks                      |                                     |
// | "key => value"           |                             |                                     |
// | quoted value 'x', "x"    | after the quote             | at the closing quote; escapes kept  |
// | JSON member              | after the colon             | a string at its quote; a list, and  |
// |                          |                             | an object unless the key holds one  |
// |                          |                             | of ordinary members, whole; a       |
// |                          |                             | number at ",", "}", "]" or a blank  |
// | JSON name/value pair     | the "value" member of an    | as a JSON member's                  |
// | {"name":"password",...}  | object whose "name" is one  |                                     |
// | XML element <key>...     | after the start tag         | at its end tag (a container keeps   |
// |                          |                             | its child elements, judged alone)   |
// | XML attribute key="x"    | after the quote             | at the closing quote                |
// | "&lt;key&gt;" in a text  | after "&gt;"                | at the next tag or "&lt;"           |
// | URL user information     | after the first ":" after   | at the last "@" before a host;      |
// | scheme://user:pw@host,   | the user name (the password | digits are a port where no "@" that |
// | sip:user:pw@host (in <>  | needs no key)               | a host follows comes in their piece |
// | too), //user:pw@host,    |                             | or the name before them reads as a  |
// | user:pw@host.example     |                             | host (a dot, brackets, localhost)   |
// | RTMP URL                 | the path's second segment   | at "?", "#", a blank or the end     |
// |                          | (the stream key)            |                                     |
// | query string ?key=v&...  | after "="; "code" and "sig" | "&" or "#" that a field follows, a  |
// |                          | are secret here too         | blank, the end                      |
// | HTTP header Authorization| after the colon             | Basic, Bearer: their one token;     |
// | Proxy-Authorization,     |                             | any other scheme: the end of the    |
// | Cookie; "Authorization=" |                             | line and the lines folded under it  |
// | Set-Cookie               | after "name="               | at ";" (its attributes stay)        |
// | command line --key v     | the next word               | at the next blank                   |
// | SMTP "AUTH PLAIN x"      | the next word               | at the next blank or the line's end |
// | PEM private key block    | after its BEGIN line        | at its END line                     |
// | connection string        | after "="                   | the one end of a bare value, so at  |
// | Server=x;Password=p;...  |                             | ";" before the next "key="          |
//
// The one end of a bare value, typed by a user who may put any mark in it: it ends at the end of
// its line (a header's value goes on over lines folded under it), at a quote, "<" or bracket
// that opens another field, or at a blank, ",", ";", "&", "|" or a closing ")", "]", "}" after
// which (and after blanks) comes the end, another key and its separator, a quote, a tag, a URL,
// or a plain word: letters only, all small or a capital then small ones ("user admin logged in",
// ", retry 3", ") and then"). A mark between two characters of a word goes on ("Q7Z\"K9WPX",
// "Kx}3R", "Kx<3R"), and so does a blank before a word that mixes cases or holds digits or marks
// ("Kx3R t8Vm").
//
// Cuts that stay ambiguous, and the side they take:
// - a pass phrase of plain words after a blank ("password=correct horse") shows its later
//   words, as a sentence after a value would: no line can tell the two apart, and hiding every
//   sentence after every value would lose the most readable text of all;
// - digits after a single name's colon with an "@" that a host follows later in their piece
//   ("rtsp://admin:1234/Qp7@10.0.0.1", "rtsp://cam:554/users/ann@x.example") are a password:
//   a port and a path may be hidden, a secret is not shown;
// - a text cut within a value masks it to the cut, and a URL cut before its "@" loses its
//   password from the colon on, unless the digits there follow a host.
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
