#include "InformationMgr.h"

#include <QMetaType>
#include <QPixmap>

#include "QuorixGUIToolkit/InformationDlg.h"
#include "QuorixGUIToolkit/WarningDlg.h"
#include "corvane/Services.h"

Q_DECLARE_METATYPE(QPointer<QWidget>)

template class QuorixGUIToolkit::CUiSingleton<Kovrel::CInformationMgr>;

namespace Kovrel {

CInformationMgr::CInformationMgr(QObject* parent) : QObject(parent) {
    qRegisterMetaType<QPointer<QWidget>>("QPointer<QWidget>");
    connect(this, &CInformationMgr::SignalShowInformationAtScreenRightBottom, this,
            &CInformationMgr::OnShowInformationAtScreenRightBottom, Qt::AutoConnection);
    connect(this, &CInformationMgr::SignalHideInformation, this,
            &CInformationMgr::OnHideInformation, Qt::AutoConnection);
    connect(this, &CInformationMgr::SignalShowSnapshotAtScreenRightBottom, this,
            &CInformationMgr::OnShowSnapshotAtScreenRightBottom, Qt::AutoConnection);
    connect(this, &CInformationMgr::SignalShowExportInfoAtScreenRightBottom, this,
            &CInformationMgr::OnShowExportInfoAtScreenRightBottom, Qt::AutoConnection);
    connect(this, &CInformationMgr::SignalShowMessageInfo, this,
            &CInformationMgr::OnSignalShowMessageInfo, Qt::AutoConnection);
}

CInformationMgr::~CInformationMgr() = default;

void CInformationMgr::InformationMgrInit(corvane::ISystemConfig* systemConfig) {
    m_systemConfig = systemConfig;
}

void CInformationMgr::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent,
                                                         bool warning, bool checkPopup,
                                                         bool keepShown) {
    if (text.isEmpty()) return;
    // Without a system configuration there is nobody to allow the pop-up: it stays hidden.
    if (checkPopup && (m_systemConfig == nullptr || !m_systemConfig->isPopupAllowed())) return;
    emit SignalShowInformationAtScreenRightBottom(text, parent, warning, checkPopup, keepShown);
}

void CInformationMgr::ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent) {
    if (text.isEmpty()) return;
    emit SignalShowEventInfo(text);
    emit SignalShowInformationAtScreenRightBottom(text, parent, false, false, false);
}

void CInformationMgr::ShowLastErrorInfo(QString error, QString detail, QString title,
                                        QWidget* parent) {
    QString text;
    if (!detail.isEmpty()) text += detail + QLatin1Char(' ');
    if (!title.isEmpty()) text += title + QLatin1Char(' ');
    text += error;
    if (text.isEmpty()) return;
    emit SignalShowEventInfo(text);
    emit SignalShowInformationAtScreenRightBottom(text, parent, false, false, false);
}

void CInformationMgr::ShowEventInformation(const QString& text) {
    if (!text.isEmpty()) emit SignalShowEventInfo(text);
}

void CInformationMgr::ShowExportInfoAtScreenRightBottom(const QString& text, QWidget* parent,
                                                        unsigned int pixmapType) {
    if (!text.isEmpty()) emit SignalShowExportInfoAtScreenRightBottom(text, parent, pixmapType);
}

void CInformationMgr::ShowSnapshotAtScreenRightBottom(const QString& text, QWidget* parent) {
    if (!text.isEmpty()) emit SignalShowSnapshotAtScreenRightBottom(text, parent);
}

void CInformationMgr::ShowMessageInfo(const QString& title, const QString& content,
                                      QWidget* parent) {
    emit SignalShowMessageInfo(title, content, parent);
}

void CInformationMgr::HideInformation() {
    emit SignalHideInformation();
}

void CInformationMgr::ShowInformationAtScreenRightBottomWithLabel(const QString& text,
                                                                  QWidget* parent,
                                                                  unsigned int labelType) {
    QuorixGUIToolkit::CRightBottomInformationDlg::ShowInformationAtScreenRightBottom(
        text, parent, static_cast<QuorixGUIToolkit::LabelPixmapType>(labelType));
}

void CInformationMgr::ShowInformationNoTip(const QString& text, QWidget* parent,
                                           const std::string& key) {
    QuorixGUIToolkit::CAbnormalNoTipInfoWnd::ShowInformationAtScreenRightBottom(text, parent, key);
}

void CInformationMgr::ShowInformationNoTipFunc(bool (*callback)(std::string key)) {
    QuorixGUIToolkit::CAbnormalNoTipInfoWnd::setcallback(callback);
}

void CInformationMgr::OnShowInformationAtScreenRightBottom(const QString& text,
                                                           QPointer<QWidget> pParent, bool warning,
                                                           bool checkPopup, bool keepShown) {
    QuorixGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
        text, pParent.data(), warning, checkPopup, keepShown, false);
}

void CInformationMgr::OnHideInformation() {
    QuorixGUIToolkit::CInformationDlg::HideInformation();
}

void CInformationMgr::OnShowSnapshotAtScreenRightBottom(const QString& text,
                                                        QPointer<QWidget> pParent) {
    QuorixGUIToolkit::CSnapshotInfoWndEx::ShowInformationAtScreenRightBottom(text, pParent.data());
}

void CInformationMgr::OnShowExportInfoAtScreenRightBottom(const QString& text,
                                                          QPointer<QWidget> pParent,
                                                          uint iPixmapType) {
    QuorixGUIToolkit::CSnapshotInfoWndEx::ShowExportInfoAtScreenRightBottom(
        text, pParent.data(), static_cast<QuorixGUIToolkit::ExportPixmapType>(iPixmapType));
}

void CInformationMgr::OnSignalShowMessageInfo(const QString& strTitle, const QString& strContent,
                                              QPointer<QWidget> pParent) {
    QuorixGUIToolkit::CWarningDlg::ShowMessageInfo(strTitle, strContent, pParent.data(), QPixmap());
}

}  // namespace Kovrel
