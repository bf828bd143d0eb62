/*
 * Declares the toolkit's menu and action as thin subclasses of Qt's QMenu and QAction, which add
 * constructors and a destructor but no data or behaviour in this header.
 */
#pragma once

#include <QAction>
#include <QMenu>

#include "QuorixGUIToolkit/QuorixGUIToolkitGlobal.h"

namespace QuorixGUIToolkit {

class QUORIXGUITOOLKIT_EXPORT CMenu : public QMenu {
    Q_OBJECT

public:
    explicit CMenu(QWidget* parent = nullptr);
    ~CMenu() override;
};

class QUORIXGUITOOLKIT_EXPORT CAction : public QAction {
    Q_OBJECT

public:
    CAction(const QString& text, QObject* parent);
    CAction(const QIcon& icon, const QString& text, QObject* parent);
    ~CAction() override;
};

}  // namespace QuorixGUIToolkit
