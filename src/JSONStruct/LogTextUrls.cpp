// The log masking: the password of a URL's user information, percent-encoded too, and an RTMP
// URL's stream key.

#include <algorithm>
#include <string>

#include "LogTextScanner.h"

namespace kovrel {
namespace logtext {

// "scheme://user:password@host" (or "sip:user:password@host", or "//user:password@host"
// without a scheme): the password goes, and only the password. It holds what its user typed,
// unescaped: an "@", "/", "?", "#" or blank too, at any place. So it runs from the first
// colon after the user name to the first "@" after that which a host follows, and after the
// host its end: a port, a path, a query, a fragment, a blank, the end of the text, marks that
// a sentence puts after a URL ("rtsp://u:p@cam).") before one of those, or the next field of
// a comma-separated line or a query ("@cam,main", "@cam&x=1") where no other "@" follows in
// the piece. A later "@" is the path's or the query's ("@cam:554/users/ann@x"). Without such
// an "@" before the end of the line or the next URL, the text was cut before it, and the
// password goes to that end; so does one in a string that the text cut off before the end of
// a host it found, where more of it may have followed, and one at the end of all the text
// after an "@" that a name follows which mixes cases or is a number, as no host is written.
//
// Digits after the colon are a port, and the text after them stays, unless such an "@"
// follows in their piece (before a blank, a quote or a tag, and before a query's parameter:
// "cam:80?mail=ann@x"), a letter follows them, they are more than a port can be, or they run
// to the end of a string cut off or of all the text after a user name, which may have cut a
// password of digits, or a slash, a blank or a quote follows them after a single name and an
// "@" that a named host follows comes in the piece after ("rtsp://admin:1234/Qp7@10.0.0.1"),
// as a password's first characters. A colon before a slash is a host's empty port, or a drive's
// ("file://C:/Program Files"), where no "@" that a host follows comes: a path follows.
size_t CMasker::onColon(size_t i) {
    Range password;
    if (schemeEndAt(i)) {
        password = urlPassword(i + 3);
    } else if (bareSchemeEndsAt(i)) {
        password = urlPassword(i + 1);
    } else {
        password = bareUserPassword(i);
    }
    size_t next = i + 1;
    if (password.begin != password.end) {
        replace(password.begin, password.end, "***");
        next = password.end;
    }
    if (schemeEndAt(i) && streamSchemeEndsAt(i)) return maskStreamKey(std::max(next, i + 3));
    return next;
}

// Whether the "://" at text[i] ends an RTMP scheme ("rtmp", "rtmps", "rtmpt", "rtmpe", ...),
// whose path's second segment is the stream's key.
bool CMasker::streamSchemeEndsAt(size_t i) const {
    size_t begin = i;
    while (begin > 0 && i - begin < 6 && (IsLower(uat(begin - 1)) || IsUpper(uat(begin - 1))))
        --begin;
    return i - begin >= 4 && strncasecmp(&m_text[begin], "rtmp", 4) == 0 &&
           (begin == 0 || !isBareKeyChar(uat(begin - 1)));
}

// Masks the stream key of an RTMP URL whose authority starts at or before text[k]
// ("rtmp://live.example/app/KEY"): the path's second segment, to its query, fragment or end.
size_t CMasker::maskStreamKey(size_t k) {
    auto endsPath = [this](size_t e) {
        return endsAuthority(uat(e)) && at(e) != '/' && at(e) != '\\';
    };
    while (k < m_n && at(k) != '/' && !endsPath(k)) {
        ++m_visits;
        ++k;
    }
    if (k >= m_n || at(k) != '/') return k;
    ++k;  // the application's name
    while (k < m_n && at(k) != '/' && !endsPath(k)) {
        ++m_visits;
        ++k;
    }
    if (k >= m_n || at(k) != '/') return k;
    const size_t begin = ++k;
    while (k < m_n && !endsPath(k)) {
        ++m_visits;
        ++k;
    }
    if (k > begin) replace(begin, k, "***");
    return k;
}

// "admin:password@cam.example" without a scheme: a user name that starts a word, a colon, and
// the password up to the last "@" in its piece that a named host follows (a dot, a port,
// brackets or the local host), no colon before it. A "mailto:" or "xmpp:" address has no
// password.
CMasker::Range CMasker::bareUserPassword(size_t i) {
    if (i + 1 >= m_n || isBlank(uat(i + 1)) || endsPiece(uat(i + 1))) return {};
    if (i + 1 >= m_bareUser.from && i + 1 < m_bareUser.to) return {};
    size_t user = i;
    while (user > 0 && isBareKeyChar(uat(user - 1)) && i - user < 64) --user;
    if (user == i || !(IsLower(uat(user)) || IsUpper(uat(user)))) return {};
    if (user > 0 && std::strchr(" \t(\"'=,;", at(user - 1)) == nullptr) return {};
    if ((i - user == 6 && strncasecmp(&m_text[user], "mailto", 6) == 0) ||
        (i - user == 4 && strncasecmp(&m_text[user], "xmpp", 4) == 0))
        return {};
    size_t last = std::string::npos;
    size_t k = i + 1;
    // A colon in it is another name's ("gossip:a:b@c.example", "[fe80::1]").
    for (; k < m_n && !isBlank(uat(k)) && !isControl(uat(k)) &&
           !(at(k) == '<' && tagStartsAt(k, m_n)) && !lineBreakAt(k) && at(k) != ':';
         ++k) {
        ++m_visits;
        bool named = false;
        if (at(k) == '@' && hostFollows(k + 1, &named) && named) last = k;
    }
    if (last == std::string::npos) {
        m_bareUser = {i + 1, k};
        return {};
    }
    return {i + 1, last};
}

// Whether the digits after a user name's colon that end before text[d] go on as a password:
// a slash, a blank or a quote at d, then an "@" that a named host follows in the piece.
bool CMasker::passwordGoesOnAt(size_t d) {
    size_t k = d;
    if (isBlank(uat(k)) || at(k) == '"' || at(k) == '\'') {
        ++k;
    } else if (at(k) != '/' && at(k) != '\\') {
        return false;
    }
    // A look from within a stretch read before ends where that one did, and finds no more.
    if (k >= m_noPassword.from && k < m_noPassword.to) return false;
    const size_t from = k;
    for (; k < m_n && !endsPiece(uat(k)) && !lineBreakAt(k) && !schemeEndAt(k); ++k) {
        ++m_visits;
        bool named = false;
        if (at(k) == '@' && hostFollows(k + 1, &named) && named) return true;
    }
    m_noPassword = {from, k};
    return false;
}

// "//user:password@host" without a scheme, as a URL relative to its scheme is written.
size_t CMasker::onSlash(size_t i) {
    if (!slashesStartAt(i)) return i + 1;
    const Range password = urlPassword(i + 2);
    if (password.begin == password.end) return i + 1;
    replace(password.begin, password.end, "***");
    return password.end;
}

// Where the password of the URL whose user information starts at text[authority] lies;
// empty when it has none. The look ahead stops at the next "://", where the next one starts.
CMasker::Range CMasker::urlPassword(size_t authority) {
    size_t colon = authority;
    while (colon < m_n && at(colon) != ':' && at(colon) != '[' && !endsAuthority(uat(colon))) {
        ++m_visits;
        ++colon;
    }
    // A host alone ("[::1]", "cam/x"), or a user name without a password.
    if (colon >= m_n || at(colon) != ':' || schemeEndAt(colon)) return {};
    const size_t password = colon + 1;
    // A slash after the colon: a host's empty port or a drive's before a path, or the first
    // character of a password pasted in raw; only an "@" that a host follows tells.
    const bool slash = password < m_n && (at(password) == '/' || at(password) == '\\');
    size_t digits = password;
    while (digits < m_n && IsDigit(uat(digits))) {
        ++m_visits;
        ++digits;
    }
    // Digits that a letter follows, or more than a port's five, are no port.
    const bool digitsPort = digits > password && digits - password <= 5 &&
                            std::stoul(m_text.substr(password, digits - password)) <= 65535 &&
                            (digits == m_n || !IsAlnum(uat(digits)));
    // After "user@host" they are the port, however the text was cut.
    const bool mayBeUser = std::find(m_text.begin() + static_cast<std::ptrdiff_t>(authority),
                                     m_text.begin() + static_cast<std::ptrdiff_t>(colon),
                                     '@') == m_text.begin() + static_cast<std::ptrdiff_t>(colon);
    // Where the text ends, what follows the colon may be a password cut off: so it is in a
    // string cut off, and at the end of all the text after a name that reads as no host.
    const bool cut = mayBeUser && (m_cutOff || (m_endsText && !hostLike(authority, colon)));
    // After a single name, digits that a slash, a blank or a quote follows are a password's
    // first characters where an "@" that a named host follows comes in the piece after them
    // ("rtsp://admin:1234/Qp7@10.0.0.1"); after a host they are its port.
    const bool port = digitsPort && !(digits < m_n && mayBeUser && !hostLike(authority, colon) &&
                                      passwordGoesOnAt(digits));
    if (port &&
        (digits == m_n ? !cut
                       : endsAuthority(uat(digits)) && at(digits) != '?' && at(digits) != '#'))
        return {};
    bool query = false;       // after a port, a "?" since it
    bool atSign = false;      // after a port, an "@" that no host follows
    size_t piece = password;  // where the piece that k is in starts
    size_t k = password;
    if (!port && k >= m_clear.from && k < m_clear.to) {
        // A stretch read before holds no "@" that a host follows: go on past it.
        if (m_clear.pieceEnd != std::string::npos && m_clear.pieceEnd >= k)
            piece = m_clear.pieceEnd + 1;
        k = m_clear.to;
    }
    size_t pieceEnd = std::string::npos;
    // The first "@" that a host follows whose name has neither a dot nor a port ("@cam/",
    // "@d/W@10.0.0.1"): one that a dotted host or a port follows later in its piece ends the
    // password instead, as a password may hold "@d/" and a single name's path rarely holds
    // an "@" before a dotted one.
    Range single;
    // A password holds any mark but the next "://"; the piece after a port or a single name
    // ends at the next URL's mark of any kind, so that no stretch is read again for each URL
    // in it. Only a line break as it stands ends it: "\n" written out is two characters a
    // user may type.
    for (; k < m_n && at(k) != '\n' && at(k) != '\r' &&
           !(port || single.end > 0 ? urlMarkAt(k) : schemeEndAt(k));
         ++k) {
        ++m_visits;
        const char c = at(k);
        if (c == '@') {
            bool named = false;
            if (hostFollows(k + 1, &named)) {
                if (named) return {password, k};
                if (single.end == 0) single = {password, k};
            } else {
                atSign = true;
            }
        } else if (endsPiece(uat(k))) {
            if (port || single.end > 0) return single;
            piece = k + 1;
            pieceEnd = k;
        } else if (port && c == '?') {
            query = true;
        } else if (port && c == '=' && query) {
            return single;
        }
    }
    if (single.end > 0) return single;
    if (!port) {
        if (pieceEnd == std::string::npos && piece > password) pieceEnd = piece - 1;
        m_clear = {password, k, pieceEnd};
    }
    // A port that an "@" follows in its piece, at the end of the text, is a password whose
    // host was cut off.
    if (port && !(k == m_n && ((digits == m_n ? cut : m_cutOff && mayBeUser) || atSign))) return {};
    // A path without such an "@" is one, unless the text ends in its first piece where a
    // password may have been cut; a drive's letter is no user name.
    const bool drive =
        colon == authority + 1 && (IsLower(uat(authority)) || IsUpper(uat(authority)));
    if (slash && !(k == m_n && piece == password && (m_cutOff || m_endsText) && !drive)) return {};
    // The next URL's scheme and the character before it stay.
    const size_t end = k < m_n && schemeEndAt(k) && piece > password ? piece - 1 : k;
    if (end == m_n) m_passwordOpenAtEnd = true;
    return {password, end};
}

// Whether the next URL's mark stands at text[k]: "://", "//" without a scheme, or the colon
// of "sip:".
bool CMasker::urlMarkAt(size_t k) const {
    return schemeEndAt(k) || slashesStartAt(k) || (at(k) == ':' && bareSchemeEndsAt(k));
}

// Whether "//" at text[i] starts a URL without a scheme: not a path's or a scheme's.
bool CMasker::slashesStartAt(size_t i) const {
    return at(i) == '/' && i + 1 < m_n && at(i + 1) == '/' &&
           !(i > 0 && (isBareKeyChar(uat(i - 1)) || std::strchr(":/\\", at(i - 1)) != nullptr));
}

// Whether the colon at text[i] ends a scheme that writes no "//" before a user's
// information ("sip:user:password@host").
bool CMasker::bareSchemeEndsAt(size_t i) const {
    size_t begin = i;
    while (begin > 0 && i - begin < 5 && (IsLower(uat(begin - 1)) || IsUpper(uat(begin - 1))))
        --begin;
    if (begin > 0 && (isBareKeyChar(uat(begin - 1)) || at(begin - 1) == '+')) return false;
    const size_t length = i - begin;
    return (length == 3 || length == 4) && strncasecmp(&m_text[begin], "sips", length) == 0;
}

// Whether text[h] starts a host that ends a URL's user information: a name or a bracketed
// address, an optional port, then what ends an authority or the end of the text, or marks
// before a blank, a quote, a tag or the end. In a string cut off, a host that runs to its end
// may be more of the password. What it reads holds no "@", so no stretch is read twice for one.
// named: the host has a dot, a port or brackets, or is the local host.
bool CMasker::hostFollows(size_t h, bool* named) {
    size_t e = h;
    if (e < m_n && at(e) == '[') {
        ++e;
        while (e < m_n && isBracketedHostChar(uat(e))) {
            ++m_visits;
            ++e;
        }
        if (e >= m_n || at(e) != ']') return false;
        ++e;
    } else {
        // A name or an address starts with a letter or a digit.
        if (e >= m_n || !(IsAlnum(uat(e)) || uat(e) >= 0x80)) return false;
        while (e < m_n && isHostChar(uat(e))) {
            ++m_visits;
            ++e;
        }
    }
    const size_t name = e;
    if (e + 1 < m_n && at(e) == ':' && IsDigit(uat(e + 1))) {
        ++e;
        while (e < m_n && IsDigit(uat(e))) {
            ++m_visits;
            ++e;
        }
    }
    if (named != nullptr) *named = e > name || hostLike(h, name);
    // At the end of all the text a name may be more of a password that was cut off
    // ("admin:Qp7@Zs9W"): one with a port or a dot is a host, and so is one that neither
    // mixes cases nor is a number, as host names are written.
    if (e == m_n)
        return !m_cutOff &&
               (!m_endsText || e > name || hostLike(h, name) || !mixedOrNumber(h, name));
    // A field after the host, in a line of comma-separated fields or a query ("@cam,main",
    // "@cam&x=1"), unless another "@" follows in the piece: the first was the password's own.
    if (at(e) == ',' || at(e) == '&' || at(e) == ';') return !atSignInPiece(e + 1);
    const size_t marks = e;
    while (e < m_n && (isTrailingMark(uat(e)) || at(e) == '.')) {
        ++m_visits;
        ++e;
    }
    if (e == m_n) return !m_cutOff;
    return e == marks ? endsAuthority(uat(e)) : endsPiece(uat(e)) || at(e) == '\'';
}

// Whether an "@" stands at or after text[k] before the end of its piece.
bool CMasker::atSignInPiece(size_t k) {
    for (; k < m_n && !endsPiece(uat(k)) && !lineBreakAt(k) && !schemeEndAt(k); ++k) {
        ++m_visits;
        if (at(k) == '@') return true;
    }
    return false;
}

// Whether text[begin, end) holds both cases, or only digits.
bool CMasker::mixedOrNumber(size_t begin, size_t end) const {
    bool lower = false;
    bool upper = false;
    bool other = false;
    for (size_t k = begin; k < end; ++k) {
        lower = lower || IsLower(uat(k));
        upper = upper || IsUpper(uat(k));
        other = other || !IsDigit(uat(k));
    }
    return (lower && upper) || !other;
}

// Whether text[begin, end) reads as a host rather than a user name: a dotted name or
// address, a bracketed one, or the local host.
bool CMasker::hostLike(size_t begin, size_t end) const {
    if (begin < end && at(begin) == '[') return true;
    if (end - begin == 9 && strncasecmp(&m_text[begin], "localhost", 9) == 0) return true;
    return std::find(m_text.begin() + static_cast<std::ptrdiff_t>(begin),
                     m_text.begin() + static_cast<std::ptrdiff_t>(end),
                     '.') != m_text.begin() + static_cast<std::ptrdiff_t>(end);
}

// A URL percent-encoded whole ("?src=rtsp%3A%2F%2Fadmin%3Ap%40cam"): its password is found in
// the text it stands for, and goes as it stands in the text. The value is read up to its end,
// the next URL, or the next encoded one, and decoded once: a later mark in it ("%2F%2Fa!%2F%2F")
// reads the same decoded text, as a mark in plain text reads the text around it.
size_t CMasker::onPercent(size_t i) {
    // What stands for the start of the user information: "://", "//" without a scheme, or
    // the colon of a scheme that writes no "//". Each starts where it would in the text it
    // stands for: "//" after a slash is a path's ("/%2F%2F" is "///"), and only a mark that the
    // decoded text's own look ahead stops at may start another.
    const bool afterWordOrPath =
        i > 0 && (isBareKeyChar(uat(i - 1)) || at(i - 1) == '/' || at(i - 1) == '\\');
    size_t mark = 0;
    if (isEncodedSchemeEnd(m_text, i)) {
        mark = 9;
    } else if (encodedAt(i) == '/' && i + 3 < m_n && encodedAt(i + 3) == '/' && !afterWordOrPath) {
        mark = 6;
    } else if (encodedAt(i) == ':' && bareSchemeEndsAt(i)) {
        mark = 3;
    } else {
        return i + 1;
    }
    // A mark within the value read before is one of its escapes: its characters decode alike
    // from here, and the value ends where it ended. Only a mark that ended it starts another.
    if (!(i > m_encoded.from && i < m_encoded.to)) {
        m_encoded.inner.reset();
        m_encoded.from = i;
        m_encoded.decoded.clear();
        m_encoded.at.clear();
        size_t k = i;
        while (k < m_n && (k < i + mark || (!endsEncodedValue(uat(k)) &&
                                            !isEncodedSchemeEnd(m_text, k) && !schemeEndAt(k)))) {
            ++m_visits;
            const int value = encodedAt(k);
            m_encoded.decoded.push_back(static_cast<char>(value >= 0 ? value : at(k)));
            m_encoded.at.push_back(k);
            k += value >= 0 ? 3 : 1;
        }
        m_encoded.to = k;
        m_encoded.at.push_back(k);
        m_encoded.inner =
            std::make_unique<CMasker>(m_encoded.decoded, 0, std::string::npos, m_depth + 1,
                                      m_visits, k == m_n && m_cutOff, k == m_n && m_endsText);
    }
    const std::vector<size_t>& at = m_encoded.at;
    const size_t d = static_cast<size_t>(std::lower_bound(at.begin(), at.end(), i) - at.begin());
    const Range password = m_encoded.inner->urlPassword(d + mark / 3);
    if (password.begin == password.end) return i + 1;
    const size_t begin = at[password.begin];
    const size_t end = at[password.end];
    m_visits += end - i;
    replace(begin, end, "***");
    return end;
}

// The byte that "%XY" at text[k] stands for, or -1 where no such escape stands.
int CMasker::encodedAt(size_t k) const {
    if (at(k) != '%' || k + 2 >= m_n) return -1;
    const int high = HexDigit(at(k + 1));
    const int low = high >= 0 ? HexDigit(at(k + 2)) : -1;
    return low >= 0 ? high * 16 + low : -1;
}

}  // namespace logtext
}  // namespace kovrel
