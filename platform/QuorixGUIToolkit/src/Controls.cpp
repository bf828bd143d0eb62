#include "QuorixGUIToolkit/Controls.h"

#include <QMutex>
#include <QMutexLocker>
#include <QToolTip>

namespace QuorixGUIToolkit {

CLineEdit::CLineEdit(QWidget* parent) : QLineEdit(parent) {}
CLineEdit::~CLineEdit() = default;

CTextEdit::CTextEdit(QWidget* parent) : QTextEdit(parent) {}
CTextEdit::~CTextEdit() = default;

CPushButton::CPushButton(QWidget* parent) : QPushButton(parent) {}
CPushButton::CPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}
CPushButton::~CPushButton() = default;

CRegExpValidator::CRegExpValidator(int maxLength, QObject* parent)
    : QRegExpValidator(QRegExp(QStringLiteral(".{0,%1}").arg(qMax(0, maxLength))), parent),
      m_maxLength(qMax(0, maxLength)) {}

CRegExpValidator::CRegExpValidator(const QRegExp& expression, QObject* parent)
    : QRegExpValidator(expression, parent) {}

CRegExpValidator::~CRegExpValidator() = default;

namespace {
QMutex g_tipMutex;
QString g_lastTip;
}  // namespace

void CToolTip::ShowText(const QPoint& position, const QString& text, QWidget* widget) {
    {
        QMutexLocker lock(&g_tipMutex);
        g_lastTip = text;
    }
    QToolTip::showText(position, text, widget);
}

QString CToolTip::LastText() {
    QMutexLocker lock(&g_tipMutex);
    return g_lastTip;
}

}  // namespace QuorixGUIToolkit
