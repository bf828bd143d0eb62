// Arbitrary JSON into the personnel notifications that the factory does not create and into the
// personnel data change, with a sensitive-field codec installed: the first byte picks the record,
// the rest is its body, read twice and written back.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <Kovrel/JSONStruct/Personnel/SensitiveFieldCodec.h>
#include <Kovrel/JSONStruct/PersonnelNotify/CredentialNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/PersonnelDataChangedNotify.h>
#include <Kovrel/JSONStruct/Record.h>

namespace {

std::unique_ptr<protocol::IJSONStruct> pick(uint8_t choice) {
    using namespace protocol::personnelcommon;
    switch (choice % 7) {
        case 0:
            return std::make_unique<VoiceprintAddedNotifyData>();
        case 1:
            return std::make_unique<VoiceprintModifiedNotifyData>();
        case 2:
            return std::make_unique<VoiceprintRemovedNotifyData>();
        case 3:
            return std::make_unique<PPAndPVAddedNotifyData>();
        case 4:
            return std::make_unique<PPAndPVModifiedNotifyData>();
        case 5:
            return std::make_unique<PPAndPVRemovedNotifyData>();
        default:
            return std::make_unique<PersonnelDataChangedNotifyData>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace protocol;
    if (size == 0) return 0;
    auto codecs =
        SetSensitiveFieldCodecs([](const std::string& s) { return "e" + s; },
                                [](const std::string& s) { return s.substr(s.size() / 2); });
    auto record = pick(data[0]);
    json::NodePtr node(json::Parse(std::string(reinterpret_cast<const char*>(data) + 1, size - 1)));
    if (node == nullptr) return 0;
    record->FromJSON(node.get());
    record->FromJSON(node.get());  // a second read into the same record
    json::NodePtr written(record->ToJSON());
    (void)json::PrintUnformatted(written.get());
    return 0;
}
