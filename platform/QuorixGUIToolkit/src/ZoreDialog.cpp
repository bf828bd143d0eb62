#include "QuorixGUIToolkit/ZoreDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "QuorixGUIToolkit/Controls.h"

namespace QuorixGUIToolkit {

CZoreDialog::CZoreDialog(QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    auto* titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(12, 6, 6, 6);
    m_title = new QLabel(titleBar);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_closeBtn = new QPushButton(QStringLiteral("\u00D7"), titleBar);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFlat(true);
    titleLayout->addWidget(m_title, 1);
    titleLayout->addWidget(m_closeBtn);
    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(titleBar);

    m_body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_setUpWidget = new QWidget(m_body);
    m_setUpWidget->setObjectName(QStringLiteral("setUpUiWidget"));
    bodyLayout->addWidget(m_setUpWidget, 1);
    layout->addWidget(m_body, 1);
}

CZoreDialog::~CZoreDialog() = default;

void CZoreDialog::SetTitle(const QString& title) {
    m_title->setText(title);
    setWindowTitle(title);
}

QString CZoreDialog::GetTitle() const {
    return m_title->text();
}

void CZoreDialog::SetCloseBtnVisible(bool visible) {
    m_closeBtn->setVisible(visible);
}

QPushButton* CZoreDialog::GetCloseBtn() const {
    return m_closeBtn;
}

QWidget* CZoreDialog::GetSetUpUiWidget() const {
    return m_setUpWidget;
}

CZoreDialogWithBottom::CZoreDialogWithBottom(QWidget* parent) : CZoreDialog(parent) {
    auto* bottom = new QWidget(ContentHolder());
    bottom->setObjectName(QStringLiteral("bottomBar"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(12, 8, 12, 12);
    bottomLayout->addStretch(1);
    m_confirmBtn = new CPushButton(tr("OK"), bottom);
    m_confirmBtn->setObjectName(QStringLiteral("confirmBtn"));
    m_confirmBtn->setDefault(true);
    m_cancelBtn = new CPushButton(tr("Cancel"), bottom);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    bottomLayout->addWidget(m_confirmBtn);
    bottomLayout->addWidget(m_cancelBtn);
    ContentHolder()->layout()->addWidget(bottom);
    connect(m_confirmBtn, SIGNAL(clicked()), this, SLOT(accept()));
    connect(m_cancelBtn, SIGNAL(clicked()), this, SLOT(reject()));
}

CZoreDialogWithBottom::~CZoreDialogWithBottom() = default;

CPushButton* CZoreDialogWithBottom::GetConfirmBtn() const {
    return m_confirmBtn;
}

CPushButton* CZoreDialogWithBottom::GetCancelBtn() const {
    return m_cancelBtn;
}

void CZoreDialogWithBottom::SetConfirmBtnText(const QString& text) {
    m_confirmBtn->setText(text);
}

void CZoreDialogWithBottom::SetCancelBtnText(const QString& text) {
    m_cancelBtn->setText(text);
}

void CZoreDialogWithBottom::SetConfirmBtnVisible(bool visible) {
    m_confirmBtn->setVisible(visible);
}

void CZoreDialogWithBottom::SetCancelBtnVisible(bool visible) {
    m_cancelBtn->setVisible(visible);
}

bool CZoreDialogWithBottom::ReConnect(const QObject* sender, const char* signal,
                                      const QObject* receiver, const char* method,
                                      Qt::ConnectionType type) {
    if (!sender || !signal || !receiver || !method) return false;
    QObject::disconnect(sender, signal, nullptr, nullptr);
    return static_cast<bool>(QObject::connect(sender, signal, receiver, method, type));
}

}  // namespace QuorixGUIToolkit
