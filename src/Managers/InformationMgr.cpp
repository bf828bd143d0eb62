#include <Kovrel/InformationMgr.h>

#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QThread>

#include "QuorixGUIToolkit/InformationDlg.h"
#include "QuorixGUIToolkit/WarningDlg.h"
#include "corvane/Services.h"

template class QuorixGUIToolkit::CUiSingleton<Kovrel::CInformationMgr>;

namespace Kovrel {

namespace {

// Runs show on the manager's thread: at once when already there, else queued. The parent is
// taken under a guard at the request, so a widget deleted before a queued pop-up runs is
// passed on as null instead of as a dangling pointer.
template <class Show>
void onManagerThread(QObject* mgr, QWidget* parent, Show show) {
    if (QThread::currentThread() == mgr->thread()) {
        show(parent);
        return;
    }
    QPointer<QWidget> guarded(parent);
    QMetaObject::invokeMethod(
        mgr, [guarded, show] { show(guarded.data()); }, Qt::QueuedConnection);
}

}  // namespace

CInformationMgr::CInformationMgr(QObject* parent) : QObject(parent) {
    // Each signal reaches its slot through onManagerThread, which does what an automatic
    // connection would do and guards the parent widget on the way.
    connect(
        this, &CInformationMgr::SignalShowInformationAtScreenRightBottom, this,
        [this](const QString& text, QWidget* pParent, bool warning, bool checkPopup,
               bool keepShown) {
            onManagerThread(this, pParent, [=](QWidget* p) {
                OnShowInformationAtScreenRightBottom(text, p, warning, checkPopup, keepShown);
            });
        },
        Qt::DirectConnection);
    connect(this, &CInformationMgr::SignalHideInformation, this,
            &CInformationMgr::OnHideInformation, Qt::AutoConnection);
    connect(
        this, &CInformationMgr::SignalShowSnapshotAtScreenRightBottom, this,
        [this](const QString& text, QWidget* pParent) {
            onManagerThread(this, pParent,
                            [=](QWidget* p) { OnShowSnapshotAtScreenRightBottom(text, p); });
        },
        Qt::DirectConnection);
    connect(
        this, &CInformationMgr::SignalShowExportInfoAtScreenRightBottom, this,
        [this](const QString& text, QWidget* pParent, uint iPixmapType) {
            onManagerThread(this, pParent, [=](QWidget* p) {
                OnShowExportInfoAtScreenRightBottom(text, p, iPixmapType);
            });
        },
        Qt::DirectConnection);
    connect(
        this, &CInformationMgr::SignalShowMessageInfo, this,
        [this](const QString& strTitle, const QString& strContent, QWidget* pParent) {
            onManagerThread(this, pParent,
                            [=](QWidget* p) { OnSignalShowMessageInfo(strTitle, strContent, p); });
        },
        Qt::DirectConnection);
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

void CInformationMgr::OnShowInformationAtScreenRightBottom(const QString& text, QWidget* pParent,
                                                           bool warning, bool checkPopup,
                                                           bool keepShown) {
    QuorixGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
        text, pParent, warning, checkPopup, keepShown, false);
}

void CInformationMgr::OnHideInformation() {
    QuorixGUIToolkit::CInformationDlg::HideInformation();
}

void CInformationMgr::OnShowSnapshotAtScreenRightBottom(const QString& text, QWidget* pParent) {
    QuorixGUIToolkit::CSnapshotInfoWndEx::ShowInformationAtScreenRightBottom(text, pParent);
}

void CInformationMgr::OnShowExportInfoAtScreenRightBottom(const QString& text, QWidget* pParent,
                                                          uint iPixmapType) {
    QuorixGUIToolkit::CSnapshotInfoWndEx::ShowExportInfoAtScreenRightBottom(
        text, pParent, static_cast<QuorixGUIToolkit::ExportPixmapType>(iPixmapType));
}

void CInformationMgr::OnSignalShowMessageInfo(const QString& strTitle, const QString& strContent,
                                              QWidget* pParent) {
    QuorixGUIToolkit::CWarningDlg::ShowMessageInfo(strTitle, strContent, pParent, QPixmap());
}

}  // namespace Kovrel
