#include "EcmaScriptRegex.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace protocol {
namespace regex {

namespace {

// The matcher follows ECMAScript's own definition of matching, so that a pattern answers as it
// does in ECMAScript: a group's captures are cleared at the start of every round of a repetition,
// a round beyond the minimum that matches the empty string fails, a look-ahead keeps the
// captures of its first way to match and is never entered again, and a reference to a group
// that has not matched matches the empty string. Counted repetitions run with a counter, and a
// large minimum is lowered to what the value's length allows without changing the answer, so a
// count's size costs nothing. Backtracking keeps its state on the heap, so the depth of the
// thread's stack never grows with the value, and it is bounded in steps and memory: a pattern
// that would backtrack without end is given up on, and the caller says so.
//
// Two things differ from ECMAScript on purpose: "\s" counts the ASCII blanks only, since 0xA0 is a
// trail byte of the local code page's two-byte characters, not a blank; and the grammar is the
// standard one without the lenient forms browsers add, and without look-behind and named groups,
// which came later than the grammar the callers write in.

constexpr uint64_t kStepLimit = 10000000;          // some 50 ms of backtracking
constexpr size_t kMemoryLimit = 32 * 1024 * 1024;  // bytes of backtracking state
constexpr int kMaxNesting = 200;
constexpr uint32_t kUnbounded = std::numeric_limits<uint32_t>::max();

using ByteSet = std::bitset<256>;

enum class Op : uint8_t {
    Byte,       // a: the byte
    Set,        // a: the set
    LineStart,  // ^
    LineEnd,    // $
    WordBoundary,
    NotWordBoundary,
    Split,      // go on; on failure, resume at pc + a
    Jump,       // pc + a
    Open,       // a: the group; where it starts
    Close,      // a: the group; it has matched
    BackRef,    // a: the group
    Reset,      // groups a to a + b - 1 become unmatched
    LookBegin,  // a: past the look-ahead's end; flag: negative
    LookEnd,
    LoopInit,   // a: the loop; no rounds yet
    LoopTest,   // a: the loop, b: to the exit; another round, or the exit, or both in order
    LoopEnter,  // a: the loop; where this round starts
    LoopNext,   // a: the loop, b: back to LoopTest; ends a round
    RepeatSet,  // a: the set; min to max characters of it, without a loop (no group, never empty)
    Match,      // the pattern has matched; the whole value must be consumed
};

struct Inst {
    Op op;
    bool flag = false;  // LookBegin: negative; LoopTest, RepeatSet: greedy
    int32_t a = 0;
    int32_t b = 0;
    uint32_t min = 0;
    uint32_t max = 0;
};

using Code = std::vector<Inst>;

struct Program {
    Code code;
    std::vector<ByteSet> sets;
    int groups = 0;
    int loops = 0;
};

enum class ReadResult { Ok, Refused, TooDeep };

// Reads a pattern by ECMAScript's grammar (without the lenient forms some browsers add) into a
// program. Whatever ECMAScript does not define is refused. Characters are bytes (the value is in
// the local code page): a character beyond 0xFF can match nothing.
class Reader {
public:
    Reader(const std::string& pattern, size_t subjectLength)
        : m_text(pattern),
          m_countCap(static_cast<uint32_t>(std::min<size_t>(subjectLength, 1u << 30))) {}

    ReadResult read(Program& program) {
        m_program = &program;
        m_groupTotal = countGroups();
        if (m_groupTotal < 0) return ReadResult::Refused;
        Code code;
        if (!disjunction(code) || m_at != m_text.size())
            return m_tooDeep ? ReadResult::TooDeep : ReadResult::Refused;
        code.push_back({Op::Match});
        lowerMinimums(code);
        program.code = std::move(code);
        program.groups = m_groupTotal;
        program.loops = m_loops;
        return ReadResult::Ok;
    }

private:
    // A round below the minimum may match empty, and in any run of more mandatory rounds than
    // characters one of them does; as each round starts afresh (its captures cleared), such a
    // round can be dropped or repeated without changing what follows, so a minimum above the
    // value's length + 1 means the same as that, and costs no more than the value is long.
    //
    // The count lowered so has the same ways to match, but not in the same order. Only a positive
    // look-ahead tells the order, since it keeps the captures of its first way, and only to a back
    // reference that reads one of them; so inside such a look-ahead (anywhere inside, as its way
    // is the whole body's) a count is lowered only as far as keeps the order too. That bound is
    // twice the value's length + 1. A mandatory round's way on depends only on where it starts
    // (what it captured is cleared by the next one), so what the first k rounds from a position
    // lead to, A(p, k), follows from A(q, k - 1) at the places q where a round from p may end,
    // taken in the round's order. Rounds never go back, and only an empty one ends where it
    // starts: once A(q, .) no longer changes for every q after p, A(p, k) is either the first of
    // those that succeeds, or A(p, k - 1) when that succeeds, or the next that does; so A(p, .)
    // stops changing at most two rounds later. From the value's end (where A stands still from
    // one round on) back to its start, every count above 2 * length + 1 leads where that does.
    // The rounds beyond the minimum stay as many, so the maximum goes down by as much.
    void lowerMinimums(Code& code) const {
        if (m_loops == 0) return;
        // readOpens[pc]: how many groups that a back reference reads open before pc.
        std::vector<uint32_t> readOpens;
        if (!m_referenced.empty()) {
            readOpens.assign(code.size() + 1, 0);
            for (size_t pc = 0; pc < code.size(); ++pc)
                readOpens[pc + 1] =
                    readOpens[pc] + (code[pc].op == Op::Open && m_referenced[code[pc].a] ? 1 : 0);
        }
        const uint32_t anyOrder = m_countCap + 1;
        const uint32_t sameOrder = 2 * m_countCap + 1;
        size_t keptUntil = 0;  // the end of the outermost look-ahead whose order shows
        for (size_t pc = 0; pc < code.size(); ++pc) {
            Inst& in = code[pc];
            if (pc >= keptUntil && in.op == Op::LookBegin && !in.flag && !readOpens.empty()) {
                const size_t end = pc + static_cast<size_t>(in.a);
                if (readOpens[end] > readOpens[pc]) keptUntil = end;
            } else if (in.op == Op::LoopTest || in.op == Op::LoopNext) {
                const uint32_t least = pc < keptUntil ? sameOrder : anyOrder;
                if (in.min <= least) continue;
                if (pc < keptUntil && in.op == Op::LoopTest && in.max != kUnbounded)
                    in.max -= in.min - least;
                in.min = least;
            }
        }
    }

    // One class member or range end: a character, or one of \d \D \w \W \s \S.
    struct ClassAtom {
        uint32_t character = 0;
        char classEscape = 0;
    };

    static constexpr const char* kClassEscapes = "dDwWsS";
    // Whether c after a backslash names a class (a NUL in the pattern is a character, not the end
    // of the list).
    static bool isClassEscape(char c) {
        return c != '\0' && std::strchr(kClassEscapes, c) != nullptr;
    }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    bool atEnd() const { return m_at >= m_text.size(); }
    char peek(size_t ahead = 0) const {
        return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : '\0';
    }
    // Whether the next character is c (a NUL in the pattern is a character of its own).
    bool next(char c) const { return !atEnd() && m_text[m_at] == c; }

    // The capturing groups of the whole pattern (a back reference may point forward), or -1
    // for an unclosed class.
    int countGroups() const {
        int groups = 0;
        for (size_t i = 0; i < m_text.size(); ++i) {
            if (m_text[i] == '\\') {
                ++i;
            } else if (m_text[i] == '[') {
                for (++i; i < m_text.size() && m_text[i] != ']'; ++i)
                    if (m_text[i] == '\\') ++i;
                if (i >= m_text.size()) return -1;
            } else if (m_text[i] == '(' && (i + 1 >= m_text.size() || m_text[i + 1] != '?')) {
                ++groups;
            }
        }
        return groups;
    }

    int32_t addSet(const ByteSet& set) {
        m_program->sets.push_back(set);
        return static_cast<int32_t>(m_program->sets.size() - 1);
    }

    static ByteSet classEscapeSet(char escape) {
        ByteSet set;
        switch (escape) {
            case 'd':
            case 'D':
                for (int c = '0'; c <= '9'; ++c) set.set(c);
                break;
            case 'w':
            case 'W':
                for (int c = 0; c < 256; ++c)
                    if (isWordByte(static_cast<unsigned char>(c))) set.set(c);
                break;
            default:  // s, S
                for (unsigned char c : {'\t', '\n', '\v', '\f', '\r', ' '}) set.set(c);
                break;
        }
        if (escape == 'D' || escape == 'W' || escape == 'S') set.flip();
        return set;
    }

    void emitCharacter(Code& out, uint32_t c) {
        if (c > 0xFF)
            out.push_back({Op::Set, false, addSet(ByteSet())});
        else
            out.push_back({Op::Byte, false, static_cast<int32_t>(c)});
    }

    bool disjunction(Code& out) {
        std::vector<Code> alternatives(1);
        if (!alternative(alternatives.back())) return false;
        while (next('|')) {
            ++m_at;
            alternatives.emplace_back();
            if (!alternative(alternatives.back())) return false;
        }
        // Each alternative but the last: Split to the next, the alternative, Jump past the last.
        size_t rest = 0;
        for (const Code& a : alternatives) rest += a.size() + 2;
        rest -= 2;
        for (size_t i = 0; i < alternatives.size(); ++i) {
            const Code& a = alternatives[i];
            const bool last = i + 1 == alternatives.size();
            if (!last) out.push_back({Op::Split, false, static_cast<int32_t>(a.size() + 2)});
            out.insert(out.end(), a.begin(), a.end());
            rest -= a.size() + (last ? 0 : 2);
            if (!last) out.push_back({Op::Jump, false, static_cast<int32_t>(rest + 1)});
        }
        return true;
    }

    bool alternative(Code& out) {
        while (!atEnd() && peek() != '|' && peek() != ')') {
            bool quantifiable = false;
            const int groupsBefore = m_groupsSeen;
            Code atom;
            if (!term(atom, quantifiable)) return false;
            if (!quantifier(out, atom, quantifiable, groupsBefore + 1, m_groupsSeen - groupsBefore))
                return false;
        }
        return true;
    }

    // One assertion or atom; quantifiable says whether a quantifier may follow it.
    bool term(Code& out, bool& quantifiable) {
        const char c = peek();
        quantifiable = true;
        switch (c) {
            case '^':
            case '$':
                ++m_at;
                out.push_back({c == '^' ? Op::LineStart : Op::LineEnd});
                quantifiable = false;
                return true;
            case '.':
                ++m_at;
                if (m_dotSet < 0) {
                    ByteSet dot;
                    dot.set();
                    dot.reset('\n');
                    dot.reset('\r');
                    m_dotSet = addSet(dot);
                }
                out.push_back({Op::Set, false, m_dotSet});
                return true;
            case '(':
                return group(out, quantifiable);
            case '[':
                return characterClass(out);
            case '\\':
                return atomEscape(out, quantifiable);
            case ')':
            case ']':
            case '{':
            case '}':
            case '*':
            case '+':
            case '?':
                return false;  // not a character of its own, or nothing to repeat
            default:
                ++m_at;
                emitCharacter(out, static_cast<unsigned char>(c));
                return true;
        }
    }

    bool group(Code& out, bool& quantifiable) {
        ++m_at;
        // Parsing recurses per group; a bound keeps it off the end of a small stack.
        if (++m_nesting > kMaxNesting) {
            m_tooDeep = true;
            return false;
        }
        Code body;
        if (next('?')) {
            const char kind = peek(1);
            if (kind != ':' && kind != '=' && kind != '!') return false;
            m_at += 2;
            if (!disjunction(body) || !next(')')) return false;
            if (kind == ':') {
                out.insert(out.end(), body.begin(), body.end());
            } else {
                quantifiable = false;  // a look-ahead is an assertion
                out.push_back({Op::LookBegin, kind == '!', static_cast<int32_t>(body.size() + 2)});
                out.insert(out.end(), body.begin(), body.end());
                out.push_back({Op::LookEnd});
            }
        } else {
            const int32_t number = ++m_groupsSeen;
            if (!disjunction(body) || !next(')')) return false;
            out.push_back({Op::Open, false, number});
            out.insert(out.end(), body.begin(), body.end());
            out.push_back({Op::Close, false, number});
        }
        --m_nesting;
        ++m_at;
        return true;
    }

    // A decimal number at the reading position: its value, saturated, and its digits without
    // leading zeros (for an exact comparison); false when there is none.
    bool number(uint32_t& value, std::string& digits) {
        if (atEnd() || !isDigit(peek())) return false;
        value = 0;
        digits.clear();
        while (!atEnd() && isDigit(peek())) {
            if (!digits.empty() || peek() != '0') digits += peek();
            value = static_cast<uint32_t>(std::min<uint64_t>(
                uint64_t{value} * 10 + static_cast<uint64_t>(peek() - '0'), 1u << 30));
            ++m_at;
        }
        return true;
    }

    static bool lessThan(const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }

    bool quantifier(Code& out, Code& atom, bool quantifiable, int firstGroup, int groupCount) {
        const char c = peek();
        if (atEnd() || (c != '*' && c != '+' && c != '?' && c != '{')) {
            out.insert(out.end(), atom.begin(), atom.end());
            return true;
        }
        if (!quantifiable) return false;
        uint32_t min = 0;
        uint32_t max = kUnbounded;
        ++m_at;
        if (c == '{') {
            std::string minDigits;
            std::string maxDigits;
            if (!number(min, minDigits)) return false;
            max = min;
            if (next(',')) {
                ++m_at;
                if (!number(max, maxDigits))
                    max = kUnbounded;
                else if (lessThan(maxDigits, minDigits))
                    return false;
            }
            if (!next('}')) return false;
            ++m_at;
        } else if (c == '+') {
            min = 1;
        } else if (c == '?') {
            max = 1;
        }
        bool greedy = true;
        if (next('?')) {
            ++m_at;
            greedy = false;
        }
        // A quantifier cannot be quantified (nor made possessive).
        const char after = peek();
        if (!atEnd() && (after == '*' || after == '+' || after == '?' || after == '{'))
            return false;
        emitRepeat(out, atom, min, max, greedy, firstGroup, groupCount);
        return true;
    }

    void emitRepeat(Code& out, Code& atom, uint32_t min, uint32_t max, bool greedy, int firstGroup,
                    int groupCount) {
        // A round beyond the minimum must consume a character, and there are only so many: a
        // maximum more than that many above the minimum never binds, and the same ways are tried
        // in the same order without it. (A large minimum is lowered once the pattern is read.)
        if (max != kUnbounded && max - std::min(max, min) > m_countCap) max = kUnbounded;
        if (max == 0) return;  // the atom is never tried
        if (min == 1 && max == 1) {
            out.insert(out.end(), atom.begin(), atom.end());
            return;
        }
        if (atom.size() == 1 && (atom[0].op == Op::Byte || atom[0].op == Op::Set)) {
            int32_t set = atom[0].a;
            if (atom[0].op == Op::Byte) {
                ByteSet single;
                single.set(static_cast<size_t>(atom[0].a));
                set = addSet(single);
            }
            Inst repeat{Op::RepeatSet, greedy, set};
            repeat.min = min;
            repeat.max = max;
            out.push_back(repeat);
            return;
        }
        const int32_t loop = m_loops++;
        const bool resets = groupCount > 0;
        const int32_t body = static_cast<int32_t>(atom.size()) + (resets ? 1 : 0);
        out.push_back({Op::LoopInit, false, loop});
        Inst test{Op::LoopTest, greedy, loop, body + 3};
        test.min = min;
        test.max = max;
        out.push_back(test);
        out.push_back({Op::LoopEnter, false, loop});
        if (resets) out.push_back({Op::Reset, false, firstGroup, groupCount});
        out.insert(out.end(), atom.begin(), atom.end());
        Inst nextRound{Op::LoopNext, false, loop, -(body + 2)};
        nextRound.min = min;
        out.push_back(nextRound);
    }

    // Whether byte c may follow a backslash as itself: ECMAScript refuses the characters that
    // may continue an identifier (letters, digits, "_", and their Latin-1 kin).
    static bool identityEscape(unsigned char c) {
        if (isLetter(static_cast<char>(c)) || isDigit(static_cast<char>(c)) || c == '_')
            return false;
        if (c < 0x80) return true;
        return !(c == 0xAA || c == 0xB5 || c == 0xB7 || c == 0xBA ||
                 (c >= 0xC0 && c != 0xD7 && c != 0xF7));
    }

    static int hexValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool hexDigits(size_t count, uint32_t& value) {
        value = 0;
        for (size_t d = 0; d < count; ++d) {
            const int digit = m_at + d < m_text.size() ? hexValue(m_text[m_at + d]) : -1;
            if (digit < 0) return false;
            value = value * 16 + static_cast<uint32_t>(digit);
        }
        m_at += count;
        return true;
    }

    // A character escape after the backslash (the escapes shared by atoms and classes).
    bool characterEscape(uint32_t& value) {
        if (atEnd()) return false;
        const unsigned char c = static_cast<unsigned char>(peek());
        ++m_at;
        switch (c) {
            case 'f':
                value = '\f';
                return true;
            case 'n':
                value = '\n';
                return true;
            case 'r':
                value = '\r';
                return true;
            case 't':
                value = '\t';
                return true;
            case 'v':
                value = '\v';
                return true;
            case 'c': {
                if (atEnd() || !isLetter(peek())) return false;
                value = static_cast<unsigned char>(peek()) % 32;
                ++m_at;
                return true;
            }
            case 'x':
                return hexDigits(2, value);
            case 'u':
                return hexDigits(4, value);
            case '0':
                if (!atEnd() && isDigit(peek())) return false;
                value = 0;
                return true;
            default:
                if (!identityEscape(c)) return false;
                value = c;
                return true;
        }
    }

    bool atomEscape(Code& out, bool& quantifiable) {
        ++m_at;
        if (atEnd()) return false;
        const char c = peek();
        if (c == 'b' || c == 'B') {
            ++m_at;
            out.push_back({c == 'b' ? Op::WordBoundary : Op::NotWordBoundary});
            quantifiable = false;
            return true;
        }
        if (isClassEscape(c)) {
            ++m_at;
            out.push_back({Op::Set, false, classSet(c)});
            return true;
        }
        if (c >= '1' && c <= '9') {
            uint32_t group = 0;
            std::string digits;
            number(group, digits);
            if (group > static_cast<uint32_t>(m_groupTotal)) return false;
            if (m_referenced.empty())
                m_referenced.assign(static_cast<size_t>(m_groupTotal) + 1, false);
            m_referenced[group] = true;
            out.push_back({Op::BackRef, false, static_cast<int32_t>(group)});
            return true;
        }
        uint32_t value = 0;
        if (!characterEscape(value)) return false;
        emitCharacter(out, value);
        return true;
    }

    // The set of a class escape, made once per pattern.
    int32_t classSet(char escape) {
        const int index = static_cast<int>(std::strchr(kClassEscapes, escape) - kClassEscapes);
        if (m_escapeSets[index] < 0) m_escapeSets[index] = addSet(classEscapeSet(escape));
        return m_escapeSets[index];
    }

    bool classAtom(ClassAtom& atom) {
        const char c = peek();
        ++m_at;
        if (c != '\\') {
            atom.character = static_cast<unsigned char>(c);
            return true;
        }
        if (atEnd()) return false;
        const char e = peek();
        if (isClassEscape(e)) {
            ++m_at;
            atom.classEscape = e;
            return true;
        }
        if (e == 'b') {
            ++m_at;
            atom.character = '\b';
            return true;
        }
        if (e == '-') {  // a minus sign needs no escape to stand for itself
            ++m_at;
            atom.character = '-';
            return true;
        }
        if (e >= '1' && e <= '9') return false;  // a back reference is no character
        return characterEscape(atom.character);
    }

    static void addRange(ByteSet& set, uint32_t low, uint32_t high) {
        for (uint32_t c = low; c <= std::min<uint32_t>(high, 0xFF); ++c) set.set(c);
    }

    bool characterClass(Code& out) {
        ++m_at;
        const bool negated = next('^');
        if (negated) ++m_at;
        ByteSet set;
        while (true) {
            if (atEnd()) return false;
            if (peek() == ']') break;
            ClassAtom first;
            if (!classAtom(first)) return false;
            if (next('-') && m_at + 1 < m_text.size() && peek(1) != ']') {
                ++m_at;
                ClassAtom last;
                if (!classAtom(last)) return false;
                if (first.classEscape != 0 || last.classEscape != 0) return false;
                if (first.character > last.character) return false;
                addRange(set, first.character, last.character);
            } else if (first.classEscape != 0) {
                set |= classEscapeSet(first.classEscape);
            } else {
                addRange(set, first.character, first.character);
            }
        }
        ++m_at;
        if (negated) set.flip();
        out.push_back({Op::Set, false, addSet(set)});
        return true;
    }

    static bool isWordByte(unsigned char c) {
        return isLetter(static_cast<char>(c)) || isDigit(static_cast<char>(c)) || c == '_';
    }

    friend class Matcher;

    const std::string& m_text;
    const uint32_t m_countCap;
    Program* m_program = nullptr;
    size_t m_at = 0;
    int m_groupTotal = 0;
    int m_groupsSeen = 0;
    std::vector<bool> m_referenced;  // by group: whether a back reference reads it (or none)
    int m_loops = 0;
    int m_nesting = 0;
    bool m_tooDeep = false;
    int32_t m_dotSet = -1;
    int32_t m_escapeSets[6] = {-1, -1, -1, -1, -1, -1};
};

// Runs a program over a subject by backtracking. The registers (captures, where each group and
// round started, round counts) change only through set(), which records the old value while a
// way back exists; failing returns to the latest way back and undoes what was recorded since.
class Matcher {
public:
    Matcher(const Program& program, const std::string& subject)
        : m_program(program),
          m_subject(reinterpret_cast<const unsigned char*>(subject.data())),
          m_length(static_cast<int32_t>(subject.size())),
          m_registers(static_cast<size_t>(3 * (program.groups + 1) + 2 * program.loops), -1) {}

    Answer run() {
        const Inst* const code = m_program.code.data();
        uint32_t pc = 0;
        int32_t pos = 0;
        uint64_t steps = 0;
        uint64_t nextMemoryCheck = 1024;
        while (true) {
            // A step is an instruction, a backtrack, or a character compared or register cleared
            // in bulk; memory is looked at every so many steps.
            if (++steps > kStepLimit) return Answer::Undecided;
            if (steps >= nextMemoryCheck) {
                if (memoryInUse() > kMemoryLimit) return Answer::Undecided;
                nextMemoryCheck = steps + 1024;
            }
            const Inst& in = code[pc];
            switch (in.op) {
                case Op::Byte:
                    if (pos < m_length && m_subject[pos] == in.a) {
                        ++pos;
                        ++pc;
                        continue;
                    }
                    break;
                case Op::Set:
                    if (pos < m_length && m_program.sets[in.a][m_subject[pos]]) {
                        ++pos;
                        ++pc;
                        continue;
                    }
                    break;
                case Op::LineStart:
                    if (pos == 0) {
                        ++pc;
                        continue;
                    }
                    break;
                case Op::LineEnd:
                    if (pos == m_length) {
                        ++pc;
                        continue;
                    }
                    break;
                case Op::WordBoundary:
                case Op::NotWordBoundary:
                    if (atWordBoundary(pos) == (in.op == Op::WordBoundary)) {
                        ++pc;
                        continue;
                    }
                    break;
                case Op::Split:
                    push(Kind::Resume, pc + in.a, pos);
                    ++pc;
                    continue;
                case Op::Jump:
                    pc += in.a;
                    continue;
                case Op::Open:
                    set(openRegister(in.a), pos);
                    ++pc;
                    continue;
                case Op::Close:
                    set(startRegister(in.a), m_registers[openRegister(in.a)]);
                    set(endRegister(in.a), pos);
                    ++pc;
                    continue;
                case Op::BackRef: {
                    const int32_t start = m_registers[startRegister(in.a)];
                    if (start < 0) {  // an unmatched group matches empty
                        ++pc;
                        continue;
                    }
                    const int32_t length = m_registers[endRegister(in.a)] - start;
                    steps += static_cast<uint64_t>(length);
                    if (length <= m_length - pos &&
                        std::memcmp(m_subject + start, m_subject + pos, length) == 0) {
                        pos += length;
                        ++pc;
                        continue;
                    }
                    break;
                }
                case Op::Reset:
                    steps += static_cast<uint64_t>(in.b);
                    for (int32_t group = in.a; group < in.a + in.b; ++group)
                        if (m_registers[startRegister(group)] >= 0) set(startRegister(group), -1);
                    ++pc;
                    continue;
                case Op::LookBegin:
                    push(in.flag ? Kind::NegativeLook : Kind::Look, pc + in.a, pos);
                    ++pc;
                    continue;
                case Op::LookEnd: {
                    // The look-ahead has matched: its ways back are dropped, its captures kept.
                    while (m_stack.back().kind != Kind::Look &&
                           m_stack.back().kind != Kind::NegativeLook)
                        m_stack.pop_back();
                    const Entry look = m_stack.back();
                    m_stack.pop_back();
                    if (look.kind == Kind::NegativeLook) {
                        undo(look.trail);
                        break;
                    }
                    pc = look.pc;
                    pos = look.pos;
                    continue;
                }
                case Op::LoopInit:
                    set(countRegister(in.a), 0);
                    ++pc;
                    continue;
                case Op::LoopTest: {
                    const uint32_t rounds = static_cast<uint32_t>(m_registers[countRegister(in.a)]);
                    if (rounds >= in.max) {
                        pc += in.b;
                    } else if (rounds < in.min) {
                        ++pc;
                    } else if (in.flag) {
                        push(Kind::Resume, pc + in.b, pos);
                        ++pc;
                    } else {
                        push(Kind::Resume, pc + 1, pos);
                        pc += in.b;
                    }
                    continue;
                }
                case Op::LoopEnter:
                    set(roundStartRegister(in.a), pos);
                    ++pc;
                    continue;
                case Op::LoopNext: {
                    const int32_t rounds = m_registers[countRegister(in.a)];
                    if (static_cast<uint32_t>(rounds) >= in.min &&
                        pos == m_registers[roundStartRegister(in.a)])
                        break;  // a round beyond the minimum that matched empty fails
                    set(countRegister(in.a), rounds + 1);
                    pc += in.b;
                    continue;
                }
                case Op::RepeatSet: {
                    const ByteSet& members = m_program.sets[in.a];
                    const int32_t room = m_length - pos;
                    const int32_t most =
                        in.max >= static_cast<uint32_t>(room) ? room : static_cast<int32_t>(in.max);
                    if (in.min > static_cast<uint32_t>(room)) break;
                    const int32_t least = static_cast<int32_t>(in.min);
                    int32_t taken = 0;
                    const int32_t want = in.flag ? most : least;
                    while (taken < want && members[m_subject[pos + taken]]) ++taken;
                    steps += static_cast<uint64_t>(taken);
                    if (taken < least) break;
                    if (in.flag && taken > least)
                        push(Kind::FewerOf, pc, pos + taken, pos + least);
                    else if (!in.flag && least < most)
                        push(Kind::MoreOf, pc, pos + taken, pos + most);
                    pos += taken;
                    ++pc;
                    continue;
                }
                case Op::Match:
                    if (pos == m_length) return Answer::Match;
                    break;
            }
            // Failure: back to the latest way back.
            while (true) {
                if (m_stack.empty()) return Answer::NoMatch;
                if (++steps > kStepLimit) return Answer::Undecided;
                Entry& e = m_stack.back();
                undo(e.trail);
                if (e.kind == Kind::Resume) {
                    pc = e.pc;
                    pos = e.pos;
                    m_stack.pop_back();
                    break;
                }
                if (e.kind == Kind::NegativeLook) {  // its body failed, so it holds
                    pc = e.pc;
                    pos = e.pos;
                    m_stack.pop_back();
                    break;
                }
                if (e.kind == Kind::FewerOf) {  // give back one character
                    pos = --e.pos;
                    pc = e.pc + 1;
                    if (e.pos <= e.bound) m_stack.pop_back();
                    break;
                }
                if (e.kind == Kind::MoreOf &&
                    m_program.sets[code[e.pc].a][m_subject[e.pos]]) {  // take one more
                    pos = ++e.pos;
                    pc = e.pc + 1;
                    if (e.pos >= e.bound) m_stack.pop_back();
                    break;
                }
                m_stack.pop_back();  // a look-ahead whose body failed, or no more to take
            }
        }
    }

private:
    enum class Kind : uint8_t {
        Resume,        // resume at pc, pos
        Look,          // a look-ahead's body is running; pc is past its end
        NegativeLook,  // the same for a negative look-ahead
        FewerOf,       // a greedy RepeatSet at pc that has taken up to pos, at least to bound
        MoreOf,        // a lazy RepeatSet at pc that has taken up to pos, at most to bound
    };
    struct Entry {
        Kind kind;
        uint32_t pc;
        int32_t pos;
        int32_t bound;
        uint32_t trail;  // the trail's height when it was made
    };
    struct Saved {
        uint32_t reg;
        int32_t value;
    };

    size_t startRegister(int32_t group) const { return 2 * static_cast<size_t>(group); }
    size_t endRegister(int32_t group) const { return 2 * static_cast<size_t>(group) + 1; }
    size_t openRegister(int32_t group) const {
        return 2 * static_cast<size_t>(m_program.groups + 1) + static_cast<size_t>(group);
    }
    size_t countRegister(int32_t loop) const {
        return 3 * static_cast<size_t>(m_program.groups + 1) + 2 * static_cast<size_t>(loop);
    }
    size_t roundStartRegister(int32_t loop) const { return countRegister(loop) + 1; }

    void push(Kind kind, uint32_t pc, int32_t pos, int32_t bound = 0) {
        m_stack.push_back({kind, pc, pos, bound, static_cast<uint32_t>(m_trail.size())});
    }

    void set(size_t reg, int32_t value) {
        // With no way back nothing is ever undone, so nothing need be recorded.
        if (!m_stack.empty()) m_trail.push_back({static_cast<uint32_t>(reg), m_registers[reg]});
        m_registers[reg] = value;
    }

    void undo(size_t mark) {
        while (m_trail.size() > mark) {
            m_registers[m_trail.back().reg] = m_trail.back().value;
            m_trail.pop_back();
        }
    }

    size_t memoryInUse() const {
        return m_stack.size() * sizeof(Entry) + m_trail.size() * sizeof(Saved);
    }

    bool atWordBoundary(int32_t pos) const {
        const bool before = pos > 0 && Reader::isWordByte(m_subject[pos - 1]);
        const bool after = pos < m_length && Reader::isWordByte(m_subject[pos]);
        return before != after;
    }

    const Program& m_program;
    const unsigned char* m_subject;
    int32_t m_length;
    std::vector<int32_t> m_registers;
    std::vector<Entry> m_stack;
    std::vector<Saved> m_trail;
};

}  // namespace

Answer MatchWhole(const std::string& subject, const std::string& pattern, std::string* why) {
    if (subject.size() > (1u << 30)) {  // positions are 32-bit
        if (why) *why = "the value is longer than the matcher takes";
        return Answer::Undecided;
    }
    Program program;
    switch (Reader(pattern, subject.size()).read(program)) {
        case ReadResult::Refused:
            return Answer::Refused;
        case ReadResult::TooDeep:
            if (why) *why = "groups nest deeper than " + std::to_string(kMaxNesting);
            return Answer::Undecided;
        case ReadResult::Ok:
            break;
    }
    const Answer answer = Matcher(program, subject).run();
    if (answer == Answer::Undecided && why)
        *why = "matching needs more backtracking than the matcher allows";
    return answer;
}

}  // namespace regex
}  // namespace protocol
