#pragma once

// The shape of the error-message tables: rows of codes and the message each code stands for,
// written once as constant data and read by one lookup (see ErrorText.h).

#include <cstddef>
#include <cstdint>

namespace Kovrel {
namespace ErrorInfo {

// What a place marker of a translated key is filled with.
enum class ArgKind : uint8_t { None, Text, Number, Key };

struct MessageArg {
    ArgKind kind = ArgKind::None;
    int32_t number = 0;
    const char* text = nullptr;  // the literal text, or the key whose translation fills the marker
};

// One translated key of a message: the blank that may stand before it, the context it is
// translated in, and up to two fillings applied in order with QString::arg.
struct MessageKey {
    static constexpr int kMaxArgs = 2;

    const char* key = nullptr;
    bool ownContext = false;  // the manager's own context instead of "QObject"
    bool blankBefore = false;
    uint8_t argCount = 0;
    MessageArg args[kMaxArgs] = {};

    constexpr MessageKey with(const char* text) const { return filled({ArgKind::Text, 0, text}); }
    constexpr MessageKey with(int32_t number) const {
        return filled({ArgKind::Number, number, nullptr});
    }
    constexpr MessageKey with(const MessageKey& other) const {
        return filled({ArgKind::Key, 0, other.key});
    }

private:
    constexpr MessageKey filled(MessageArg arg) const {
        MessageKey result = *this;
        if (result.argCount == kMaxArgs) {
            throw "a key takes at most two fillings";
        }
        result.args[result.argCount++] = arg;
        return result;
    }
};

// A key translated in the context "QObject", and one translated in the manager's own context.
constexpr MessageKey key(const char* text) {
    return MessageKey{text};
}
constexpr MessageKey own(const char* text) {
    return MessageKey{text, true};
}

// The translated keys of one code, joined in order. No keys at all is the empty text.
struct Message {
    static constexpr int kMaxKeys = 3;

    MessageKey keys[kMaxKeys] = {};
    uint8_t count = 0;
    bool blankPending = false;

    constexpr Message() = default;
    constexpr Message(const char* text) : Message(key(text)) {}            // NOLINT: the plain row
    constexpr Message(const MessageKey& first) : keys{first}, count(1) {}  // NOLINT
};

// `key("A") + " " + key("B")` puts one blank between the translations, `key("A") + key("B")`
// nothing.
constexpr Message operator+(Message message, const MessageKey& next) {
    if (message.count == Message::kMaxKeys) {
        throw "a message joins at most three keys";
    }
    MessageKey added = next;
    added.blankBefore = message.blankPending;
    message.keys[message.count++] = added;
    message.blankPending = false;
    return message;
}
constexpr Message operator+(Message message, const char* separator) {
    if (separator[0] != ' ' || separator[1] != '\0' || message.blankPending) {
        throw "keys are joined by one blank or by nothing";
    }
    message.blankPending = true;
    return message;
}

// A code that a table explicitly leaves without text, overriding the table it builds on.
constexpr Message noRow{};

struct MessageRow {
    int32_t first;
    int32_t last;
    Message message;

    // Codes are taken as written (0x80000000 and up included) and kept as the signed 32-bit value
    // that callers pass.
    constexpr MessageRow(int64_t code, Message text)
        : first(static_cast<int32_t>(code)), last(static_cast<int32_t>(code)), message(text) {}
    constexpr MessageRow(int64_t from, int64_t to, Message text)
        : first(static_cast<int32_t>(from)), last(static_cast<int32_t>(to)), message(text) {}
};

// What a code without a row gives.
enum class Fallback : uint8_t {
    Empty,        // an empty text
    Common,       // the common table's text for the code
    DecimalCode,  // the code in decimal digits
    HexCode,      // "0x" and the code in upper-case hexadecimal digits
};

struct MessageTable {
    const char* name;  // the manager's operation that reads this table
    const MessageRow* rows;
    std::size_t count;
    Fallback fallback;
    const MessageTable* base;  // codes without a row here are looked up there first

    constexpr MessageTable(const char* tableName, Fallback otherCodes,
                           const MessageTable* builtOn = nullptr)
        : name(tableName), rows(nullptr), count(0), fallback(otherCodes), base(builtOn) {}
    template <std::size_t N>
    constexpr MessageTable(const char* tableName, const MessageRow (&tableRows)[N],
                           Fallback otherCodes, const MessageTable* builtOn = nullptr)
        : name(tableName), rows(tableRows), count(N), fallback(otherCodes), base(builtOn) {}
};

// The lookup is a binary search: rows rise by code and ranges do not overlap.
template <std::size_t N>
constexpr bool SortedRows(const MessageRow (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].first > rows[i].last || (i + 1 < N && rows[i].last >= rows[i + 1].first)) {
            return false;
        }
    }
    return true;
}

}  // namespace ErrorInfo
}  // namespace Kovrel
