#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextCursor>

#include "QuorixGUIToolkit/Controls.h"
#include <Kovrel/SendEmailDlg.h>
#include "support/RecordingRelnetHandler.h"

namespace {

using Kovrel::CSendEmailDlg;

class SendEmailDlgTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString picture(const QString& name) {
        const QString path = m_folder.path() + QLatin1Char('/') + name;
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    template <class T>
    static T* child(const CSendEmailDlg& dialog, const char* name) {
        T* found = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTemporaryDir m_folder;
    KovrelTest::CScopedRelnetHandler service;
};

TEST_F(SendEmailDlgTest, SizeAndPagingFollowThePictureCount) {
    struct Case {
        int pictures;
        QSize size;
        bool pictureArea;
        bool paging;
    } cases[] = {
        {0, {308, 460}, false, false}, {1, {680, 460}, true, false}, {3, {680, 492}, true, true}};
    for (const Case& c : cases) {
        QStringList pictures;
        for (int i = 0; i < c.pictures; ++i) pictures << picture(QStringLiteral("p%1.png").arg(i));
        CSendEmailDlg dialog(nullptr, pictures, "subject", "content");
        EXPECT_EQ(dialog.size(), c.size) << c.pictures;
        EXPECT_EQ(!child<QLabel>(dialog, "m_pPictureWindow")->isHidden(), c.pictureArea);
        EXPECT_EQ(!child<QLabel>(dialog, "m_pAttachFileLabel")->isHidden(), c.pictureArea);
        EXPECT_EQ(!child<QPushButton>(dialog, "m_pPreviousBtn")->isHidden(), c.paging);
        EXPECT_EQ(!child<QPushButton>(dialog, "m_pNextBtn")->isHidden(), c.paging);
    }
}

TEST_F(SendEmailDlgTest, FormTextsAndBottomRow) {
    CSendEmailDlg dialog(nullptr, {}, "the subject", "the content");
    EXPECT_EQ(dialog.GetTitle(), "SendEmail");
    EXPECT_EQ(dialog.GetConfirmBtn()->text(), "Send");
    EXPECT_TRUE(dialog.GetCancelBtn()->isHidden());
    EXPECT_EQ(child<QLabel>(dialog, "label")->text(), "Subject");
    EXPECT_EQ(child<QLabel>(dialog, "label_2")->text(), "Content");
    EXPECT_EQ(child<QLabel>(dialog, "m_pAttachFileLabel")->text(), "Attachment");
    EXPECT_EQ(child<QPushButton>(dialog, "m_pPreviousBtn")->text(), "PreviousPage");
    EXPECT_EQ(child<QPushButton>(dialog, "m_pNextBtn")->text(), "Next");
    EXPECT_EQ(dialog.getSubject(), "the subject");
    EXPECT_EQ(dialog.getContent(), "the content");
    dialog.SetDefultContent("other");
    EXPECT_EQ(dialog.getContent(), "other");
    auto* validator = qobject_cast<const QuorixGUIToolkit::CRegExpValidator*>(
        child<QLineEdit>(dialog, "m_pSubjectEdit")->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->GetMaxLength(), 64);
}

TEST_F(SendEmailDlgTest, PagingEnablesTheButtonsAtTheEnds) {
    CSendEmailDlg dialog(nullptr, {picture("a.png"), picture("b.png"), picture("c.png")}, "s", "c");
    auto* previous = child<QPushButton>(dialog, "m_pPreviousBtn");
    auto* next = child<QPushButton>(dialog, "m_pNextBtn");
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    next->click();
    EXPECT_TRUE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    next->click();
    EXPECT_FALSE(next->isEnabled());
    dialog.OnNextBtnClicked();  // past the last: stays
    EXPECT_FALSE(next->isEnabled());
    previous->click();
    previous->click();
    dialog.OnPreBtnClicked();
    EXPECT_FALSE(previous->isEnabled());
}

TEST_F(SendEmailDlgTest, ClipShowsItsPictureAndAMissingFileShowsNothing) {
    picture("clip.jpg");
    const QString clip = m_folder.path() + "/clip.MP4";
    CSendEmailDlg dialog(nullptr, {clip, m_folder.path() + "/gone.png"}, "s", "c");
    auto* window = child<QLabel>(dialog, "m_pPictureWindow");
    EXPECT_FALSE(window->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(window->pixmap(Qt::ReturnByValue).size(), window->size());
    dialog.OnNextBtnClicked();
    EXPECT_TRUE(window->pixmap(Qt::ReturnByValue).isNull());
}

// A clip (".mp4" in any case at the end) shows the ".jpg" of the same name; a ".mp4" anywhere
// else in the path stays as it is. Only the expected picture exists, so a wrong lookup shows none.
TEST_F(SendEmailDlgTest, OnlyTheClipsSuffixBecomesJpg) {
    const QStringList folders = {"", "a.mp4.d/", "b.MP4/", "c.Mp4x/", "d.mp4.mp4/"};
    const struct {
        const char* name;
        const char* shown;
    } files[] = {{"clip.mp4", "clip.jpg"},           {"clip.MP4", "clip.jpg"},
                 {"clip.mP4", "clip.jpg"},           {"clip.mp4.mp4", "clip.mp4.jpg"},
                 {"still.mp4.png", "still.mp4.png"}, {".mp4", ".jpg"}};
    int index = 0;
    for (const QString& folder : folders) {
        for (const auto& file : files) {
            // Each case in a folder of its own, so that no earlier picture can answer for it.
            const QString base = QStringLiteral("case%1/").arg(index++) + folder;
            ASSERT_TRUE(QDir(m_folder.path()).mkpath(base));
            picture(base + file.shown);
            CSendEmailDlg dialog(nullptr, {m_folder.path() + "/" + base + file.name}, "s", "c");
            EXPECT_FALSE(
                child<QLabel>(dialog, "m_pPictureWindow")->pixmap(Qt::ReturnByValue).isNull())
                << (base + file.name).toStdString();
        }
    }
}

TEST_F(SendEmailDlgTest, ContentKeepsItsFirst512Characters) {
    CSendEmailDlg dialog(nullptr, {}, "s", "");
    auto* content = child<QTextEdit>(dialog, "m_pContentEdit");
    const QString pasted = QString(512, QLatin1Char('a')) + QString(88, QLatin1Char('b'));
    content->insertPlainText(pasted);
    EXPECT_EQ(dialog.getContent(), QString(512, QLatin1Char('a')));
    EXPECT_EQ(content->textCursor().position(), 512);

    // Typed in the middle: the newest characters, before the cursor, go.
    QTextCursor cursor = content->textCursor();
    cursor.setPosition(10);
    content->setTextCursor(cursor);
    content->insertPlainText("XYZ");
    EXPECT_EQ(dialog.getContent(), QString(512, QLatin1Char('a')));
    EXPECT_EQ(content->textCursor().position(), 10);
}

TEST_F(SendEmailDlgTest, SendHandsTheRecordToTheServiceAndCloses) {
    CSendEmailDlg dialog(nullptr, {}, QString::fromUtf8("  \xe4\xb8\xbb"), "line one\nline two");
    dialog.SetPicPath("C:/pictures/shot 1.jpg");
    dialog.show();
    dialog.GetConfirmBtn()->click();
    EXPECT_FALSE(dialog.isVisible());
    const auto calls = service->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "CSendEmail");
    EXPECT_EQ(
        calls[0].requests[0],
        "{\"showEmailConfigEmptyTip\":true,\"recipientList\":[],\"subject\":\"  \xe4\xb8\xbb\","
        "\"content\":\"line one\\nline two\",\"attachmentList\":[\"C:/pictures/shot 1.jpg\"]}");
}

TEST_F(SendEmailDlgTest, FailedSendStillClosesAndNoPathIsSentAsEmpty) {
    service->setError("CSendEmail", 17, 5);
    CSendEmailDlg dialog(nullptr, {}, "s", "c");
    dialog.show();
    dialog.OnSendBtnClicked();
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(service->calls().size(), 1u);
    EXPECT_NE(service->calls()[0].requests[0].find("\"attachmentList\":[\"\"]"), std::string::npos);
}

TEST_F(SendEmailDlgTest, EmptySubjectShowsATipAndSendsNothing) {
    CSendEmailDlg dialog(nullptr, {}, "", "c");
    dialog.show();
    dialog.GetConfirmBtn()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QuorixGUIToolkit::CToolTip::LastText(), "SubjectCannotBeEmpty");
    EXPECT_TRUE(service->calls().empty());
}

TEST_F(SendEmailDlgTest, NewPicturesTakeEffectOnPaging) {
    CSendEmailDlg dialog(nullptr, {}, "s", "c");
    dialog.SetListPicture({picture("x.png"), picture("y.png")});
    EXPECT_EQ(dialog.size(), QSize(308, 460));
    auto* window = child<QLabel>(dialog, "m_pPictureWindow");
    EXPECT_TRUE(window->pixmap(Qt::ReturnByValue).isNull());
    dialog.OnNextBtnClicked();
    EXPECT_FALSE(window->pixmap(Qt::ReturnByValue).isNull());
}

}  // namespace
