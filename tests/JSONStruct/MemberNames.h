// Names a record's member; the line stops compiling when the member is renamed away from
// the key it carries, so the tables of member names keep the records' interfaces fixed.
#pragma once

#define KOVREL_MEMBER(Record, Member) static_cast<void>(&Record::Member);
