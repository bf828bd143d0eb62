// Arbitrary bytes through both local-procedure-call envelopes, as whole messages and as the
// "data" of every registered request and response.

#include <Kovrel/JSONStruct/LPC/DownloadProgressMessages.h>
#include <Kovrel/JSONStruct/LPC/LPCEnvelope.h>
#include <Kovrel/JSONStruct/LPC/LPCJSONStructFactory.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "QuietLog.h"

namespace {

// The registered methods of directions 0 and 1, in a fixed order.
std::vector<std::string> g_methods;

template <class Envelope>
void parseAndWrite(Envelope& envelope, const std::string& text) {
    if (envelope.Parse(text)) (void)envelope.Serialize();
    if (envelope.Parse(text)) (void)envelope.Serialize();  // a second read into the same record
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    KovrelFuzz::silenceLog();
    for (const auto& entry :
         Fundra::CSingleton<protocol::LPCJSONStructFactory>::Instance().GetTable()) {
        const std::string& key = entry.first;
        if (key.back() == '0' || key.back() == '1')
            g_methods.push_back(key.substr(0, key.size() - 1));
    }
    std::sort(g_methods.begin(), g_methods.end());
    g_methods.erase(std::unique(g_methods.begin(), g_methods.end()), g_methods.end());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace protocol;
    const std::string text(reinterpret_cast<const char*>(data), size);

    LPCRequestData request(nullptr);
    parseAndWrite(request, text);
    LPCResponseData response(nullptr);
    parseAndWrite(response, text);
    LPCRequestData held(std::make_shared<ShowDownloadProgressRequestData>());
    parseAndWrite(held, text);

    // The first byte picks a method; the rest is its "data".
    if (size == 0 || g_methods.empty()) return 0;
    const std::string& method = g_methods[data[0] % g_methods.size()];
    const std::string wrapped =
        "{\"errorModule\": 0, \"method\": \"" + method + "\", \"data\": " + text.substr(1) + "}";
    LPCRequestData asRequest(nullptr);
    parseAndWrite(asRequest, wrapped);
    LPCResponseData asResponse(nullptr);
    parseAndWrite(asResponse, wrapped);
    return 0;
}
