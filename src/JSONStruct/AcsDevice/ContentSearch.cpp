#include <Kovrel/JSONStruct/AcsDevice/ContentSearch.h>

namespace protocol {

KOVREL_DEFINE_RECORD(CMSearchProfile)
KOVREL_DEFINE_RECORD(TimeSpan)
KOVREL_DEFINE_RECORD(SearchRecPicFileParam)
KOVREL_DEFINE_RECORD(MetadataMatches)
KOVREL_DEFINE_RECORD(MediaSegmentDescriptor)
KOVREL_DEFINE_RECORD(SearchMatchItem)
KOVREL_DEFINE_RECORD(CMSearchResult)

}  // namespace protocol
