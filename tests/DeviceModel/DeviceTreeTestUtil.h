#pragma once

// What the device-side tests share: the in-memory logical layer, delivery of its events to the
// GUI thread's queued slots, and a translator that gives chosen keys a text.

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTranslator>
#include <memory>
#include <string>

#include "corvane/DeviceInterfaces.h"
#include "support/FakeLogicalLayer.h"

namespace DeviceTreeTest {

using DevicePtr = std::shared_ptr<corvane::IAbstractDevice>;

// Waits until the layer has called every observer, then runs the queued slots.
inline void deliver(KovrelTest::CFakeLogicalLayer& layer) {
    layer.waitIdle();
    QCoreApplication::sendPostedEvents();
}

inline KovrelTest::DeviceSpec deviceSpec(const std::string& guid, const std::string& name,
                                         int category = 0) {
    KovrelTest::DeviceSpec spec;
    spec.ownerGUID = "owner-" + guid;
    spec.guid = guid;
    spec.name = name;
    spec.category = category;
    spec.serialNumber = "SN-" + guid;
    return spec;
}

// Whether the icon shows the image of the resource path (the test images are distinct 2x2 PNGs,
// some under names ending in .svg: read by their content, as the library reads them).
inline bool showsImage(const QVariant& icon, const QString& path) {
    const QImage shown = icon.value<QIcon>().pixmap(2, 2).toImage();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QPixmap expected = QPixmap::fromImage(reader.read());
    return !shown.isNull() && shown == QIcon(expected).pixmap(2, 2).toImage();
}

// Counts the structural signals of a model (QSignalSpy cannot take the layout signals' types).
struct CStructureCounter {
    explicit CStructureCounter(QAbstractItemModel* model) {
        QObject::connect(model, &QAbstractItemModel::layoutChanged, [this] { ++layouts; });
        QObject::connect(model, &QAbstractItemModel::modelReset, [this] { ++resets; });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, [this] { ++inserts; });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, [this] { ++removals; });
    }
    int layouts = 0;
    int resets = 0;
    int inserts = 0;
    int removals = 0;
};

// Gives the listed keys a text, in any context, while it is installed.
class CKeyTranslator : public QTranslator {
public:
    explicit CKeyTranslator(QHash<QString, QString> texts) : m_texts(std::move(texts)) {
        QCoreApplication::installTranslator(this);
    }
    ~CKeyTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        return m_texts.value(QString::fromUtf8(sourceText));
    }

private:
    QHash<QString, QString> m_texts;
};

}  // namespace DeviceTreeTest
