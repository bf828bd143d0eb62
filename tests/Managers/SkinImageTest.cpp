#include <Fundra/Log.h>
#include <Kovrel/Managers/PictureDecoderClient.h>
#include <Kovrel/Managers/SkinImage.h>
#include <Kovrel/Managers/SkinPictureCache.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QTemporaryDir>
#include <QtEndian>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "Managers/ResourceTools.h"
#include "support/BoundedChild.h"
#include "support/SkinPictures.h"

namespace Kovrel {
namespace {

// A picture is taken by the size its header declares, not by its file's: the refused ones below
// are files of a few dozen kilobytes.
TEST(SkinImage, APictureIsTakenOnlyUpToTheBoundItsHeaderDeclares) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        int width;
        int height;
        bool taken;
    } cases[] = {
        {"small.png", 16, 16, true},
        {"bound.png", 4096, 4096, true},
        {"wider.png", 4097, 4096, false},
        {"tall.png", 2048, 8193, false},
        {"huge.png", 20000, 20000, false},
        // A raster picture under a vector name is still a raster picture.
        {"huge.svg", 20000, 20000, false},
        {"small.svg", 8, 8, true},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(KovrelTest::WriteBlankPng(path, c.width, c.height)) << c.name;
        Fundra::details::ScopedLogCapture log;
        const QPixmap pixmap = LoadSkinPixmap(path);
        const QIcon icon = LoadSkinIcon(path);
        EXPECT_EQ(pixmap.isNull(), !c.taken) << c.name;
        EXPECT_EQ(icon.isNull(), !c.taken) << c.name;
        if (c.taken) {
            EXPECT_EQ(pixmap.size(), QSize(c.width, c.height)) << c.name;
            EXPECT_FALSE(log.Mentions(c.name)) << c.name;
        } else {
            EXPECT_TRUE(log.Mentions(c.name)) << c.name;
        }
    }
}

QByteArray Utf16(const QByteArray& latin1) {
    const QString text = QString::fromLatin1(latin1);
    return QByteArray("\xff\xfe", 2) +
           QByteArray(reinterpret_cast<const char*>(text.utf16()), 2 * text.size());
}

// A vector picture is drawn by Qt's SVG reader, which expands a DTD subset's entities and inflates
// a compressed document whole each time a view draws the icon, before any bound applies.
TEST(SkinImage, AVectorPictureIsTakenOnlyWithoutADtdSubsetOrCompression) {
    if (!QImageReader::supportedImageFormats().contains("svg")) {
        GTEST_SKIP() << "Qt's SVG plugins are not installed";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray body =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
        "<text x=\"0\" y=\"10\">&e;&e;&e;</text></svg>";
    const QByteArray plain =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
        "<rect width=\"8\" height=\"8\"/></svg>";
    QByteArray gzip("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    const struct {
        const char* name;
        QByteArray content;
        bool taken;
    } cases[] = {
        {"plain.svg", plain, true},
        {"entities.svg",
         "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY e \"" + QByteArray(4000, 'A') + "\">]>" +
             body,
         false},
        {"utf16.svg", Utf16("<!DOCTYPE svg [<!ENTITY e \"A\">]>" + body), false},
        {"compressed.svg", gzip + plain, false},
        {"wide.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" height=\"20000\"/>",
         false},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.content) == c.content.size());
        file.close();
        Fundra::details::ScopedLogCapture log;
        EXPECT_EQ(LoadSkinIcon(path).pixmap(16, 16).isNull(), !c.taken) << c.name;
        EXPECT_EQ(LoadSkinPixmap(path).isNull(), !c.taken) << c.name;
        EXPECT_EQ(log.Mentions(c.name), !c.taken) << c.name;
    }
}

// What is judged of a skin's picture holds only for the bytes judged: the same path in the next
// skin is judged again, both ways.
TEST(SkinImage, ASkinSwitchJudgesItsPicturesAnew) {
    if (!QImageReader::supportedImageFormats().contains("svg")) {
        GTEST_SKIP() << "Qt's SVG plugins are not installed";
    }
    if (KovrelTest::RccTool().isEmpty()) GTEST_SKIP() << "rcc is not installed";
    QTemporaryDir skins;
    QTemporaryDir work;
    const QByteArray sound =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
        "<rect width=\"8\" height=\"8\"/></svg>";
    const QByteArray entities = "<!DOCTYPE svg [<!ENTITY e \"A\">]>" + sound;
    for (const auto& skin :
         {std::make_pair("Sound", sound), std::make_pair("Entities", entities)}) {
        ASSERT_TRUE(QDir(skins.path()).mkpath(skin.first));
        ASSERT_TRUE(KovrelTest::MakeRcc(skins.filePath(skin.first) + "/a.rcc", "KovrelSkinTest",
                                        "picture.svg", skin.second, work.path()));
    }
    const QString path = QStringLiteral(":/KovrelSkinTest/picture.svg");
    for (const char* name : {"Sound", "Entities", "Sound", "Entities"}) {
        // As a skin switch does: the old skin's file goes, the new one's comes.
        const QString file = skins.filePath(QString::fromLatin1(name)) + "/a.rcc";
        ASSERT_TRUE(QResource::registerResource(file)) << name;
        for (int again = 0; again < 2; ++again) {
            EXPECT_EQ(LoadSkinIcon(path).pixmap(16, 16).isNull(), *name == 'E') << name;
        }
        ASSERT_TRUE(QResource::unregisterResource(file)) << name;
    }
}

TEST(SkinImage, ARefusedPictureIsLoggedOnceAndAMissingOneNotAtAll) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString huge = dir.filePath("again.png");
    ASSERT_TRUE(KovrelTest::WriteBlankPng(huge, 8192, 8192));
    {
        Fundra::details::ScopedLogCapture log;
        EXPECT_TRUE(LoadSkinPixmap(huge).isNull());
        EXPECT_TRUE(log.Mentions("again.png"));
    }
    Fundra::details::ScopedLogCapture log;
    EXPECT_TRUE(LoadSkinPixmap(huge).isNull());
    EXPECT_TRUE(LoadSkinIcon(huge).isNull());
    EXPECT_TRUE(LoadSkinPixmap(dir.filePath("missing.png")).isNull());
    EXPECT_TRUE(log.Messages().empty());
}

const char* const kSvgHead =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "width=\"16\" height=\"16\">";

QByteArray SvgDrawing(const QByteArray& href) {
    return kSvgHead + ("<image width=\"16\" height=\"16\" xlink:href=\"" + href + "\"/></svg>");
}

// Pictures small as stored whose every layer yields much: text chunks of a PNG, what an icon
// file's entry holds, what an SVG draws or declares, the scans of a JPEG, a GIF's frames. Each in
// a child bounded in time (10 s) and address space (512 MiB beyond what it maps): no crash, no
// hang, the picture refused with one line in the log (or shown, where what yields much is left
// out), and a sound picture shown after it.
TEST(SkinImage, EveryLayerOfAPictureIsJudgedWithinTheBounds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray huge = KovrelTest::PngBytes(20000, 20000);
    ASSERT_TRUE(KovrelTest::WriteFile(dir.filePath("huge.png"), huge));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.png")).constData(), 0600), 0);
    ASSERT_TRUE(KovrelTest::WriteFile(dir.filePath("sound.png"), KovrelTest::PngBytes(16, 16)));
    const QByteArray entities = "<!DOCTYPE svg [<!ENTITY e \"" + QByteArray(4000, 'A') + "\">]>" +
                                kSvgHead + "<text>" + QByteArray("&e;").repeated(300000) +
                                "</text></svg>";
    QByteArray attributes = QByteArray(kSvgHead) + "<rect";
    for (int i = 0; i < 80000; ++i) attributes += " a" + QByteArray::number(i) + "=\"\"";
    attributes += "/></svg>";
    const bool svg = QImageReader::supportedImageFormats().contains("svg");
    const struct {
        const char* name;
        QByteArray content;
        bool shown;
    } cases[] = {
        {"ztxt.png", KovrelTest::PngWithText("zTXt", 990, 4 << 20), true},
        {"text.png", KovrelTest::PngWithText("tEXt", 3, 100), true},
        {"png-inside.ico", KovrelTest::IcoHolding(huge), false},
        {"ztxt-inside.ico", KovrelTest::IcoHolding(KovrelTest::PngWithText("zTXt", 200, 4 << 20)),
         false},
        {"bitmap-inside.ico", KovrelTest::IcoHolding(KovrelTest::IcoBitmapHeader(20000, 20000)),
         false},
        {"frame.gif", KovrelTest::GifWithFrame(20000, 20000), false},
        {"scans.jpg", KovrelTest::JpegWithScans(4096, 4096, 1000), false},
        {"blanks.svg", QByteArray(8, ' ') + entities, false},
        {"inline.svg", SvgDrawing("data:image/png;base64," + huge.toBase64()), false},
        {"path.svg", SvgDrawing("huge.png"), false},
        {"fifo.svg", SvgDrawing("pipe.png"), false},
        {"elements.svg", kSvgHead + QByteArray("<rect/>").repeated(100000) + "</svg>", false},
        {"attributes.svg", attributes, false},
        {"drawing.svg", SvgDrawing("sound.png"), svg},
        {"text-named.png", "no picture at all", false},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(KovrelTest::WriteFile(path, c.content)) << c.name;
        const std::string outcome = KovrelTest::RunBounded(10, 512LL << 20, [&]() -> std::string {
            Fundra::details::ScopedLogCapture log;
            const bool pixmap = !LoadSkinPixmap(path).isNull();
            const bool icon = !LoadSkinIcon(path).pixmap(16, 16).isNull();
            if (pixmap != c.shown || icon != c.shown) return c.shown ? "not shown" : "shown";
            int lines = 0;
            for (const std::string& message : log.Messages()) {
                lines += message.find(c.name) != std::string::npos ? 1 : 0;
            }
            if (lines != (c.shown ? 0 : 1)) return std::to_string(lines) + " log lines";
            if (LoadSkinPixmap(dir.filePath("sound.png")).size() != QSize(16, 16)) {
                return "a sound picture is no longer shown";
            }
            return "";
        });
        EXPECT_EQ(outcome, "") << c.name;
    }
}

// A picture at the bound takes 64 MiB decoded, more than Qt's pixmap cache keeps: it is decoded
// once while it is in use, not at every request.
TEST(SkinImage, APictureAtTheBoundIsDecodedOnceWhileInUse) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bound.png");
    ASSERT_TRUE(
        KovrelTest::WriteFile(path, KovrelTest::PngBytes(4096, 4096, QImage::Format_RGB32)));
    const QPixmap first = LoadSkinPixmap(path);
    ASSERT_EQ(first.size(), QSize(4096, 4096));
    EXPECT_EQ(LoadSkinPixmap(path).cacheKey(), first.cacheKey());
    EXPECT_EQ(LoadSkinIcon(path).pixmap(4096, 4096).cacheKey(), first.cacheKey());
}

int LinesNaming(const Fundra::details::ScopedLogCapture& log, const char* name) {
    int lines = 0;
    for (const std::string& message : log.Messages()) {
        lines += message.find(name) != std::string::npos ? 1 : 0;
    }
    return lines;
}

QByteArray Chain(const char* first, const char* link, int count, const char* use) {
    QByteArray body = QByteArray(kSvgHead) + "<defs>" + first;
    for (int i = 1; i < count; ++i) {
        body += QByteArray(link)
                    .replace("%N", QByteArray::number(i))
                    .replace("%P", QByteArray::number(i - 1));
    }
    return body + "</defs>" + QByteArray(use).replace("%P", QByteArray::number(count - 1)) +
           "</svg>";
}

// Files that every look at their bytes passes, or that are small and cheap to look at, but that
// make Qt's decoders and its SVG renderer take gigabytes, minutes or the stack. Each through the
// public calls in a child bounded in time (10 s) and address space (300 MiB beyond what it
// maps): refused with one line in the log (or, where Qt's release copes with the kind, shown
// without one), and a sound picture shown after it (by a decoder started again where the file
// ended the last one).
TEST(SkinImage, WhatAPictureMakesItsDecoderDoIsBounded) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(KovrelTest::WriteFile(dir.filePath("sound.png"), KovrelTest::PngBytes(16, 16)));
    ASSERT_TRUE(KovrelTest::WriteFile(dir.filePath("large.png"), KovrelTest::PngBytes(2048, 2048)));
    const QByteArray named =
        kSvgHead +
        QByteArray("<image width=\"16\" height=\"16\" xlink:href=\"large.png\"/>").repeated(60000) +
        "</svg>";
    const struct {
        const char* name;
        QByteArray content;
        bool needsVector;
        bool needsMemoryBound;  // a bound the decoder cannot set under a sanitizer
        bool mayBeShown;        // what Qt makes of it differs between its releases
    } cases[] = {
        // 60,000 pictures of 16 MiB each once decoded, from one small file.
        {"named-images.svg", named, true, true, false},
        // 33 bytes whose screen Qt allocates whole: 1 GB.
        {"screen.gif", KovrelTest::GifWithFrame(1, 1, 16000, 16000), false, false, false},
        // Each names the one after it, which Qt's reader resolves by recursion.
        {"gradients.svg",
         Chain("", "<linearGradient id=\"g%P\" xlink:href=\"#g%N\"/>", 30000,
               "<linearGradient id=\"g%P\"/><rect width=\"16\" height=\"16\" fill=\"url(#g0)\"/>"),
         true, false, true},
        // Each draws the one before it twice: 2^20000 rectangles.
        {"uses.svg",
         Chain("<rect id=\"u0\" width=\"1\" height=\"1\"/>",
               "<g id=\"u%N\"><use xlink:href=\"#u%P\"/><use xlink:href=\"#u%P\"/></g>", 20000,
               "<use xlink:href=\"#u%P\"/>"),
         true, false, true},
    };
    const bool svg = QImageReader::supportedImageFormats().contains("svg");
    for (const auto& c : cases) {
        if (c.needsVector && !svg) continue;
#ifdef KOVREL_TEST_SANITIZED
        if (c.needsMemoryBound) continue;
#endif
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(KovrelTest::WriteFile(path, c.content)) << c.name;
        const std::string outcome = KovrelTest::RunBounded(10, 300LL << 20, [&]() -> std::string {
            Fundra::details::ScopedLogCapture log;
            const bool shown = !LoadSkinPixmap(path).isNull();
            if (shown && !c.mayBeShown) return "shown";
            // At the size the picture declares: a heavy one drawn at another may pass its deadline
            // there, on a loaded machine, and be refused at that size alone.
            if (LoadSkinIcon(path).pixmap(16, 16).isNull() == shown) return "the icon differs";
            const int lines = LinesNaming(log, c.name);
            if (lines != (shown ? 0 : 1)) return std::to_string(lines) + " log lines";
            if (LoadSkinPixmap(dir.filePath("sound.png")).size() != QSize(16, 16)) {
                return "a sound picture is no longer shown";
            }
            return "";
        });
        EXPECT_EQ(outcome, "") << c.name;
    }
}

TEST(SkinImage, ATopDownBitmapIsShown) {
    QTemporaryDir dir;
    const QString path = dir.filePath("top-down.bmp");
    ASSERT_TRUE(KovrelTest::WriteFile(path, KovrelTest::TopDownBmp(16, 16)));
    Fundra::details::ScopedLogCapture log;
    const QPixmap pixmap = LoadSkinPixmap(path);
    EXPECT_EQ(pixmap.size(), QSize(16, 16));
    EXPECT_EQ(pixmap.toImage().pixel(3, 3), qRgb(200, 10, 10));
    EXPECT_TRUE(log.Messages().empty());
}

// Each new QIcon puts entries of its own into Qt's shared pixmap cache: a skin's picture has one
// icon, handed back at every call. A vector one is drawn from the bytes judged at each size, never
// read again from its path, which may hold other bytes by then.
TEST(SkinImage, APictureHasOneIconPerSkinDrawnFromTheBytesJudged) {
    QTemporaryDir dir;
    const QString raster = dir.filePath("raster.png");
    ASSERT_TRUE(KovrelTest::WriteFile(raster, KovrelTest::PngBytes(16, 16)));
    const QIcon first = LoadSkinIcon(raster);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(LoadSkinIcon(raster).cacheKey(), first.cacheKey());
    if (!QImageReader::supportedImageFormats().contains("svg")) return;
    const QString vector = dir.filePath("vector.svg");
    const auto filled = [](const char* colour) {
        return QByteArray(kSvgHead) + "<rect width=\"16\" height=\"16\" fill=\"" + colour +
               "\"/></svg>";
    };
    ASSERT_TRUE(KovrelTest::WriteFile(vector, filled("#ff0000")));
    const QIcon icon = LoadSkinIcon(vector);
    EXPECT_EQ(LoadSkinIcon(vector).cacheKey(), icon.cacheKey());
    EXPECT_EQ(icon.pixmap(16, 16).toImage().pixel(8, 8), qRgb(255, 0, 0));
    ASSERT_TRUE(KovrelTest::WriteFile(vector, filled("#0000ff")));
    const QImage larger = icon.pixmap(48, 48).toImage();
    ASSERT_EQ(larger.size(), QSize(48, 48));
    EXPECT_EQ(larger.pixel(24, 24), qRgb(255, 0, 0));
    // The next skin judges and draws the path anew.
    ForgetSkinPictures();
    EXPECT_EQ(LoadSkinIcon(vector).pixmap(16, 16).toImage().pixel(8, 8), qRgb(0, 0, 255));
}

// A compressed resource says how large it inflates; one that lies is refused with a line of its
// own, as every other refusal, however much its stream holds.
TEST(SkinImage, ACompressedResourceThatLiesAboutItsSizeIsRefusedWithALine) {
    if (KovrelTest::RccTool().isEmpty()) GTEST_SKIP() << "rcc is not installed";
    QTemporaryDir work;
    const QString file = work.filePath("lie.rcc");
    const int size = 100000;
    ASSERT_TRUE(KovrelTest::MakeRcc(file, "KovrelSkinLie", "lie.png",
                                    KovrelTest::PngBytes(16, 16) + QByteArray(size, 'A'),
                                    work.path()));
    QFile rcc(file);
    ASSERT_TRUE(rcc.open(QIODevice::ReadOnly));
    QByteArray bytes = rcc.readAll();
    rcc.close();
    const int claimed = size + KovrelTest::PngBytes(16, 16).size();
    const int at = bytes.indexOf(KovrelTest::BigEndian32(static_cast<quint32>(claimed)) + "\x78");
    ASSERT_GE(at, 0) << "rcc did not compress the picture with zlib";
    bytes.replace(at, 4, KovrelTest::BigEndian32(1000));
    ASSERT_TRUE(KovrelTest::WriteFile(file, bytes));
    ASSERT_TRUE(QResource::registerResource(file));
    Fundra::details::ScopedLogCapture log;
    EXPECT_TRUE(LoadSkinPixmap(QStringLiteral(":/KovrelSkinLie/lie.png")).isNull());
    EXPECT_EQ(LinesNaming(log, "lie.png"), 1);
    EXPECT_TRUE(QResource::unregisterResource(file));
}

// A resource is read into what it holds, not into a buffer of the bound (64 MiB for each icon):
// a few small pictures of a skin fit in a few MiB.
TEST(SkinImage, AResourceIsReadIntoWhatItHolds) {
    if (KovrelTest::RccTool().isEmpty()) GTEST_SKIP() << "rcc is not installed";
    QTemporaryDir work;
    const QString file = work.filePath("small.rcc");
    ASSERT_TRUE(KovrelTest::MakeRcc(file, "KovrelSkinSmall", "small.png",
                                    KovrelTest::PngBytes(16, 16), work.path()));
    ASSERT_TRUE(QResource::registerResource(file));
    const std::string outcome = KovrelTest::RunBounded(10, 24LL << 20, [&]() -> std::string {
        for (int i = 0; i < 4; ++i) {
            ForgetSkinPictures();
            if (LoadSkinPixmap(QStringLiteral(":/KovrelSkinSmall/small.png")).size() !=
                QSize(16, 16)) {
                return "not shown";
            }
        }
        return "";
    });
    EXPECT_EQ(outcome, "");
    EXPECT_TRUE(QResource::unregisterResource(file));
}

// A zstd frame may leave out the size it inflates to: such a resource is refused with its line
// before a byte of it is inflated.
TEST(SkinImage, AZstdResourceThatDeclaresNoSizeIsRefusedWithALine) {
    if (KovrelTest::RccTool().isEmpty()) GTEST_SKIP() << "rcc is not installed";
    QTemporaryDir work;
    const QByteArray png = KovrelTest::PngBytes(16, 16);
    QByteArray filler;
    for (int i = 0; i < 2000; ++i) filler += char('a' + (i * 7919 % 26));
    ASSERT_TRUE(KovrelTest::WriteFile(work.filePath("sizeless.png"),
                                      png + filler + QByteArray(20000, 'A')));
    ASSERT_TRUE(KovrelTest::WriteFile(
        work.filePath("z.qrc"),
        "<RCC><qresource prefix=\"/KovrelSkinZstd\"><file>sizeless.png</file></qresource></RCC>"));
    const QString file = work.filePath("z.rcc");
    if (!KovrelTest::RunTool(KovrelTest::RccTool(), {"-binary", "--compress-algo", "zstd",
                                                     work.filePath("z.qrc"), "-o", file})) {
        GTEST_SKIP() << "rcc does not write zstd";
    }
    QFile rcc(file);
    ASSERT_TRUE(rcc.open(QIODevice::ReadOnly));
    QByteArray bytes = rcc.readAll();
    rcc.close();
    const int at = bytes.indexOf(QByteArray("\x28\xb5\x2f\xfd", 4));
    if (at < 4) GTEST_SKIP() << "rcc did not compress the picture with zstd";
    const int length = static_cast<int>(qFromBigEndian<quint32>(bytes.constData() + at - 4));
    // The picture as one raw block of a frame that names no size, then a skippable frame that
    // keeps the resource's length.
    const quint32 block = 1u | (static_cast<quint32>(png.size()) << 3);
    QByteArray frame =
        QByteArray("\x28\xb5\x2f\xfd\0\0", 6) + KovrelTest::LittleEndian(block, 3) + png;
    ASSERT_GE(length - frame.size(), 8);
    frame += QByteArray("\x50\x2a\x4d\x18", 4) +
             KovrelTest::LittleEndian(static_cast<quint32>(length - frame.size() - 8), 4);
    frame += QByteArray(length - frame.size(), '\0');
    bytes.replace(at, length, frame);
    ASSERT_TRUE(KovrelTest::WriteFile(file, bytes));
    ASSERT_TRUE(QResource::registerResource(file));
    Fundra::details::ScopedLogCapture log;
    EXPECT_TRUE(LoadSkinPixmap(QStringLiteral(":/KovrelSkinZstd/sizeless.png")).isNull());
    EXPECT_EQ(LinesNaming(log, "sizeless.png"), 1);
    EXPECT_TRUE(QResource::unregisterResource(file));
}

// One decoder serves every picture; one that was killed between two pictures is started again for
// the next, which is shown as if nothing happened.
TEST(SkinImage, ADecoderKilledBetweenPicturesIsStartedAgain) {
    QTemporaryDir dir;
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        ASSERT_TRUE(KovrelTest::WriteFile(dir.filePath(name), KovrelTest::PngBytes(16, 16)));
    }
    ASSERT_FALSE(LoadSkinPixmap(dir.filePath("a.png")).isNull());
    const qint64 first = PictureDecoderProcessId();
    ASSERT_GT(first, 0);
    ASSERT_FALSE(LoadSkinPixmap(dir.filePath("b.png")).isNull());
    EXPECT_EQ(PictureDecoderProcessId(), first);
    ASSERT_EQ(::kill(static_cast<pid_t>(first), SIGKILL), 0);
    Fundra::details::ScopedLogCapture log;
    EXPECT_EQ(LoadSkinPixmap(dir.filePath("c.png")).size(), QSize(16, 16));
    EXPECT_NE(PictureDecoderProcessId(), first);
    EXPECT_TRUE(log.Messages().empty());
}

int OpenDescriptors() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd"))
                                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                                .size());
}

int Threads() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                                .size());
}

// A host that switches skins and loses its decoder again and again holds what it held after the
// first picture: one decoder, one channel to it.
TEST(SkinImage, SkinSwitchesAndDecoderRestartsHoldNothingMore) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.png");
    ASSERT_TRUE(KovrelTest::WriteFile(path, KovrelTest::PngBytes(16, 16)));
    ASSERT_FALSE(LoadSkinPixmap(path).isNull());
    const int descriptors = OpenDescriptors();
    const int threads = Threads();
    for (int i = 0; i < 1000; ++i) {
        ForgetSkinPictures();
        ASSERT_FALSE(LoadSkinIcon(path).isNull()) << i;
        if (i % 100 == 0) ::kill(static_cast<pid_t>(PictureDecoderProcessId()), SIGKILL);
    }
    EXPECT_EQ(OpenDescriptors(), descriptors);
    EXPECT_EQ(Threads(), threads);  // one reaper, for the one decoder running
    // The killed decoders were waited for: no child is left but the running one.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), 0);
}

// Pictures asked from several threads at once are each decoded, one at a time, by the one decoder.
TEST(SkinImage, PicturesAskedFromSeveralThreadsAreEachDecoded) {
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 8; ++i) {
        paths << dir.filePath(QStringLiteral("t%1.png").arg(i));
        ASSERT_TRUE(KovrelTest::WriteFile(paths.last(), KovrelTest::PngBytes(8 + i, 8)));
    }
    ForgetSkinPictures();
    std::vector<QSize> sizes(paths.size());
    std::vector<std::thread> threads;
    for (int i = 0; i < paths.size(); ++i) {
        threads.emplace_back([&, i] { sizes[i] = LoadSkinPixmap(paths[i]).size(); });
    }
    for (std::thread& thread : threads) thread.join();
    for (int i = 0; i < paths.size(); ++i) EXPECT_EQ(sizes[i], QSize(8 + i, 8)) << i;
}

// Without its decoder the library decodes nothing itself: each picture is refused with one line
// that says so, and the decoder is looked for once per skin.
TEST(SkinImage, AMissingDecoderRefusesPictures) {
    QTemporaryDir dir;
    for (const char* name : {"a.png", "b.png"}) {
        ASSERT_TRUE(KovrelTest::WriteFile(dir.filePath(name), KovrelTest::PngBytes(16, 16)));
    }
    const std::string outcome = KovrelTest::RunBounded(10, 512LL << 20, [&]() -> std::string {
        SetPictureDecoderPath(dir.filePath("no-decoder"));
        ForgetSkinPictures();
        Fundra::details::ScopedLogCapture log;
        for (const char* name : {"a.png", "b.png"}) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            if (!LoadSkinPixmap(path).isNull() || !LoadSkinIcon(path).isNull()) return "shown";
        }
        const std::vector<std::string> lines = log.Messages();
        if (lines.size() != 2 || LinesNaming(log, "no-decoder is missing") != 2) {
            return std::to_string(lines.size()) + " log lines";
        }
        return "";
    });
    EXPECT_EQ(outcome, "");
}

}  // namespace
}  // namespace Kovrel

namespace Kovrel {
namespace {

// The processor time a process has taken so far, in clock ticks (-1 when it is gone).
long long ProcessorTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t name = text.rfind(')');
    if (name == std::string::npos) return -1;
    std::istringstream fields(text.substr(name + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stoll(field);
        if (i == 15) stime = std::stoll(field);
    }
    return utime + stime;
}

// Waits (up to seconds) until pid has taken ticks more of the processor than it had: it is then
// surely drawing the picture it was sent.
bool BusyFor(pid_t pid, long long ticks, int seconds) {
    const long long start = ProcessorTicks(pid);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        const long long now = ProcessorTicks(pid);
        if (start < 0 || now < 0) return false;
        if (now - start >= ticks) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A picture whose drawing takes its decoder about 20 s, small enough to be judged at once: 3,000
// blended fills of 4096 x 4096 pixels.
QByteArray EndlessPicture() {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4096\" height=\"4096\">" +
           QByteArray("<rect width=\"4096\" height=\"4096\" fill-opacity=\"0.5\"/>")
               .repeated(3000) +
           "</svg>";
}

// A client killed while its decoder draws a picture that would take minutes: the decoder, left
// to this process (a subreaper here), ends at once with it instead of drawing on.
TEST(SkinImage, AnOrphanedDecoderEndsWithItsClient) {
    if (!QImageReader::supportedImageFormats().contains("svg")) {
        GTEST_SKIP() << "Qt's SVG plugins are not installed";
    }
    QTemporaryDir dir;
    const QString sound = dir.filePath("sound.png");
    const QString endless = dir.filePath("endless.svg");
    ASSERT_TRUE(KovrelTest::WriteFile(sound, KovrelTest::PngBytes(16, 16)));
    ASSERT_TRUE(KovrelTest::WriteFile(endless, EndlessPicture()));
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t client = ::fork();
    ASSERT_GE(client, 0);
    if (client == 0) {
        ::close(channel[0]);
        ::alarm(60);
        ForgetSkinPictures();
        if (LoadSkinPixmap(sound).isNull()) ::_exit(1);
        const pid_t decoder = static_cast<pid_t>(PictureDecoderProcessId());
        if (::write(channel[1], &decoder, sizeof decoder) != sizeof decoder) ::_exit(1);
        LoadSkinPixmap(endless);
        ::_exit(0);
    }
    ::close(channel[1]);
    pid_t decoder = -1;
    const bool told = ::read(channel[0], &decoder, sizeof decoder) == sizeof decoder;
    ::close(channel[0]);
    const bool busy = told && BusyFor(decoder, 20, 30);
    // The picture has a processor limit of its own, whatever else stops the decoder.
    std::ifstream limits("/proc/" + std::to_string(decoder) + "/limits");
    std::string limit;
    while (std::getline(limits, limit) && limit.rfind("Max cpu time", 0) != 0) {
    }
    ::kill(client, SIGKILL);
    ::waitpid(client, nullptr, 0);
    bool ended = false;
    if (busy) {
        // Gone within a second of its client on an idle machine; five leave room for a loaded one.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!ended && std::chrono::steady_clock::now() < end) {
            ended = ::waitpid(decoder, nullptr, WNOHANG) == decoder;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!ended) {
            ::kill(decoder, SIGKILL);
            ::waitpid(decoder, nullptr, 0);
        }
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    ASSERT_TRUE(busy) << "the decoder was never seen drawing the picture";
    EXPECT_TRUE(ended) << "the decoder drew on after its client died";
    EXPECT_EQ(limit.find("unlimited"), std::string::npos) << limit;
}

// A host that forks while another of its threads waits for a picture: the child draws a picture
// of its own, with a decoder of its own, instead of waiting on a lock it copied held.
TEST(SkinImage, AChildForkedDuringADecodeDrawsItsOwnPictures) {
    if (!QImageReader::supportedImageFormats().contains("svg")) {
        GTEST_SKIP() << "Qt's SVG plugins are not installed";
    }
    QTemporaryDir dir;
    const QString sound = dir.filePath("sound.png");
    const QString endless = dir.filePath("endless.svg");
    ASSERT_TRUE(KovrelTest::WriteFile(sound, KovrelTest::PngBytes(16, 16)));
    ASSERT_TRUE(KovrelTest::WriteFile(endless, EndlessPicture()));
    ForgetSkinPictures();
    ASSERT_FALSE(LoadSkinPixmap(sound).isNull());
    const pid_t decoder = static_cast<pid_t>(PictureDecoderProcessId());
    Fundra::details::ScopedLogCapture log;
    std::thread drawing([&] { LoadSkinPixmap(endless); });
    const bool busy = BusyFor(decoder, 5, 30);
    const std::string outcome = KovrelTest::RunBounded(20, 512LL << 20, [&]() -> std::string {
        ForgetSkinPictures();
        if (LoadSkinPixmap(dir.filePath("sound.png")).size() != QSize(16, 16)) return "not shown";
        if (PictureDecoderProcessId() == decoder) return "the parent's decoder";
        return "";
    });
    drawing.join();
    ASSERT_TRUE(busy) << "the decoder was never seen drawing the picture";
    EXPECT_EQ(outcome, "");
}

// What held for one picture must not reach the next: a decoder that ran out of memory, or that
// served another skin, is not asked again; one that died between pictures is not left a zombie.
TEST(SkinImage, ADecoderServesOnlyWhileItIsSound) {
    QTemporaryDir dir;
    const QString sound = dir.filePath("sound.png");
    ASSERT_TRUE(KovrelTest::WriteFile(sound, KovrelTest::PngBytes(16, 16)));
    const auto shown = [&]() -> pid_t {
        ForgetSkinPictures();
        if (LoadSkinPixmap(sound).size() != QSize(16, 16)) return -1;
        return static_cast<pid_t>(PictureDecoderProcessId());
    };
    // Each skin its own.
    const pid_t first = shown();
    ASSERT_GT(first, 0);
    const pid_t second = shown();
    ASSERT_GT(second, 0);
    EXPECT_NE(second, first) << "a skin was drawn by the decoder of the skin before it";
    // Reaped when it dies, with no picture asked.
    ASSERT_EQ(::kill(second, SIGKILL), 0);
    bool reaped = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!reaped && std::chrono::steady_clock::now() < end) {
        reaped = ::kill(second, 0) != 0 && errno == ESRCH;
        if (!reaped) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(reaped) << "the dead decoder was left a zombie";
#ifndef KOVREL_TEST_SANITIZED
    if (!QImageReader::supportedImageFormats().contains("svg")) return;
    // Four pictures of 64 MiB each once decoded, on a canvas of 64 MiB: past the decoder's
    // memory bound.
    QByteArray images;
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "large" + QByteArray::number(i) + ".png";
        ASSERT_TRUE(KovrelTest::WriteFile(dir.filePath(QString::fromLatin1(name)),
                                          KovrelTest::PngBytes(4096, 4096, QImage::Format_RGB32)));
        images += "<image width=\"4096\" height=\"4096\" xlink:href=\"" + name + "\"/>";
    }
    const QString named = dir.filePath("named-images.svg");
    ASSERT_TRUE(KovrelTest::WriteFile(
        named,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"4096\" height=\"4096\">" +
            images + "</svg>"));
    const pid_t third = shown();
    ASSERT_GT(third, 0);
    Fundra::details::ScopedLogCapture log;
    ASSERT_TRUE(LoadSkinPixmap(named).isNull());
    ASSERT_EQ(LinesNaming(log, "more memory"), 1) << "not refused for memory";
    EXPECT_NE(PictureDecoderProcessId(), third) << "the decoder that ran out of memory serves on";
    EXPECT_EQ(LoadSkinPixmap(sound).size(), QSize(16, 16));
#endif
}

// A decoder's refusal is one line of the log, however much the decoder says.
TEST(SkinImage, ARefusalIsLoggedAsOneShortLine) {
    QTemporaryDir dir;
    const QString sound = dir.filePath("sound.png");
    ASSERT_TRUE(KovrelTest::WriteFile(sound, KovrelTest::PngBytes(16, 16)));
    const QString decoder = dir.filePath("talkative-decoder");
    ASSERT_TRUE(KovrelTest::WriteFile(decoder,
                                      "#!/bin/sh\nprintf R >&3\ncat \"$0.answer\" >&3\n"
                                      ""));
    ASSERT_EQ(::chmod(QFile::encodeName(decoder).constData(), 0700), 0);
    const struct {
        const char* name;
        QByteArray said;
    } cases[] = {
        {"two lines", "first line\nsecond line"},
        {"a long line", "first line " + QByteArray(8 << 20, 'x')},
    };
    for (const auto& c : cases) {
        QByteArray answer(4, '\0');
        qToLittleEndian<quint32>(static_cast<quint32>(1 + c.said.size()), answer.data());
        ASSERT_TRUE(KovrelTest::WriteFile(decoder + ".answer", answer + '\x01' + c.said));
        const std::string outcome = KovrelTest::RunBounded(20, 512LL << 20, [&]() -> std::string {
            SetPictureDecoderPath(decoder);
            ForgetSkinPictures();
            Fundra::details::ScopedLogCapture log;
            if (!LoadSkinPixmap(sound).isNull()) return "shown";
            const std::vector<std::string> lines = log.Messages();
            if (lines.size() != 1) return std::to_string(lines.size()) + " log lines";
            if (lines[0].size() > 1024) return std::to_string(lines[0].size()) + " bytes logged";
            if (lines[0].find("second line") != std::string::npos) return "the second line logged";
            return "";
        });
        EXPECT_EQ(outcome, "") << c.name;
    }
}

// A vector picture's relative path names one picture, the one judged: a file's is read from the
// file's folder whatever folder is current, a resource's leaves the skin (it would name what the
// current folder holds) and is refused.
TEST(SkinImage, ARelativePictureIsReadWhereItWasJudged) {
    if (!QImageReader::supportedImageFormats().contains("svg")) {
        GTEST_SKIP() << "Qt's SVG plugins are not installed";
    }
    if (KovrelTest::RccTool().isEmpty()) GTEST_SKIP() << "rcc is not installed";
    QTemporaryDir blocking;  // where a pipe stands under the name
    QTemporaryDir sound;     // where a sound picture does
    QTemporaryDir work;
    ASSERT_EQ(::mkfifo(QFile::encodeName(blocking.filePath("near.png")).constData(), 0600), 0);
    ASSERT_TRUE(KovrelTest::WriteFile(sound.filePath("near.png"), KovrelTest::PngBytes(16, 16)));
    ASSERT_TRUE(KovrelTest::WriteFile(sound.filePath("drawing.svg"), SvgDrawing("near.png")));
    const QString rcc = work.filePath("relative.rcc");
    ASSERT_TRUE(KovrelTest::MakeRcc(rcc, "KovrelSkinRelative", "drawing.svg",
                                    SvgDrawing("near.png"), work.path()));
    ASSERT_TRUE(QResource::registerResource(rcc));
    const std::string outcome = KovrelTest::RunBounded(20, 512LL << 20, [&]() -> std::string {
        // The decoder starts with one folder current, the pictures are judged with another.
        if (!QDir::setCurrent(blocking.path())) return "no folder";
        ForgetSkinPictures();
        if (LoadSkinPixmap(sound.filePath("near.png")).isNull()) return "no decoder";
        if (!QDir::setCurrent(sound.path())) return "no folder";
        Fundra::details::ScopedLogCapture log;
        if (!LoadSkinPixmap(QStringLiteral(":/KovrelSkinRelative/drawing.svg")).isNull()) {
            return "the resource's drawing shown";
        }
        if (LinesNaming(log, "relative to no folder") != 1)
            return "the resource's drawing not refused";
        if (!QDir::setCurrent(blocking.path())) return "no folder";
        if (LoadSkinPixmap(sound.filePath("drawing.svg")).isNull())
            return "the file's drawing refused";
        if (log.Messages().size() != 1) return std::to_string(log.Messages().size()) + " log lines";
        return "";
    });
    EXPECT_EQ(outcome, "");
    EXPECT_TRUE(QResource::unregisterResource(rcc));
}

// A skin switch on the GUI thread never waits for a picture another thread is drawing: the next
// picture meets a fresh decoder instead. The decoder here takes the request and never answers;
// the switch must not take the second the drawing still has before its deadline.
TEST(SkinImage, ASkinSwitchNeverWaitsForAPictureInProgress) {
    QTemporaryDir dir;
    const QString sound = dir.filePath("sound.png");
    ASSERT_TRUE(KovrelTest::WriteFile(sound, KovrelTest::PngBytes(16, 16)));
    const QString decoder = dir.filePath("silent-decoder");
    ASSERT_TRUE(KovrelTest::WriteFile(
        decoder, "#!/bin/sh\nprintf R >&3\nhead -c 1 <&3 >\"$0.asked\"\nexec sleep 30\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(decoder).constData(), 0700), 0);
    const std::string outcome = KovrelTest::RunBounded(20, 512LL << 20, [&]() -> std::string {
        SetPictureDecoderPath(decoder);
        ForgetSkinPictures();
        std::thread drawing([&] { LoadSkinPixmap(sound); });
        // Asked: the drawing thread holds the decoder until its deadline.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!QFileInfo::exists(decoder + ".asked") && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const bool asked = QFileInfo::exists(decoder + ".asked");
        const auto start = std::chrono::steady_clock::now();
        ForgetSkinPictures();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        drawing.join();
        if (!asked) return "the decoder was never asked";
        if (seconds > 1) return "the switch waited " + std::to_string(seconds) + " s";
        return "";
    });
    EXPECT_EQ(outcome, "");
}

// The children of this process, as the kernel lists them (those ended but not yet reaped too).
int Children() {
    int count = 0;
    for (const QString& thread : QDir(QStringLiteral("/proc/self/task"))
                                     .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
        std::ifstream list("/proc/self/task/" + thread.toStdString() + "/children");
        for (long long pid = 0; list >> pid;) ++count;
    }
    return count;
}

// A decoder's start is waited for only within the call's deadline: one slow to become ready is
// ended and reaped when the call's time is up, and the call is answered by then, refused with
// one line. The decoder here answers ready only after 10 s (bash waits in itself, so a kill
// ends all of it).
TEST(SkinImage, ADecodersStartWaitsOnlyWithinTheCallersDeadline) {
    QTemporaryDir dir;
    const QString sound = dir.filePath("sound.png");
    ASSERT_TRUE(KovrelTest::WriteFile(sound, KovrelTest::PngBytes(16, 16)));
    const QString slow = dir.filePath("slow-decoder");
    ASSERT_TRUE(KovrelTest::WriteFile(slow, "#!/bin/bash\nread -t 10 <&3\nexec \"" +
                                                QFile::encodeName(PictureDecoderPath()) +
                                                "\" \"$@\"\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(slow).constData(), 0700), 0);
    const QByteArray png = KovrelTest::PngBytes(16, 16);
    const std::string outcome = KovrelTest::RunBounded(60, 512LL << 20, [&]() -> std::string {
        SetPictureDecoderPath(slow);
        const auto seconds = [](const std::function<void()>& call) {
            const auto start = std::chrono::steady_clock::now();
            call();
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        // A caller with 300 ms left (a second more leaves room for a loaded machine; waiting
        // for the start takes 10 s).
        DecodedPicture decoded;
        const double late =
            seconds([&] { decoded = DecodeInDecoder(false, "png", QString(), png, QSize(), 300); });
        if (late > 1.3) return "a call of 300 ms answered after " + std::to_string(late) + " s";
        if (!decoded.image.isNull() || decoded.busy) return "not refused for its deadline";
        if (!decoded.why.contains(QStringLiteral("did not start within 300 ms"))) {
            return "refused as " + decoded.why.toStdString();
        }
        // A picture of a skin, within the 2 s it may take.
        ForgetSkinPictures();
        Fundra::details::ScopedLogCapture log;
        bool shown = true;
        const double picture = seconds([&] { shown = !LoadSkinPixmap(sound).isNull(); });
        if (picture > 3) return "a picture answered after " + std::to_string(picture) + " s";
        if (shown) return "the picture shown";
        if (log.Messages().size() != 1 || LinesNaming(log, "did not start within 2000 ms") != 1) {
            return std::to_string(log.Messages().size()) + " log lines";
        }
        // Each of many such calls ends the decoder it started: none is left, nor a thread that
        // waited for one. A call of a few milliseconds has no time left to wait for the end of
        // the decoder it killed, which its reaper then reaps on its own, a moment later.
        const int threads = Threads();
        for (int i = 0; i < 100; ++i) {
            DecodeInDecoder(false, "png", QString(), png, QSize(), i % 2 == 0 ? 50 : 5);
        }
        const auto settled = [&] { return Children() == 0 && Threads() == threads; };
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!settled() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (Children() > 0) return std::to_string(Children()) + " decoders left";
        if (Threads() != threads) return std::to_string(Threads() - threads) + " threads left";
        return "";
    });
    EXPECT_EQ(outcome, "");
}

// The processor time the decoders of this process have taken, those reaped so far.
double ReapedDecoderSeconds() {
    struct rusage usage {};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

// The decoder spends at most 2 s on a picture, over all its sizes and every path that holds its
// bytes, and 10 s on a skin's pictures; then they are refused, the skin's with one line for the
// skin. Measured as the processor time its decoders took (which a loaded machine only lowers),
// in a child of its own whose every decoder has been reaped.
TEST(SkinImage, APictureAndASkinEachHaveOneBudget) {
    if (!QImageReader::supportedImageFormats().contains("svg")) {
        GTEST_SKIP() << "Qt's SVG plugins are not installed";
    }
    QTemporaryDir dir;
    // Quick at the size it declares, slower at each larger one: 60,000 fills of a gradient.
    const QString sized = dir.filePath("sized.svg");
    ASSERT_TRUE(KovrelTest::WriteFile(
        sized,
        kSvgHead +
            QByteArray("<defs><linearGradient id=\"g\"><stop offset=\"0\" "
                       "stop-color=\"red\"/><stop offset=\"1\" stop-color=\"blue\" "
                       "stop-opacity=\"0.5\"/></linearGradient></defs>") +
            QByteArray("<rect width=\"16\" height=\"16\" fill=\"url(#g)\"/>").repeated(60000) +
            "</svg>"));
    const QString sound = dir.filePath("sound.png");
    ASSERT_TRUE(KovrelTest::WriteFile(sound, KovrelTest::PngBytes(16, 16)));
    QStringList copies;  // one endless picture under several paths
    QStringList skin;    // endless pictures of their own
    for (int i = 0; i < 8; ++i) {
        copies << dir.filePath(QStringLiteral("copy%1.svg").arg(i));
        skin << dir.filePath(QStringLiteral("own%1.svg").arg(i));
        ASSERT_TRUE(KovrelTest::WriteFile(copies.last(), EndlessPicture()));
        ASSERT_TRUE(KovrelTest::WriteFile(
            skin.last(), EndlessPicture() + "<!-- " + QByteArray::number(i) + " -->"));
    }
    const struct {
        const char* name;
        std::function<std::string()> draw;
        double seconds;  // the budget
        int skinLines;
    } cases[] = {
        {"eight sizes",
         [&]() -> std::string {
             const QIcon icon = LoadSkinIcon(sized);
             if (icon.isNull()) return "no icon";
             for (int size : {16, 24, 32, 48, 64, 96, 128, 256}) icon.pixmap(size, size);
             return "";
         },
         2, 0},
        {"one picture under eight paths",
         [&]() -> std::string {
             for (const QString& path : copies) {
                 if (!LoadSkinPixmap(path).isNull()) return "shown";
             }
             return "";
         },
         2, 0},
        {"a skin of eight slow pictures",
         [&]() -> std::string {
             for (const QString& path : skin) {
                 if (!LoadSkinPixmap(path).isNull()) return "shown";
             }
             return "";
         },
         10, 1},
    };
    for (const auto& c : cases) {
        const std::string outcome = KovrelTest::RunBounded(120, 1LL << 30, [&]() -> std::string {
            // What a decoder's start costs here (much more under a sanitizer), for the starts
            // after each picture that passed its deadline: at most one per request.
            ForgetSkinPictures();
            if (LoadSkinPixmap(sound).isNull()) return "no decoder";
            SetPictureDecoderPath(PictureDecoderPath());  // ends the decoder, and reaps it
            const double start = ReapedDecoderSeconds();
            ForgetSkinPictures();
            Fundra::details::ScopedLogCapture log;
            const std::string drawn = c.draw();
            if (!drawn.empty()) return drawn;
            SetPictureDecoderPath(PictureDecoderPath());
            const double seconds = ReapedDecoderSeconds() - start;
            if (seconds > c.seconds + 9 * start + 0.5) {
                return "the decoders took " + std::to_string(seconds) + " s";
            }
            const int skinLines = LinesNaming(log, "a skin may take");
            if (skinLines != c.skinLines) return std::to_string(skinLines) + " lines for the skin";
            return "";
        });
        EXPECT_EQ(outcome, "") << c.name;
    }
}

// Threads that ask for pictures at once wait for the decoder within their own deadline, not one
// after the other's: with eight slow pictures asked together, the last call ends about when the
// first does (within 2 s on an idle machine; 10 s leave room for a loaded one, where the calls one
// after the other take 16 s at least).
TEST(SkinImage, TheWaitForTheDecoderCountsAgainstTheCallersDeadline) {
    if (!QImageReader::supportedImageFormats().contains("svg")) {
        GTEST_SKIP() << "Qt's SVG plugins are not installed";
    }
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 8; ++i) {
        paths << dir.filePath(QStringLiteral("slow%1.svg").arg(i));
        ASSERT_TRUE(KovrelTest::WriteFile(
            paths.last(), EndlessPicture() + "<!-- " + QByteArray::number(i) + " -->"));
    }
    ForgetSkinPictures();
    std::vector<double> seconds(paths.size());
    std::vector<std::thread> threads;
    for (int i = 0; i < paths.size(); ++i) {
        threads.emplace_back([&, i] {
            const auto start = std::chrono::steady_clock::now();
            LoadSkinPixmap(paths[i]);
            seconds[i] =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int i = 0; i < paths.size(); ++i) EXPECT_LT(seconds[i], 10) << i;
}

// A field of /proc/self/status, in bytes.
long long StatusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string name = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, name.size(), name) == 0)
            return std::stoll(line.substr(name.size())) * 1024;
    }
    return -1;
}

// Everything a skin's pictures hold in the client (pixels kept, icons handed out, what is read
// and decoded) stays under one bound, whatever the host holds of the icons: at most 300 MB more
// than the client held before, at its peak, for files each within every bound. Measured in a
// child of its own, as the peak of its resident size (a sanitizer's own bookkeeping would count
// there too).
TEST(SkinImage, WhatASkinsPicturesHoldStaysWithinOneBound) {
#ifdef KOVREL_TEST_SANITIZED
    GTEST_SKIP() << "a sanitizer's quarantine and shadow memory are resident too";
#endif
    QTemporaryDir dir;
    QStringList bound;
    for (int i = 0; i < 29; ++i) {
        bound << dir.filePath(QStringLiteral("bound%1.png").arg(i));
        ASSERT_TRUE(KovrelTest::WriteFile(
            bound.last(), KovrelTest::PngBytes(4096, 4096 - i, QImage::Format_RGB32)));
    }
    const QString bitmap = dir.filePath("bound.bmp");
    ASSERT_TRUE(KovrelTest::WriteFile(bitmap, KovrelTest::TopDownBmp(4096, 4096)));
    // Vector pictures just under their size bound, quick to draw: a long comment each. Held as
    // icons, they hold more than the bound if their bytes are kept outside it.
    QStringList vectors;
    for (int i = 0; i < 80; ++i) {
        vectors << dir.filePath(QStringLiteral("bound%1.svg").arg(i));
        const QByteArray body = kSvgHead + QByteArray("<rect width=\"16\" height=\"16\"/><!-- ") +
                                QByteArray::number(i) + ' ';
        ASSERT_TRUE(KovrelTest::WriteFile(
            vectors.last(),
            body + QByteArray(kMaxSkinVectorBytes - 64 - body.size(), 'x') + " --></svg>"));
    }
    const QString otherVector = dir.filePath("other.svg");
    ASSERT_TRUE(
        KovrelTest::WriteFile(otherVector, kSvgHead + QByteArray("<circle r=\"8\"/></svg>")));
    const struct {
        const char* name;
        std::function<std::string()> draw;
    } cases[] = {
        {"29 icons of pictures at the bound, held",
         [&]() -> std::string {
             QList<QIcon> held;
             for (const QString& path : bound) {
                 // Each in a skin of its own, so that a loaded machine spends no skin's budget.
                 ForgetSkinPictures();
                 held << LoadSkinIcon(path);
                 if (held.last().pixmap(32, 32).isNull()) return "an icon not drawn";
             }
             return "";
         }},
        {"80 icons of vector pictures near the size bound, held",
         [&]() -> std::string {
             const long long before = StatusBytes("VmRSS");
             QList<QIcon> held;
             for (const QString& path : vectors) {
                 ForgetSkinPictures();
                 held << LoadSkinIcon(path);
                 if (held.last().pixmap(32, 32).isNull()) return "an icon not drawn";
             }
             const long long grown = StatusBytes("VmHWM") - before;
             if (grown > 300LL * 1000 * 1000) {
                 return "the client grew by " + std::to_string(grown >> 20) + " MiB";
             }
             const qint64 kept = SkinPictures::Pictures().HeldBytes();
             if (kept > SkinPictures::kMaxKeptPixmapBytes) {
                 return "the cache counts " + std::to_string(kept >> 20) + " MiB";
             }
             // An icon whose bytes went draws again from its path while the path holds them,
             // and, once it holds others, nothing, with one line.
             Fundra::details::ScopedLogCapture log;
             if (held[1].pixmap(48, 48).isNull()) return "an icon not drawn again";
             if (!QFile::remove(vectors[0]) || !QFile::copy(otherVector, vectors[0])) {
                 return "not replaced";
             }
             if (!held[0].pixmap(48, 48).isNull()) return "other bytes drawn";
             if (!held[0].pixmap(64, 64).isNull()) return "other bytes drawn";
             if (log.Messages().size() != 1 || LinesNaming(log, "holds them no longer") != 1) {
                 return std::to_string(log.Messages().size()) + " log lines";
             }
             return "";
         }},
        {"a bitmap at the bound, held",
         [&]() -> std::string {
             const QPixmap pixmap = LoadSkinPixmap(bitmap);
             return pixmap.size() == QSize(4096, 4096) ? "" : "not shown";
         }},
    };
    for (const auto& c : cases) {
        const std::string outcome = KovrelTest::RunBounded(120, 8LL << 30, [&]() -> std::string {
            ForgetSkinPictures();
            std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
            const long long before = StatusBytes("VmRSS");
            const std::string drawn = c.draw();
            if (!drawn.empty()) return drawn;
            const long long grown = StatusBytes("VmHWM") - before;
            if (before < 0 || grown > 300LL * 1000 * 1000) {
                return "the client grew by " + std::to_string(grown >> 20) + " MiB";
            }
            return "";
        });
        EXPECT_EQ(outcome, "") << c.name;
    }
}

}  // namespace
}  // namespace Kovrel
