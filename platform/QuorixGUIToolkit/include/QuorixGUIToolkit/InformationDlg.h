#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <string>

#include "QuorixGUIToolkit/QuorixGUIToolkitGlobal.h"

class QCheckBox;
class QLabel;
class QTimer;

namespace QuorixGUIToolkit {

// Label pictures of CRightBottomInformationDlg.
// A fixed underlying type: callers cast plain numbers, and an unknown one must stay a value.
enum LabelPixmapType : int {
    LabelPixmap_Information = 0,
    LabelPixmap_Success = 1,
    LabelPixmap_Warning = 2,
    LabelPixmap_Error = 3,
};

// Pictures of CSnapshotInfoWndEx's export notices.
enum ExportPixmapType : int {
    ExportPixmap_Success = 0,
    ExportPixmap_Failed = 1,
    ExportPixmap_Picture = 2,
    ExportPixmap_Video = 3,
};

// The common pop-up at the bottom right of the screen: a frameless tool window with an optional
// picture and a text that hides itself after a while. Each kind of pop-up keeps one window and
// reuses it, so a burst of notices shows the latest one rather than a pile.
//
// The parent widget only chooses the screen. It may come from a queued request and so be gone
// by now: it is used only when it is still a live widget of the application.
class QUORIXGUITOOLKIT_EXPORT CRightBottomPopupWnd : public QWidget {
    Q_OBJECT

public:
    ~CRightBottomPopupWnd() override;

    QString GetText() const;
    bool HasPicture() const;
    // Milliseconds before the pop-up hides itself; 0 when it stays until hidden.
    int GetAutoHideMs() const { return m_autoHideMs; }

    static constexpr int kDefaultAutoHideMs = 5000;

protected:
    CRightBottomPopupWnd();
    void Present(const QString& text, QWidget* parent, const QPixmap& picture, int autoHideMs,
                 bool richText);
    QWidget* Extras() const { return m_extras; }

private:
    QLabel* m_picture = nullptr;
    QLabel* m_text = nullptr;
    QWidget* m_extras = nullptr;
    QTimer* m_hideTimer = nullptr;
    int m_autoHideMs = 0;
};

// Plain information notices.
class QUORIXGUITOOLKIT_EXPORT CInformationDlg : public CRightBottomPopupWnd {
    Q_OBJECT

public:
    // warning: warning styling. checkPopup: the caller has already asked whether pop-ups are
    // allowed; the toolkit itself does not look at it. keepShown: no auto-hide. richText: the
    // text is rich text. An empty text shows nothing.
    static void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent = nullptr,
                                                   bool warning = false, bool checkPopup = false,
                                                   bool keepShown = false, bool richText = false);
    static void HideInformation();
    // The window of the last notice, or null.
    static CInformationDlg* Current();

    bool IsWarning() const { return m_warning; }

private:
    CInformationDlg();
    bool m_warning = false;
};

// Notices with a label picture.
class QUORIXGUITOOLKIT_EXPORT CRightBottomInformationDlg : public CRightBottomPopupWnd {
    Q_OBJECT

public:
    static void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent,
                                                   LabelPixmapType type);
    static CRightBottomInformationDlg* Current();

    LabelPixmapType GetLabelType() const { return m_type; }

private:
    CRightBottomInformationDlg();
    LabelPixmapType m_type = LabelPixmap_Information;
};

// Snapshot and export results.
class QUORIXGUITOOLKIT_EXPORT CSnapshotInfoWndEx : public CRightBottomPopupWnd {
    Q_OBJECT

public:
    static void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent);
    static void ShowExportInfoAtScreenRightBottom(const QString& text, QWidget* parent,
                                                  ExportPixmapType type);
    static CSnapshotInfoWndEx* Current();

    bool IsExportNotice() const { return m_export; }
    ExportPixmapType GetExportType() const { return m_type; }

private:
    CSnapshotInfoWndEx();
    bool m_export = false;
    ExportPixmapType m_type = ExportPixmap_Success;
};

// Notices about abnormal devices that the user can silence, per key, with "No more tips".
// A key is silenced for the session once the user ticks the box (and the window closes or the
// next notice replaces it); the host can silence keys for good through the callback, which is
// asked before each notice and returns true for a key that must not be shown.
class QUORIXGUITOOLKIT_EXPORT CAbnormalNoTipInfoWnd : public CRightBottomPopupWnd {
    Q_OBJECT

public:
    using NoTipCallback = bool (*)(std::string key);

    static void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent,
                                                   const std::string& key);
    static void setcallback(NoTipCallback callback);
    static CAbnormalNoTipInfoWnd* Current();
    // Forgets the keys silenced in this session.
    static void ClearSilencedKeys();

    std::string GetKey() const { return m_key; }
    QCheckBox* GetNoTipCheckBox() const { return m_noTip; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    CAbnormalNoTipInfoWnd();
    void RememberChoice();

    std::string m_key;
    QCheckBox* m_noTip = nullptr;
};

}  // namespace QuorixGUIToolkit
