#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <thread>
#include <vector>

#include <Kovrel/DeviceModel/DeviceIconManager.h>
#include <Kovrel/DeviceModel/DevicePixmaps.h>
#include <Kovrel/DeviceModel/ResourceItem.h>
#include <Kovrel/Managers/SkinImage.h>
#include <QResource>
#include "Managers/ResourceTools.h"
#include "QuorixGUIToolkit/ColorManager.h"
#include "support/SkinPictures.h"

// The program's own pictures under the status pixmaps' paths, which a skin registered later could
// not stand in for.
static void DropBuiltInImages() {
    Q_CLEANUP_RESOURCE(DeviceModelTestImages);
}
static void RestoreBuiltInImages() {
    Q_INIT_RESOURCE(DeviceModelTestImages);
}

namespace {

using Kovrel::CDeviceIconManager;
using Kovrel::DeviceIconType;

CDeviceIconManager& icons() {
    return QuorixGUIToolkit::CUiSingleton<CDeviceIconManager>::Instance();
}

TEST(DeviceIconManager, PathsFollowTheTableByteForByte) {
    const struct {
        int type;
        const char* file;
    } cases[] = {
        {0, "Device.svg"},
        {1, "DeviceOffline.svg"},
        {3, "CameraOffline.svg"},
        {8, "audioinputonline.svg"},
        {9, "audioinputoffline.svg"},
        {14, "ReaderOnline.svg"},
        {21, "ZoneOffline.svg"},
        {22, "Group.svg"},
        {23, "ic_Personel_nor.svg"},
        {25, "BroadcastOffline.svg"},
        {26, "ic_Personel_nor.svg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(icons().GetIconPath(static_cast<DeviceIconType>(c.type)),
                  QStringLiteral(":/Kovrel/Images/Public/Tree/") + QLatin1String(c.file))
            << c.type;
    }
    for (int outside : {27, -1}) {
        const auto type = static_cast<DeviceIconType>(outside);
        EXPECT_TRUE(icons().GetIconPath(type).isEmpty());
        EXPECT_TRUE(icons().GetIcon(type).isNull());
    }
}

TEST(DeviceIconManager, IconsAndPixmapsAreBuiltOnceAndShared) {
    const QIcon first = icons().GetIcon(DeviceIconType::Camera);
    EXPECT_EQ(first.cacheKey(), icons().GetIcon(DeviceIconType::Camera).cacheKey());
    EXPECT_NE(first.cacheKey(), icons().GetIcon(DeviceIconType::CameraOffline).cacheKey());

    // The test resources give the three status pixmaps distinct images.
    const QPixmap online = icons().GetOnlinePixmap();
    ASSERT_FALSE(online.isNull());
    EXPECT_EQ(online.cacheKey(), icons().GetOnlinePixmap().cacheKey());
    EXPECT_NE(online.cacheKey(), icons().GetOfflinePixmap().cacheKey());
    EXPECT_NE(online.cacheKey(), icons().GetWarningPixmap().cacheKey());
}

// The status pixmaps are the skin's in force: after a switch to a skin whose pictures are of
// another size, the new ones, and none of the old skin's kept.
TEST(DeviceIconManager, StatusPixmapsFollowASkinSwitch) {
    if (KovrelTest::RccTool().isEmpty()) GTEST_SKIP() << "rcc is not installed";
    QTemporaryDir skins;
    QTemporaryDir work;
    for (int size : {16, 48}) {
        ASSERT_TRUE(KovrelTest::MakeRcc(skins.filePath(QString::number(size) + ".rcc"),
                                        "Kovrel/Images/Public/VideoDevice", "Online.svg",
                                        KovrelTest::PngBytes(size, size), work.path()));
    }
    DropBuiltInImages();
    for (int size : {16, 48, 16}) {
        // As a skin switch does: the old skin's file goes, the new one's comes.
        const QString file = skins.filePath(QString::number(size) + ".rcc");
        ASSERT_TRUE(QResource::registerResource(file));
        Kovrel::ForgetSkinPictures();
        EXPECT_EQ(icons().GetOnlinePixmap().size(), QSize(size, size)) << size;
        ASSERT_TRUE(QResource::unregisterResource(file));
    }
    RestoreBuiltInImages();
    Kovrel::ForgetSkinPictures();
    EXPECT_FALSE(icons().GetOnlinePixmap().isNull());
}

// Each path is loaded once per skin; a file that was missing stays missing, so a tree whose skin
// lacks an image pays one failed load for it, not one per row and per event.
TEST(DevicePixmaps, EachPathIsLoadedOnceFailuresIncluded) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString present = dir.filePath("present.png");
    ASSERT_TRUE(image.save(present));
    const QString late = dir.filePath("late.png");

    const QPixmap loaded = Kovrel::DevicePixmaps::shared(present);
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.cacheKey(), Kovrel::DevicePixmaps::shared(present).cacheKey());

    EXPECT_TRUE(Kovrel::DevicePixmaps::shared(late).isNull());
    ASSERT_TRUE(image.save(late));
    EXPECT_TRUE(Kovrel::DevicePixmaps::shared(late).isNull());
}

// A skin picture is decoded only up to a bound on the pixels its header declares: this one is a
// file of about 50 KiB that would take 1.6 GB decoded, and is kept only as a missing picture.
TEST(DevicePixmaps, APictureDeclaringMorePixelsThanTheBoundIsNotDecoded) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString huge = dir.filePath("huge.png");
    ASSERT_TRUE(KovrelTest::WriteBlankPng(huge, 20000, 20000));
    EXPECT_TRUE(Kovrel::DevicePixmaps::shared(huge).isNull());
}

// A row's pixmap value holds the pixmap it was asked for, whether it is shared or, once more
// pixmaps than the cache keeps have been seen, a value of its own.
TEST(DevicePixmaps, SharedValuesHoldTheirOwnPixmap) {
    std::vector<QPixmap> pixmaps;
    for (int i = 0; i < 40; ++i) {
        QPixmap pixmap(2, 2);
        pixmap.fill(QColor(i, 0, 0));
        pixmaps.push_back(pixmap);
    }
    for (int round = 0; round < 2; ++round) {
        for (const QPixmap& pixmap : pixmaps) {
            EXPECT_EQ(Kovrel::sharedPixmapValue(pixmap).value<QPixmap>().cacheKey(),
                      pixmap.cacheKey());
        }
    }
    EXPECT_TRUE(Kovrel::sharedPixmapValue(QPixmap()).value<QPixmap>().isNull());
    EXPECT_EQ(Kovrel::sharedPixmapValue(QPixmap()).userType(), QMetaType::QPixmap);
}

TEST(DeviceIconManager, ColoursStayAsFirstReadAcrossSkinChanges) {
    const QString skin = QuorixGUIToolkit::getSkinType();
    const QColor online = icons().GetOnlineColor();
    const QColor offline = icons().GetOfflineColor();
    ASSERT_TRUE(online.isValid());
    ASSERT_TRUE(offline.isValid());
    QuorixGUIToolkit::setSkinType(skin == QLatin1String("WhiteBlueSkin")
                                      ? QStringLiteral("BlackRedSkin")
                                      : QStringLiteral("WhiteBlueSkin"));
    EXPECT_EQ(icons().GetOnlineColor(), online);
    EXPECT_EQ(icons().GetOfflineColor(), offline);
    QuorixGUIToolkit::setSkinType(skin);
}

TEST(DeviceIconManager, ConcurrentFirstCallsShareOneManager) {
    CDeviceIconManager* seen[2] = {nullptr, nullptr};
    std::thread a([&] { seen[0] = &icons(); });
    std::thread b([&] { seen[1] = &icons(); });
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], &icons());
}

}  // namespace
