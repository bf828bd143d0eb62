#include <Kovrel/LogicModel/AnalyzeChannel/AnalyzeChannelItem.h>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/LogicEvent.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include <Kovrel/LogicModel/LogicModelUtil.h>

namespace Kovrel {

CAbstractAnalyzeChannelItem::CAbstractAnalyzeChannelItem() : QObject(nullptr) {
    RegisterLogicParamMetaTypes();
    connect(this, &CAbstractAnalyzeChannelItem::SignalAnalyzeChannelEvent, this,
            &CAbstractAnalyzeChannelItem::OnAnalyzeChannelEvent, Qt::AutoConnection);
}

CAbstractAnalyzeChannelItem::~CAbstractAnalyzeChannelItem() = default;

void CAbstractAnalyzeChannelItem::UpdateElementState(
    const corvane::IElementObserver::Param& param) {
    if (!AcceptsEvents()) return;
    emit SignalAnalyzeChannelEvent(param);
}

CAnalyzeChannelItem::CAnalyzeChannelItem(std::shared_ptr<corvane::IAnalyzeChannel> analyzeChannel)
    : m_analyzeChannel(std::move(analyzeChannel)) {}

CAnalyzeChannelItem::~CAnalyzeChannelItem() {
    Clear();
}

void CAnalyzeChannelItem::Clear() {
    m_link.Detach();
    m_analyzeChannel.reset();
}

CAnalyzeChannelNickNameItem::CAnalyzeChannelNickNameItem(
    std::shared_ptr<corvane::IAnalyzeChannel> analyzeChannel)
    : CAnalyzeChannelItem(std::move(analyzeChannel)) {
    // Observed before it is read: a change made while the row fills arrives as an event queued
    // behind the fill.
    Attach();
    if (!m_analyzeChannel) return;
    setEditable(false);
    setData(0, CheckedRole);
    m_onlineColor = GetOnlineColor();
    m_offlineColor = GetOfflineColor();
    setIcon(GetCameraIcon());
    const QString guid = FromUtf8(m_analyzeChannel->getGUID());
    const QString name = FromUtf8(m_analyzeChannel->getName());
    setData(guid, ElementGUIDRole);
    setData(static_cast<int>(m_analyzeChannel->getElementType()), ElementTypeRole);
    setData(guid, AnalyzeChannelGUIDRole);
    setData(FromUtf8(m_analyzeChannel->getTaskGUID()), TaskGUIDRole);
    setData(m_analyzeChannel->getProperty23(), AnalyzeChannelProperty23Role);
    setData(name, AnalyzeChannelNameRole);
    setData(static_cast<int>(AnalyzeChannelRow), NodeTypeRole);
    setText(name);
    setData(name, Qt::ToolTipRole);
}

CAnalyzeChannelNickNameItem::~CAnalyzeChannelNickNameItem() {
    Clear();
}

// A rename reaches the row's text, tool tip and name role; other events leave it as built.
void CAnalyzeChannelNickNameItem::OnAnalyzeChannelEvent(const IElementObserver::Param& struParam) {
    if (!m_analyzeChannel) return;
    if (CElementEvent(struParam).GetStateType() != CCommonElementEvent::ElementNameChanged) return;
    const QString name = FromUtf8(m_analyzeChannel->getName());
    RenameRow(*this, name);
    setData(name, AnalyzeChannelNameRole);
}

}  // namespace Kovrel
