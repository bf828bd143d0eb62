#include <Kovrel/JSONStruct/LPC/LPCJSONStructFactory.h>

#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>

template class Fundra::CSingleton<protocol::LPCJSONStructFactory>;

namespace protocol {

LPCJSONStructFactory::LPCJSONStructFactory() {
    RegisterLPCRecords(*this);
    RegisterAccessGroupRecords(*this);
    RegisterResourceNotifyRecords(*this);
    RegisterPersonnelNotifyRecords(*this);
    RegisterAlarmNotifyRecords(*this);
}

std::string LPCJSONStructFactory::MakeKey(const std::string& method, int32_t direction) {
    return method + IntToString(direction);
}

void LPCJSONStructFactory::Register(const std::string& method, int32_t direction,
                                    IJSONStruct* (*create)()) {
    if (create == nullptr) return;
    m_table.emplace(MakeKey(method, direction), create);
}

IJSONStruct* LPCJSONStructFactory::Create(const std::string& method, int32_t direction) const {
    const auto it = m_table.find(MakeKey(method, direction));
    return it != m_table.end() ? it->second() : nullptr;
}

}  // namespace protocol
