#pragma once

// A host's receiver for any public signal of a model: its slot runs what the test gives it, on
// the receiver's thread or the emitter's, as the connection type says.

#include <QMetaMethod>
#include <QObject>
#include <functional>
#include <utility>

namespace KovrelTest {

class CHostSlot : public QObject {
    Q_OBJECT

public:
    explicit CHostSlot(std::function<void()> slot) : m_slot(std::move(slot)) {}

    QMetaObject::Connection connect(QObject& sender, const QMetaMethod& signal,
                                    Qt::ConnectionType type) {
        const int slot = metaObject()->indexOfSlot("onEvent()");
        return QObject::connect(&sender, signal, this, metaObject()->method(slot), type);
    }

public slots:
    void onEvent() { m_slot(); }

private:
    std::function<void()> m_slot;
};

}  // namespace KovrelTest
