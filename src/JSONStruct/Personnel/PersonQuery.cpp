#include <Kovrel/JSONStruct/Personnel/PersonQuery.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(QueryCondition)
KOVREL_DEFINE_RECORD(QueryOrg)
KOVREL_DEFINE_RECORD(QueryPerson)
KOVREL_DEFINE_RECORD(FuzzySearch)
KOVREL_DEFINE_RECORD(QueryMultiPersons)
KOVREL_DEFINE_RECORD(CardBinding)
KOVREL_DEFINE_RECORD(PersonnelResp)
KOVREL_DEFINE_RECORD(TotalData)
KOVREL_DEFINE_RECORD(BasicInfo)
KOVREL_DEFINE_RECORD(TotalPersonBasicData)
KOVREL_DEFINE_RECORD(CardQueryCondition)
KOVREL_DEFINE_RECORD(CardInfowithPguid)
KOVREL_DEFINE_RECORD(CardInfowithPguidData)

}  // namespace personnelcommon
}  // namespace protocol
