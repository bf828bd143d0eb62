#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <string>

#include "KovrelExport.h"
#include "QuorixGUIToolkit/UiSingleton.h"

namespace corvane {
class ISystemConfig;
}

namespace Kovrel {
class CInformationMgr;
}  // namespace Kovrel

// One instance per process: instantiated and exported by the library, so the host and the
// library reach the same one. Declared before the class takes it as base.
extern template class KOVREL_EXPORT QuorixGUIToolkit::CUiSingleton<Kovrel::CInformationMgr>;

namespace Kovrel {

// The library's one way of showing short texts: bottom-right pop-ups, a warning box and event
// texts for the host's event list. Any thread may ask; requests reach the toolkit's dialogs on
// the thread that owns the manager (the GUI thread, which must make the first Instance() call).
class KOVREL_EXPORT CInformationMgr : public QObject,
                                      public QuorixGUIToolkit::CUiSingleton<CInformationMgr> {
    Q_OBJECT

public:
    ~CInformationMgr() override;

    void InformationMgrInit(corvane::ISystemConfig* systemConfig);

    // checkPopup: ask the system configuration first, and show nothing when it says no.
    void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool warning,
                                            bool checkPopup, bool keepShown);
    void ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent);
    // Shows "detail title error" (each part followed by a blank when present).
    void ShowLastErrorInfo(QString error, QString detail, QString title, QWidget* parent);
    void ShowEventInformation(const QString& text);
    void ShowExportInfoAtScreenRightBottom(const QString& text, QWidget* parent,
                                           unsigned int pixmapType);
    void ShowSnapshotAtScreenRightBottom(const QString& text, QWidget* parent);
    void ShowMessageInfo(const QString& title, const QString& content, QWidget* parent);
    void HideInformation();

    // These three call the toolkit at once, on the calling thread: only the GUI thread calls them.
    void ShowInformationAtScreenRightBottomWithLabel(const QString& text, QWidget* parent,
                                                     unsigned int labelType);
    void ShowInformationNoTip(const QString& text, QWidget* parent, const std::string& key);
    void ShowInformationNoTipFunc(bool (*callback)(std::string key));

signals:
    // A request from another thread is queued; the parent it names is guarded inside the manager,
    // so a widget deleted before the pop-up runs is not used.
    void SignalShowInformationAtScreenRightBottom(const QString& text, QWidget* pParent,
                                                  bool warning, bool checkPopup, bool keepShown);
    void SignalHideInformation();
    void SignalShowSnapshotAtScreenRightBottom(const QString& text, QWidget* pParent);
    void SignalShowExportInfoAtScreenRightBottom(const QString& text, QWidget* pParent,
                                                 uint iPixmapType);
    void SignalShowMessageInfo(const QString& strTitle, const QString& strContent,
                               QWidget* pParent);
    // Connected by the host to its event list.
    void SignalShowEventInfo(const QString& strEvent);

private slots:
    void OnShowInformationAtScreenRightBottom(const QString& text, QWidget* pParent, bool warning,
                                              bool checkPopup, bool keepShown);
    void OnHideInformation();
    void OnShowSnapshotAtScreenRightBottom(const QString& text, QWidget* pParent);
    void OnShowExportInfoAtScreenRightBottom(const QString& text, QWidget* pParent,
                                             uint iPixmapType);
    void OnSignalShowMessageInfo(const QString& strTitle, const QString& strContent,
                                 QWidget* pParent);

private:
    friend class QuorixGUIToolkit::CUiSingleton<CInformationMgr>;
    explicit CInformationMgr(QObject* parent = nullptr);

    corvane::ISystemConfig* m_systemConfig = nullptr;
};

}  // namespace Kovrel
