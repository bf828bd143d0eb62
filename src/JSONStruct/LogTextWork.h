#pragma once

#include <cstdint>

namespace protocol {
namespace json {

// The work of the calling thread's last TextForLog, TailForLog or PrintedJsonForLog call: the
// characters its scan stepped over, at every level of string it read for text of its own. Reading
// a key against the table and decoding a string cost in proportion to what the scan stepped over.
// Tests and the fuzz target hold it against the length of the text: it is linear in that length
// whatever the bytes, which no timed test could show.
uint64_t LastLogTextWork();

}  // namespace json
}  // namespace protocol
