#include <Kovrel/JSONStruct/AcsCapability/DeviceRequestStatus.h>

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

void DeviceRequestStatus::Parse(const std::string& text) {
    if (text.empty()) return;
    json::NodePtr root(json::Parse(text));
    json::readRecord(*this, root.get(), nullptr);
}

std::string DeviceRequestStatus::Serialize() const {
    json::NodePtr object(json::writeRecord(*this));
    return json::PrintFormatted(object.get());
}

}  // namespace protocol
