// Arbitrary bytes through the reader of configuration documents: the bound check on the markup's
// shape, then the element tree. Besides running clean under the sanitizers, a document that the
// check finds past a bound must be refused, and a tree that loads must stay within the depth
// bound (walked here without recursion).

#include <Kovrel/Files/OutsideXml.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "QuorixGUIToolkit/GenericDS.h"

using QuorixGUIToolkit::CGenericDS;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray document(reinterpret_cast<const char*>(data), static_cast<int>(size));
    CGenericDS root;
    const bool loaded = root.LoadXMLData(document);
    QString text;
    if (Kovrel::DecodeOutsideXml(document, text) &&
        !Kovrel::IsWithinOutsideXmlBounds(
            text, {CGenericDS::kMaxDepth, CGenericDS::kMaxElements, CGenericDS::kMaxAttributes}) &&
        loaded) {
        std::fprintf(stderr, "a document past the bounds was loaded\n");
        std::abort();
    }
    if (!loaded) return 0;
    std::vector<std::pair<CGenericDS, int>> pending{{root, 1}};
    while (!pending.empty()) {
        const std::pair<CGenericDS, int> element = std::move(pending.back());
        pending.pop_back();
        if (element.second > CGenericDS::kMaxDepth) {
            std::fprintf(stderr, "a tree deeper than the bound was loaded\n");
            std::abort();
        }
        QString value;
        element.first.GetValue(value);
        for (int i = 0; i < element.first.GetChildrenCount(); ++i) {
            pending.emplace_back(element.first.GetChild(i), element.second + 1);
        }
    }
    return 0;
}
