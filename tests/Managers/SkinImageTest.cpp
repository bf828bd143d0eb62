#include <Fundra/Log.h>
#include <Kovrel/Managers/SkinImage.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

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

}  // namespace
}  // namespace Kovrel
