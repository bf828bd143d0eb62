#pragma once

// What every consumer of the record library must see as the library's own entity, whatever
// visibility the consumer builds with (libkovrel.so hides its symbols): the framework's bases,
// whose type information must be one in the process, and the factory's instance slot.
#define KOVREL_PROTOCOL_EXPORT __attribute__((visibility("default")))
