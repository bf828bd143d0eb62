#pragma once

// What the logic-tree tests share: the in-memory logical layer with delivery of its events to
// the queued slots, element builders, models watched by Qt's model tester, icon comparison, and
// a translator that gives chosen keys a text.

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTranslator>
#include <memory>
#include <string>
#include <utility>

#include "support/FakeLogicalLayer.h"

namespace LogicTest {

using KovrelTest::CFakeAnalyzeChannel;
using KovrelTest::CFakeCamera;
using KovrelTest::CFakeElement;
using KovrelTest::CFakeFrameworkElement;
using KovrelTest::CFakeGroup;
using KovrelTest::CFakeGroupManager;
using KovrelTest::CFakeLogicalLayer;
using KovrelTest::CFakeRule;
using KovrelTest::CFakeTask;
using KovrelTest::ElementSpec;
using KovrelTest::RuleSpec;

// Waits until the layer has called every observer, then runs the queued slots (and the ones
// they queue in turn).
inline void deliver(CFakeLogicalLayer& layer) {
    layer.waitIdle();
    for (int i = 0; i < 4; ++i) QCoreApplication::sendPostedEvents();
}

inline ElementSpec elementSpec(const std::string& guid, corvane::IElement::ElementType type,
                               const std::string& name = std::string()) {
    ElementSpec spec;
    spec.guid = guid;
    spec.type = type;
    spec.name = name.empty() ? "name-" + guid : name;
    spec.deviceGUID = "dev-" + guid;
    spec.ownerGUID = "owner-" + guid;
    return spec;
}

inline RuleSpec ruleSpec(const std::string& guid, const std::string& eventType,
                         const std::string& taskGUID = "task") {
    RuleSpec spec;
    spec.guid = guid;
    spec.taskGUID = taskGUID;
    spec.ruleID = "id-" + guid;
    spec.name = "rule " + guid;
    spec.eventType = eventType;
    return spec;
}

// A model under Qt's model tester for its whole life; the tester goes first.
template <class Model>
class Watched {
public:
    explicit Watched(Model* model)
        : m_model(model),
          m_tester(new QAbstractItemModelTester(
              model, QAbstractItemModelTester::FailureReportingMode::Warning)) {}
    Watched(Watched&&) = default;
    ~Watched() { reset(); }

    void reset() {
        m_tester.reset();
        m_model.reset();
    }
    Model* get() const { return m_model.get(); }
    Model* operator->() const { return m_model.get(); }
    Model& operator*() const { return *m_model; }

private:
    std::unique_ptr<Model> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

template <class Model>
Watched<Model> watch(Model* model) {
    return Watched<Model>(model);
}

// Whether an icon or pixmap shows the test image that stands for the tree image of that name.
inline QImage treeImage(const QString& fileName) {
    return QImage(QStringLiteral(":/Kovrel/Images/Public/Tree/") + fileName)
        .convertToFormat(QImage::Format_ARGB32);
}
inline bool shows(const QIcon& icon, const QString& fileName) {
    if (icon.isNull()) return false;
    return icon.pixmap(4, 4).toImage().convertToFormat(QImage::Format_ARGB32) ==
           treeImage(fileName);
}
inline bool shows(const QPixmap& pixmap, const QString& fileName) {
    return !pixmap.isNull() &&
           pixmap.toImage().convertToFormat(QImage::Format_ARGB32) == treeImage(fileName);
}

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

}  // namespace LogicTest
