#pragma once

// From a local-procedure-call method name and a direction to a new, empty record of the type
// registered for them. One process-wide table, filled once by the constructor and only read
// afterwards, so any number of threads may Create at the same time.

#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <unordered_map>

#include "Fundra/Singleton.h"
#include <Kovrel/JSONStruct/JSONStruct.h>

namespace protocol {

// One registration row: a method, a direction and the creator of its record type.
struct LPCRegistration {
    const char* method;
    int32_t direction;
    IJSONStruct* (*create)();
};

class LPCJSONStructFactory;
}  // namespace protocol

// One table per process, owned and exported by the record library.
extern template class KOVREL_PROTOCOL_EXPORT Fundra::CSingleton<protocol::LPCJSONStructFactory>;

namespace protocol {

class KOVREL_PROTOCOL_EXPORT LPCJSONStructFactory
    : public Fundra::CSingleton<LPCJSONStructFactory> {
public:
    enum Direction : int32_t { Request = 0, Response = 1, Notification = 2 };

    // Makes one empty record that its caller owns; null when memory ran out.
    using Creator = std::function<IJSONStruct*()>;
    using Table = std::unordered_map<std::string, Creator>;

    // The method immediately followed by the direction in decimal ("loadComponents0").
    static std::string MakeKey(const std::string& method, int32_t direction);

    // Stores a creator of T under the key, unless the key is taken: the first registration wins.
    template <class T>
    void Register(const std::string& method, int32_t direction) {
        Register(method, direction, &CreateRecord<T>);
    }
    void Register(const std::string& method, int32_t direction, IJSONStruct* (*create)());
    // Registers a family's rows in their order.
    template <size_t N>
    void Register(const LPCRegistration (&rows)[N]);

    // A new record of the type registered under the key, or null (unknown key, which compares
    // letter case exactly, or no memory).
    IJSONStruct* Create(const std::string& method, int32_t direction) const;

    // Every registered key with its creator.
    const Table& GetTable() const { return m_table; }

    template <class T>
    static IJSONStruct* CreateRecord() {
        return new (std::nothrow) T();
    }

private:
    friend class Fundra::CSingleton<LPCJSONStructFactory>;
    LPCJSONStructFactory();

    Table m_table;
};

template <size_t N>
void LPCJSONStructFactory::Register(const LPCRegistration (&rows)[N]) {
    for (const LPCRegistration& row : rows) Register(row.method, row.direction, row.create);
}

// Each message family registers its own rows of the registration table, in the table's order.
void RegisterLPCRecords(LPCJSONStructFactory& factory);
// The card-read-mode request of the access groups.
void RegisterAccessGroupRecords(LPCJSONStructFactory& factory);
// The notifications about devices, their resources, groups, elements, media and users.
void RegisterResourceNotifyRecords(LPCJSONStructFactory& factory);
// The pure-password notice request and the notifications about access groups, persons,
// organizations, credentials, money, consumption, topology and attendance.
void RegisterPersonnelNotifyRecords(LPCJSONStructFactory& factory);
// The guard, capture, alarm and framework-start calls and the alarm notifications.
void RegisterAlarmNotifyRecords(LPCJSONStructFactory& factory);

}  // namespace protocol
