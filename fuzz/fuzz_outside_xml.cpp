// Arbitrary bytes through the judgement of configuration documents, then the toolkit's element
// tree, as the library hands them over. Besides running clean under the sanitizers, a document
// that the judgement lets through must stay within its bounds as the reader itself sees the
// document: its levels, its elements and the namespaces it declares (walked without recursion).

#include <Kovrel/Files/OutsideXml.h>
#include <Kovrel/Managers/OutsideDocument.h>

#include <QXmlStreamReader>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "QuorixGUIToolkit/GenericDS.h"

using QuorixGUIToolkit::CGenericDS;

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray document(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const Kovrel::OutsideXmlBounds& bounds = Kovrel::kOutsideDocumentBounds;
    QString text;
    if (!Kovrel::DecodeOutsideXml(document, text) || Kovrel::MayDeclareDtdSubset(text) ||
        !Kovrel::IsWithinOutsideXmlBounds(text, bounds)) {
        return 0;
    }

    // What the reader makes of the bytes the judgement let through.
    QXmlStreamReader reader(document);
    std::vector<int> declared;  // per open element
    int inScope = 0;
    int declarations = 0;
    int elements = 0;
    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const int own = reader.namespaceDeclarations().size();
            declared.push_back(own);
            inScope += own;
            declarations += own;
            if (++elements > bounds.maxElements) Fail("more elements than the bound were read");
            if (static_cast<int>(declared.size()) > bounds.maxDepth) {
                Fail("more levels than the bound were read");
            }
            if (inScope > bounds.maxNamespacesInScope ||
                declarations > bounds.maxNamespaceDeclarations) {
                Fail("more namespaces than the bound were read");
            }
        } else if (token == QXmlStreamReader::EndElement && !declared.empty()) {
            inScope -= declared.back();
            declared.pop_back();
        }
    }

    CGenericDS root;
    if (!root.LoadXMLData(document)) return 0;
    std::vector<std::pair<CGenericDS, int>> pending{{root, 1}};
    while (!pending.empty()) {
        const std::pair<CGenericDS, int> element = std::move(pending.back());
        pending.pop_back();
        if (element.second > bounds.maxDepth) Fail("a tree deeper than the bound was loaded");
        QString value;
        element.first.GetValue(value);
        for (int i = 0; i < element.first.GetChildrenCount(); ++i) {
            pending.emplace_back(element.first.GetChild(i), element.second + 1);
        }
    }
    return 0;
}
