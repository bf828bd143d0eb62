#pragma once

#include <QDialog>

#include "QuorixGUIToolkit/QuorixGUIToolkitGlobal.h"

class QLabel;
class QPushButton;

namespace QuorixGUIToolkit {

class CPushButton;

// A dialog with a title bar (title and close button) over a content area that the caller fills
// (GetSetUpUiWidget). exec() is Qt's own: headless tests close a modal one from a timer, for
// example through QApplication::activeModalWidget().
class QUORIXGUITOOLKIT_EXPORT CZoreDialog : public QDialog {
    Q_OBJECT

public:
    explicit CZoreDialog(QWidget* parent = nullptr);
    ~CZoreDialog() override;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    void SetCloseBtnVisible(bool visible);
    QPushButton* GetCloseBtn() const;
    // The content area.
    QWidget* GetSetUpUiWidget() const;

protected:
    QWidget* ContentHolder() const { return m_body; }

private:
    QLabel* m_title = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QWidget* m_body = nullptr;
    QWidget* m_setUpWidget = nullptr;
};

// The same with a bottom row of a confirm button (accepts) and a cancel button (rejects).
class QUORIXGUITOOLKIT_EXPORT CZoreDialogWithBottom : public CZoreDialog {
    Q_OBJECT

public:
    explicit CZoreDialogWithBottom(QWidget* parent = nullptr);
    ~CZoreDialogWithBottom() override;

    CPushButton* GetConfirmBtn() const;
    CPushButton* GetCancelBtn() const;
    void SetConfirmBtnText(const QString& text);
    void SetCancelBtnText(const QString& text);
    void SetConfirmBtnVisible(bool visible);
    void SetCancelBtnVisible(bool visible);

    // Replaces every connection of the sender's signal by one to the receiver's slot, with the
    // given type; signal and method in SIGNAL()/SLOT() form. False when the new connection
    // cannot be made (the old ones are gone then too).
    static bool ReConnect(const QObject* sender, const char* signal, const QObject* receiver,
                          const char* method, Qt::ConnectionType type = Qt::AutoConnection);

private:
    CPushButton* m_confirmBtn = nullptr;
    CPushButton* m_cancelBtn = nullptr;
};

}  // namespace QuorixGUIToolkit
