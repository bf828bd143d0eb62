// The log masking: XML elements named like secrets, plain and written with entities.

#include "LogTextScanner.h"

namespace kovrel {
namespace logtext {

// An XML element whose name is a secret's has its content masked once its tag closes; its
// attributes are judged by their own names on the way. "<password: x>" is a key like any.
size_t CMasker::onTagOpen(size_t i) {
    m_element = nullptr;
    if (i + 1 >= m_n || !isXmlNameStart(uat(i + 1))) return i + 1;
    size_t end = i + 1;
    while (end < m_n && isXmlNameChar(uat(end))) {
        ++m_visits;
        ++end;
    }
    while (end > i + 2 && at(end - 1) == ':') --end;  // no name ends in a colon
    const SensitiveKey* secret = SensitiveKeyOf(m_text.data() + i + 1, end - i - 1);
    // A name with a colon may be no element's but a URL in angle brackets, as SIP headers
    // carry them ("<sip:admin:pw@pbx>"): it is read on as text.
    if (secret == nullptr)
        return std::memchr(m_text.data() + i + 1, ':', end - i - 1) != nullptr ? i + 1 : end;
    const size_t sep = separatorAt(end);
    if (sep != std::string::npos) return maskValue(sep, *secret);
    m_element = secret;
    return end;
}

size_t CMasker::onTagClose(size_t i) {
    const SensitiveKey* secret = m_element;
    m_element = nullptr;
    if (secret == nullptr || (i > 0 && at(i - 1) == '/')) return i + 1;
    const size_t begin = i + 1;
    if (secret->objects == Objects::Masked) {
        const size_t end = elementEnd(begin);
        replace(begin, end, "***");
        return end;
    }
    // A key that also names containers keeps its child elements, masking only its text.
    size_t end = begin;
    bool blank = true;
    while (end < m_n && at(end) != '<') {
        ++m_visits;
        blank = blank && isBlank(uat(end));
        ++end;
    }
    if (!blank) replace(begin, end, "***");
    return end;
}

// Where the content that starts at text[k] ends: at the closing tag that matches its
// element's, or at the end of the text. Comments and character data hide tags.
size_t CMasker::elementEnd(size_t k) {
    int depth = 1;
    while (k < m_n) {
        ++m_visits;
        if (at(k) != '<') {
            ++k;
        } else if (m_text.compare(k, 9, "<![CDATA[") == 0) {
            k = past(k + 9, "]]>");
        } else if (m_text.compare(k, 4, "<!--") == 0) {
            k = past(k + 4, "-->");
        } else if (k + 1 < m_n && at(k + 1) == '/') {
            if (--depth == 0) return k;
            k += 2;
        } else if (k + 1 < m_n && isXmlNameStart(uat(k + 1))) {
            // An opening tag, unless it closes itself; one cut off by another counts not.
            size_t t = k + 1;
            while (t < m_n && at(t) != '>' && at(t) != '<') {
                ++m_visits;
                ++t;
            }
            if (t < m_n && at(t) == '>') {
                if (at(t - 1) != '/') ++depth;
                ++t;
            }
            k = t;
        } else {
            ++k;
        }
    }
    return m_n;
}

// Past the first mark at or after text[k], or the end of the text.
size_t CMasker::past(size_t k, const char* mark) {
    const size_t length = std::strlen(mark);
    while (k < m_n && m_text.compare(k, length, mark) != 0) {
        ++m_visits;
        ++k;
    }
    return k < m_n ? k + length : m_n;
}

// The length of the entity "&name" at text[k], or of one escaped again as XML in XML
// escapes it ("&amp;lt;", at most as deep as strings within strings are read), or 0.
size_t CMasker::entityAt(size_t k, const char* name) const {
    if (k >= m_n || at(k) != '&') return 0;
    size_t e = k + 1;
    for (int depth = 0; depth < kMaxStringDepth && m_text.compare(e, 4, "amp;") == 0; ++depth)
        e += 4;
    const size_t length = std::strlen(name);
    return m_text.compare(e, length, name) == 0 ? e + length - k : 0;
}

// The length of the entity that writes a quote at text[k] ("&quot;", "&apos;"), or 0.
size_t CMasker::entityQuoteAt(size_t k) const {
    const size_t quot = entityAt(k, "quot;");
    return quot != 0 ? quot : entityAt(k, "apos;");
}

// An element written with entities ("&lt;password&gt;S3CRET&lt;/password&gt;"), as XML
// carries XML in a text: one named like a secret loses its content up to the next tag.
size_t CMasker::onEntityTag(size_t i) {
    const size_t name = pastEntity(i, "lt;");
    if (name == i || name >= m_n || !isXmlNameStart(uat(name))) return i + 1;
    size_t end = name;
    while (end < m_n && isXmlNameChar(uat(end))) {
        ++m_visits;
        ++end;
    }
    if (SensitiveKeyOf(m_text.data() + name, end - name) == nullptr)
        return std::memchr(m_text.data() + name, ':', end - name) != nullptr ? name : end;
    // Its attributes are read on their own; the content starts past the tag's end.
    size_t k = end;
    while (k < m_n && at(k) != '<' && !lineBreakAt(k) && pastEntity(k, "gt;") == k &&
           pastEntity(k, "lt;") == k) {
        ++m_visits;
        ++k;
    }
    const size_t begin = pastEntity(k, "gt;");
    if (begin == k || at(k - 1) == '/') return end;
    // The content ends at the next tag written as this one is ("&lt;" escaped as often): a
    // "<" its value holds is escaped once more.
    const size_t opener = name - i;
    size_t close = begin;
    while (close < m_n && at(close) != '<' &&
           !(m_text.compare(close, opener, m_text, i, opener) == 0 &&
             pastEntity(close, "lt;") == close + opener)) {
        ++m_visits;
        ++close;
    }
    if (close > begin) replace(begin, close, "***");
    return close;
}

}  // namespace logtext
}  // namespace kovrel
