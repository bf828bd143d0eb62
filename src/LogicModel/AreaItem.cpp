#include <Kovrel/LogicModel/AreaItem.h>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>

namespace Kovrel {

CAbstractAreaItem::CAbstractAreaItem(QObject* parent) : QObject(parent) {
    qRegisterMetaType<CAreaEvent>();
    connect(this, &CAbstractAreaItem::SignalAreaEvent, this, &CAbstractAreaItem::OnAreaEvent,
            Qt::AutoConnection);
}

CAbstractAreaItem::~CAbstractAreaItem() = default;

void CAbstractAreaItem::UpdateUiAreaState(const corvane::IGroupObserver::Param& param) {
    if (!AcceptsEvents()) return;
    emit SignalAreaEvent(CAreaEvent(param));
}

void CAbstractAreaItem::OnAreaEvent(const CAreaEvent& eventArea) {
    UpdateAreaEvent(eventArea);
}

CAreaItem::CAreaItem(std::shared_ptr<corvane::IGroup> area, QObject* parent)
    : CAbstractAreaItem(parent), m_area(std::move(area)) {}

CAreaItem::~CAreaItem() {
    Clear();
}

void CAreaItem::Clear() {
    m_link.Detach();
    m_area.reset();
}

CAreaNickNameItem::CAreaNickNameItem(std::shared_ptr<corvane::IGroup> area, QObject* parent)
    : CAreaItem(std::move(area), parent) {
    // Observed before it is read: a change made while the row fills arrives as an event queued
    // behind the fill.
    Attach();
    if (!m_area) return;
    const QString name = FromUtf8(m_area->getName());
    setText(name);
    setIcon(GetGroupIcon());
    setEditable(false);
    setData(name, GroupNameRole);
    setData(static_cast<int>(GroupRow), NodeTypeRole);
    setData(FromUtf8(m_area->getGUID()), GroupGUIDRole);
    setData(0, CheckedRole);
}

CAreaNickNameItem::~CAreaNickNameItem() {
    Clear();
}

void CAreaNickNameItem::UpdateAreaEvent(const CAreaEvent& eventArea) {
    // Queued events that arrive after Clear change nothing.
    if (eventArea.GetStateType() != CCommonAreaEvent::AreaNameChanged || !m_area) return;
    const QString name = FromUtf8(eventArea.GetAreaName());
    setData(name, GroupNameRole);
    setText(name);
}

}  // namespace Kovrel
