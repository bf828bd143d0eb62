/*
 * Shows a modal, frameless box with an animation above a text, until OnImmediatelyStopChase ends
 * it or, where allowed, the user closes it. The m_stopped flag ties the paths together: once set,
 * it lets reject and closeEvent through and makes a later showEvent end the dialog.
 */
#include "QuorixGUIToolkit/ChaseDialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMovie>
#include <QTimer>
#include <QVBoxLayout>

namespace QuorixGUIToolkit {

CChaseDialog::CChaseDialog(QWidget* parent, const QString& animation, const QString& text,
                           bool userCanClose)
    : QDialog(parent), m_animation(animation), m_userCanClose(userCanClose) {
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(this);
    m_picture = new QLabel(this);
    m_picture->setAlignment(Qt::AlignCenter);
    m_movie = new QMovie(animation, QByteArray(), this);
    if (m_movie->isValid()) m_picture->setMovie(m_movie);
    m_text = new QLabel(text, this);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    layout->addWidget(m_picture);
    layout->addWidget(m_text);
}

CChaseDialog::~CChaseDialog() = default;

QString CChaseDialog::GetText() const {
    return m_text->text();
}

void CChaseDialog::OnImmediatelyStopChase() {
    m_stopped = true;
    if (m_movie->isValid()) m_movie->stop();
    // Calling done() before exec() would not keep exec() from showing the dialog and waiting, so a
    // hidden one is left to showEvent.
    if (isVisible()) done(QDialog::Accepted);
}

// Qt sends Escape straight here without a close event, so the permission is tested here as well as
// in closeEvent.
void CChaseDialog::reject() {
    if (m_userCanClose || m_stopped) QDialog::reject();
}

void CChaseDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_stopped) {
        // Stopped before it was shown: end as soon as the dialog's loop runs.
        QTimer::singleShot(0, this, [this] { done(QDialog::Accepted); });
        return;
    }
    if (m_movie->isValid()) m_movie->start();
}

void CChaseDialog::closeEvent(QCloseEvent* event) {
    if (!m_userCanClose && !m_stopped) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace QuorixGUIToolkit
