// The log masking: a key and its value, where the value starts and where it ends, by the rule
// the public header writes down.

#include <algorithm>

#include "LogTextScanner.h"

namespace kovrel {
namespace logtext {

// Masks the value after a secret's separator at text[sep]; returns where the pass goes on.
// member: the key stood in double quotes, so a comma ends a value without quotes, as it ends
// a JSON number or literal.
size_t CMasker::maskValue(size_t sep, const SensitiveKey& secret, bool member) {
    size_t v = skipBlanks(sep + 1);
    // "key => value"
    if (at(sep) == '=' && v == sep + 1 && v < m_n && at(v) == '>') v = skipBlanks(v + 1);
    if (v >= m_n) return v;
    if (at(v) == '{' && secret.objects == Objects::Kept) return v;  // read on, member by member
    if (secret.bare == Bare::SetCookie) {
        // "Set-Cookie: name=value; Path=/": the value goes, the name and attributes stay.
        size_t k = v;
        while (k < m_n && at(k) != '=' && at(k) != ';' && !isBlank(uat(k))) {
            ++m_visits;
            ++k;
        }
        if (k < m_n && at(k) == '=') v = k + 1;
    }
    const Kind kind = secret.bare == Bare::Line ? Kind::Credential
                      : member                  ? Kind::Member
                                                : Kind::Bare;
    return maskFrom(v, kind, at(sep), secret.bare == Bare::SetCookie);
}

// Masks the value that starts at text[v] up to where valueEnd ends it.
size_t CMasker::maskFrom(size_t v, Kind kind, char separator, bool toSemicolon) {
    const size_t end = valueEnd(v, kind, separator, toSemicolon);
    const char open = kind == Kind::Word ? '\0' : at(v);
    const size_t quote = entityQuoteAt(v);
    if (quote != 0) {
        const std::string mark = m_text.substr(v, quote);
        replace(v, end, mark + "***" + mark);
    } else if (open == '"' || open == '\'') {
        replace(v, end, open == '"' ? "\"***\"" : "'***'");
    } else if (open == '[' || open == '{') {
        replace(v, end, open == '[' ? "[***]" : "{***}");
    } else if (end > v) {
        replace(v, end, "***");
    }
    return end;
}

// The one place that decides where a value ends, the value starting at text[v] after a
// separator (see the rule in the header): a quoted one at its closing quote (or one written
// with entities, at the same entity), a list or an object at its closing bracket, the end of
// the text when unclosed; any other by its kind. toSemicolon: a set cookie's value, to ";".
size_t CMasker::valueEnd(size_t v, Kind kind, char separator, bool toSemicolon) {
    if (kind == Kind::Word) return shellWordEnd(v);
    if (const size_t quote = entityQuoteAt(v)) {
        size_t end = v + quote;
        while (end < m_n && m_text.compare(end, quote, m_text, v, quote) != 0) {
            ++m_visits;
            ++end;
        }
        return std::min(m_n, end + quote);
    }
    if (at(v) == '"' || at(v) == '\'') return stringEnd(v, at(v));
    if (at(v) == '[' || at(v) == '{') {
        size_t end = v;
        int nesting = 0;
        while (end < m_n) {
            ++m_visits;
            const char c = at(end++);
            if (c == '"') {
                end = stringEnd(end - 1, '"');
            } else if (c == '[' || c == '{') {
                ++nesting;
            } else if ((c == ']' || c == '}') && --nesting == 0) {
                break;
            }
        }
        return end;
    }
    // The single-quoted string the value stands in ends it ("curl -H 'Authorization: ...'").
    const size_t limit = v > m_quote.begin && v < m_quote.inside ? m_quote.inside : m_n;
    if (toSemicolon) {
        size_t end = v;
        while (end < limit && at(end) != ';' && !lineBreakAt(end)) {
            ++m_visits;
            ++end;
        }
        return end;
    }
    switch (kind) {
        case Kind::Word:
        case Kind::Credential:
            return credentialEnd(v, separator, limit);
        case Kind::Member:
        case Kind::Bare:
            break;
    }
    const bool header = separator == ':';
    size_t k = v;
    size_t end = v;  // past the last character of the value
    while (k < limit) {
        ++m_visits;
        const unsigned char c = uat(k);
        if (lineBreakAt(k)) {
            // A header's value goes on over the lines folded under it.
            const size_t next = header ? foldedLineAt(k, limit) : std::string::npos;
            if (next == std::string::npos) break;
            k = next;
            continue;
        }
        // A tab-separated listing's next tab; a JSON number's or literal's end.
        if (separator == '\t' && c == '\t') break;
        if (kind == Kind::Member && (c == ',' || c == '}' || c == ']' || isBlank(c))) break;
        if (isBlank(c)) {
            const size_t after = skipSpaces(k, limit);
            if (after >= limit || (!lineBreakAt(after) && endsValueAt(after, limit))) break;
            k = after;
            continue;
        }
        if (c == '<' && tagStartsAt(k, limit)) break;
        if (const size_t entity = c == '&' ? characterEntityAt(k, limit) : 0) {
            // "&gt;", "&#38;": a character of the value, written as XML writes it.
            end = k += entity;
            continue;
        }
        if (isValueMark(c)) {
            // Marks end the value where the end, a blank before what ends it, or another
            // field follows them; within a word they are the value's own.
            size_t after = k;
            while (after < limit && isValueMark(uat(after))) {
                ++m_visits;
                after = at(after) == '&' ? pastAmpersand(after) : after + 1;
            }
            if (after >= limit || lineBreakAt(after)) break;
            if (isBlank(uat(after))) {
                const size_t next = skipSpaces(after, limit);
                if (next >= limit || lineBreakAt(next) || endsValueAt(next, limit)) break;
            } else if (fieldStartsAt(after, limit)) {
                break;
            }
            end = k = after;
            continue;
        }
        end = ++k;
    }
    return end;
}

// Where the word of a command line that starts at text[v] ends: at a blank outside quotes,
// its quoted pieces joined ('a'\''b'), or at the end of its line.
size_t CMasker::shellWordEnd(size_t v) {
    size_t k = v;
    while (k < m_n && !isBlank(uat(k)) && !isControl(uat(k)) && !lineBreakAt(k) &&
           !(at(k) == '<' && tagStartsAt(k, m_n))) {
        ++m_visits;
        if (at(k) == '\'') {
            const size_t close = m_text.find('\'', k + 1);
            k = close == std::string::npos ? m_n : close + 1;
        } else if (at(k) == '"') {
            k = stringEnd(k, '"');
        } else {
            k += at(k) == '\\' && k + 1 < m_n ? 2 : 1;
        }
    }
    // Punctuation after an unquoted word is the sentence's ("--password X, then").
    while (k > v && std::strchr(",.;)|", at(k - 1)) != nullptr) --k;
    return k;
}

// Marks that end a value where what follows them does: separators of fields and the
// punctuation of a sentence.
bool CMasker::isValueMark(unsigned char c) {
    return c == ',' || c == ';' || c == '&' || c == '|' || c == '.' || c == ')' || c == ']' ||
           c == '}' || c == '"' || c == '\'' || c == '!' || c == '?';
}

// Past the "&" at text[k], and the "amp;" that XML writes after it (escaped again in XML).
size_t CMasker::pastAmpersand(size_t k) {
    size_t e = k + 1;
    for (int depth = 0; depth < kMaxStringDepth && m_text.compare(e, 4, "amp;") == 0; ++depth)
        e += 4;
    return e;
}

// The length of the entity at text[k] that writes a character ("&gt;", "&#38;"), but not
// "&amp;", which in XML separates a query's parameters; 0 where none stands.
size_t CMasker::characterEntityAt(size_t k, size_t limit) {
    size_t e = k + 1;
    if (e < limit && at(e) == '#') ++e;
    const size_t name = e;
    while (e < limit && e - name < 8 && IsAlnum(uat(e))) {
        ++m_visits;
        ++e;
    }
    if (e == name || e >= limit || at(e) != ';' || m_text.compare(k, 5, "&amp;") == 0) return 0;
    return e + 1 - k;
}

// Whether a tag starts at text[k] ("</x>", "<x>", "<x a=...>"), not a "<" a value holds.
bool CMasker::tagStartsAt(size_t k, size_t limit) {
    if (k + 1 >= limit) return true;
    if (at(k + 1) == '!' || at(k + 1) == '?') return true;
    if (at(k + 1) == '/') return k + 2 >= limit || isXmlNameStart(uat(k + 2));
    if (!isXmlNameStart(uat(k + 1))) return false;
    size_t e = k + 1;
    while (e < limit && isXmlNameChar(uat(e))) {
        ++m_visits;
        ++e;
    }
    if (e >= limit) return false;
    if (at(e) == '>' || m_text.compare(e, 2, "/>") == 0) return true;
    // "<x a=\"...": a blank, then an attribute's name, its "=" and a quote.
    const size_t name = skipSpaces(e, limit);
    if (name == e) return false;
    const size_t nameEnd = bareKeyEnd(name, limit);
    return nameEnd > name && nameEnd + 1 < limit && at(nameEnd) == '=' &&
           (at(nameEnd + 1) == '"' || at(nameEnd + 1) == '\'');
}

// Whether what stands at text[k], after a blank or a mark, ends the value before it: the end,
// another field, a URL, or a plain word (letters only, all small or a capital then small
// ones), as a sentence goes on after a value.
bool CMasker::endsValueAt(size_t k, size_t limit) {
    if (k >= limit || lineBreakAt(k)) return true;
    if (fieldStartsAt(k, limit) || urlStartsAt(k)) return true;
    // A remark in parentheses after the value: "(rotated)".
    const size_t word = at(k) == '(' ? k + 1 : k;
    size_t e = word;
    while (e < limit && (IsLower(uat(e)) || (e == word && IsUpper(uat(e))))) {
        ++m_visits;
        ++e;
    }
    return e > word && (e >= limit || !(IsAlnum(uat(e)) || uat(e) >= 0x80));
}

// Where a header's credential that starts at text[v] ends: the schemes whose credential is
// one token lose it and their name, what follows stays; any other scheme, the rest of the
// line (and, after a colon, the lines folded under it), but for a tag, a query's next
// parameter or a URL after a blank.
size_t CMasker::credentialEnd(size_t v, char separator, size_t limit) {
    const bool header = separator == ':';
    size_t token = v;
    while (token < limit && !isBlank(uat(token)) && !isControl(uat(token)) && !lineBreakAt(token) &&
           std::strchr(",}]<&\"'", at(token)) == nullptr) {
        ++m_visits;
        ++token;
    }
    if (token < limit && std::strchr(",}]", at(token)) != nullptr) return token;
    const size_t scheme = token - v;
    if ((scheme == 5 && strncasecmp(&m_text[v], "basic", 5) == 0) ||
        (scheme == 6 && strncasecmp(&m_text[v], "bearer", 6) == 0)) {
        size_t end = skipSpaces(token, limit);
        while (end < limit && !isBlank(uat(end)) && !lineBreakAt(end) &&
               std::strchr("\"'<&,;", at(end)) == nullptr) {
            ++m_visits;
            ++end;
        }
        return end;
    }
    size_t k = v;
    size_t end = v;
    while (k < limit) {
        ++m_visits;
        const char c = at(k);
        if (lineBreakAt(k)) {
            const size_t next = header ? foldedLineAt(k, limit) : std::string::npos;
            if (next == std::string::npos) break;
            k = next;
            continue;
        }
        if (c == '<') break;
        if (c == '&' && fieldStartsAt(skipSpaces(k + 1, limit), limit)) break;
        if (isBlank(uat(k))) {
            k = skipSpaces(k, limit);
            if (urlStartsAt(k)) break;
            continue;
        }
        end = ++k;
    }
    // A comma after the credential separates it from what its line goes on with.
    if (end > v && at(end - 1) == ',') --end;
    return end;
}

// Whether "scheme://" starts at text[k].
bool CMasker::urlStartsAt(size_t k) {
    size_t e = k;
    while (e < m_n && (IsAlnum(uat(e)) || at(e) == '+' || at(e) == '-' || at(e) == '.')) {
        ++m_visits;
        ++e;
    }
    return e > k && e < m_n && schemeEndAt(e);
}

// Whether another field starts at text[k], after what ended a value's piece.
bool CMasker::fieldStartsAt(size_t k, size_t limit) {
    if (std::strchr("\"'<{[}]", at(k)) != nullptr || entityQuoteAt(k) != 0) return true;
    if (m_text.compare(k, 5, "HTTP/") == 0) return true;
    const size_t e = bareKeyEnd(k, limit);
    if (e == k) return false;
    const size_t sep = skipSpaces(e, limit);
    return sep < limit && (at(sep) == ':' || at(sep) == '=');
}

// Past the characters of a key without quotes at text[k].
size_t CMasker::bareKeyEnd(size_t k, size_t limit) {
    while (k < limit && isKeyChar(uat(k))) {
        ++m_visits;
        ++k;
    }
    return k;
}

// After the line break at text[k]: where the line folded under a header's value goes on, or
// npos when the next line is not folded under it.
size_t CMasker::foldedLineAt(size_t k, size_t limit) {
    // One line break: "\r\n", "\n" or "\r", raw or written as escapes. An empty line ends
    // the headers.
    const size_t width = at(k) == '\\' ? 2 : 1;
    size_t next = k + width;
    if ((width == 1 ? at(k) == '\r' : at(k + 1) == 'r') && next + width <= limit &&
        (width == 1 ? at(next) == '\n' : at(next) == '\\' && at(next + 1) == 'n'))
        next += width;
    if (next >= limit || (at(next) != ' ' && at(next) != '\t')) return std::string::npos;
    size_t e = skipSpaces(next, limit);
    const size_t key = e;
    if (e < limit && at(e) == '"') {
        // A member's key ('    "name": ...'), read on its line.
        do {
            ++m_visits;
            ++e;
        } while (e < limit && at(e) != '"' && !lineBreakAt(e));
        if (e < limit && at(e) == '"') ++e;
    } else {
        e = bareKeyEnd(e, limit);
    }
    e = skipSpaces(e, limit);
    if (key >= limit || (e < limit && e > key && at(e) == ':' && !schemeEndAt(e)))
        return std::string::npos;
    return next;
}

// A single-quoted key; any other quote is only a character, read on. A quote inside the
// string the last one opened is an escaped one, whose string ends where that one does: it
// shares that string's verdict, so no stretch of text is read twice for its closing quote.
size_t CMasker::onSingleQuote(size_t i) {
    if (!(i > m_quote.begin && i < m_quote.inside)) {
        bool closed = false;
        m_quote.begin = i;
        m_quote.end = stringEnd(i, '\'', &closed);
        m_quote.inside = closed ? m_quote.end - 1 : m_quote.end;
        m_quote.sep = closed ? separatorAt(m_quote.end) : std::string::npos;
        m_quote.secret =
            m_quote.sep != std::string::npos
                ? SensitiveKeyOf(DecodeString(m_text.substr(i + 1, m_quote.end - i - 2)))
                : nullptr;
    }
    if (m_quote.secret != nullptr && i == m_quote.begin)
        return maskValue(m_quote.sep, *m_quote.secret);
    return i + 1;
}

size_t CMasker::onBareWord(size_t i) {
    const size_t end = bareKeyEnd(i, m_n);
    // A key with "%XY" escapes ("pass%77ord=") is judged as the text they stand for.
    // A word that starts within such a key read before (after one of its escapes, or at the
    // digits of one) runs to the same end, which is not read again.
    size_t keyEnd = end;
    if (i > m_escapedKey.from && i < m_escapedKey.to) {
        keyEnd = m_escapedKey.to;
    } else {
        while (keyEnd + 2 < m_n && at(keyEnd) == '%' && HexDigit(at(keyEnd + 1)) >= 0 &&
               HexDigit(at(keyEnd + 2)) >= 0)
            keyEnd = bareKeyEnd(keyEnd + 3, m_n);
        if (keyEnd > end) m_escapedKey = {i, keyEnd};
    }
    // A tab right after the key separates it from its value in a tab-separated listing; a key
    // quoted with entities ("&quot;password&quot;: ...") is one written into an attribute.
    size_t sep = separatorAt(keyEnd);
    if (sep == std::string::npos && keyEnd < m_n && at(keyEnd) == '\t') sep = keyEnd;
    if (const size_t quote = sep == std::string::npos ? entityQuoteAt(keyEnd) : 0)
        sep = separatorAt(keyEnd + quote);
    if (sep != std::string::npos) {
        // "code" and "sig" are a URL query's secrets only.
        const SensitiveKey* secret = SensitiveKeyOf(m_text.data() + i, keyEnd - i);
        if (secret == nullptr && keyEnd - i <= 4 && inUrlQuery(i))
            secret = SensitiveKeyOf(m_text.data() + i, keyEnd - i, true);
        return secret != nullptr ? maskValue(sep, *secret) : end;
    }
    // A command line's option that names a secret ("--password X") loses the next word.
    if (end > i + 2 && at(i) == '-' && at(i + 1) == '-' && end < m_n && at(end) == ' ' &&
        SensitiveKeyOf(m_text.data() + i, end - i) != nullptr) {
        const size_t v = skipSpaces(end, m_n);
        if (v < m_n && at(v) != '-' && !lineBreakAt(v)) return maskFrom(v, Kind::Word, ' ');
        return end;
    }
    // SMTP's "AUTH PLAIN <credential>".
    if (end == i + 4 && strncasecmp(&m_text[i], "auth", 4) == 0 && end + 7 <= m_n &&
        strncasecmp(&m_text[end], " plain ", 7) == 0) {
        const size_t v = skipSpaces(end + 7, m_n);
        if (v < m_n && !lineBreakAt(v)) return maskFrom(v, Kind::Word, ' ');
        return end;
    }
    if (m_text.compare(i, 11, "-----BEGIN ") == 0) return onPemBlock(i, end);
    return end;
}

// Whether the key at text[i] names a parameter of a URL's query: "?" or "&" before it, and
// a "?" in its piece, within a bounded look back.
bool CMasker::inUrlQuery(size_t i) {
    if (i == 0) return false;
    const bool amp =
        at(i - 1) == '&' || (at(i - 1) == ';' && i >= 5 && m_text.compare(i - 5, 5, "&amp;") == 0);
    if (at(i - 1) == '?') return true;
    if (!amp) return false;
    // Each look back stops where the last one started, whose answer holds from there on.
    bool found = false;
    size_t k = i - 1;
    for (; k > 0; --k) {
        if (k == m_queryLook.at) {
            found = m_queryLook.found;
            break;
        }
        ++m_visits;
        const unsigned char c = uat(k - 1);
        if (c == '?') {
            found = true;
            break;
        }
        if (isBlank(c) || isControl(c) || c == '"' || c == '\'' || c == '<' || c == '>') break;
    }
    m_queryLook = {i, found};
    return found;
}

// A PEM block ("-----BEGIN PRIVATE KEY-----", its lines, "-----END PRIVATE KEY-----"): a
// private key's body goes, its first and last lines stay.
size_t CMasker::onPemBlock(size_t i, size_t end) {
    size_t label = i + 11;
    while (label < m_n && label - i < 80 && !lineBreakAt(label) &&
           m_text.compare(label, 5, "-----") != 0) {
        ++m_visits;
        ++label;
    }
    if (m_text.compare(label, 5, "-----") != 0 || label < i + 22 ||
        m_text.compare(label - 11, 11, "PRIVATE KEY") != 0)
        return end;
    size_t begin = label + 5;
    if (begin < m_n && lineBreakAt(begin)) begin += at(begin) == '\\' ? 2 : 1;
    if (begin < m_n && at(begin - 1) == '\r' && at(begin) == '\n') ++begin;
    size_t close = m_text.find("-----END", begin);
    if (close == std::string::npos) close = m_n;
    m_visits += close - i;
    size_t bodyEnd = close;
    if (bodyEnd > begin && at(bodyEnd - 1) == '\n') --bodyEnd;
    if (bodyEnd > begin && at(bodyEnd - 1) == '\r') --bodyEnd;
    if (close < m_n && bodyEnd == close && bodyEnd >= begin + 2 && at(bodyEnd - 2) == '\\' &&
        (at(bodyEnd - 1) == 'n' || at(bodyEnd - 1) == 'r'))
        bodyEnd -= 2;
    if (bodyEnd > begin) replace(begin, bodyEnd, "***");
    return close;
}

}  // namespace logtext
}  // namespace kovrel
