#include <Kovrel/JSONStruct/ResourceNotify/BrenikModelNotify.h>

namespace protocol {

// The declared members, then "mapLabelChild": a later child entry with a key already held
// replaces that inner map whole.
void BrenikDescriptionChange::FromJSON(const cJSON* node) {
    if (node == nullptr) return;
    json::readRecord(*this, node);
    std::vector<BrenikDescriptionChildLabelChange> entries;
    json::Reader reader(node, &presentKeys);
    reader("mapLabelChild", entries);
    mapLabelChild.clear();
    for (BrenikDescriptionChildLabelChange& entry : entries) {
        mapLabelChild[entry.strKey] = std::move(entry.mapValueChild);
    }
}

// Each outer entry is written by a fresh child-label record, in ascending key order.
cJSON* BrenikDescriptionChange::ToJSON() const {
    json::NodePtr object(json::writeRecord(*this));
    if (object == nullptr) return nullptr;
    std::vector<BrenikDescriptionChildLabelChange> entries(mapLabelChild.size());
    auto entry = entries.begin();
    for (const auto& [key, labels] : mapLabelChild) {
        entry->strKey = key;
        entry->mapValueChild = labels;
        ++entry;
    }
    json::Writer writer(object.get(), *this);
    writer("mapLabelChild", entries);
    return object.release();
}

KOVREL_DEFINE_RECORD(BrenikDescriptionLabelChange)
KOVREL_DEFINE_RECORD(BrenikDescriptionChildLabelChange)
KOVREL_DEFINE_RECORD(BrenikModelParamChange)
KOVREL_DEFINE_RECORD(BrenikModelChangeNotifyData)

}  // namespace protocol
