#include "QuorixGUIToolkit/InformationDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "LiveWidget.h"

namespace QuorixGUIToolkit {

namespace {

QPointer<CInformationDlg> g_information;
QPointer<CRightBottomInformationDlg> g_labelled;
QPointer<CSnapshotInfoWndEx> g_snapshot;
QPointer<CAbnormalNoTipInfoWnd> g_noTip;
CAbnormalNoTipInfoWnd::NoTipCallback g_noTipCallback = nullptr;
QSet<QString> g_silencedKeys;

// One pixmap per kind of notice and style: a new standard icon for each notice would put a dead
// entry into Qt's shared pixmap cache every time, and push out what the host's views reuse.
QPixmap StandardPixmap(QStyle::StandardPixmap which) {
    static QPointer<QStyle> s_style;
    static QHash<int, QPixmap> s_pixmaps;
    QStyle* style = QApplication::style();
    if (s_style != style) {
        s_pixmaps.clear();
        s_style = style;
    }
    auto it = s_pixmaps.constFind(which);
    if (it == s_pixmaps.constEnd())
        it = s_pixmaps.insert(which, style->standardIcon(which).pixmap(32, 32));
    return *it;
}

// The windows have no parent; they go when the application object does.
void DeleteWindows() {
    delete g_information.data();
    delete g_labelled.data();
    delete g_snapshot.data();
    delete g_noTip.data();
}

template <class T>
T* Adopt(QPointer<T>& slot, T* window) {
    static const bool registered = [] {
        qAddPostRoutine(DeleteWindows);
        return true;
    }();
    Q_UNUSED(registered);
    slot = window;
    return window;
}

}  // namespace

// --- common pop-up -----------------------------------------------------------------------

CRightBottomPopupWnd::CRightBottomPopupWnd()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_picture = new QLabel(this);
    m_picture->hide();
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(240);
    row->addWidget(m_picture);
    row->addWidget(m_text, 1);
    layout->addLayout(row);
    m_extras = new QWidget(this);
    m_extras->hide();
    layout->addWidget(m_extras);
    m_hideTimer = new QTimer(this);
    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

CRightBottomPopupWnd::~CRightBottomPopupWnd() = default;

QString CRightBottomPopupWnd::GetText() const {
    return m_text->text();
}

bool CRightBottomPopupWnd::HasPicture() const {
    return !m_picture->isHidden();
}

void CRightBottomPopupWnd::Present(const QString& text, QWidget* parent, const QPixmap& picture,
                                   int autoHideMs, bool richText) {
    m_text->setTextFormat(richText ? Qt::RichText : Qt::PlainText);
    m_text->setText(text);
    m_picture->setPixmap(picture);
    m_picture->setVisible(!picture.isNull());
    adjustSize();

    QScreen* screen = nullptr;
    if (QWidget* live = LiveWidget(parent)) screen = live->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        move(area.right() - width() - 8, area.bottom() - height() - 8);
    }
    show();
    m_autoHideMs = autoHideMs;
    if (autoHideMs > 0) {
        m_hideTimer->start(autoHideMs);
    } else {
        m_hideTimer->stop();
    }
}

// --- plain information -------------------------------------------------------------------

CInformationDlg::CInformationDlg() = default;

void CInformationDlg::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent,
                                                         bool warning, bool /*checkPopup*/,
                                                         bool keepShown, bool richText) {
    if (text.isEmpty()) return;
    CInformationDlg* window =
        g_information ? g_information.data() : Adopt(g_information, new CInformationDlg());
    window->m_warning = warning;
    window->setProperty("warning", warning);  // style sheets key on it
    const QPixmap picture = warning ? StandardPixmap(QStyle::SP_MessageBoxWarning) : QPixmap();
    window->Present(text, parent, picture, keepShown ? 0 : kDefaultAutoHideMs, richText);
}

void CInformationDlg::HideInformation() {
    if (g_information) g_information->hide();
}

CInformationDlg* CInformationDlg::Current() {
    return g_information.data();
}

// --- labelled information ----------------------------------------------------------------

CRightBottomInformationDlg::CRightBottomInformationDlg() = default;

void CRightBottomInformationDlg::ShowInformationAtScreenRightBottom(const QString& text,
                                                                    QWidget* parent,
                                                                    LabelPixmapType type) {
    CRightBottomInformationDlg* window =
        g_labelled ? g_labelled.data() : Adopt(g_labelled, new CRightBottomInformationDlg());
    QStyle::StandardPixmap which = QStyle::SP_MessageBoxInformation;
    switch (type) {
        case LabelPixmap_Success:
            which = QStyle::SP_DialogApplyButton;
            break;
        case LabelPixmap_Warning:
            which = QStyle::SP_MessageBoxWarning;
            break;
        case LabelPixmap_Error:
            which = QStyle::SP_MessageBoxCritical;
            break;
        default:
            type = LabelPixmap_Information;  // unknown values show as information
            break;
    }
    window->m_type = type;
    window->Present(text, parent, StandardPixmap(which), kDefaultAutoHideMs, false);
}

CRightBottomInformationDlg* CRightBottomInformationDlg::Current() {
    return g_labelled.data();
}

// --- snapshot and export -----------------------------------------------------------------

CSnapshotInfoWndEx::CSnapshotInfoWndEx() = default;

void CSnapshotInfoWndEx::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent) {
    if (text.isEmpty()) return;
    CSnapshotInfoWndEx* window =
        g_snapshot ? g_snapshot.data() : Adopt(g_snapshot, new CSnapshotInfoWndEx());
    window->m_export = false;
    window->Present(text, parent, StandardPixmap(QStyle::SP_FileIcon), kDefaultAutoHideMs, false);
}

void CSnapshotInfoWndEx::ShowExportInfoAtScreenRightBottom(const QString& text, QWidget* parent,
                                                           ExportPixmapType type) {
    if (text.isEmpty()) return;
    CSnapshotInfoWndEx* window =
        g_snapshot ? g_snapshot.data() : Adopt(g_snapshot, new CSnapshotInfoWndEx());
    QStyle::StandardPixmap which = QStyle::SP_DialogApplyButton;
    switch (type) {
        case ExportPixmap_Failed:
            which = QStyle::SP_MessageBoxCritical;
            break;
        case ExportPixmap_Picture:
            which = QStyle::SP_FileIcon;
            break;
        case ExportPixmap_Video:
            which = QStyle::SP_MediaPlay;
            break;
        default:
            type = ExportPixmap_Success;
            break;
    }
    window->m_export = true;
    window->m_type = type;
    window->Present(text, parent, StandardPixmap(which), kDefaultAutoHideMs, false);
}

CSnapshotInfoWndEx* CSnapshotInfoWndEx::Current() {
    return g_snapshot.data();
}

// --- silenceable notices -----------------------------------------------------------------

CAbnormalNoTipInfoWnd::CAbnormalNoTipInfoWnd() {
    auto* layout = new QHBoxLayout(Extras());
    layout->setContentsMargins(0, 0, 0, 0);
    m_noTip = new QCheckBox(tr("NoMoreTips"), Extras());
    layout->addWidget(m_noTip);
    Extras()->show();
}

void CAbnormalNoTipInfoWnd::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent,
                                                               const std::string& key) {
    if (text.isEmpty()) return;
    if (g_noTip) g_noTip->RememberChoice();  // the notice on screen gives way to this one
    if (g_silencedKeys.contains(QString::fromStdString(key))) return;
    if (g_noTipCallback && g_noTipCallback(key)) return;
    CAbnormalNoTipInfoWnd* window =
        g_noTip ? g_noTip.data() : Adopt(g_noTip, new CAbnormalNoTipInfoWnd());
    window->m_key = key;
    window->m_noTip->setChecked(false);
    window->Present(text, parent, StandardPixmap(QStyle::SP_MessageBoxWarning), kDefaultAutoHideMs,
                    false);
}

void CAbnormalNoTipInfoWnd::setcallback(NoTipCallback callback) {
    g_noTipCallback = callback;
}

CAbnormalNoTipInfoWnd* CAbnormalNoTipInfoWnd::Current() {
    return g_noTip.data();
}

void CAbnormalNoTipInfoWnd::ClearSilencedKeys() {
    g_silencedKeys.clear();
}

void CAbnormalNoTipInfoWnd::RememberChoice() {
    if (m_noTip->isChecked()) g_silencedKeys.insert(QString::fromStdString(m_key));
    m_noTip->setChecked(false);
}

void CAbnormalNoTipInfoWnd::hideEvent(QHideEvent* event) {
    RememberChoice();
    CRightBottomPopupWnd::hideEvent(event);
}

}  // namespace QuorixGUIToolkit
