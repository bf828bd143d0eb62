// The format rule's matcher against a real ECMAScript engine (node), over generated patterns and
// values. The patterns are drawn from ECMAScript's grammar with the shapes where matchers differ
// most (look-aheads before optional items, counted repetitions of groups large and small,
// repetitions that may match empty with references to their groups, classes, escapes, anchors),
// and now and then a form ECMAScript refuses or only browsers take; the values are drawn from each
// pattern (so that many match), altered by a byte, or random.
//
// Every answer must be the engine's, except where the matcher differs on purpose:
// - "\s" and "\S" count the ASCII blanks only (0xA0 is a trail byte of the local code page): such
//   a value is held to the engine's answer for the pattern with those blanks spelled out;
// - the grammar is the standard one, without the forms browsers add ("]", "a{", "\c1", octal
//   escapes, a quantified look-ahead, ...) and without the later look-behind and named groups:
//   such a pattern may be refused where the engine takes it, but only if the engine's stricter
//   unicode grammar refuses it too, or it uses one of those later forms;
// - work is bounded: a value the matcher gives up on is not asked of the engine (and counted).
// The engine's own work is bounded from outside: a pattern it takes seconds over is counted, not
// compared.
//
// KOVREL_FORMAT_PATTERNS and KOVREL_FORMAT_SEED set how many patterns and which; the default is
// a fixed set that runs in seconds (50,000 patterns; 5,000 under the sanitizers). A second table,
// made by templates rather than drawn, puts counted repetitions whose rounds may match empty
// against every short value, inside and outside look-aheads; a third draws counts of up to
// hundreds of thousands inside look-aheads whose captures are read, and asks the engine about
// every value, the ones ours gives up on included.

#include <Kovrel/JSONStruct/EcmaScriptRegex.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using protocol::regex::Answer;
using protocol::regex::MatchWhole;

namespace {

class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    uint64_t next() {  // splitmix64: the same sequence on every platform
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint32_t below(uint32_t n) { return static_cast<uint32_t>(next() % n); }
    bool percent(uint32_t p) { return below(100) < p; }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[below(static_cast<uint32_t>(items.size()))];
    }

private:
    uint64_t m_state;
};

// A generated pattern as a tree, so that values can be drawn from it.
struct Node {
    enum Kind {
        Chars,
        Group,
        Plain,
        Look,
        NegativeLook,
        BackRef,
        Assertion,
        Alternation,
        Sequence,
        Repeat,
        Verbatim
    };
    Kind kind = Sequence;
    std::string text;                  // Chars, Assertion, Verbatim, Repeat (the quantifier)
    std::vector<unsigned char> bytes;  // Chars: what it matches (empty: nothing)
    std::vector<Node> children;
    uint32_t min = 0, max = 0;  // Repeat
    uint32_t reference = 0;     // BackRef: a draw for the group it names
    int group = 0;              // Group: its number, set when the pattern is written
    int fixed = 0;              // BackRef: the group it names, when fixed by the shape

    explicit Node(Kind k) : kind(k) {}

    bool nullable() const {
        switch (kind) {
            case Chars:
                return false;
            case Group:
            case Plain:
                return children[0].nullable();
            case Alternation:
                for (const Node& c : children)
                    if (c.nullable()) return true;
                return false;
            case Sequence:
                for (const Node& c : children)
                    if (!c.nullable()) return false;
                return true;
            case Repeat:
                return min == 0 || children[0].nullable();
            default:
                return true;
        }
    }
};

std::string hexByte(unsigned char c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
    return buffer;
}

class PatternMaker {
public:
    explicit PatternMaker(Rng& rng) : m_rng(rng) {}

    Node pattern() {
        if (m_rng.percent(35)) return shaped();
        return disjunction(m_rng.below(4));
    }

private:
    // A shape where matchers are known to part ways, with random parts, sometimes in a random
    // context.
    Node shaped() {
        Node n(Node::Sequence);
        if (m_rng.percent(25)) n.children.push_back(term(1));
        const Node a = simpleAtom();
        const Node b = m_rng.percent(50) ? a : simpleAtom();
        switch (m_rng.below(6)) {
            case 0: {  // a look-ahead before an optional item: (?=x)x?x
                Node look(Node::Look);
                look.children.push_back(a);
                n.children.push_back(look);
                n.children.push_back(repeat(m_rng.percent(50) ? a : dot(), "?", 0, 1));
                n.children.push_back(b);
                break;
            }
            case 1: {  // a large counted repetition of a group: (?:[a-z]{1,2}){1,1500}
                Node body(Node::Sequence);
                body.children.push_back(repeat(a, "{1,2}", 1, 2));
                if (m_rng.percent(50)) body.children.push_back(b);
                Node group(m_rng.percent(30) ? Node::Group : Node::Plain);
                group.children.push_back(body);
                static const std::vector<uint32_t> counts = {1000, 1500, 4000, 5000, 70000};
                const uint32_t min = m_rng.below(3);
                const uint32_t max = m_rng.pick(counts);
                n.children.push_back(repeat(
                    group, "{" + std::to_string(min) + "," + std::to_string(max) + "}", min, max));
                break;
            }
            case 2: {  // a round that may match empty, and a reference to its group: (a?)+\1
                Node group(Node::Group);
                Node inner(Node::Alternation);
                if (m_rng.percent(50)) {
                    group.children.push_back(repeat(a, m_rng.percent(50) ? "?" : "*", 0, 1));
                } else {
                    inner.children.push_back(a);
                    inner.children.push_back(m_rng.percent(50) ? Node(Node::Sequence) : b);
                    group.children.push_back(inner);
                }
                const bool plus = m_rng.percent(50);
                n.children.push_back(repeat(group, plus ? "+" : "*", plus ? 1 : 0, UINT32_MAX));
                n.children.push_back(reference(1));
                break;
            }
            case 3: {  // a group matched in some rounds only: (?:(a)|b)+\1
                Node group(Node::Group);
                group.children.push_back(a);
                Node either(Node::Alternation);
                either.children.push_back(group);
                either.children.push_back(b);
                Node plain(Node::Plain);
                plain.children.push_back(either);
                n.children.push_back(repeat(plain, "+", 1, UINT32_MAX));
                n.children.push_back(reference(1));
                break;
            }
            case 4: {  // a capture of a look-ahead, used after it: (?=(a+))a*b\1
                Node group(Node::Group);
                group.children.push_back(repeat(a, "+", 1, UINT32_MAX));
                Node look(Node::Look);
                look.children.push_back(group);
                n.children.push_back(look);
                n.children.push_back(repeat(a, "*", 0, UINT32_MAX));
                n.children.push_back(b);
                n.children.push_back(reference(1));
                break;
            }
            default: {  // a reference to a group of the same round, before it: (?:\1(a))+
                Node group(Node::Group);
                group.children.push_back(a);
                Node round(Node::Sequence);
                round.children.push_back(reference(1));
                round.children.push_back(group);
                Node plain(Node::Plain);
                plain.children.push_back(round);
                n.children.push_back(repeat(plain, "+", 1, UINT32_MAX));
                break;
            }
        }
        if (m_rng.percent(25)) n.children.push_back(term(1));
        return n;
    }

    Node simpleAtom() {
        const uint32_t r = m_rng.below(100);
        if (r < 50) return literal();
        if (r < 65) return classEscape();
        if (r < 75) return dot();
        return characterClass();
    }

    Node reference(int group) {
        Node n(Node::BackRef);
        n.fixed = group;
        return n;
    }

    static Node repeat(Node body, std::string quantifier, uint32_t min, uint32_t max) {
        Node n(Node::Repeat);
        n.text = std::move(quantifier);
        n.min = min;
        n.max = max;
        n.children.push_back(std::move(body));
        return n;
    }

    Node disjunction(uint32_t depth) {
        if (depth > 0 && m_rng.percent(20)) {
            Node n(Node::Alternation);
            const uint32_t count = 2 + m_rng.below(2);
            for (uint32_t i = 0; i < count; ++i) n.children.push_back(sequence(depth - 1));
            return n;
        }
        return sequence(depth);
    }

    Node sequence(uint32_t depth) {
        Node n(Node::Sequence);
        uint32_t count = m_rng.below(4);  // draws in sequence, so every compiler makes the same
        if (m_rng.percent(85)) ++count;
        for (uint32_t i = 0; i < count; ++i) n.children.push_back(term(depth));
        return n;
    }

    Node term(uint32_t depth) {
        const uint32_t r = m_rng.below(100);
        if (r < 6) return assertion();
        if (r < 14 && depth > 0) {  // a look-ahead, often before something optional
            Node look(m_rng.percent(70) ? Node::Look : Node::NegativeLook);
            look.children.push_back(disjunction(depth - 1));
            if (m_rng.percent(3)) return quantified(look);  // only browsers take this
            return look;
        }
        if (r < 16) return verbatim();
        Node a = atom(depth);
        if (m_rng.percent(40)) return quantified(a);
        return a;
    }

    Node assertion() {
        static const std::vector<std::string> kinds = {"^", "$", "\\b", "\\B"};
        Node n(Node::Assertion);
        n.text = m_rng.pick(kinds);
        return n;
    }

    // A form ECMAScript refuses, or one only browsers or later editions take, or one that is fine
    // but rare.
    Node verbatim() {
        static const std::vector<std::string> forms = {
            "]",       "}",       "{",      "a{",
            "a{,2}",   "\\c1",    "\\c_",   "\\_",
            "\\01",    "\\8",     "\\k",    "\\k<n>",
            "(?<n>a)", "(?<=a)",  "(?<!a)", "(?i)",
            "\\p{L}",  "\\u{41}", "[\\1]",  "[z-a]",
            "[\\d-z]", "[a-\\d]", "\\e",    "\\Q",
            "(?",      "(?:",     "(",      ")",
            "[",       "\\",      "a**",    "a{1}{2}",
            "\\u00g1", "\\x4",    "[\\c1]", "[\\_]",
            "\\cj",    "\\cZ",    "[\\cA]", "\\0",
            "\\-",     "\\/",     "\\ ",    "[\\-]",
            "[\\b]",   "\\\xe9",  "\\\xd7", "x{0}",
            "a{3,3}",  "a{0,}",   "a{2,1}", "a{1073741825,1073741824}"};
        Node n(Node::Verbatim);
        n.text = m_rng.pick(forms);
        return n;
    }

    Node atom(uint32_t depth) {
        const uint32_t r = m_rng.below(100);
        if (r < 32) return literal();
        if (r < 42) return classEscape();
        if (r < 48) return dot();
        if (r < 64) return characterClass();
        if (r < 72) return backReference();
        if (depth > 0) {
            Node g(r < 88 ? Node::Group : Node::Plain);
            g.children.push_back(disjunction(depth - 1));
            return g;
        }
        return literal();
    }

    static Node chars(std::string text, std::vector<unsigned char> bytes) {
        Node n(Node::Chars);
        n.text = std::move(text);
        n.bytes = std::move(bytes);
        return n;
    }

    Node literal() {
        const uint32_t r = m_rng.below(100);
        if (r < 55) {
            static const std::string plain = "abcx12-_ ,@=";
            const unsigned char c = static_cast<unsigned char>(plain[m_rng.below(plain.size())]);
            return chars(std::string(1, static_cast<char>(c)), {c});
        }
        if (r < 70) {
            static const std::string metas = ".*+?()[]{}|^$\\/-";
            const char c = metas[m_rng.below(metas.size())];
            return chars(std::string("\\") + c, {static_cast<unsigned char>(c)});
        }
        if (r < 80) {
            static const std::vector<std::pair<std::string, unsigned char>> controls = {
                {"\\t", '\t'},     {"\\n", '\n'},    {"\\r", '\r'},   {"\\v", '\v'},
                {"\\f", '\f'},     {"\\0", '\0'},    {"\\cJ", '\n'},  {"\\ci", '\t'},
                {"\\x41", 'A'},    {"\\u0061", 'a'}, {"\\xa0", 0xA0}, {"\\xA0", 0xA0},
                {"\\u00e9", 0xE9}, {"\\xd6", 0xD6}};
            const auto& c = m_rng.pick(controls);
            return chars(c.first, {c.second});
        }
        if (r < 85) return chars("\\u4e2d", {});  // beyond a byte: matches nothing
        if (r < 92) {
            const unsigned char c = static_cast<unsigned char>(0x80 + m_rng.below(0x80));
            return chars(hexByte(c), {c});
        }
        // A raw byte beyond ASCII, as a code page's text would put it into a pattern, or a control.
        static const std::vector<unsigned char> raw = {0xA0, 0xD6, 0xD0, 0xE9, 0xB5,
                                                       0xFF, 0x00, 0x0A, 0x09, 0x7F};
        const unsigned char c = m_rng.pick(raw);
        return chars(std::string(1, static_cast<char>(c)), {c});
    }

    static std::vector<unsigned char> escapeBytes(char escape) {
        std::vector<unsigned char> out;
        for (int c = 0; c < 256; ++c) {
            const bool digit = c >= '0' && c <= '9';
            const bool word = digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
            const bool blank = c == ' ' || (c >= '\t' && c <= '\r');
            bool in = false;
            switch (escape) {
                case 'd':
                    in = digit;
                    break;
                case 'D':
                    in = !digit;
                    break;
                case 'w':
                    in = word;
                    break;
                case 'W':
                    in = !word;
                    break;
                case 's':
                    in = blank || c == 0xA0;
                    break;  // a value may show the difference
                default:
                    in = !blank;
                    break;
            }
            if (in) out.push_back(static_cast<unsigned char>(c));
        }
        return out;
    }

    Node classEscape() {
        static const std::string escapes = "dDwWsS";
        const char e = escapes[m_rng.below(escapes.size())];
        return chars(std::string("\\") + e, escapeBytes(e));
    }

    Node dot() {
        std::vector<unsigned char> bytes;
        for (int c = 0; c < 256; ++c)
            if (c != '\n' && c != '\r') bytes.push_back(static_cast<unsigned char>(c));
        return chars(".", bytes);
    }

    Node characterClass() {
        if (m_rng.percent(6)) return m_rng.percent(50) ? chars("[]", {}) : chars("[^]", dotAll());
        std::vector<bool> in(256, false);
        std::string text = "[";
        const bool negated = m_rng.percent(30);
        if (negated) text += '^';
        const uint32_t items = 1 + m_rng.below(4);
        for (uint32_t i = 0; i < items; ++i) {
            const uint32_t r = m_rng.below(100);
            if (r < 20) {
                static const std::string escapes = "dDwWsS";
                const char e = escapes[m_rng.below(escapes.size())];
                text += std::string("\\") + e;
                for (unsigned char c : escapeBytes(e)) in[c] = true;
            } else if (r < 50) {
                static const std::vector<std::pair<std::string, std::pair<int, int>>> ranges = {
                    {"a-c", {'a', 'c'}},
                    {"0-9", {'0', '9'}},
                    {"A-Z", {'A', 'Z'}},
                    {"\\x80-\\xff", {0x80, 0xFF}},
                    {"\\0-\\x1f", {0, 0x1F}},
                    {" -/", {' ', '/'}},
                    {"\\u0041-\\u4e2d", {'A', 0xFF}},
                    {"\\--a", {'-', 'a'}},
                    {"\\x9f-\\xa1", {0x9F, 0xA1}}};
                const auto& range = m_rng.pick(ranges);
                text += range.first;
                for (int c = range.second.first; c <= range.second.second; ++c) in[c] = true;
            } else {
                static const std::vector<std::pair<std::string, unsigned char>> singles = {
                    {"a", 'a'},     {"x", 'x'},      {"-", '-'}, {"\\-", '-'}, {"\\]", ']'},
                    {"\\\\", '\\'}, {"\\b", '\b'},   {".", '.'}, {"^", '^'},   {"$", '$'},
                    {"\\n", '\n'},  {"\\xa0", 0xA0}, {"1", '1'}, {"_", '_'},   {" ", ' '},
                    {"\\cJ", '\n'}, {"\\/", '/'},    {"[", '['}, {"\\^", '^'}, {"(", '('}};
                const auto& single = m_rng.pick(singles);
                if (i == 0 && single.first == "^") continue;  // would negate the class
                text += single.first;
                in[single.second] = true;
            }
        }
        text += ']';
        std::vector<unsigned char> bytes;
        for (int c = 0; c < 256; ++c)
            if (in[c] != negated) bytes.push_back(static_cast<unsigned char>(c));
        return chars(text, bytes);
    }

    static std::vector<unsigned char> dotAll() {
        std::vector<unsigned char> bytes;
        for (int c = 0; c < 256; ++c) bytes.push_back(static_cast<unsigned char>(c));
        return bytes;
    }

    Node backReference() {
        Node n(Node::BackRef);
        n.reference = static_cast<uint32_t>(m_rng.next());
        return n;
    }

    Node quantified(Node body) {
        static const std::vector<uint32_t> bigCounts = {30, 100, 1000, 1500, 4000, 5000, 70000};
        static const std::vector<uint32_t> bigMinimums = {30, 100, 300};
        uint32_t min = 0;
        uint32_t max = UINT32_MAX;
        std::string text;
        const uint32_t r = m_rng.below(100);
        if (r < 12) {
            // A large minimum only where a round must consume (mandatory rounds that may match
            // empty multiply the engine's work beyond any bound), and not too large: the engine
            // takes seconds to build one of thousands.
            min = !body.nullable() && m_rng.percent(20) ? m_rng.pick(bigMinimums) : m_rng.below(3);
            max = std::max(min, m_rng.pick(bigCounts));
            text = "{" + std::to_string(min) + "," + std::to_string(max) + "}";
            if (m_rng.percent(15)) {
                text = "{" + std::to_string(min) + ",}";
                max = UINT32_MAX;
            }
        } else if (r < 34) {
            text = "*";
        } else if (r < 52) {
            text = "+";
            min = 1;
        } else if (r < 74) {
            text = "?";
            max = 1;
        } else if (r < 83) {
            min = max = m_rng.below(4);
            text = "{" + std::to_string(min) + "}";
        } else if (r < 90) {
            min = m_rng.below(3);
            text = "{" + std::to_string(min) + ",}";
        } else {
            min = m_rng.below(3);
            max = min + m_rng.below(4);
            text = "{" + std::to_string(min) + "," + std::to_string(max) + "}";
        }
        if (m_rng.percent(25)) text += '?';
        return repeat(std::move(body), std::move(text), min, max);
    }

    Rng& m_rng;
};

// Writes the pattern's text, numbering its groups as ECMAScript does.
class PatternWriter {
public:
    std::string write(Node& root) {
        m_groups = 0;
        number(root);
        std::string out;
        text(root, out);
        return out;
    }
    int groups() const { return m_groups; }

private:
    void number(Node& n) {
        if (n.kind == Node::Group) n.group = ++m_groups;
        for (Node& c : n.children) number(c);
    }

    void text(const Node& n, std::string& out) const {
        switch (n.kind) {
            case Node::Chars:
            case Node::Assertion:
            case Node::Verbatim:
                out += n.text;
                return;
            case Node::Group:
                out += '(';
                break;
            case Node::Plain:
                out += "(?:";
                break;
            case Node::Look:
                out += "(?=";
                break;
            case Node::NegativeLook:
                out += "(?!";
                break;
            case Node::BackRef:
                // A reference past the last group is refused (by browsers, read as an octal).
                out += "\\" + std::to_string(n.fixed         ? n.fixed
                                             : m_groups == 0 ? 1 + n.reference % 2
                                                             : 1 + n.reference % m_groups);
                return;
            case Node::Alternation:
                for (size_t i = 0; i < n.children.size(); ++i) {
                    if (i > 0) out += '|';
                    text(n.children[i], out);
                }
                return;
            case Node::Sequence:
                for (const Node& c : n.children) text(c, out);
                return;
            case Node::Repeat:
                text(n.children[0], out);
                out += n.text;
                return;
        }
        text(n.children[0], out);
        out += ')';
    }

    int m_groups = 0;
};

// Draws a value the pattern likely matches.
class ValueMaker {
public:
    ValueMaker(Rng& rng, int groups) : m_rng(rng), m_captures(static_cast<size_t>(groups) + 1) {}

    std::string draw(const Node& root, int groupCount) {
        m_groupCount = groupCount;
        std::fill(m_captures.begin(), m_captures.end(), std::string());
        std::string out;
        walk(root, out);
        return out.substr(0, 24);
    }

private:
    void walk(const Node& n, std::string& out) {
        if (out.size() > 32) return;
        switch (n.kind) {
            case Node::Chars:
                out += n.bytes.empty() ? 'q' : static_cast<char>(m_rng.pick(n.bytes));
                return;
            case Node::Group: {
                const size_t start = out.size();
                walk(n.children[0], out);
                m_captures[static_cast<size_t>(n.group)] = out.substr(start);
                return;
            }
            case Node::Plain:
                walk(n.children[0], out);
                return;
            case Node::BackRef:
                if (n.fixed > 0 && n.fixed <= m_groupCount)
                    out += m_captures[static_cast<size_t>(n.fixed)];
                else if (n.fixed == 0 && m_groupCount > 0)
                    out += m_captures[1 + n.reference % static_cast<uint32_t>(m_groupCount)];
                return;
            case Node::Alternation:
                walk(m_rng.pick(n.children), out);
                return;
            case Node::Sequence:
                for (const Node& c : n.children) walk(c, out);
                return;
            case Node::Repeat: {
                uint32_t rounds = n.min + m_rng.below(3);
                if (rounds > n.max) rounds = n.max;
                for (uint32_t i = 0; i < rounds && out.size() <= 32; ++i) walk(n.children[0], out);
                return;
            }
            case Node::Verbatim: {
                for (char c : n.text)
                    if (c != '\\' && c != '(' && c != ')' && c != '?' && c != '{') out += c;
                return;
            }
            default:
                return;
        }
    }

    Rng& m_rng;
    std::vector<std::string> m_captures;
    int m_groupCount = 0;
};

std::string randomValue(Rng& rng) {
    static const std::string alphabet =
        std::string("abcx12-_ .,\n\t") + "\xA0\xD6\xE9" + std::string(1, '\0');
    std::string out;
    const uint32_t length = rng.below(7);
    for (uint32_t i = 0; i < length; ++i) out += alphabet[rng.below(alphabet.size())];
    return out;
}

std::string mutate(Rng& rng, std::string value) {
    static const std::string alphabet = "abx1-_ \n\xA0";
    const uint32_t r = rng.below(3);
    const size_t at = value.empty() ? 0 : rng.below(static_cast<uint32_t>(value.size() + 1));
    if (r == 0 || value.empty())
        value.insert(at, 1, alphabet[rng.below(alphabet.size())]);
    else if (r == 1 && at < value.size())
        value.erase(at, 1);
    else if (at < value.size())
        value[at] = alphabet[rng.below(alphabet.size())];
    return value;
}

std::string hex(const std::string& bytes) {
    if (bytes.empty()) return "-";
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string printable(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F)
            out += static_cast<char>(c);
        else
            out += "\\x" + hex(std::string(1, static_cast<char>(c)));
    }
    return out;
}

// The later forms that the matcher refuses on purpose.
bool usesLaterForm(const std::string& pattern) {
    for (const char* form : {"(?<", "\\k<", "\\p{", "\\P{", "\\u{"})
        if (pattern.find(form) != std::string::npos) return true;
    return false;
}

std::string findNode() {
    if (const char* given = std::getenv("KOVREL_NODE")) return given;
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        for (const char* name : {"node", "nodejs"}) {
            const std::string candidate = folder + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
    }
    return std::string();
}

uint64_t fromEnvironment(const char* name, uint64_t fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtoull(value, nullptr, 10) : fallback;
}

// Under the sanitizers the matcher runs several times slower. Its answers are the same in every
// build, so there a smaller set serves to check how it handles memory.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOVREL_FORMAT_SANITIZED
#endif
#endif
#ifdef KOVREL_FORMAT_SANITIZED
constexpr uint64_t kDefaultPatterns = 5000;
constexpr size_t kLongestTableValue = 3;
#else
constexpr uint64_t kDefaultPatterns = 50000;
constexpr size_t kLongestTableValue = 4;
#endif

struct Case {
    std::string pattern;
    std::string shape;  // what the pattern was made from, to count its faults by
    bool refused = false;
    std::vector<std::string> values;
    std::vector<Answer> ours;
};

std::string temporaryFile(const char* stem) {
    const char* dir = std::getenv("TMPDIR");
    std::string name = std::string(dir ? dir : "/tmp") + "/" + stem + "XXXXXX";
    const int fd = mkstemp(&name[0]);
    if (fd >= 0) close(fd);
    return name;
}

// What the comparison found: how many answers of each kind, and the first faults in full.
struct Comparison {
    std::map<std::string, uint64_t> kinds;
    std::vector<std::string> faults;
    uint64_t faultCount = 0;
    std::map<std::string, std::pair<uint64_t, uint64_t>> byShape;  // answers compared, wrong
};

// Matches every value of every case with ours, asks the engine the same in one run of node (which
// takes the cases in batches), and compares. No value of a pattern ours refuses is asked (only the
// engine's reading of the pattern is). With askUndecided, a value ours gives up on is asked too,
// and one the engine finds valid is a fault: it was refused for want of work. Without, it is only
// counted: where ours gives up on a pattern that backtracks without end, the engine mostly takes
// seconds too, and each such pattern would cost the run a second or more.
Comparison compareWithEngine(const std::string& node, std::vector<Case> cases,
                             bool askUndecided = false) {
    Comparison result;
    std::map<std::string, uint64_t>& kinds = result.kinds;
    const std::string input = temporaryFile("kovrel-format-in-");
    const std::string output = temporaryFile("kovrel-format-out-");
    {
        std::ofstream in(input, std::ios::binary);
        for (Case& c : cases) {
            in << hex(c.pattern);
            std::vector<std::string> asked;
            for (const std::string& value : c.values) {
                const Answer answer = MatchWhole(value, c.pattern);
                if (answer == Answer::Refused) {  // only the engine's reading is asked
                    c.refused = true;
                    break;
                }
                if (answer == Answer::Undecided && !askUndecided) {
                    ++kinds["given up on (not asked)"];
                    continue;
                }
                c.ours.push_back(answer);
                asked.push_back(value);
                in << ' ' << hex(value);
            }
            c.values = asked;
            in << '\n';
        }
    }
    const std::string command = "timeout 600 '" + node + "' '" KOVREL_ECMASCRIPT_ANSWERS "' '" +
                                input + "' '" + output + "'";
    const int status = std::system(command.c_str());
    std::ifstream answers(output);
    std::vector<std::string> lines;
    for (std::string line; std::getline(answers, line);) lines.push_back(line);
    std::remove(input.c_str());
    std::remove(output.c_str());
    if (status != 0 || lines.size() != cases.size()) {
        result.faults.push_back("the engine did not answer every pattern: " + command);
        ++result.faultCount;
        return result;
    }

    auto fault = [&](const std::string& kind, const Case& c, const std::string& detail) {
        ++kinds["FAULT: " + kind];
        ++result.faultCount;
        if (result.faults.size() < 40)
            result.faults.push_back(kind + ": /" + printable(c.pattern) + "/ " + detail);
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string& line = lines[i];
        if (line == "T") {
            ++kinds["the engine took too long (not compared)"];
            continue;
        }
        if (line == "R") {
            if (c.refused)
                ++kinds["refused by both"];
            else if (!c.ours.empty())
                fault("accepted what the engine refuses", c, "");
            continue;
        }
        if (c.refused) {
            if (usesLaterForm(c.pattern))
                ++kinds["refused: a later form"];
            else if (line[1] == '-')
                ++kinds["refused: a form only browsers take"];
            else
                fault("refused what the engine's strict grammar takes", c, "");
            continue;
        }
        for (size_t v = 0; v < c.values.size(); ++v) {
            const char engine = line[2 + 2 * v];
            const char engineAscii = line[3 + 2 * v];
            if (engine == 'E' || engineAscii == 'E') {
                ++kinds["the engine failed"];
                continue;
            }
            if (c.ours[v] == Answer::Undecided) {
                if (engineAscii == '1')
                    fault("left undecided what the engine finds valid", c,
                          "on \"" + printable(c.values[v]) + "\"");
                else
                    ++kinds["given up on, invalid for the engine"];
                continue;
            }
            const bool ours = c.ours[v] == Answer::Match;
            auto& shape = result.byShape[c.shape];
            ++shape.first;
            if (ours != (engineAscii == '1')) {
                ++shape.second;
                fault("answers otherwise", c,
                      "on \"" + printable(c.values[v]) + "\": ours " + (ours ? "true" : "false") +
                          ", the engine's " + (engineAscii == '1' ? "true" : "false"));
            } else if (engine != engineAscii) {
                ++kinds["\\s is ASCII blanks only"];
            } else {
                ++kinds[ours ? "match" : "no match"];
            }
        }
    }
    return result;
}

void report(const std::string& title, const Comparison& comparison) {
    std::ostringstream table;
    table << title << ":\n";
    for (const auto& kind : comparison.kinds)
        table << "  " << kind.second << "  " << kind.first << '\n';
    for (const auto& shape : comparison.byShape)
        if (!shape.first.empty())
            table << "  " << shape.second.second << " wrong of " << shape.second.first << "  "
                  << shape.first << '\n';
    std::cout << table.str();
    for (const std::string& f : comparison.faults) ADD_FAILURE() << f;
    EXPECT_EQ(comparison.faultCount, 0u);
}

class FormatDifferential : public ::testing::Test {
protected:
    void SetUp() override {
        m_node = findNode();
        if (m_node.empty())
            GTEST_SKIP() << "No ECMAScript engine (node) on this machine: the format rule was "
                            "not compared with one. scripts/install-deps.sh installs it.";
    }
    std::string m_node;
};

// Every string over the letters given, up to the length given.
std::vector<std::string> allValues(const std::string& letters, size_t longest) {
    std::vector<std::string> out = {""};
    for (size_t from = 0; from < out.size(); ++from)
        if (out[from].size() < longest)
            for (char c : letters) out.push_back(out[from] + c);
    return out;
}

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

TEST_F(FormatDifferential, AnswersAsAnEcmaScriptEngine) {
    const uint64_t patterns = fromEnvironment("KOVREL_FORMAT_PATTERNS", kDefaultPatterns);
    const uint64_t seed = fromEnvironment("KOVREL_FORMAT_SEED", 27);
    Rng rng(seed);
    std::vector<Case> cases;
    cases.reserve(patterns);
    for (uint64_t i = 0; i < patterns; ++i) {
        PatternMaker maker(rng);
        Node root = maker.pattern();
        PatternWriter writer;
        Case c;
        c.pattern = writer.write(root);
        ValueMaker values(rng, writer.groups());
        const std::string drawn = values.draw(root, writer.groups());
        c.values = {drawn, values.draw(root, writer.groups()), mutate(rng, drawn),
                    mutate(rng, values.draw(root, writer.groups())), randomValue(rng)};
        cases.push_back(std::move(c));
    }
    report(std::to_string(patterns) + " patterns, seed " + std::to_string(seed),
           compareWithEngine(m_node, std::move(cases)));
}

// Counted repetitions whose rounds may match empty, with counts on both sides of the value's
// length, where the order in which their ways are tried shows: a look-ahead keeps the captures of
// its first way, and a reference after it reads them. The same shapes without the look-ahead, in
// a negative one (which keeps no captures) and nested, show that what holds there still holds.
TEST_F(FormatDifferential, CountedRepetitionsAnswerAsAnEcmaScriptEngine) {
    // X: a round's body; Q: its count.
    const std::vector<std::string> templates = {
        "(?=((X)Q))\\1",
        "(?=(X)Q(.*))\\2",
        "(?=((?:X)Q))\\1b?",
        "a?(?=((X)Q))\\1b?",
        "(?=(((X)Q){2}))\\1",
        "(?=((?:(X)Q)Q))\\1",
        "(?=(?:(X)\\1)Q(.*))\\2",
        "(?=((?:(X)\\2)Q))\\1",
        "(?=(?=((X)Q))(.*))\\1\\3",
        "(?=(?!(?=((X)Q))\\1$)(.*))\\3",
        "(?!(?=((X)Q))\\1$).*",
        "(?!(X)Q(.*)b\\2).*",
        "(?:(?=((X)Q))\\1)+",
        "((X)Q)\\1",
        "(X)Q(.*)\\2",
    };
    const std::vector<std::string> bodies = {
        "|a", "a??", "a*?", "(?:)|a", "a?", "a*", "a|", "|a|b", "b|a|", "a??b??", "(?:a|b)*?",
    };
    const std::vector<std::string> counts = {"{N}", "{N,}", "{N,M}", "{N}?", "{N,}?", "{N,M}?"};
    const std::vector<uint32_t> minimums = {0, 1, 2, 3, 4, 5, 6, 30};
    std::vector<Case> cases;
    for (const std::string& shape : templates)
        for (const std::string& body : bodies)
            for (const std::string& count : counts)
                for (uint32_t n : minimums) {
                    std::string q = count;
                    replaceAll(q, "N", std::to_string(n));
                    replaceAll(q, "M", std::to_string(n + 2));
                    Case c;
                    c.pattern = shape;
                    c.shape = shape;
                    replaceAll(c.pattern, "Q", q);
                    replaceAll(c.pattern, "X", body);
                    c.values = allValues("ab", kLongestTableValue);
                    cases.push_back(std::move(c));
                }
    const size_t patterns = cases.size();
    report(std::to_string(patterns) + " counted repetitions",
           compareWithEngine(m_node, std::move(cases)));
}

// Large counts inside look-aheads whose captures a reference reads, the one place where the order
// of a count's ways shows: drawn bodies that may match empty or must consume, counts from a few
// rounds past the value's length to millions, greedy and lazy, and values short and long. Each
// is decided within the matcher's bounds as the engine decides it: none is left undecided that
// the engine finds valid, and none answers otherwise.
TEST_F(FormatDifferential, LargeCountsInsideLookAheadsAreDecided) {
    const std::vector<std::string> templates = {
        "(?=((X)Q))\\1",       "(?=(X)Q(.*))\\2",          "(?=((?:X)Q))\\1b?",
        "a?(?=((X)Q))\\1b*",   "(?=((?:(X)Q)Q))\\1",       "(?=(?:(X)\\1)Q(.*))\\2",
        "(?:(?=((X)Q))\\1)+",  "(?=(?=((X)Q))(.*))\\1\\3", "(?=((X)Q)b?)\\1a*b*",
        "(?=((X)Q)(a|b)*)\\1", "(?=(X)Q(a*)(b*))\\3\\2",
    };
    const std::vector<std::string> bodies = {
        "|a",    "a??",   "a*?",      "(?:)|a", "a?",        "a*",
        "a|",    "|a|b",  "b|a|",     "a??b??", "(?:a|b)*?", "a|b",
        "(a)|b", "a|ab|", "(?:b|a?)", "\\b|a",  "(?=a)|b",   "(?:a|b){0,2}",
    };
    const std::vector<uint32_t> counts = {9, 40, 3000, 700000};
    const uint64_t seed = fromEnvironment("KOVREL_FORMAT_SEED", 40);
    Rng rng(seed);
    std::vector<Case> cases;
    for (int round = 0; round < 500; ++round) {
        std::string q;
        const uint32_t n = rng.pick(counts);
        switch (rng.below(3)) {
            case 0:
                q = "{" + std::to_string(n) + "}";
                break;
            case 1:
                q = "{" + std::to_string(n) + ",}";
                break;
            default:
                q = "{" + std::to_string(n) + "," + std::to_string(n + rng.below(4)) + "}";
        }
        if (rng.percent(40)) q += '?';
        Case c;
        c.shape = rng.pick(templates);
        c.pattern = c.shape;
        replaceAll(c.pattern, "Q", q);
        replaceAll(c.pattern, "X", rng.pick(bodies));
        // The engine spends some 40 ms on a value at the largest count: few values there.
        const uint32_t values = n > 100000 ? 3 : 8;
        for (uint32_t v = 0; v < values; ++v) {
            std::string value;
            const uint32_t length = rng.below(rng.percent(80) ? 6 : 24);
            for (uint32_t k = 0; k < length; ++k) value += "ab"[rng.below(2)];
            c.values.push_back(value);
        }
        cases.push_back(std::move(c));
    }
    report("500 large counts inside look-aheads, seed " + std::to_string(seed),
           compareWithEngine(m_node, std::move(cases), /*askUndecided=*/true));
}
