#include <Kovrel/JSONStruct/AcsAbility/HostAbility.h>

namespace protocol {

void AcsHostCfg::FromJSON(const cJSON* node) {
    if (node == nullptr) return;
    json::readRecord(*this, node);
    // The member's text after reading decides, whether it was just read or kept from before.
    if (json::Reader(node, nullptr).find("enableRS485Backup") != nullptr &&
        enableRS485Backup.opt != "false") {
        presentKeys.insert("enableRS485Backup");
    }
}

cJSON* AcsHostCfg::ToJSON() const {
    return json::writeRecord(*this);
}

KOVREL_DEFINE_RECORD(ReadersCfg)
KOVREL_DEFINE_RECORD(MultiHostAntiSneak)
KOVREL_DEFINE_RECORD(AcsUpgrade)

}  // namespace protocol
