#pragma once

// Declaring a message record.
//
// A record is a plain struct on one of the bases of JSONStruct.h. It lists its members once, in
// declaration order, with their keys; one generic reader and one generic writer walk that list,
// so FromJSON, ToJSON and the present-key set follow from the declaration:
//
//     // Records.h of the family
//     struct SdkPassThrough : IInboundData {
//         std::string func;
//         int32_t channelNo = 0;
//         std::string commodityId;
//         std::vector<AppVersion> versions;
//
//         explicit SdkPassThrough(const cJSON* node = nullptr) { FromJSON(node); }
//         const char* GetName() const override { return "sdkPassThrough"; }
//         KOVREL_RECORD(SdkPassThrough)
//         template <class V> void fields(V& v) {
//             v("func", func);
//             v("channelNo", channelNo);
//             v("commodityId", commodityId, json::textFromInt64);  // the kind, where the type's
//             v("AppVersionList", versions, json::fromNode);       // default is not it
//         }
//     };
//
//     // Records.cpp of the family: the one place that instantiates the reader and the writer
//     KOVREL_DEFINE_RECORD(SdkPassThrough)
//
// One statement per member: the formatter keeps that form one member a line by itself, so the
// list reads like the record's table, key beside member. Keys are string literals, or other texts
// that live as long as the program: a read knows each lookup by its place in the list and the
// address of its key, and records a found key as one bit.
//
// A record constructed from a node takes `const cJSON* node = nullptr` and calls FromJSON in its
// constructor body; others have a default constructor. Member defaults are in-class initialisers.
//
// The member's C++ type chooses its kind; where several kinds share a type the kind is stated:
//   std::string   text | textFromInt32 | textFromInt64
//   int32_t       int32 (default) | int32FromText (a string's leading decimal number,
//                 saturated; any other node gives 0) | int32FromTextOrNumber (the same, but any
//                 other node gives its integer value)
//   uint32_t      uint32;   int64_t int64 (default) | int64AsInt32;   double; float
//   bool          flag (integer value 1) | flagFromText ("true") | presenceFlag (key present)
//   Fundra::Error::ErrorCode   error code ("module-code" text)
//   a record (by value), std::shared_ptr<record> (read and written only when it holds one)
//   std::vector<any of these>, std::set<std::string>, std::map<std::string, std::string>
//     (the map needs json::pairKeys("entryKey", "valueKey"): an array of pair objects)
// Options combine with |: json::readOnly (never written), json::notRecorded (found but kept out
// of presentKeys), json::fromNode (a list read from the node itself, no key looked up),
// json::altKey("min") (a second spelling looked up when the first is missing),
// json::writeTextTrue (a set flag is written as the string "true", a clear one as false),
// json::writeNumber (a flag written as the number 1 or 0),
// json::appendOnRead (a list that reading appends to instead of rebuilding),
// json::omitEmpty (a text or list left out of the output while empty, whatever the filter says),
// json::transformed(decode, encode) (a text passed through decode when read and through encode
// when written; encode runs before the filter test, so it sees ignored keys too).
// A member with no key is simply not listed.
//
// A record whose write order differs from its declaration order also defines
// `template <class V> void writeFields(V& v)`, listing the members in writing order; ToJSON then
// uses it. Likewise `readFields` for a reading order of its own. A record whose found keys have
// no reader is defined with KOVREL_DEFINE_RECORD_UNRECORDED; a record with two bases (two
// present-key sets) must say which set it fills, or use that form. Behaviour of a record's own (a
// Check with field rules, a hand-written FromJSON) sits beside the declaration with one line saying
// what is particular.

#include <cjson/cJSON.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "Fundra/Error.h"
#include <Kovrel/JSONStruct/JSONStruct.h>

namespace protocol {
namespace json {

enum class Kind : uint8_t {
    Auto,  // the default kind of the member's type
    Text,
    TextFromInt32,
    TextFromInt64,
    Int32,
    Int32FromText,
    Int32FromTextOrNumber,
    UInt32,
    Int64,
    Int64AsInt32,
    Double,
    Float,
    Flag,
    FlagFromText,
    PresenceFlag,
    ErrorCode,
};

enum FieldFlag : uint8_t {
    ReadOnly = 1 << 0,
    NotRecorded = 1 << 1,
    FromNode = 1 << 2,
    WriteTextTrue = 1 << 3,
    OmitEmpty = 1 << 4,
    AppendOnRead = 1 << 5,
    WriteNumber = 1 << 6,
};

// A text transform applied on the way in or out (e.g. a per-thread codec of sensitive fields).
using TextTransform = std::string (*)(const std::string&);

// How one member is read and written, beyond what its type says.
struct Field {
    Kind kind = Kind::Auto;
    uint8_t flags = 0;
    const char* alt = nullptr;       // second spelling of the key, or the pair's entry key
    const char* valueKey = nullptr;  // the pair's value key (maps)
    TextTransform decode = nullptr;  // applied to a text after reading it
    TextTransform encode = nullptr;  // applied to a text before writing it
};

constexpr Field operator|(Field a, Field b) {
    return Field{b.kind != Kind::Auto ? b.kind : a.kind,
                 static_cast<uint8_t>(a.flags | b.flags),
                 b.alt ? b.alt : a.alt,
                 b.valueKey ? b.valueKey : a.valueKey,
                 b.decode ? b.decode : a.decode,
                 b.encode ? b.encode : a.encode};
}

inline constexpr Field text{Kind::Text};
inline constexpr Field textFromInt32{Kind::TextFromInt32};
inline constexpr Field textFromInt64{Kind::TextFromInt64};
inline constexpr Field int32FromText{Kind::Int32FromText};
inline constexpr Field int32FromTextOrNumber{Kind::Int32FromTextOrNumber};
inline constexpr Field int64AsInt32{Kind::Int64AsInt32};
inline constexpr Field flagFromText{Kind::FlagFromText};
inline constexpr Field presenceFlag{Kind::PresenceFlag};
inline constexpr Field readOnly{Kind::Auto, ReadOnly};
inline constexpr Field notRecorded{Kind::Auto, NotRecorded};
inline constexpr Field fromNode{Kind::Auto, FromNode | NotRecorded};
inline constexpr Field writeTextTrue{Kind::Auto, WriteTextTrue};
inline constexpr Field writeNumber{Kind::Auto, WriteNumber};
inline constexpr Field appendOnRead{Kind::Auto, AppendOnRead};
inline constexpr Field omitEmpty{Kind::Auto, OmitEmpty};
constexpr Field transformed(TextTransform decode, TextTransform encode) {
    return Field{Kind::Auto, 0, nullptr, nullptr, decode, encode};
}
constexpr Field altKey(const char* second) {
    return Field{Kind::Auto, 0, second, nullptr};
}
constexpr Field pairKeys(const char* entryKey, const char* valueKey) {
    return Field{Kind::Auto, 0, entryKey, valueKey};
}

// Owns a cJSON tree.
struct NodeDeleter {
    void operator()(cJSON* node) const { cJSON_Delete(node); }
};
using NodePtr = std::unique_ptr<cJSON, NodeDeleter>;

// ---- reading and writing one value; the scalar forms live in Record.cpp ----

void readValue(const cJSON* node, std::string& out, Kind kind);
void readValue(const cJSON* node, int32_t& out, Kind kind);
void readValue(const cJSON* node, uint32_t& out, Kind kind);
void readValue(const cJSON* node, int64_t& out, Kind kind);
void readValue(const cJSON* node, double& out, Kind kind);
void readValue(const cJSON* node, float& out, Kind kind);
void readValue(const cJSON* node, bool& out, Kind kind);
void readValue(const cJSON* node, Fundra::Error::ErrorCode& out, Kind kind);

cJSON* makeNode(const std::string& value, const Field& f);
cJSON* makeNode(int32_t value, const Field& f);
cJSON* makeNode(uint32_t value, const Field& f);
cJSON* makeNode(int64_t value, const Field& f);
cJSON* makeNode(double value, const Field& f);
cJSON* makeNode(float value, const Field& f);
cJSON* makeNode(bool value, const Field& f);
cJSON* makeNode(const Fundra::Error::ErrorCode& value, const Field& f);
cJSON* makeNode(const std::set<std::string>& value, const Field& f);
cJSON* makeNode(const std::map<std::string, std::string>& value, const Field& f);

void readSet(const cJSON* node, std::set<std::string>& out);
void readPairs(const cJSON* node, std::map<std::string, std::string>& out, const Field& f);

// Number and bool nodes built without cJSON's own conversions: its double-to-int step is
// undefined for NaN, and its true nodes carry integer value 0.
cJSON* newNumber(double value);
cJSON* newBool(bool value);
cJSON* newArray();
// Appends under the empty key, which no filter leaves out; a null item is dropped.
void appendToArray(cJSON* array, cJSON* item);
// Adds under a copy of key (without a name when key is null), or deletes item when the object
// is null.
void addToObject(cJSON* object, const char* key, cJSON* item);

template <class T>
inline constexpr bool isRecord = std::is_base_of_v<IJSONStruct, T>;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsSharedRecord : std::false_type {};
template <class T>
struct IsSharedRecord<std::shared_ptr<T>> : std::bool_constant<isRecord<T>> {};

template <class T>
void readAny(const cJSON* node, T& out, const Field& f);
template <class T>
cJSON* makeAny(const T& value, const Field& f);

template <class E>
void readList(const cJSON* node, std::vector<E>& out, const Field& f) {
    // The children of whatever node was found: array elements, or an object's members. Room for
    // all of them first: growing a list of records would copy every record read so far.
    size_t count = 0;
    for (const cJSON* child = node->child; child != nullptr; child = child->next) ++count;
    out.reserve(out.size() + count);
    for (const cJSON* child = node->child; child != nullptr; child = child->next) {
        if constexpr (std::is_same_v<E, bool>) {
            bool value = false;
            readValue(child, value, f.kind == Kind::Auto ? Kind::Flag : f.kind);
            out.push_back(value);
        } else {
            out.emplace_back();
            readAny(child, out.back(), f);
        }
    }
}

template <class T>
void readAny(const cJSON* node, T& out, const Field& f) {
    if constexpr (isRecord<T>) {
        out.FromJSON(node);
    } else if constexpr (IsSharedRecord<T>::value) {
        if (out) out->FromJSON(node);
    } else if constexpr (IsVector<T>::value) {
        readList(node, out, f);
    } else if constexpr (std::is_same_v<T, std::set<std::string>>) {
        readSet(node, out);
    } else if constexpr (std::is_same_v<T, std::map<std::string, std::string>>) {
        readPairs(node, out, f);
    } else {
        readValue(node, out, f.kind);
    }
}

template <class T>
cJSON* makeAny(const T& value, const Field& f) {
    if constexpr (isRecord<T>) {
        return value.ToJSON();
    } else if constexpr (IsSharedRecord<T>::value) {
        return value ? value->ToJSON() : nullptr;
    } else if constexpr (IsVector<T>::value) {
        NodePtr array(newArray());
        if (array == nullptr) return nullptr;
        for (const auto& element : value) {
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                appendToArray(array.get(), makeNode(static_cast<bool>(element), f));
            } else {
                appendToArray(array.get(), makeAny(element, f));
            }
        }
        return array.release();
    } else {
        return makeNode(value, f);
    }
}

template <class T, class = void>
struct HasEmpty : std::false_type {};
template <class T>
struct HasEmpty<T, std::void_t<decltype(std::declval<const T&>().empty())>> : std::true_type {};

template <class T>
inline constexpr bool clearedBeforeLookup =
    IsVector<T>::value || std::is_same_v<T, std::set<std::string>> ||
    std::is_same_v<T, std::map<std::string, std::string>>;

// Walks a record's members and fills them from one object node.
class Reader {
public:
    // Records each found key in keys (may be null) by name.
    Reader(const cJSON* node, KeySet* keys) : node_(node), keys_(keys) {}
    // Records each found key in keys as the bit of its place in the lookups of one record type,
    // whose layout table holds; the first read of the type learns the layout, and finish()
    // installs it once that read is complete.
    Reader(const cJSON* node, KeySet* keys, KeyTable& table) : node_(node), keys_(keys) {
        if (keys_ == nullptr) return;
        const KeyLayout* layout = table.layout();
        if (layout == nullptr) {
            table_ = &table;
            return;
        }
        keys_->useLayout(layout);
        layoutLookups_ = layout->lookups();
        layoutLookupCount_ = layout->lookupCount();
    }
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    template <class T>
    Reader& operator()(const char* key, T& member, Field f = {}) {
        const uint32_t lookup = lookups_++;
        if (table_ != nullptr) learned_.push_back((f.flags & NotRecorded) ? nullptr : key);
        if constexpr (clearedBeforeLookup<T>) {
            if (!(f.flags & AppendOnRead)) member.clear();
        }
        const cJSON* item = (f.flags & FromNode) ? node_ : find(key, f);
        if (item == nullptr) return *this;
        if constexpr (std::is_same_v<T, std::string>) {
            if (f.decode != nullptr) {
                std::string raw;
                readValue(item, raw, f.kind);
                member = f.decode(raw);
            } else {
                readValue(item, member, f.kind);
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            if (f.kind == Kind::PresenceFlag) {
                member = true;
            } else {
                readValue(item, member, f.kind);
            }
        } else {
            readAny(item, member, f);
        }
        if (keys_ != nullptr && !(f.flags & NotRecorded)) record(lookup, key);
        return *this;
    }

    // The first child whose name equals key without regard to ASCII case, or null.
    const cJSON* find(const char* key) const;

    // After a complete read: installs the layout that this read learned, if it learned one.
    void finish();

private:
    const cJSON* find(const char* key, const Field& f) const;
    // A lookup is known by its place and the address of its key, which a record's list gives
    // as a text that lives as long as the program. Any other key is recorded by name.
    void record(uint32_t lookup, const char* key) {
        if (lookup < layoutLookupCount_ && layoutLookups_[lookup].key == key) {
            keys_->setBit(layoutLookups_[lookup].bit);
        } else {
            recordByName(key);
        }
    }
    void recordByName(const char* key);
    const cJSON* findIndexed(const char* key) const;
    void buildIndex() const;

    struct Slot {
        uint32_t hash;
        const cJSON* child;
    };

    const cJSON* node_;
    KeySet* keys_;
    const KeyLayout::Lookup* layoutLookups_ = nullptr;
    uint32_t layoutLookupCount_ = 0;
    uint32_t lookups_ = 0;
    KeyTable* table_ = nullptr;         // while learning: where the layout goes
    std::vector<const char*> learned_;  // while learning: the key of every lookup so far
    // Nodes usually carry their members in declaration order, so each lookup first tries the
    // child after the last one taken. That answer is the first match only while every child
    // before it has been taken (and a record declares no key twice); once a lookup lands
    // elsewhere, lookups go through a small hash index of the node, built on first need, so
    // reading costs one pass over the node in any order.
    mutable const cJSON* next_ = nullptr;
    mutable bool inOrder_ = true;
    mutable bool started_ = false;
    mutable bool indexed_ = false;
    mutable Slot* slots_ = nullptr;
    mutable uint32_t mask_ = 0;
    mutable Slot inlineSlots_[64];
};

// Walks a record's members and adds the ones its filter lets through to a new object node.
class Writer {
public:
    Writer(cJSON* object, const SerializationIgnoreItemFeatures& filter)
        : object_(object), filter_(filter) {}

    template <class T>
    Writer& operator()(const char* key, const T& member, Field f = {}) {
        if (f.flags & ReadOnly) return *this;
        if constexpr (HasEmpty<T>::value) {
            if ((f.flags & OmitEmpty) && member.empty()) return *this;
        }
        if constexpr (std::is_same_v<T, std::string>) {
            if (f.encode != nullptr) {
                const std::string encoded = f.encode(member);
                if (!filter_.IsIgnored(key)) addToObject(object_, key, makeNode(encoded, f));
                return *this;
            }
        }
        if (filter_.IsIgnored(key)) return *this;
        addToObject(object_, key, makeAny(member, f));
        return *this;
    }

private:
    cJSON* object_;
    const SerializationIgnoreItemFeatures& filter_;
};

template <class T, class = void>
struct HasWriteFields : std::false_type {};
template <class T>
struct HasWriteFields<
    T, std::void_t<decltype(std::declval<T&>().writeFields(std::declval<Writer&>()))>>
    : std::true_type {};

template <class T, class = void>
struct HasReadFields : std::false_type {};
template <class T>
struct HasReadFields<T,
                     std::void_t<decltype(std::declval<T&>().readFields(std::declval<Reader&>()))>>
    : std::true_type {};

template <class T>
KeySet& keySetOf(T& record) {
    return static_cast<IJSONStruct&>(record).presentKeys;
}

template <class T>
void readFieldsOf(T& record, Reader& reader) {
    if constexpr (HasReadFields<T>::value) {
        record.readFields(reader);
    } else {
        record.fields(reader);
    }
}

// The layout of T's lookups, learnt by its first read. Hidden: each shared object (and the host)
// keeps its own, which only means the layout is learnt once more; none is process-wide state to
// share, and the record library exports no writable data of its own.
template <class T>
struct __attribute__((visibility("hidden"))) KeyTableOf {
    static KeyTable table;
};
template <class T>
KeyTable KeyTableOf<T>::table;

// Reads the declared members of record from node, recording found keys in keys (may be null).
template <class T>
void readRecord(T& record, const cJSON* node, KeySet* keys) {
    if (node == nullptr) return;
    if (keys == nullptr) {
        Reader reader(node, nullptr);
        readFieldsOf(record, reader);
        return;
    }
    Reader reader(node, keys, KeyTableOf<T>::table);
    readFieldsOf(record, reader);
    reader.finish();
}

template <class T>
void readRecord(T& record, const cJSON* node) {
    readRecord(record, node, &keySetOf(record));
}

// A new object holding the members that the record's filter lets through, in writing order.
// A member whose writing throws (a text transform may) takes the half-built object with it.
template <class T>
cJSON* writeRecord(const T& record) {
    NodePtr object(cJSON_CreateObject());
    if (object == nullptr) return nullptr;
    Writer writer(object.get(), static_cast<const SerializationIgnoreItemFeatures&>(record));
    // The field list names members for reading and writing alike; the writer only reads them.
    T& self = const_cast<T&>(record);
    if constexpr (HasWriteFields<T>::value) {
        self.writeFields(writer);
    } else {
        self.fields(writer);
    }
    return object.release();
}

// The text of a number in every printed tree: 15 significant digits, or 17 where 15 do not read
// back to the same double; "null" for NaN and the infinities.
std::string PrintNumber(double value);

// The formatted text of a node in cJSON's layout ("" for a null node or a failed print).
std::string PrintFormatted(const cJSON* node);
// The compact text of a node.
std::string PrintUnformatted(const cJSON* node);

// Parses text; whatever follows the first complete value is ignored. On failure returns null
// and, when errorAt is given, the rest of the text from where the parser stopped. The position
// comes from this call itself, so concurrent parses never see each other's errors.
cJSON* Parse(const std::string& text, std::string* errorAt = nullptr);

}  // namespace json
}  // namespace protocol

// Declares the reading and writing operations of a record; KOVREL_DEFINE_RECORD defines them.
#define KOVREL_RECORD(Type)                    \
public:                                        \
    void FromJSON(const cJSON* node) override; \
    cJSON* ToJSON() const override;

#define KOVREL_DEFINE_RECORD(Type)                   \
    void Type::FromJSON(const cJSON* node) {         \
        ::protocol::json::readRecord(*this, node);   \
    }                                                \
    cJSON* Type::ToJSON() const {                    \
        return ::protocol::json::writeRecord(*this); \
    }

// For a record whose keys go nowhere (no reader of its present-key set).
#define KOVREL_DEFINE_RECORD_UNRECORDED(Type)               \
    void Type::FromJSON(const cJSON* node) {                \
        ::protocol::json::readRecord(*this, node, nullptr); \
    }                                                       \
    cJSON* Type::ToJSON() const {                           \
        return ::protocol::json::writeRecord(*this);        \
    }
