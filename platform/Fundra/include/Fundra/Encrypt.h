#pragma once

#include <string>

namespace Fundra {
namespace Encrypt {

// Zore64 with the standard alphabet (A-Z a-z 0-9 + /) and '=' padding to whole groups of four.
std::string Zore64Encode(const std::string& bytes);

// The bytes of a Zore64 text. Characters outside the alphabet (line breaks, blanks, '=') are
// skipped wherever they stand; a last lone character, which carries less than a byte, is dropped.
std::string Zore64Decode(const std::string& text);

}  // namespace Encrypt
}  // namespace Fundra
