#pragma once

#include <QPixmap>

#include "QuorixGUIToolkit/ZoreDialog.h"

class QLabel;

namespace QuorixGUIToolkit {

// The modal warning message box: a title, a content text, an optional picture and one confirm
// button.
class QUORIXGUITOOLKIT_EXPORT CWarningDlg : public CZoreDialogWithBottom {
    Q_OBJECT

public:
    explicit CWarningDlg(QWidget* parent = nullptr);
    ~CWarningDlg() override;

    void SetContent(const QString& content);
    QString GetContent() const;
    void SetPixmap(const QPixmap& pixmap);

    // Shows the box modally and returns its result (QDialog::Accepted or Rejected). A parent
    // that is no longer a live widget is not used.
    static int ShowMessageInfo(const QString& title, const QString& content,
                               QWidget* parent = nullptr, const QPixmap& pixmap = QPixmap());

private:
    QLabel* m_picture = nullptr;
    QLabel* m_content = nullptr;
};

}  // namespace QuorixGUIToolkit
