#pragma once

// Small helpers that the logic tree's models and rows share.

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <string>

namespace Kovrel {

// A row or node made off the application's thread joins a model only after it has moved there,
// so that its queued slots run on the GUI thread.
inline void MoveToMainThread(QObject* object) {
    QCoreApplication* app = QCoreApplication::instance();
    if (object && app && object->thread() != app->thread()) object->moveToThread(app->thread());
}

}  // namespace Kovrel

class QStandardItem;

namespace Kovrel {

// The row's text becomes the name; a tool tip that began with the old text keeps what followed.
void RenameRow(QStandardItem& row, const QString& name);

}  // namespace Kovrel
