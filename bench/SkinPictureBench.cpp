// What a skin picture costs at each request after the first, as rows of a tree ask for it: one at
// the pixel bound (64 MiB decoded, past Qt's pixmap cache), and a refused resource of 48 MiB (its
// bytes held by Qt, hashed once per registration). Both should cost a lookup, not a decode or a
// hash of the bytes. And what a small picture costs in a new skin, through the decoder process.
#include <Kovrel/Managers/SkinImage.h>
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include "support/BuildPictureDecoder.h"
#include "support/SkinPictures.h"

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void BM_PictureAtTheBoundAgain(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bound.png");
    Write(path, KovrelTest::PngBytes(4096, 4096, QImage::Format_RGB32));
    Kovrel::LoadSkinPixmap(path);
    for (auto _ : state) benchmark::DoNotOptimize(Kovrel::LoadSkinPixmap(path));
}
BENCHMARK(BM_PictureAtTheBoundAgain)->Unit(benchmark::kMicrosecond);

// A small picture in a new skin: read, judged, and decoded by the picture decoder, which is
// already running (its start is paid once, not per picture).
void BM_SmallPictureInANewSkin(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("small.png");
    Write(path, KovrelTest::PngBytes(16, 16, QImage::Format_RGB32));
    Kovrel::LoadSkinPixmap(path);
    for (auto _ : state) {
        Kovrel::ForgetSkinPictures();
        benchmark::DoNotOptimize(Kovrel::LoadSkinPixmap(path));
    }
}
BENCHMARK(BM_SmallPictureInANewSkin)->Unit(benchmark::kMicrosecond);

void BM_RefusedLargeResourceAgain(benchmark::State& state) {
    QTemporaryDir dir;
    // Stored uncompressed: a picture whose header declares too many pixels, padded after its end.
    const QByteArray picture = KovrelTest::PngBytes(8192, 8192) + QByteArray(48 << 20, 'x');
    Write(dir.filePath("refused.png"), picture);
    Write(dir.filePath("skin.qrc"),
          "<RCC><qresource prefix=\"/KovrelBench\"><file>refused.png</file></qresource></RCC>");
    QProcess rcc;
    rcc.setWorkingDirectory(dir.path());
    rcc.start(QStringLiteral(KOVREL_BENCH_RCC),
              {"-binary", "-no-compress", "skin.qrc", "-o", "skin.rcc"});
    if (!rcc.waitForFinished(60000) || !QResource::registerResource(dir.filePath("skin.rcc"))) {
        state.SkipWithError("rcc failed");
        return;
    }
    const QString path = QStringLiteral(":/KovrelBench/refused.png");
    Kovrel::LoadSkinIcon(path);
    for (auto _ : state) benchmark::DoNotOptimize(Kovrel::LoadSkinIcon(path));
    QResource::unregisterResource(dir.filePath("skin.rcc"));
}
BENCHMARK(BM_RefusedLargeResourceAgain)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    KovrelTest::UseBuildPictureDecoder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
