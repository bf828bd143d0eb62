/*
 * Holds the process's current skin name and maps skin names to text colours for online and offline
 * models. The colour getters use the skin they are passed, not the stored one. The mutex guards
 * only the name, since the colour table is constant.
 */
#include "QuorixGUIToolkit/ColorManager.h"

#include <QMutex>
#include <QMutexLocker>

namespace QuorixGUIToolkit {

namespace {

QMutex g_skinMutex;
QString g_skin = QStringLiteral("BlackRedSkin");

struct SkinColors {
    const char* skin;
    const char* online;
    const char* offline;
};

// Dark skins draw light text and dim it when offline; light skins the other way round.
constexpr SkinColors kSkinColors[] = {
    {"BlackRedSkin", "#CCCCCC", "#666666"},
    {"BlackBlueSkin", "#CCCCCC", "#666666"},
    {"WhiteBlueSkin", "#333333", "#CCCCCC"},
    {"WhiteRedSkin", "#333333", "#CCCCCC"},
};
constexpr SkinColors kDefaultColors = {"", "#333333", "#CCCCCC"};

// The match is exact, case included, and an unknown or empty name falls back to the light skins'
// colours: "blackredskin" gives #333333 online, where "BlackRedSkin" gives #CCCCCC.
const SkinColors& ColorsOf(const QString& skin) {
    for (const SkinColors& colors : kSkinColors) {
        if (skin == QLatin1String(colors.skin)) return colors;
    }
    return kDefaultColors;
}

}  // namespace

QString getSkinType() {
    QMutexLocker lock(&g_skinMutex);
    return g_skin;
}

void setSkinType(const QString& skin) {
    QMutexLocker lock(&g_skinMutex);
    g_skin = skin;
}

template class CUiSingleton<CColorManager>;

CColorManager::CColorManager(QObject* parent) : QObject(parent) {}

CColorManager::~CColorManager() = default;

QString CColorManager::getModelOnlineColor(const QString& skin) const {
    return QLatin1String(ColorsOf(skin).online);
}

QString CColorManager::getModelOfflineColor(const QString& skin) const {
    return QLatin1String(ColorsOf(skin).offline);
}

}  // namespace QuorixGUIToolkit
