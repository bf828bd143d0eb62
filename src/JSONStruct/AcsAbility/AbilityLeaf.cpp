#include <Kovrel/JSONStruct/AcsAbility/AbilityLeaf.h>

namespace protocol {

KOVREL_DEFINE_RECORD(ability::EitherRange)
KOVREL_DEFINE_RECORD(ability::EitherOption)

void ability::BareOption::FromJSON(const cJSON* node) {
    if (node == nullptr) return;
    EitherOption::FromJSON(node);
    if (!opt.empty()) return;
    json::readValue(node, opt, json::Kind::Text);
    presentKeys.insert("opt");
}

}  // namespace protocol
