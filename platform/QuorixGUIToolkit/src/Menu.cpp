#include "QuorixGUIToolkit/Menu.h"

namespace QuorixGUIToolkit {

CMenu::CMenu(QWidget* parent) : QMenu(parent) {}
CMenu::~CMenu() = default;

CAction::CAction(const QString& text, QObject* parent) : QAction(text, parent) {}
CAction::CAction(const QIcon& icon, const QString& text, QObject* parent)
    : QAction(icon, text, parent) {}
CAction::~CAction() = default;

}  // namespace QuorixGUIToolkit
