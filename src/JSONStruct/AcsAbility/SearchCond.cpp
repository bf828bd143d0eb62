#include <Kovrel/JSONStruct/AcsAbility/SearchCond.h>

namespace protocol {

KOVREL_DEFINE_RECORD(EmployeeNo)
KOVREL_DEFINE_RECORD(EmployeeNoInfo)
KOVREL_DEFINE_RECORD(CardNoInfo)
KOVREL_DEFINE_RECORD(UserInfoSearchCond)
KOVREL_DEFINE_RECORD(CardInfoSearchCond)
KOVREL_DEFINE_RECORD(SearchFaceByPer)
KOVREL_DEFINE_RECORD(AcsEventTotalNumCond)
KOVREL_DEFINE_RECORD(AcsEventTotalNum)
KOVREL_DEFINE_RECORD(AcsEventTotalNumData)

std::string SearchFaceByPer::Serialize() const {
    json::NodePtr node(ToJSON());
    return json::PrintFormatted(node.get());
}

}  // namespace protocol
