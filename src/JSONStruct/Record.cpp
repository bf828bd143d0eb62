#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>
#include <Kovrel/JSONStruct/Record.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "JsonEscape.h"

namespace protocol {
namespace json {

namespace {

// Truncation toward zero into a range, with NaN as 0: the C++ conversion is undefined outside it.
template <class I>
I truncateClamped(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
    // 2^63 and 2^31 are exact doubles; anything at or above them saturates.
    constexpr double hiExclusive = -lo;
    if (value <= lo) return std::numeric_limits<I>::min();
    if (value >= hiExclusive) return std::numeric_limits<I>::max();
    return static_cast<I>(value);
}

bool isNumber(const cJSON* node) {
    return (node->type & 0xFF) == cJSON_Number;
}
bool isTrue(const cJSON* node) {
    return (node->type & 0xFF) == cJSON_True;
}

// The integer value as the tree defines it: a number's value truncated and held to 32 bits, 1
// for true (by its type: cJSON_CreateTrue leaves the integer value 0), 0 for anything else.
int32_t integerValue(const cJSON* node) {
    if (isNumber(node)) return truncateClamped<int32_t>(node->valuedouble);
    return isTrue(node) ? 1 : 0;
}

double doubleValue(const cJSON* node) {
    return isNumber(node) ? node->valuedouble : 0.0;
}

const char* stringValue(const cJSON* node) {
    return ((node->type & 0xFF) == cJSON_String && node->valuestring != nullptr) ? node->valuestring
                                                                                 : nullptr;
}

unsigned char lower(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

bool equalsIgnoreCase(const char* a, const char* b) {
    if (std::strcmp(a, b) == 0) return true;  // the usual case, and a fast one
    for (;; ++a, ++b) {
        const unsigned char ca = lower(static_cast<unsigned char>(*a));
        const unsigned char cb = lower(static_cast<unsigned char>(*b));
        if (ca != cb) return false;
        if (ca == 0) return true;
    }
}

uint32_t hashIgnoreCase(const char* s) {
    uint32_t h = 2166136261u;
    for (; *s; ++s) {
        h ^= lower(static_cast<unsigned char>(*s));
        h *= 16777619u;
    }
    return h;
}

constexpr int kLinearLimit = 8;

}  // namespace

// ---- lookup ----

Reader::~Reader() {
    if (slots_ != inlineSlots_) delete[] slots_;
}

void Reader::buildIndex() const {
    indexed_ = true;
    size_t count = 0;
    for (const cJSON* c = node_->child; c != nullptr; c = c->next) ++count;
    if (count <= static_cast<size_t>(kLinearLimit)) return;

    uint32_t size = 16;
    while (size < count * 2) size <<= 1;
    slots_ = size <= sizeof(inlineSlots_) / sizeof(inlineSlots_[0]) ? inlineSlots_ : new Slot[size];
    std::memset(static_cast<void*>(slots_), 0, size * sizeof(Slot));
    mask_ = size - 1;
    for (const cJSON* c = node_->child; c != nullptr; c = c->next) {
        if (c->string == nullptr) continue;
        const uint32_t h = hashIgnoreCase(c->string);
        for (uint32_t i = h & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.child == nullptr) {
                slot = Slot{h, c};
                break;
            }
            // A later spelling of a name already indexed loses: the first occurrence wins.
            if (slot.hash == h && equalsIgnoreCase(slot.child->string, c->string)) break;
        }
    }
}

const cJSON* Reader::findIndexed(const char* key) const {
    if (!indexed_) buildIndex();
    if (slots_ == nullptr) {
        for (const cJSON* c = node_->child; c != nullptr; c = c->next) {
            if (c->string != nullptr && equalsIgnoreCase(c->string, key)) return c;
        }
        return nullptr;
    }
    const uint32_t h = hashIgnoreCase(key);
    for (uint32_t i = h & mask_;; i = (i + 1) & mask_) {
        const Slot& slot = slots_[i];
        if (slot.child == nullptr) return nullptr;
        if (slot.hash == h && equalsIgnoreCase(slot.child->string, key)) return slot.child;
    }
}

const cJSON* Reader::find(const char* key) const {
    if (key == nullptr || (node_->type & 0xFF) != cJSON_Object) return nullptr;
    if (!started_) {
        started_ = true;
        next_ = node_->child;
    }
    if (inOrder_ && next_ != nullptr && next_->string != nullptr &&
        equalsIgnoreCase(next_->string, key)) {
        const cJSON* found = next_;
        next_ = next_->next;
        return found;
    }
    const cJSON* found = findIndexed(key);
    // A miss leaves the children before next_ all taken; a hit anywhere but next_ does not.
    if (found != nullptr) inOrder_ = false;
    return found;
}

void Reader::recordByName(const char* key) {
    if (key != nullptr) keys_->insert(key);
}

void Reader::finish() {
    if (table_ == nullptr) return;
    // The keys this read recorded by name move to the bits of the layout.
    keys_->useLayout(table_->publish(learned_));
    table_ = nullptr;
}

const cJSON* Reader::find(const char* key, const Field& f) const {
    const cJSON* item = find(key);
    if (item == nullptr && f.alt != nullptr && f.valueKey == nullptr) item = find(f.alt);
    return item;
}

// ---- scalar reading ----

void readValue(const cJSON* node, std::string& out, Kind kind) {
    switch (kind) {
        case Kind::TextFromInt32:
            out = std::to_string(integerValue(node));
            return;
        case Kind::TextFromInt64:
            out = std::to_string(truncateClamped<int64_t>(doubleValue(node)));
            return;
        default: {
            const char* s = stringValue(node);
            if (s != nullptr) {
                out.assign(s);
            } else {
                out.clear();
            }
            return;
        }
    }
}

void readValue(const cJSON* node, int32_t& out, Kind kind) {
    if (kind == Kind::Int32FromTextOrNumber) {
        const char* s = stringValue(node);
        out = s != nullptr ? StringToInt(s) : integerValue(node);
        return;
    }
    if (kind == Kind::Int32FromText) {
        // Only a string holds the text; any other node is an empty text, hence 0.
        const char* s = stringValue(node);
        out = s != nullptr ? StringToInt(s) : 0;
        return;
    }
    out = integerValue(node);
}

void readValue(const cJSON* node, uint32_t& out, Kind) {
    out = static_cast<uint32_t>(static_cast<uint64_t>(truncateClamped<int64_t>(doubleValue(node))));
}

void readValue(const cJSON* node, int64_t& out, Kind kind) {
    out = kind == Kind::Int64AsInt32 ? integerValue(node)
                                     : truncateClamped<int64_t>(doubleValue(node));
}

void readValue(const cJSON* node, double& out, Kind) {
    out = doubleValue(node);
}

void readValue(const cJSON* node, float& out, Kind) {
    const double d = doubleValue(node);
    constexpr double fmax = std::numeric_limits<float>::max();
    // Beyond the float range the value is held to the largest float: an infinity would print as
    // null and read back as 0, and the plain conversion is undefined. NaN is not a number node's
    // value after parsing, and reads as 0.
    if (std::isnan(d)) {
        out = 0.0f;
    } else if (d > fmax) {
        out = std::numeric_limits<float>::max();
    } else if (d < -fmax) {
        out = -std::numeric_limits<float>::max();
    } else {
        out = static_cast<float>(d);
    }
}

void readValue(const cJSON* node, bool& out, Kind kind) {
    if (kind == Kind::FlagFromText) {
        const char* s = stringValue(node);
        if (s != nullptr && std::strcmp(s, "true") == 0) out = true;
        return;
    }
    out = integerValue(node) == 1;
}

void readValue(const cJSON* node, Fundra::Error::ErrorCode& out, Kind) {
    const char* s = stringValue(node);
    out = Str2ErrorCode(s != nullptr ? std::string(s) : std::string());
}

void readSet(const cJSON* node, std::set<std::string>& out) {
    for (const cJSON* child = node->child; child != nullptr; child = child->next) {
        const char* s = stringValue(child);
        out.emplace(s != nullptr ? s : "");
    }
}

void readPairs(const cJSON* node, std::map<std::string, std::string>& out, const Field& f) {
    for (const cJSON* child = node->child; child != nullptr; child = child->next) {
        Reader entry(child, nullptr);
        std::string key;
        std::string value;
        entry(f.alt, key)(f.valueKey, value);
        // The last of several entries with one key wins.
        out[key] = std::move(value);
    }
}

// ---- writing ----

cJSON* newNumber(double value) {
    cJSON* node = cJSON_CreateNumber(0);
    if (node != nullptr) {
        node->valuedouble = value;
        node->valueint = truncateClamped<int32_t>(value);
    }
    return node;
}

cJSON* newBool(bool value) {
    cJSON* node = cJSON_CreateBool(value ? 1 : 0);
    if (node != nullptr && value) node->valueint = 1;
    return node;
}

cJSON* newArray() {
    return cJSON_CreateArray();
}

void appendToArray(cJSON* array, cJSON* item) {
    if (item != nullptr) cJSON_AddItemToArray(array, item);
}

void addToObject(cJSON* object, const char* key, cJSON* item) {
    if (item == nullptr) return;
    // A null key adds the node without a name, as an array element is added.
    const bool added =
        object != nullptr && (key != nullptr ? cJSON_AddItemToObject(object, key, item)
                                             : cJSON_AddItemToArray(object, item));
    if (!added) cJSON_Delete(item);
}

cJSON* makeNode(const std::string& value, const Field& f) {
    (void)f;
    return cJSON_CreateString(value.c_str());
}
cJSON* makeNode(int32_t value, const Field&) {
    return newNumber(value);
}
cJSON* makeNode(uint32_t value, const Field&) {
    return newNumber(value);
}
cJSON* makeNode(int64_t value, const Field&) {
    return newNumber(static_cast<double>(value));
}
cJSON* makeNode(double value, const Field&) {
    return newNumber(value);
}
cJSON* makeNode(float value, const Field&) {
    return newNumber(value);
}

cJSON* makeNode(bool value, const Field& f) {
    if (f.flags & WriteNumber) return newNumber(value ? 1 : 0);
    if (value && (f.flags & WriteTextTrue)) return cJSON_CreateString("true");
    return newBool(value);
}

cJSON* makeNode(const Fundra::Error::ErrorCode& value, const Field&) {
    return cJSON_CreateString(ErrorCode2Str(value).c_str());
}

cJSON* makeNode(const std::set<std::string>& value, const Field&) {
    cJSON* array = newArray();
    if (array == nullptr) return nullptr;
    for (const auto& s : value) appendToArray(array, cJSON_CreateString(s.c_str()));
    return array;
}

cJSON* makeNode(const std::map<std::string, std::string>& value, const Field& f) {
    cJSON* array = newArray();
    if (array == nullptr) return nullptr;
    for (const auto& [key, text] : value) {
        cJSON* entry = cJSON_CreateObject();
        if (entry == nullptr) continue;
        addToObject(entry, f.alt, cJSON_CreateString(key.c_str()));
        addToObject(entry, f.valueKey, cJSON_CreateString(text.c_str()));
        appendToArray(array, entry);
    }
    return array;
}

// ---- text ----

namespace {

// PrintNumber's text, appended.
void appendNumber(double value, std::string& out) {
    // NaN and the infinities have no JSON form.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    // Whole numbers of up to fifteen digits, most numbers of a record, are their digits in any of
    // the forms below; -0 keeps its sign there.
    if (std::fabs(value) < 1e15) {
        const auto whole = static_cast<int64_t>(value);
        if (static_cast<double>(whole) == value && (whole != 0 || !std::signbit(value))) {
            const auto printed = std::to_chars(buffer, buffer + sizeof(buffer), whole);
            out.append(buffer, printed.ptr);
            return;
        }
    }
    // Fifteen significant digits hide the binary noise of most values; where they do not read
    // back to the very same double, seventeen always do. Both forms ignore the C locale.
    auto printed =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 15);
    double back = 0.0;
    const auto read = std::from_chars(buffer, printed.ptr, back);
    if (read.ec != std::errc() || back != value) {
        printed =
            std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 17);
    }
    out.append(buffer, printed.ptr);
}

}  // namespace

std::string PrintNumber(double value) {
    std::string out;
    appendNumber(value, out);
    return out;
}

namespace {

void printString(const char* s, std::string& out) {
    out += '"';
    if (s != nullptr) ::kovrel::json::AppendEscaped(s, out);
    out += '"';
}

// The layout is cJSON's own (tabs, "key":<tab>value, "[a, b]"); only numbers differ, printed by
// PrintNumber. False when the tree holds a node that cannot be printed.
bool printValue(const cJSON* node, bool formatted, size_t depth, std::string& out) {
    switch (node->type & 0xFF) {
        case cJSON_NULL:
            out += "null";
            return true;
        case cJSON_False:
            out += "false";
            return true;
        case cJSON_True:
            out += "true";
            return true;
        case cJSON_Number:
            appendNumber(node->valuedouble, out);
            return true;
        case cJSON_Raw:
            if (node->valuestring == nullptr) return false;
            out += node->valuestring;
            return true;
        case cJSON_String:
            printString(node->valuestring, out);
            return true;
        case cJSON_Array:
            out += '[';
            for (const cJSON* child = node->child; child != nullptr; child = child->next) {
                // An array is one level deeper too: an object in it is indented past the array.
                if (!printValue(child, formatted, depth + 1, out)) return false;
                if (child->next != nullptr) out += formatted ? ", " : ",";
            }
            out += ']';
            return true;
        case cJSON_Object:
            out += '{';
            if (formatted) out += '\n';
            for (const cJSON* child = node->child; child != nullptr; child = child->next) {
                if (formatted) out.append(depth + 1, '\t');
                printString(child->string, out);
                out += formatted ? ":\t" : ":";
                if (!printValue(child, formatted, depth + 1, out)) return false;
                if (child->next != nullptr) out += ',';
                if (formatted) out += '\n';
            }
            if (formatted) out.append(depth, '\t');
            out += '}';
            return true;
        default:
            return false;
    }
}

std::string print(const cJSON* node, bool formatted) {
    std::string out;
    if (node == nullptr || !printValue(node, formatted, 0, out)) return std::string();
    return out;
}

}  // namespace

std::string PrintFormatted(const cJSON* node) {
    return print(node, true);
}

std::string PrintUnformatted(const cJSON* node) {
    return print(node, false);
}

cJSON* Parse(const std::string& text, std::string* errorAt) {
    const char* end = nullptr;
    cJSON* root = cJSON_ParseWithOpts(text.c_str(), &end, 0);
    if (root == nullptr && errorAt != nullptr) {
        const char* begin = text.c_str();
        const char* stop = begin + text.size();
        *errorAt = (end != nullptr && end >= begin && end <= stop) ? std::string(end, stop)
                                                                   : std::string();
    }
    return root;
}

}  // namespace json
}  // namespace protocol

namespace kovrel {
namespace json {

void AppendEscaped(std::string_view text, std::string& out) {
    static const char kHex[] = "0123456789abcdef";
    // Plain characters go out in runs; only the few that need escaping are handled one by one.
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, run, i - run);
        run = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
    }
    out.append(text, run, std::string_view::npos);
}

}  // namespace json
}  // namespace kovrel
