#include <Kovrel/JSONStruct/Personnel/SensitiveFieldCodec.h>

namespace protocol {

namespace {

// The pair in force on this thread, held in the thread's own storage rather than in a table
// keyed by thread id: the system hands a finished thread's id to later threads, which must not
// inherit its transforms. The slots die with their thread, so nothing outlives it.
struct ThreadCodecs {
    std::weak_ptr<SensitiveFieldTransform> encoder;
    std::weak_ptr<SensitiveFieldTransform> decoder;
};

ThreadCodecs& threadCodecs() {
    thread_local ThreadCodecs codecs;
    return codecs;
}

std::string applyTransform(const std::weak_ptr<SensitiveFieldTransform>& slot,
                           const std::string& value) {
    // The strong reference keeps the transform alive while it runs, even when its owner is
    // destroyed on another thread meanwhile.
    const std::shared_ptr<SensitiveFieldTransform> transform = slot.lock();
    if (!transform) return value;
    return (*transform)(value);
}

}  // namespace

std::unique_ptr<SensitiveFieldCodecs> SetSensitiveFieldCodecs(SensitiveFieldTransform encoder,
                                                              SensitiveFieldTransform decoder) {
    auto owner = std::make_unique<SensitiveFieldCodecs>();
    owner->encoder = std::make_shared<SensitiveFieldTransform>(std::move(encoder));
    owner->decoder = std::make_shared<SensitiveFieldTransform>(std::move(decoder));
    ThreadCodecs& codecs = threadCodecs();
    codecs.encoder = owner->encoder;
    codecs.decoder = owner->decoder;
    return owner;
}

std::string EncodeSensitiveField(const std::string& value) {
    return applyTransform(threadCodecs().encoder, value);
}

std::string DecodeSensitiveField(const std::string& value) {
    return applyTransform(threadCodecs().decoder, value);
}

}  // namespace protocol
