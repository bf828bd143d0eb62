#pragma once

// The sensitive-field codec: a pair of text transforms per thread, an encoder that the personnel
// records apply to a few personal and biometric texts when they write JSON and a decoder that they
// apply when they read it. A component that links the records installs a pair for one of its
// threads; a thread with no live pair sees every value pass unchanged. The library installs none.

#include <functional>
#include <memory>
#include <string>

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

using SensitiveFieldTransform = std::function<std::string(const std::string&)>;

// The owner of one installed pair: the installation lasts as long as it lives. It alone holds
// the transforms strongly; the thread's slots only refer to them.
struct SensitiveFieldCodecs {
    std::shared_ptr<SensitiveFieldTransform> encoder;
    std::shared_ptr<SensitiveFieldTransform> decoder;
};

// Installs the pair for the calling thread only, replacing whatever that thread had. The pair
// ends with the owner, or with the thread, whichever comes first.
std::unique_ptr<SensitiveFieldCodecs> SetSensitiveFieldCodecs(SensitiveFieldTransform encoder,
                                                              SensitiveFieldTransform decoder);

// The calling thread's encoder (decoder) applied to value, or a copy of value when it has none.
std::string EncodeSensitiveField(const std::string& value);
std::string DecodeSensitiveField(const std::string& value);

namespace personnelcommon {
// The member option of a text that passes through the codec.
inline constexpr json::Field sensitiveText =
    json::transformed(&DecodeSensitiveField, &EncodeSensitiveField);
}  // namespace personnelcommon

}  // namespace protocol
