#include "LogicModel/AnalyzeChannel/AnalyzeChannelItem.h"

#include "DeviceModel/ItemDataRole.h"
#include "LogicModel/LogicEvent.h"
#include "LogicModel/LogicModelDefine.h"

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
    : m_analyzeChannel(std::move(analyzeChannel)) {
    m_link.Attach(m_analyzeChannel, this);
}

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

void CAnalyzeChannelNickNameItem::OnAnalyzeChannelEvent(const IElementObserver::Param&) {}

}  // namespace Kovrel
