/*
 * Shows the media elements of one group as rows and keeps them in step with it. A group event is
 * counted on the thread that raises it and emitted as a signal; the slot passes it as a hint to
 * the ordering object inside ElementRows, which supplies the group's current list, single elements
 * and new rows. Each row also observes its own element and reads the name again on a rename. Both
 * classes connect their signal first, then attach to the subject, then read it, and detach before
 * letting it go.
 */
#include <Kovrel/MediaModel/MediaGroupModel/MediaElementListModel.h>

#include <QTime>
#include <new>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LiveList/LiveList.h>

namespace Kovrel {

namespace {

// A row's role as UTF-8 text; false when the role holds nothing.
bool roleText(const QStandardItem* item, int role, std::string& text) {
    // On false the text is left as it was, so a caller must not read it then. A role set to an
    // empty string still counts as held and gives true.
    if (item == nullptr) return false;
    const QVariant value = item->data(role);
    if (!value.isValid()) return false;
    text = value.toString().toStdString();
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CMediaElementItem

CMediaElementItem::CMediaElementItem(std::shared_ptr<corvane::IMediaElement> element)
    : QObject(nullptr), m_element(std::move(element)) {
    // Connected before the element is observed, so that no early event is lost.
    registerEventRecord<IMediaElementObserver::Param>("IMediaElementObserver::Param");
    // The connection type is chosen at each emission: from another thread the record is queued to
    // the row's thread, which needs its type registered as above; on the row's own thread the slot
    // runs at once.
    connect(this, &CMediaElementItem::signalMediaElementEvent, this,
            &CMediaElementItem::onMediaElementEvent);
    // A row without an element stays blank and observes nothing; having no GUID role, it is passed
    // over by the lookups.
    if (!m_element) return;
    // Observed before it is read: a rename made while the row fills arrives as an event queued
    // behind the fill.
    m_link.Attach(Subject::wrap(m_element), this);

    corvane::IMediaElement& media = *m_element;
    setData(0, CheckedRole);
    setData(QString::fromStdString(media.getGUID()), MediaElementGUIDRole);
    setData(QString::fromStdString(media.getMediaGroupGUID()), MediaGroupGUIDRole);
    const QString name = QString::fromStdString(media.getName());
    setText(name);
    setData(name, MediaElementNameRole);
    setData(static_cast<int>(ElementRow), NodeTypeRole);
    setData(QString::fromStdString(media.getFilePath()), MediaFilePathRole);
    const int type = static_cast<int>(media.getMediaType());
    setData(type, MediaTypeRole);
    // Another type value leaves the text role unset, while MediaTypeRole still carries the number.
    if (type == 1) {
        setData(QStringLiteral("MP3"), MediaTypeTextRole);
    } else if (type == 2) {
        setData(QStringLiteral("WAV"), MediaTypeTextRole);
    }
    const int64_t size = media.getFileSize();
    // int64_t is a different built-in type from one platform to another; naming qlonglong gives
    // the QVariant the same type on each.
    setData(QVariant::fromValue<qlonglong>(size), MediaFileSizeRole);
    setData(fileSizeText(size), MediaFileSizeTextRole);
    const int64_t duration = media.getDuration();
    setData(QVariant::fromValue<qlonglong>(duration), MediaDurationRole);
    setData(durationText(duration), MediaDurationTextRole);
    setEditable(false);
}

// The element is still held while the link is cut, and released after that.
CMediaElementItem::~CMediaElementItem() {
    m_link.Detach();
    m_element.reset();
}

// The pointer is borrowed and may dangle once the row goes; a caller that keeps the element longer
// should take getMediaElementPtr.
corvane::IMediaElement* CMediaElementItem::GetElement() const {
    return m_element.get();
}

std::shared_ptr<corvane::IMediaElement> CMediaElementItem::getMediaElementPtr() {
    return m_element;
}

void CMediaElementItem::UpdateMediaElementState(const IMediaElementObserver::Param& param) {
    if (m_link.IsOpen()) emit signalMediaElementEvent(param);
}

void CMediaElementItem::onMediaElementEvent(const IMediaElementObserver::Param& struParam) {
    // Type 1 is the rename. After two quick renames, A to B to C, the slot may show C twice but
    // does not fall back to B, since it reads the name at the moment it runs.
    if (!m_element || struParam.type != 1) return;
    // The record's text is not used: the element says what its name is now.
    const QString name = QString::fromStdString(m_element->getName());
    setText(name);
    setData(name, MediaElementNameRole);
}

// 1536 bytes give "1.50KB" and 1572864 give "1.50M". Single precision rounds sizes above 16777216
// bytes by less than one part in ten million. QString::number writes a point as the decimal sign
// whatever the locale.
QString CMediaElementItem::fileSizeText(int64_t bytes) {
    const float size = static_cast<float>(bytes);
    // The limit is tested on the whole byte count, before any rounding: 1048576 reads "1024.00KB"
    // and 1048577 reads "1.00M".
    if (bytes <= 1048576) {
        const float kb = size * 0.0009765625f;
        return QStringLiteral("%1KB").arg(QString::number(static_cast<double>(kb), 'f', 2));
    }
    const double mb = static_cast<double>(size) * 0.0009765625 * 0.0009765625;
    return QStringLiteral("%1M").arg(QString::number(mb, 'f', 2));
}

QString CMediaElementItem::durationText(int64_t seconds) {
    // The casts keep the low 32 bits and read them as signed: 4294967301 becomes 5, shown as
    // "00:00:05".
    const auto low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(seconds)));
    // 3725 gives "01:02:05"; 90000 passes midnight and gives "01:00:00"; -1 steps back to
    // "23:59:59".
    return QTime(0, 0, 0, 0).addSecs(low).toString(QStringLiteral("hh:mm:ss"));
}

// ---------------------------------------------------------------------------------------------
// CMediaElementListModel

// The element rows.
class CMediaElementListModel::ElementRows
    : public CObjectRows<CItemListRows, corvane::IMediaElement> {
public:
    // Created by build once both the manager and the group are known, so the functions below use
    // them without a test.
    explicit ElementRows(CMediaElementListModel& list) : CObjectRows(list), m_list(list) {}

private:
    // The manager's result is passed on, which lets a listing that failed be told from a group
    // without elements.
    bool List(std::vector<std::shared_ptr<corvane::IMediaElement>>& elements) override {
        return m_list.m_manager->getMediaElementsOfGroup(elements, m_list.m_group);
    }
    // The key is an element GUID, the same value that RowMember reads back from
    // MediaElementGUIDRole.
    std::shared_ptr<corvane::IMediaElement> Find(const std::string& key) override {
        return m_list.m_manager->createMediaElementCopy(m_list.m_group->getGUID(), key);
    }
    bool RowMember(QStandardItem& item, CLiveList::Member& member) const override {
        return ItemMember<CMediaElementItem>(
            item, MediaElementGUIDRole, member,
            [](CMediaElementItem& row) { return row.GetElement(); });
    }
    // Null when the member has no element or memory runs out.
    QStandardItem* BuildItem(const CLiveList::Member& member, std::size_t) override {
        auto element = ObjectOf(member);
        return element ? new (std::nothrow) CMediaElementItem(std::move(element)) : nullptr;
    }

    CMediaElementListModel& m_list;
};

CMediaElementListModel::CMediaElementListModel(std::shared_ptr<corvane::IMediaGroupManager> manager,
                                               const corvane::MediaGroupStruct&,
                                               std::shared_ptr<corvane::IMediaGroup> mediaGroup,
                                               QObject*)
    : QuorixGUIToolkit::CStandardItemModel(nullptr),
      m_manager(std::move(manager)),
      m_group(std::move(mediaGroup)) {
    build();
}

CMediaElementListModel::CMediaElementListModel(std::shared_ptr<corvane::IMediaGroupManager> manager,
                                               const std::string&, const std::string&,
                                               std::shared_ptr<corvane::IMediaGroup> mediaGroup,
                                               QObject*)
    : QuorixGUIToolkit::CStandardItemModel(nullptr),
      m_manager(std::move(manager)),
      m_group(std::move(mediaGroup)) {
    build();
}

CMediaElementListModel::CMediaElementListModel(std::shared_ptr<corvane::IMediaGroupManager> manager,
                                               const std::string&,
                                               std::shared_ptr<corvane::IMediaGroup> mediaGroup,
                                               QObject*)
    : QuorixGUIToolkit::CStandardItemModel(nullptr),
      m_manager(std::move(manager)),
      m_group(std::move(mediaGroup)) {
    build();
}

// Run by each constructor after its members are set. Without a group or a manager the list stays
// empty: m_elements is not created and the model observes nothing.
void CMediaElementListModel::build() {
    registerEventRecord<IMediaGroupObserver::Param>("IMediaGroupObserver::Param");
    connect(this, &CMediaElementListModel::signalMediaGroupEvent, this,
            &CMediaElementListModel::onMediaGroupEvent);
    if (!m_group || !m_manager) return;
    // Must exist before the link is attached, because an event may arrive on another thread at
    // once and UpdateMediaGroupState uses it there.
    m_elements = std::make_unique<ElementRows>(*this);
    // Observed before it is listed: an element added or removed while the list fills arrives as
    // an event queued behind the fill, and the rows follow the group once it is in.
    m_link.Attach(m_group, this);
    m_elements->order.Reconcile();
}

CMediaElementListModel::~CMediaElementListModel() {
    // Once this returns, no observer call can reach m_elements, which is destroyed later with the
    // other members.
    m_link.Detach();
    m_group.reset();
    m_manager.reset();
}

void CMediaElementListModel::UpdateMediaGroupState(const IMediaGroupObserver::Param& param) {
    if (!m_link.IsOpen()) return;
    // Pairs with Arrived in the slot. It has to come before the emission, or the slot could report
    // an arrival that was not yet raised.
    if (m_elements) m_elements->order.Raised();
    emit signalMediaGroupEvent(param);
}

void CMediaElementListModel::onMediaGroupEvent(const IMediaGroupObserver::Param& struParam) {
    if (!m_elements) return;
    // Type 3 is an added element and type 4 a removed one.
    if (struParam.type == 3) {
        m_elements->order.Added(struParam.strElementGUID);
    } else if (struParam.type == 4) {
        m_elements->order.Removed(struParam.strElementGUID);
    }
    // Reached for other event types too, since UpdateMediaGroupState counted those as raised.
    m_elements->order.Arrived();
}

void CMediaElementListModel::addMediaElement(std::shared_ptr<corvane::IMediaElement> element) {
    // The GUID test comes before the element is moved into the row, and it keeps a second call
    // with the same element from adding a second row.
    if (!element || isExistMediaElement(element->getGUID())) return;
    auto* item = new (std::nothrow) CMediaElementItem(std::move(element));
    if (item != nullptr) appendRow(item);
}

int CMediaElementListModel::findRow(int role, const std::string& text) const {
    std::string value;
    for (int row = 0; row < rowCount(); ++row) {
        // The buffer is shared by the rows, so the text is compared only after roleText has filled
        // it for this row.
        if (roleText(item(row), role, value) && value == text) return row;
    }
    return -1;
}

bool CMediaElementListModel::isExistMediaElement(const std::string& guid) const {
    return findRow(MediaElementGUIDRole, guid) >= 0;
}

QModelIndex CMediaElementListModel::GetElementIndex(const std::string& guid) const {
    const int row = findRow(MediaElementGUIDRole, guid);
    return row >= 0 ? index(row, 0) : QModelIndex();
}

QModelIndex CMediaElementListModel::getMediaElementIndexByGuid(const std::string& guid) {
    return GetElementIndex(guid);
}

QModelIndex CMediaElementListModel::getMediaElementIndexByName(const std::string& name) {
    // Names may repeat; the first row with the name wins.
    const int row = findRow(MediaElementNameRole, name);
    return row >= 0 ? index(row, 0) : QModelIndex();
}

corvane::IMediaElement* CMediaElementListModel::FindElementByElementID(
    const std::string& guid) const {
    // An empty GUID is turned away here, so it cannot match a row whose GUID text is empty.
    if (guid.empty()) return nullptr;
    const QModelIndex found = GetElementIndex(guid);
    if (!found.isValid()) return nullptr;
    // A row of another item class gives null, as an unknown GUID does. The element returned is
    // borrowed from its row.
    auto* row = dynamic_cast<CMediaElementItem*>(itemFromIndex(found));
    return row ? row->GetElement() : nullptr;
}

// The caller's list is extended, not cleared. The indexes are plain ones, to be used before the
// rows change.
void CMediaElementListModel::getIndexList(QList<QModelIndex>& indexes) {
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem* rowItem = item(row);
        if (rowItem && rowItem->data(MediaElementGUIDRole).isValid()) indexes.append(index(row, 0));
    }
}

}  // namespace Kovrel
