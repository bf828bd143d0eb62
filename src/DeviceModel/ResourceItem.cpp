#include <Kovrel/DeviceModel/ResourceItem.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QThread>
#include <cstddef>
#include <vector>

namespace Kovrel {

namespace {

// The shared translations, a child of the application: emptied whenever a translator is
// installed or removed, which the application learns by a LanguageChange event.
class CSharedTranslations : public QObject {
public:
    explicit CSharedTranslations(QCoreApplication* app) : QObject(app) {
        app->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::LanguageChange) texts.clear();
        return false;
    }

    QHash<QPair<const char*, const char*>, QString> texts;
};

}  // namespace

QString sharedTranslation(const char* context, const char* key) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        return QCoreApplication::translate(context, key);
    }
    // Only ever touched on the application's thread.
    static QPointer<CSharedTranslations> shared;
    if (!shared) shared = new CSharedTranslations(app);
    const QPair<const char*, const char*> id(context, key);
    auto it = shared->texts.constFind(id);
    if (it == shared->texts.constEnd()) {
        it = shared->texts.insert(id, QCoreApplication::translate(context, key));
    }
    return it.value();
}

QString sharedResourceText(SharedText kind, const std::string& text) {
    // Per thread, so that a row built elsewhere (a test, a worker) never races the GUI thread.
    struct Last {
        std::string key;
        QString value;
    };
    thread_local Last last[3];
    Last& slot = last[static_cast<int>(kind)];
    if (slot.value.isNull() || slot.key != text) {
        slot.key = text;
        slot.value = QString::fromStdString(text);
    }
    return slot.value;
}

QIcon resourceRowIcon(DeviceIconType type) {
    return CDeviceIconManager::Instance().GetIcon(type);
}

QVariant sharedColorValue(const QColor& color) {
    // The tree uses a handful of colours; past that many, values are simply not shared.
    constexpr std::size_t kColours = 8;
    thread_local std::vector<QVariant> values;
    for (const QVariant& value : values) {
        if (value.value<QColor>() == color) return value;
    }
    QVariant value(color);
    if (values.size() < kColours) values.push_back(value);
    return value;
}

QVariant sharedPixmapValue(const QPixmap& pixmap) {
    // As for the colours: past this many pixmaps, values are simply not shared.
    constexpr std::size_t kPixmaps = 32;
    struct Shared {
        qint64 key;
        QVariant value;
    };
    thread_local std::vector<Shared> values;
    const qint64 key = pixmap.cacheKey();
    for (const Shared& shared : values) {
        if (shared.key == key) return shared.value;
    }
    QVariant value(pixmap);
    if (values.size() < kPixmaps) values.push_back({key, value});
    return value;
}

QColor resourceRowColor(bool online) {
    CDeviceIconManager& icons = CDeviceIconManager::Instance();
    return online ? icons.GetOnlineColor() : icons.GetOfflineColor();
}

}  // namespace Kovrel
