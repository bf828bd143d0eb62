#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTextEdit>

#include "QuorixGUIToolkit/QuorixGUIToolkitGlobal.h"

namespace QuorixGUIToolkit {

// The toolkit's controls add only their skin's styling to Qt's.
class QUORIXGUITOOLKIT_EXPORT CLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CLineEdit(QWidget* parent = nullptr);
    ~CLineEdit() override;
};

class QUORIXGUITOOLKIT_EXPORT CTextEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit CTextEdit(QWidget* parent = nullptr);
    ~CTextEdit() override;
};

class QUORIXGUITOOLKIT_EXPORT CPushButton : public QPushButton {
    Q_OBJECT

public:
    explicit CPushButton(QWidget* parent = nullptr);
    explicit CPushButton(const QString& text, QWidget* parent = nullptr);
    ~CPushButton() override;
};

// Made with a number, the validator accepts any text of at most that many characters; made
// with an expression, what the expression matches.
class QUORIXGUITOOLKIT_EXPORT CRegExpValidator : public QRegExpValidator {
    Q_OBJECT

public:
    CRegExpValidator(int maxLength, QObject* parent);
    CRegExpValidator(const QRegExp& expression, QObject* parent);
    ~CRegExpValidator() override;

    int GetMaxLength() const { return m_maxLength; }

private:
    int m_maxLength = -1;
};

class QUORIXGUITOOLKIT_EXPORT CToolTip {
public:
    // Shows the text as a tool tip at a screen position.
    static void ShowText(const QPoint& position, const QString& text, QWidget* widget = nullptr);
    // The last text shown, for tests and for hosts that mirror tips elsewhere.
    static QString LastText();
};

}  // namespace QuorixGUIToolkit
