#pragma once

// The media elements of one media group as a flat list, one CMediaElementItem row per element, in
// the group's order.
//
// Threading: the logical layer calls the observer operations on its own threads; they only emit
// a signal carrying the record by value, and the queued slot changes the rows on the GUI thread.
// Each object leaves its subject first thing in its destructor (waiting for a call under way),
// and a closed gate stops the emit path, so no call of the layer reaches it while it goes.

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include <Kovrel/DeviceModel/ResourceItem.h>
#include <Kovrel/KovrelExport.h>
#include <Kovrel/DeviceModel/PlainUnregisterSubject.h>
#include "QuorixGUIToolkit/StandardItem.h"
#include "QuorixGUIToolkit/StandardItemModel.h"
#include "corvane/MediaOrganizationInterfaces.h"

namespace Kovrel {

// The row of one media element: its name, with its GUID, group, path, type, size and duration in
// roles, and readable texts for the type, the size and the duration. Follows renames.
//
// A host must not destroy this row's model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal the row emits on
// the layer's thread may run: the destruction waits for the emission in progress, which waits for
// the GUI thread.
class KOVREL_EXPORT CMediaElementItem : public QObject,
                                        public QuorixGUIToolkit::CStandardItem,
                                        public corvane::IMediaElementObserver {
    Q_OBJECT

public:
    explicit CMediaElementItem(std::shared_ptr<corvane::IMediaElement> element);
    ~CMediaElementItem() override;

    corvane::IMediaElement* GetElement() const;
    std::shared_ptr<corvane::IMediaElement> getMediaElementPtr();

    void UpdateMediaElementState(const IMediaElementObserver::Param& param) override;

    // "%1KB" up to 1 MiB (negative sizes included), "%1M" above, with two decimals.
    static QString fileSizeText(int64_t bytes);
    // The low 32 bits as seconds after midnight, "hh:mm:ss"; wraps at a day.
    static QString durationText(int64_t seconds);

signals:
    void signalMediaElementEvent(IMediaElementObserver::Param struParam);

private slots:
    void onMediaElementEvent(const IMediaElementObserver::Param& struParam);

private:
    using Subject = CPlainUnregisterSubject<corvane::IMediaElement, corvane::IMediaElementObserver>;

    std::shared_ptr<corvane::IMediaElement> m_element;
    CObserverLink<Subject, corvane::IMediaElementObserver> m_link;
};

// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
class KOVREL_EXPORT CMediaElementListModel : public QuorixGUIToolkit::CStandardItemModel,
                                             public corvane::IMediaGroupObserver {
    Q_OBJECT

public:
    // The group's GUID and name are accepted for the callers' convenience and not read: the group
    // object says which group this is. The parent is not used; the creator owns the list.
    CMediaElementListModel(std::shared_ptr<corvane::IMediaGroupManager> manager,
                           const corvane::MediaGroupStruct& group,
                           std::shared_ptr<corvane::IMediaGroup> mediaGroup, QObject* parent);
    CMediaElementListModel(std::shared_ptr<corvane::IMediaGroupManager> manager,
                           const std::string& groupGUID, const std::string& groupName,
                           std::shared_ptr<corvane::IMediaGroup> mediaGroup, QObject* parent);
    CMediaElementListModel(std::shared_ptr<corvane::IMediaGroupManager> manager,
                           const std::string& groupGUID,
                           std::shared_ptr<corvane::IMediaGroup> mediaGroup, QObject* parent);
    ~CMediaElementListModel() override;

    void UpdateMediaGroupState(const IMediaGroupObserver::Param& param) override;

    // Appends a row for the element unless one with its GUID is listed already. The group's own
    // elements come and go by themselves, in the group's order.
    void addMediaElement(std::shared_ptr<corvane::IMediaElement> element);

    // Lookups walk the rows from the first and compare texts byte for byte.
    QModelIndex GetElementIndex(const std::string& guid) const;
    QModelIndex getMediaElementIndexByGuid(const std::string& guid);
    QModelIndex getMediaElementIndexByName(const std::string& name);
    corvane::IMediaElement* FindElementByElementID(const std::string& guid) const;
    // Appends the index of every element row.
    void getIndexList(QList<QModelIndex>& indexes);

signals:
    void signalMediaGroupEvent(IMediaGroupObserver::Param struParam);

private slots:
    void onMediaGroupEvent(const IMediaGroupObserver::Param& struParam);

private:
    class ElementRows;

    void build();
    bool isExistMediaElement(const std::string& guid) const;
    // The first row whose role holds the text.
    int findRow(int role, const std::string& text) const;

    std::shared_ptr<corvane::IMediaGroupManager> m_manager;
    std::shared_ptr<corvane::IMediaGroup> m_group;
    // The rows follow the group's elements, in its order; its events are only hints.
    std::unique_ptr<ElementRows> m_elements;
    CObserverLink<corvane::IMediaGroup, corvane::IMediaGroupObserver> m_link;
};

}  // namespace Kovrel
