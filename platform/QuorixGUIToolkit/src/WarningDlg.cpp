#include "QuorixGUIToolkit/WarningDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include "LiveWidget.h"
#include "QuorixGUIToolkit/Controls.h"

namespace QuorixGUIToolkit {

CWarningDlg::CWarningDlg(QWidget* parent) : CZoreDialogWithBottom(parent) {
    setModal(true);
    SetCancelBtnVisible(false);
    auto* layout = new QHBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(24, 12, 24, 12);
    m_picture = new QLabel(GetSetUpUiWidget());
    m_picture->hide();
    m_content = new QLabel(GetSetUpUiWidget());
    m_content->setWordWrap(true);
    m_content->setTextFormat(Qt::PlainText);
    layout->addWidget(m_picture);
    layout->addWidget(m_content, 1);
}

CWarningDlg::~CWarningDlg() = default;

void CWarningDlg::SetContent(const QString& content) {
    m_content->setText(content);
}

QString CWarningDlg::GetContent() const {
    return m_content->text();
}

void CWarningDlg::SetPixmap(const QPixmap& pixmap) {
    m_picture->setPixmap(pixmap);
    m_picture->setVisible(!pixmap.isNull());
}

int CWarningDlg::ShowMessageInfo(const QString& title, const QString& content, QWidget* parent,
                                 const QPixmap& pixmap) {
    // On the heap and watched: a parent deleted while the box is open takes the box with it.
    QPointer<CWarningDlg> dialog = new CWarningDlg(LiveWidget(parent));
    dialog->SetTitle(title);
    dialog->SetContent(content);
    dialog->SetPixmap(pixmap);
    const int result = dialog->exec();
    delete dialog.data();
    return result;
}

}  // namespace QuorixGUIToolkit
