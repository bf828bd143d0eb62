#pragma once

// The bases of every message record, and the key filter that decides what ToJSON writes.
// How a record is declared on these bases is shown at the top of Record.h.

#include <cjson/cJSON.h>

#include <cstdint>
#include <string>
#include <vector>

#include <Kovrel/JSONStruct/KeySet.h>
#include <Kovrel/JSONStruct/ProtocolExport.h>

namespace protocol {

class KOVREL_PROTOCOL_EXPORT IJSONStruct {
public:
    IJSONStruct() = default;
    IJSONStruct(const IJSONStruct&) = default;
    IJSONStruct& operator=(const IJSONStruct&) = default;
    // Moving leaves the source's keys in place: a moved-from record still says what it read.
    IJSONStruct(IJSONStruct&& other) : presentKeys(other.presentKeys) {}
    IJSONStruct& operator=(IJSONStruct&& other) {
        presentKeys = other.presentKeys;
        return *this;
    }
    // Records are handed out and deleted through pointers to this root. Out of line, so the
    // root's type information lives in the record library alone.
    virtual ~IJSONStruct();

    // Fills the record from an object node; a null node changes nothing.
    virtual void FromJSON(const cJSON* node) = 0;
    // A new object node that the caller owns (cJSON_Delete); null only when it cannot be allocated.
    virtual cJSON* ToJSON() const = 0;

    // The keys that FromJSON found, each spelled as the record declares it; it only grows.
    KeySet presentKeys;
};

// The key filter of one record. It governs only that record's own keys: nested records and
// list elements are written by their own ToJSON with their own filter.
class KOVREL_PROTOCOL_EXPORT SerializationIgnoreItemFeatures {
public:
    enum : uint32_t {
        IgnoreListed = 0,    // the keys in ignoreItems are left out
        WriteOnlyListed = 1  // only the keys in ignoreItems are written
        // any other value: nothing is left out
    };

    SerializationIgnoreItemFeatures() = default;
    SerializationIgnoreItemFeatures(const SerializationIgnoreItemFeatures&) = default;
    SerializationIgnoreItemFeatures& operator=(const SerializationIgnoreItemFeatures&) = default;
    SerializationIgnoreItemFeatures(SerializationIgnoreItemFeatures&& other) noexcept
        : ignoreMode(other.ignoreMode), ignoreItems(std::move(other.ignoreItems)) {
        other.ignoreItems.clear();
    }
    // No move assignment: this is a virtual base, which defaulted assignments of records with two
    // bases assign once per path; copying is the one form that gives the same result twice.
    ~SerializationIgnoreItemFeatures() = default;

    // Whether ToJSON leaves the key out. The null and the empty key (array elements) never are.
    bool IsIgnored(const char* key) const;

    // Each adds one member through the filter; an ignored key adds nothing.
    void AddBoolToObject(cJSON* object, const char* key, bool value) const;
    void AddNumberToObject(cJSON* object, const char* key, double value) const;
    void AddStringToObject(cJSON* object, const char* key, const char* value) const;
    // Takes ownership of item: it is added, or deleted when the key is ignored.
    void AddItemToObject(cJSON* object, const char* key, cJSON* item) const;

    uint32_t ignoreMode = IgnoreListed;
    std::vector<std::string> ignoreItems;
};

// Requests to the client service, device documents and capability documents.
class KOVREL_PROTOCOL_EXPORT IInboundData : public virtual SerializationIgnoreItemFeatures,
                                            public IJSONStruct {
public:
    virtual const char* GetName() const = 0;
    // Field rules of a request; fills errorText with the first broken rule's message.
    virtual bool Check(std::string& errorText) const;
};

// Replies of the client service and the payloads inside them.
class KOVREL_PROTOCOL_EXPORT IReturnData : public virtual SerializationIgnoreItemFeatures,
                                           public IJSONStruct {
public:
};

// Local-procedure-call messages and their element records.
class KOVREL_PROTOCOL_EXPORT ILPCData : public virtual SerializationIgnoreItemFeatures,
                                        public IJSONStruct {
public:
    // The method name; element records that travel only inside others have none (null).
    virtual const char* GetName() const { return nullptr; }
};

// Notifications pushed by the service, and their element records.
class KOVREL_PROTOCOL_EXPORT IWebsocketData : public SerializationIgnoreItemFeatures,
                                              public IJSONStruct {
public:
    virtual const char* GetName() const { return nullptr; }
};

}  // namespace protocol
