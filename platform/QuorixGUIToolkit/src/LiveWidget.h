#pragma once

#include <QApplication>
#include <QWidget>

namespace QuorixGUIToolkit {

// The widget when it is still one of the application's widgets, else null. Parent pointers
// reach the toolkit through queued requests and may have been deleted meanwhile; this compares
// the address only and never touches a dead object.
inline QWidget* LiveWidget(QWidget* widget) {
    if (!widget) return nullptr;
    return QApplication::allWidgets().contains(widget) ? widget : nullptr;
}

}  // namespace QuorixGUIToolkit
