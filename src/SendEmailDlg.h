#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "KovrelExport.h"
#include "QuorixGUIToolkit/ZoreDialog.h"

namespace Ui {
class CSendEmailDlg;
}

namespace Kovrel {

// Sends a captured picture (or a clip's picture) by e-mail through the client service, which
// applies its own e-mail configuration: the user pages through the previews, edits subject and
// content, and presses "Send". GUI thread only.
class KOVREL_EXPORT CSendEmailDlg : public QuorixGUIToolkit::CZoreDialogWithBottom {
    Q_OBJECT

public:
    CSendEmailDlg(QWidget* parent, QStringList pictures, QString subject, QString content);
    ~CSendEmailDlg() override;

    void SetDefultContent(const QString& content);
    // Takes effect on the next paging; the previews shown are not rebuilt at once.
    void SetListPicture(const QStringList& pictures);
    // The file attached to the e-mail.
    void SetPicPath(const std::string& path);
    QString getSubject() const;
    QString getContent() const;

public slots:
    void OnSendBtnClicked();
    void OnPreBtnClicked();
    void OnNextBtnClicked();

private slots:
    void OnTextChanged();

private:
    void InitPictureInfo();
    void UpdateControl();
    void ShowPicture(QString path);

    Ui::CSendEmailDlg* m_ui = nullptr;
    QStringList m_pictures;
    int m_currentPicture = 0;
    std::string m_picPath;
};

}  // namespace Kovrel
