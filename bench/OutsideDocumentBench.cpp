// What a configuration document costs from its file to the toolkit's element tree, for the shapes
// that cost Qt's reader most per byte. Namespaces: the reader walks every declaration in scope
// for each element and each prefixed attribute, so a stack of declarations is refused before it
// is parsed, and a document at the bound of declarations in scope is the worst that is read.
// Attributes: the reader checks each against the others of its element.
#include <Fundra/Log.h>
#include <Kovrel/Managers/OutsideDocument.h>
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray Declarations(int count) {
    QByteArray declarations;
    for (int p = 0; p < count; ++p) {
        declarations +=
            " xmlns:p" + QByteArray::number(p) + "=\"urn:p" + QByteArray::number(p) + "\"";
    }
    return declarations;
}

// 254 levels each declaring 255 prefixes, then small elements using them: 1.5 MB.
QByteArray NamespaceStack() {
    QByteArray document = "<r>";
    for (int level = 0; level < 254; ++level) document += "<s" + Declarations(255) + ">";
    document += QByteArray("<x p0:a=\"\"/>").repeated(30000);
    return document + QByteArray("</s>").repeated(254) + "</r>";
}

// A root declaring prefixes, then 10^6 elements in the first one declared: at the bound of
// declarations in scope, and past it as the reader once took it (2.4 s).
QByteArray PrefixedElements(int declared) {
    return "<r" + Declarations(declared) + ">" + QByteArray("<p0:a/>").repeated(1000000) + "</r>";
}

QByteArray PlainElements() {
    return "<r>" + QByteArray("<a/>").repeated(1000000) + "</r>";
}

// Elements of as many attributes as one may carry, up to the size bound.
QByteArray ManyAttributes() {
    QByteArray element = "<a";
    for (int i = 0; i < Kovrel::kOutsideDocumentBounds.maxAttributes; ++i) {
        element += " a" + QByteArray::number(i, 36) + "=''";
    }
    element += "/>";
    const int count = int((Kovrel::kMaxOutsideDocumentSize - 16) / element.size());
    return "<r>" + element.repeated(count) + "</r>";
}

void Load(benchmark::State& state, const QByteArray& document, bool taken) {
    QTemporaryDir dir;
    const QString path = dir.filePath("CustomizeTool.xml");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size()) {
        state.SkipWithError("cannot write the document");
        return;
    }
    file.close();
    Fundra::details::ScopedLogCapture quiet;
    for (auto _ : state) {
        QuorixGUIToolkit::CGenericDS tree;
        if (Kovrel::LoadOutsideDocument(tree, path, "customisation") != taken) {
            state.SkipWithError("the document was not judged as expected");
            return;
        }
        benchmark::DoNotOptimize(tree.GetChildrenCount());
    }
    state.SetBytesProcessed(state.iterations() * document.size());
}

void BM_NamespaceStackRefused(benchmark::State& state) {
    Load(state, NamespaceStack(), false);
}
BENCHMARK(BM_NamespaceStackRefused)->Unit(benchmark::kMillisecond);

void BM_PrefixedElementsUnder255NamespacesRefused(benchmark::State& state) {
    Load(state, PrefixedElements(255), false);
}
BENCHMARK(BM_PrefixedElementsUnder255NamespacesRefused)->Unit(benchmark::kMillisecond);

void BM_PrefixedElementsAtTheBound(benchmark::State& state) {
    Load(state, PrefixedElements(Kovrel::kOutsideDocumentBounds.maxNamespacesInScope), true);
}
BENCHMARK(BM_PrefixedElementsAtTheBound)->Unit(benchmark::kMillisecond);

void BM_PlainElements(benchmark::State& state) {
    Load(state, PlainElements(), true);
}
BENCHMARK(BM_PlainElements)->Unit(benchmark::kMillisecond);

void BM_ManyAttributesToTheSizeBound(benchmark::State& state) {
    Load(state, ManyAttributes(), true);
}
BENCHMARK(BM_ManyAttributesToTheSizeBound)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
