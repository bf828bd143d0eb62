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
// What makes a key secret: a word or a run of words that names a secret: password (anywhere in
// the key: "adminpassword"), passwd, pwd, passphrase, pw, pass (as the last word), passcode,
// pin, pincode, psk, otp, totp, mfa code, jwt, sid, session id, cookie, authorization,
// credential(s), signature, salt, an SNMP community, a one-time, verification or security code,
// a private key, a person's credential numbers, contact details and biometric data; secret,
// token and key as a word or a word's end ("apiKey", "secretkey", "accesstoken"). A key written
// with "%XY" escapes is read as decoded, and the word for a password in a few other languages
// counts too. Not secret: a key whose words after the secret's say what kind, how long or strong
// it is, or when or whether it is set ("keyLength", "keyType", "passwordStrength",
// "isPasswordSet", "passwordExpireDays", "publicKeyFingerprint", "tokenType",
// "authorizationType", "keyFrame"); a word that only starts like a secret ("keyboard", "keypad",
// "secretary", "tokenizer"); a keyboard's or a search's key ("hotKey", "keyword"). "auth",
// "session" and "UsernameToken" may hold an object: its members are judged one by one.
//
// | context                   | its value starts            | its value ends                     |
// |---------------------------|-----------------------------|------------------------------------|
// | bare "key=value",         | after the separator and its | the one end of a bare value, below |
// | "key: value", "key\tv",   | blanks                      | (a tab ends one after a tab)       |
// | "key => value"            |                             |                                    |
// | connection string         | after "="                   | the same: at ";" before "key="     |
// | quoted value 'x', "x"     | after the quote             | at the closing quote               |
// | JSON member               | after the colon             | a string at its quote; a list, and |
// |                           |                             | an object unless the key may hold  |
// |                           |                             | one, whole; a number at ",", "}",  |
// |                           |                             | "]" or a blank                     |
// | JSON name/value pair      | the "value" member after a  | as a JSON member's                 |
// | {"name":"password",...}   | "name" that is a secret key |                                    |
// | XML element <key>...      | after the start tag         | at its end tag (a container keeps  |
// |                           |                             | its child elements, judged alone)  |
// | XML attribute key="x"     | after the quote             | at the closing quote               |
// | "&lt;key&gt;" in a text   | after "&gt;"                | at the next tag escaped as often   |
// | URL user information      | after the first ":" after   | at the last "@" before a host;     |
// | scheme://user:pw@host,    | the user name (no key is    | digits are a port unless a single  |
// | sip:user:pw@host (in <>   | needed)                     | name (no dot, brackets, localhost) |
// | too), //user:pw@host      |                             | precedes them and "@" and a named  |
// |                           |                             | host follow in the piece after     |
// | user:pw@host.example      | after the colon             | at the last "@" in its piece (no   |
// | (no scheme)               |                             | blank, no colon) before a host     |
// |                           |                             | with a dot, a port or brackets     |
// | RTMP URL                  | the path's second segment   | at "?", "#", a blank or the end    |
// | URL query ?key=v&...      | after "="; "code" and "sig" | the one end of a bare value        |
// |                           | are secrets here too        |                                    |
// | HTTP header Authorization,| after the colon or "="      | Basic, Bearer: their one token;    |
// | Proxy-Authorization,      |                             | any other scheme: the end of the   |
// | Cookie; "Authorization="  |                             | line, and after a colon the lines  |
// |                           |                             | folded under it                    |
// | Set-Cookie: name=value    | after "name="               | at ";" (its attributes stay)       |
// | command line --key v      | the next word               | at a blank outside quotes, before  |
// |                           |                             | punctuation that ends the word     |
// | SMTP "AUTH PLAIN x"       | the next word               | as a command line's word           |
// | PEM private key block     | after its BEGIN line        | before its END line                |
//
// The one end of a bare value, typed by a user who may put any mark in it: the end of its line
// (a header's value goes on over lines folded under it); a tag; a blank after which comes the
// end, another key and its separator, a quote, a bracket, a tag, a URL, or a plain word: letters
// only, all small or a capital then small ones, also in parentheses ("user admin logged in",
// "(rotated)"); or a run of marks (",", ";", "&", "|", ".", "!", "?", a quote, ")", "]", "}")
// after which comes the end, another field at once ("ann,password=...", "&x=1"), or a blank and
// one of the above (", retry 3", ") then"). A mark between two characters of a word goes on
// ("Kx3R,t8Vm", "Q7Z\"K9WPX", "Kx}3R", "Kx<3R", "&gt;"), and so does a blank before a word that
// mixes cases or holds digits or marks ("Kx3R t8Vm").
//
// Cuts that stay ambiguous, and the side they take:
// - a pass phrase of plain words after a blank ("password=correct horse") shows its later words,
//   as a sentence after a value would: no line tells the two apart, and hiding every sentence
//   after every value would lose the most readable text of all;
// - a number or a word of capitals after a blank ("password=X 3 retries left", "X OK") goes with
//   the value, as the next word of a password would, and so do the free fields of a
//   comma-separated line after it ("7,password=X,main,1"), as "X,main" may be a password;
// - digits after a single name's colon with an "@" and a named host later in their piece
//   ("rtsp://admin:1234/Qp7@10.0.0.1", "rtsp://cam:554/users/ann@x.example") are a password:
//   a port and a path may be hidden, a secret is not shown;
// - user information without a scheme is known only by its "@" and named host: one cut before
//   them, or a password in it holding a blank or a colon, reads as other text and shows;
// - a text cut within a value masks it to the cut, and a URL cut before its "@" loses its
//   password from the colon on, unless the digits there follow a host;
// - "credentials" is hidden whatever it holds, also where a record keeps a document's kind in it.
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
