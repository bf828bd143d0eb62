#pragma once

// Requests that change a door's or a card reader's settings; both check their fields.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DoorModification : IInboundData {
    std::string name;
    std::string location;

    explicit DoorModification(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "doorModification"; }
    // Some key must be present; a name, when given, is 1 to 32 bytes in the local code page.
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(DoorModification)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("location", location);
    }
};

struct CardReaderModification : IInboundData {
    std::string name;

    explicit CardReaderModification(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardReaderModification"; }
    // The name must be present and not empty; its length is not limited.
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(CardReaderModification)
    template <class V>
    void fields(V& v) {
        v("name", name);
    }
};

}  // namespace protocol
