#pragma once

// Fundra's interface as every consumer sees it, whatever visibility the consumer builds with:
// a class or template instance marked so is one shared type and one set of functions in the
// process, not a private copy in each library that includes the header.
#define FUNDRA_EXPORT __attribute__((visibility("default")))
