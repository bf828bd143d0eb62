#pragma once

#include <QDialog>

#include "QuorixGUIToolkit/QuorixGUIToolkitGlobal.h"

class QLabel;
class QMovie;

namespace QuorixGUIToolkit {

// A modal busy dialog: an animation and a text while work runs elsewhere. OnImmediatelyStopChase
// closes it; a stop that comes before the dialog is shown makes the next show (or exec) end at
// once, so a worker that finishes early never leaves exec() waiting for ever.
class QUORIXGUITOOLKIT_EXPORT CChaseDialog : public QDialog {
    Q_OBJECT

public:
    // userCanClose: whether Esc and the window's close button may end the dialog; a busy
    // dialog for work that cannot be abandoned passes false.
    CChaseDialog(QWidget* parent, const QString& animation, const QString& text,
                 bool userCanClose = false);
    ~CChaseDialog() override;

    QString GetText() const;
    QString GetAnimation() const { return m_animation; }
    bool IsStopped() const { return m_stopped; }

    void reject() override;

public slots:
    void OnImmediatelyStopChase();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString m_animation;
    QLabel* m_picture = nullptr;
    QLabel* m_text = nullptr;
    QMovie* m_movie = nullptr;
    bool m_userCanClose = false;
    bool m_stopped = false;
};

}  // namespace QuorixGUIToolkit
