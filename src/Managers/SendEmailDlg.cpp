#include <Kovrel/SendEmailDlg.h>

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>
#include <QTextCursor>

#include <Kovrel/JSONStruct/ClientService/Subscription.h>
#include "QuorixGUIToolkit/Controls.h"
#include "relnet/SystemConfigComm.h"

// The dialog's form, laid out as the designer left it; its texts are translated in the context
// "CSendEmailDlg".
class Ui_CSendEmailDlg {
public:
    QGridLayout* gridLayout_2 = nullptr;
    QFrame* pCtrlFrame = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QLabel* label = nullptr;
    QuorixGUIToolkit::CLineEdit* m_pSubjectEdit = nullptr;
    QLabel* label_2 = nullptr;
    QuorixGUIToolkit::CTextEdit* m_pContentEdit = nullptr;
    QFrame* frame_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* m_pAttachFileLabel = nullptr;
    QLabel* m_pPictureWindow = nullptr;
    QuorixGUIToolkit::CPushButton* m_pPreviousBtn = nullptr;
    QuorixGUIToolkit::CPushButton* m_pNextBtn = nullptr;
    QSpacerItem* verticalSpacer = nullptr;

    void setupUi(QWidget* CSendEmailDlg) {
        CSendEmailDlg->setObjectName(QStringLiteral("CSendEmailDlg"));
        CSendEmailDlg->resize(687, 380);
        gridLayout_2 = new QGridLayout(CSendEmailDlg);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setSpacing(6);
        gridLayout_2->setContentsMargins(24, 0, 24, 0);

        pCtrlFrame = new QFrame(CSendEmailDlg);
        pCtrlFrame->setObjectName(QStringLiteral("pCtrlFrame"));
        gridLayout_3 = new QGridLayout(pCtrlFrame);
        gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
        gridLayout_3->setSpacing(6);
        gridLayout_3->setHorizontalSpacing(10);
        gridLayout_3->setVerticalSpacing(8);
        gridLayout_3->setContentsMargins(6, 6, 6, 6);

        label = new QLabel(pCtrlFrame);
        label->setObjectName(QStringLiteral("label"));
        label->setFixedHeight(32);
        gridLayout_3->addWidget(label, 0, 0);

        m_pSubjectEdit = new QuorixGUIToolkit::CLineEdit(pCtrlFrame);
        m_pSubjectEdit->setObjectName(QStringLiteral("m_pSubjectEdit"));
        m_pSubjectEdit->setFixedSize(240, 32);
        gridLayout_3->addWidget(m_pSubjectEdit, 1, 0);

        label_2 = new QLabel(pCtrlFrame);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setFixedHeight(32);
        gridLayout_3->addWidget(label_2, 2, 0);

        m_pContentEdit = new QuorixGUIToolkit::CTextEdit(pCtrlFrame);
        m_pContentEdit->setObjectName(QStringLiteral("m_pContentEdit"));
        m_pContentEdit->setFixedSize(240, 208);
        m_pContentEdit->setFrameShape(QFrame::NoFrame);
        gridLayout_3->addWidget(m_pContentEdit, 3, 0);

        frame_2 = new QFrame(pCtrlFrame);
        frame_2->setObjectName(QStringLiteral("frame_2"));
        gridLayout = new QGridLayout(frame_2);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setVerticalSpacing(8);
        gridLayout->setContentsMargins(5, 0, 0, 0);

        m_pAttachFileLabel = new QLabel(frame_2);
        m_pAttachFileLabel->setObjectName(QStringLiteral("m_pAttachFileLabel"));
        m_pAttachFileLabel->setFixedHeight(32);
        gridLayout->addWidget(m_pAttachFileLabel, 0, 0, 1, 3);

        m_pPictureWindow = new QLabel(frame_2);
        m_pPictureWindow->setObjectName(QStringLiteral("m_pPictureWindow"));
        m_pPictureWindow->setMinimumSize(372, 280);
        m_pPictureWindow->setMaximumWidth(372);
        m_pPictureWindow->setAlignment(Qt::AlignCenter);
        gridLayout->addWidget(m_pPictureWindow, 1, 0, 1, 3);

        m_pPreviousBtn = new QuorixGUIToolkit::CPushButton(frame_2);
        m_pPreviousBtn->setObjectName(QStringLiteral("m_pPreviousBtn"));
        m_pPreviousBtn->setFixedSize(96, 32);
        gridLayout->addWidget(m_pPreviousBtn, 2, 1);

        m_pNextBtn = new QuorixGUIToolkit::CPushButton(frame_2);
        m_pNextBtn->setObjectName(QStringLiteral("m_pNextBtn"));
        m_pNextBtn->setFixedSize(96, 32);
        gridLayout->addWidget(m_pNextBtn, 2, 2);

        gridLayout_3->addWidget(frame_2, 0, 1, 4, 1);
        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        gridLayout_3->addItem(verticalSpacer, 4, 0, 1, 2);

        gridLayout_2->addWidget(pCtrlFrame, 0, 0);
        retranslateUi(CSendEmailDlg);
    }

    void retranslateUi(QWidget* /*CSendEmailDlg*/) {
        label->setText(QCoreApplication::translate("CSendEmailDlg", "Subject"));
        label_2->setText(QCoreApplication::translate("CSendEmailDlg", "Content"));
        m_pAttachFileLabel->setText(QCoreApplication::translate("CSendEmailDlg", "Attachment"));
        m_pPictureWindow->setText(QString());
        m_pPreviousBtn->setText(QCoreApplication::translate("CSendEmailDlg", "PreviousPage"));
        m_pNextBtn->setText(QCoreApplication::translate("CSendEmailDlg", "Next"));
    }
};

namespace Ui {
class CSendEmailDlg : public Ui_CSendEmailDlg {};
}  // namespace Ui

namespace Kovrel {

namespace {
constexpr int kContentLimit = 512;
}

CSendEmailDlg::CSendEmailDlg(QWidget* parent, QStringList pictures, QString subject,
                             QString content)
    : QuorixGUIToolkit::CZoreDialogWithBottom(parent), m_ui(new Ui::CSendEmailDlg) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetCancelBtnVisible(false);
    setFixedSize(680, 460);
    SetTitle(tr("SendEmail"));
    SetCloseBtnVisible(true);
    SetConfirmBtnText(tr("Send"));

    m_pictures = std::move(pictures);
    m_currentPicture = 0;
    m_ui->m_pSubjectEdit->setText(subject);
    m_ui->m_pContentEdit->setPlainText(content);
    m_ui->m_pSubjectEdit->setValidator(new QuorixGUIToolkit::CRegExpValidator(64, this));

    connect(m_ui->m_pContentEdit, SIGNAL(textChanged()), this, SLOT(OnTextChanged()));
    InitPictureInfo();
    connect(m_ui->m_pPreviousBtn, SIGNAL(clicked()), this, SLOT(OnPreBtnClicked()));
    connect(m_ui->m_pNextBtn, SIGNAL(clicked()), this, SLOT(OnNextBtnClicked()));
    // Sending replaces the toolkit's own accept.
    QuorixGUIToolkit::CZoreDialogWithBottom::ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this,
                                                       SLOT(OnSendBtnClicked()));
}

CSendEmailDlg::~CSendEmailDlg() {
    delete m_ui;
}

void CSendEmailDlg::SetDefultContent(const QString& content) {
    m_ui->m_pContentEdit->setPlainText(content);
}

void CSendEmailDlg::SetListPicture(const QStringList& pictures) {
    m_pictures = pictures;
    m_currentPicture = 0;
}

void CSendEmailDlg::SetPicPath(const std::string& path) {
    m_picPath = path;
}

QString CSendEmailDlg::getSubject() const {
    return m_ui->m_pSubjectEdit->text();
}

QString CSendEmailDlg::getContent() const {
    return m_ui->m_pContentEdit->toPlainText();
}

void CSendEmailDlg::InitPictureInfo() {
    const int count = m_pictures.size();
    m_ui->m_pPreviousBtn->setVisible(count >= 2);
    m_ui->m_pNextBtn->setVisible(count >= 2);
    m_ui->m_pAttachFileLabel->setVisible(count >= 1);
    m_ui->m_pPictureWindow->setVisible(count >= 1);
    setFixedSize(count >= 1 ? 680 : 308, count < 2 ? 460 : 492);
    m_currentPicture = 0;
    UpdateControl();
}

void CSendEmailDlg::UpdateControl() {
    const int count = m_pictures.size();
    if (m_currentPicture >= 0 && m_currentPicture < count) {
        ShowPicture(m_pictures.at(m_currentPicture));
    }
    m_ui->m_pPreviousBtn->setEnabled(m_currentPicture != 0);
    m_ui->m_pNextBtn->setEnabled(m_currentPicture != count - 1);
}

void CSendEmailDlg::ShowPicture(QString path) {
    // A clip shows the picture saved beside it: only the suffix changes, not a ".mp4" that
    // stands elsewhere in the path.
    const QLatin1String clipSuffix(".mp4");
    if (path.endsWith(clipSuffix, Qt::CaseInsensitive)) {
        path.replace(path.size() - clipSuffix.size(), clipSuffix.size(), QLatin1String(".jpg"));
    }
    const QPixmap picture(path);
    QLabel* window = m_ui->m_pPictureWindow;
    window->setPixmap(picture.isNull()
                          ? QPixmap()
                          : picture.scaled(window->width(), window->height(), Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation));
}

void CSendEmailDlg::OnPreBtnClicked() {
    if (m_currentPicture <= 0) return;
    --m_currentPicture;
    UpdateControl();
}

void CSendEmailDlg::OnNextBtnClicked() {
    if (m_currentPicture + 1 >= m_pictures.size()) return;
    ++m_currentPicture;
    UpdateControl();
}

void CSendEmailDlg::OnTextChanged() {
    QString text = m_ui->m_pContentEdit->toPlainText();
    if (text.size() <= kContentLimit) return;
    // The newest characters, just before the cursor, go; the removal stays inside the text
    // when the cursor stands nearer its start than the surplus.
    const int surplus = text.size() - kContentLimit;
    const int cursor = m_ui->m_pContentEdit->textCursor().position();
    const int start = qBound(0, cursor - surplus, kContentLimit);
    text.remove(start, surplus);
    m_ui->m_pContentEdit->setPlainText(text);
    QTextCursor moved = m_ui->m_pContentEdit->textCursor();
    moved.setPosition(start);
    m_ui->m_pContentEdit->setTextCursor(moved);
}

void CSendEmailDlg::OnSendBtnClicked() {
    if (m_ui->m_pSubjectEdit->text().isEmpty()) {
        QuorixGUIToolkit::CToolTip::ShowText(m_ui->m_pSubjectEdit->mapToGlobal(QPoint(0, 0)),
                                             tr("SubjectCannotBeEmpty"), m_ui->m_pSubjectEdit);
        return;
    }
    protocol::Email email;
    email.subject = getSubject().toUtf8().toStdString();
    email.content = getContent().toUtf8().toStdString();
    email.attachmentList = {m_picPath};
    // The service reports its own failures; the dialog closes either way.
    relnet::CSendEmail::request(email);
    close();
}

}  // namespace Kovrel
