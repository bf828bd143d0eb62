#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

#include "QuorixGUIToolkit/ChaseDialog.h"
#include "QuorixGUIToolkit/Controls.h"
#include "QuorixGUIToolkit/InformationDlg.h"
#include "QuorixGUIToolkit/Menu.h"
#include "QuorixGUIToolkit/StandardItem.h"
#include "QuorixGUIToolkit/StandardItemModel.h"
#include "QuorixGUIToolkit/TreeView.h"
#include "QuorixGUIToolkit/WarningDlg.h"
#include "QuorixGUIToolkit/ZoreDialog.h"

namespace QT = QuorixGUIToolkit;

namespace {

// Runs `check` on the modal dialog once its event loop is up.
template <class Dialog, class Check>
void OnceModal(Check check) {
    QTimer::singleShot(0, [check] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        check(dialog);
    });
}

TEST(ZoreDialog, ReConnectReplacesTheConfirmButtonsHandling) {
    QT::CZoreDialogWithBottom dialog;
    dialog.SetTitle("SendEmail");
    dialog.SetConfirmBtnText("Send");
    dialog.SetCancelBtnVisible(false);
    EXPECT_EQ(dialog.GetTitle(), "SendEmail");
    EXPECT_EQ(dialog.windowTitle(), "SendEmail");
    EXPECT_EQ(dialog.GetConfirmBtn()->text(), "Send");
    EXPECT_TRUE(dialog.GetCancelBtn()->isHidden());
    ASSERT_NE(dialog.GetSetUpUiWidget(), nullptr);

    QAction send("send");
    QSignalSpy sent(&send, &QAction::triggered);
    ASSERT_TRUE(QT::CZoreDialogWithBottom::ReConnect(dialog.GetConfirmBtn(), SIGNAL(clicked()),
                                                     &send, SLOT(trigger())));
    dialog.show();
    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(sent.count(), 1);
    EXPECT_TRUE(dialog.isVisible());  // no longer accepts by itself
    EXPECT_FALSE(QT::CZoreDialogWithBottom::ReConnect(dialog.GetConfirmBtn(), SIGNAL(clicked()),
                                                      nullptr, SLOT(trigger())));
}

TEST(ZoreDialog, ModalDialogsRunAndCloseHeadless) {
    QT::CZoreDialogWithBottom dialog;
    OnceModal<QT::CZoreDialogWithBottom>([](auto* d) { d->GetConfirmBtn()->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    OnceModal<QT::CZoreDialogWithBottom>([](auto* d) { d->GetCloseBtn()->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

TEST(WarningDlg, ShowsTitleAndContentModally) {
    QString title;
    QString content;
    OnceModal<QT::CWarningDlg>([&](QT::CWarningDlg* d) {
        title = d->GetTitle();
        content = d->GetContent();
        d->GetConfirmBtn()->click();
    });
    EXPECT_EQ(QT::CWarningDlg::ShowMessageInfo("Title", "<b>Content</b>", nullptr, QPixmap()),
              QDialog::Accepted);
    EXPECT_EQ(title, "Title");
    EXPECT_EQ(content, "<b>Content</b>");

    // A parent that died while the request was queued is not touched.
    auto* gone = new QWidget;
    delete gone;
    OnceModal<QT::CWarningDlg>([](QT::CWarningDlg* d) {
        EXPECT_EQ(d->parentWidget(), nullptr);
        d->close();
    });
    EXPECT_EQ(QT::CWarningDlg::ShowMessageInfo("", "", gone), QDialog::Rejected);
}

TEST(ChaseDialog, AStopBeforeExecEndsItAtOnce) {
    QT::CChaseDialog dialog(nullptr, ":/none.gif", "Processing", false);
    EXPECT_EQ(dialog.GetText(), "Processing");
    dialog.OnImmediatelyStopChase();  // the worker was quicker than the dialog
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST(ChaseDialog, OnlyTheStopEndsItWhenTheUserMayNotClose) {
    QT::CChaseDialog dialog(nullptr, ":/none.gif", "Processing", false);
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        dialog.reject();  // Esc
        dialog.close();
        stillOpen = dialog.isVisible();
        dialog.OnImmediatelyStopChase();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(stillOpen);

    QT::CChaseDialog closable(nullptr, ":/none.gif", "Processing", true);
    QTimer::singleShot(0, [&] { closable.reject(); });
    EXPECT_EQ(closable.exec(), QDialog::Rejected);
}

TEST(Popups, InformationShowsReusesAndHides) {
    QT::CInformationDlg::ShowInformationAtScreenRightBottom("", nullptr);
    QT::CInformationDlg::ShowInformationAtScreenRightBottom("First", nullptr);
    QT::CInformationDlg* window = QT::CInformationDlg::Current();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->GetText(), "First");
    EXPECT_EQ(window->GetAutoHideMs(), QT::CRightBottomPopupWnd::kDefaultAutoHideMs);

    auto* gone = new QWidget;
    delete gone;
    QT::CInformationDlg::ShowInformationAtScreenRightBottom("Second", gone, true, true, true);
    EXPECT_EQ(QT::CInformationDlg::Current(), window);
    EXPECT_EQ(window->GetText(), "Second");
    EXPECT_TRUE(window->IsWarning());
    EXPECT_EQ(window->GetAutoHideMs(), 0);  // kept shown

    QT::CInformationDlg::ShowInformationAtScreenRightBottom("", nullptr);
    EXPECT_EQ(window->GetText(), "Second");  // an empty text changes nothing
    QT::CInformationDlg::HideInformation();
    EXPECT_FALSE(window->isVisible());
}

TEST(Popups, LabelAndExportNoticesCarryTheirPictures) {
    QT::CRightBottomInformationDlg::ShowInformationAtScreenRightBottom("Saved", nullptr,
                                                                       QT::LabelPixmap_Success);
    ASSERT_NE(QT::CRightBottomInformationDlg::Current(), nullptr);
    EXPECT_EQ(QT::CRightBottomInformationDlg::Current()->GetLabelType(), QT::LabelPixmap_Success);
    EXPECT_TRUE(QT::CRightBottomInformationDlg::Current()->HasPicture());
    QT::CRightBottomInformationDlg::ShowInformationAtScreenRightBottom(
        "Odd", nullptr, static_cast<QT::LabelPixmapType>(77));
    EXPECT_EQ(QT::CRightBottomInformationDlg::Current()->GetLabelType(),
              QT::LabelPixmap_Information);

    QT::CSnapshotInfoWndEx::ShowExportInfoAtScreenRightBottom("Exported", nullptr,
                                                              QT::ExportPixmap_Video);
    QT::CSnapshotInfoWndEx* window = QT::CSnapshotInfoWndEx::Current();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsExportNotice());
    EXPECT_EQ(window->GetExportType(), QT::ExportPixmap_Video);
    QT::CSnapshotInfoWndEx::ShowInformationAtScreenRightBottom("Snapshot saved", nullptr);
    EXPECT_FALSE(window->IsExportNotice());
    EXPECT_EQ(window->GetText(), "Snapshot saved");
}

bool SilenceK1(std::string key) {
    return key == "k1";
}

TEST(Popups, NoTipNoticesCanBeSilencedPerKey) {
    using QT::CAbnormalNoTipInfoWnd;
    CAbnormalNoTipInfoWnd::ClearSilencedKeys();
    CAbnormalNoTipInfoWnd::setcallback(SilenceK1);
    CAbnormalNoTipInfoWnd::ShowInformationAtScreenRightBottom("Device offline", nullptr, "k1");
    EXPECT_TRUE(CAbnormalNoTipInfoWnd::Current() == nullptr ||
                !CAbnormalNoTipInfoWnd::Current()->isVisible());

    CAbnormalNoTipInfoWnd::ShowInformationAtScreenRightBottom("Device offline", nullptr, "k2");
    CAbnormalNoTipInfoWnd* window = CAbnormalNoTipInfoWnd::Current();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->GetKey(), "k2");

    window->GetNoTipCheckBox()->setChecked(true);  // "No more tips"
    window->hide();
    CAbnormalNoTipInfoWnd::ShowInformationAtScreenRightBottom("Again", nullptr, "k2");
    EXPECT_FALSE(window->isVisible());
    CAbnormalNoTipInfoWnd::ShowInformationAtScreenRightBottom("Other", nullptr, "k3");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->GetNoTipCheckBox()->isChecked());

    CAbnormalNoTipInfoWnd::ClearSilencedKeys();
    CAbnormalNoTipInfoWnd::setcallback(nullptr);
    CAbnormalNoTipInfoWnd::ShowInformationAtScreenRightBottom("k2 again", nullptr, "k2");
    EXPECT_EQ(window->GetText(), "k2 again");
    window->hide();
}

TEST(Controls, ValidatorLimitsLengthAndToolTipRemembersItsText) {
    QT::CRegExpValidator validator(64, nullptr);
    QString text(64, QLatin1Char('x'));
    int position = 0;
    EXPECT_EQ(validator.validate(text, position), QValidator::Acceptable);
    text += "y";
    EXPECT_EQ(validator.validate(text, position), QValidator::Invalid);
    QString empty;
    EXPECT_EQ(validator.validate(empty, position), QValidator::Acceptable);

    QT::CLineEdit edit;
    QT::CToolTip::ShowText(QPoint(10, 10), "SubjectCannotBeEmpty", &edit);
    EXPECT_EQ(QT::CToolTip::LastText(), "SubjectCannotBeEmpty");
}

TEST(Views, TreeViewMenuAndStandardModelWorkTogether) {
    QT::CStandardItemModel model;
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    for (const char* text : {"a", "b", "c"}) model.appendRow(new QT::CStandardItem(text));
    model.item(0)->appendRow(new QT::CStandardItem("a0"));
    EXPECT_EQ(model.item(0)->child(0)->data(Qt::DisplayRole).toString(), "a0");
    const std::unique_ptr<QStandardItem> clone(model.item(1)->clone());
    EXPECT_NE(dynamic_cast<QT::CStandardItem*>(clone.get()), nullptr);
    EXPECT_EQ(clone->text(), "b");

    // Rows the model makes itself are toolkit rows too.
    model.insertRows(3, 1);
    model.setData(model.index(3, 0), "d");
    EXPECT_NE(dynamic_cast<QT::CStandardItem*>(model.item(3)), nullptr);

    QT::CTreeView view;
    QTreeView& asQt = view;
    asQt.setModel(&model);
    EXPECT_EQ(view.model(), &model);

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.OnRemoveAllRows();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(removed.count(), 1);
    model.OnRemoveAllRows();  // nothing to remove, nothing announced
    EXPECT_EQ(removed.count(), 1);

    QT::CMenu menu(&view);
    auto* expand = new QT::CAction("ExpandAll", &menu);
    auto* collapse = new QT::CAction(QIcon(), "CollapseAll", &menu);
    menu.addAction(expand);
    menu.addAction(collapse);
    EXPECT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.parentWidget(), &view);
}

}  // namespace
