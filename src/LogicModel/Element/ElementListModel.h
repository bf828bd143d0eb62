#pragma once

#include <QPointer>
#include <QVector>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/LogicEvent.h>
#include <Kovrel/LogicModel/LogicIcon.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include <Kovrel/LogicModel/ObserverLink.h>
#include "QuorixGUIToolkit/StandardItemModel.h"
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

class CElementModelFactory;

// The elements of one kind of one area: an optional header row, then one row per element. The
// list observes the area and follows its additions, removals and reorders of its kind.
class KOVREL_EXPORT CAbstractElementListModel : public QuorixGUIToolkit::CStandardItemModel,
                                                public IUiAreaObserver,
                                                public CAbstractLogicModelType,
                                                public CLogicIcon {
    Q_OBJECT

public:
    CAbstractElementListModel(LogicModelType type, const LogicNodeParam& param, QObject* parent);
    ~CAbstractElementListModel() override;

    LogicModelType GetLogicModelType() const override { return m_type; }

    virtual void AddElement(const std::string& elementGUID, unsigned int position,
                            const std::string& elementInfo) = 0;
    virtual void AddElement(const std::string& elementGUID, unsigned int position) = 0;
    virtual void RemoveElement(const std::string& elementGUID) = 0;
    virtual bool IsExistElement(const std::string& elementGUID) const = 0;
    // Whether an area event about an element of that type passes this list by.
    virtual bool IgnoreFSElment(const int& elementType) const;
    virtual corvane::IElement* FindElementByElementID(const std::string& elementGUID) const = 0;
    virtual bool GetAllElements(QVector<corvane::IElement*>& out) const = 0;

    QModelIndex GetElementIndex(const std::string& elementGUID) const;

signals:
    void SignalElementEvent(const Kovrel::CElementEvent& eventElement);
    void SignalAreaEvent(const Kovrel::CAreaEvent& eventArea);

protected:
    void ChanngeElementOrder(const std::string& elementGUID, unsigned int position);
    // An area event moved the element; by default its row goes to the event's position.
    virtual void MoveElement(const std::string& elementGUID, unsigned int position);
    QModelIndex GetRootIndex() const { return QModelIndex(); }
    virtual bool AcceptsEvents() const { return true; }

    LogicNodeParam m_param;
    const LogicModelType m_type;

private slots:
    void OnAreaEvent(const Kovrel::CAreaEvent& eventArea);

private:
    void UpdateUiAreaState(const corvane::IGroupObserver::Param& param) override;
};

// The default element list: loads its elements and keeps one element row per element.
class KOVREL_EXPORT CElementListModel : public CAbstractElementListModel {
    Q_OBJECT

public:
    CElementListModel(LogicModelType type, const LogicNodeParam& param,
                      std::shared_ptr<corvane::IGroupManager> manager,
                      std::shared_ptr<corvane::IGroup> area,
                      const std::vector<std::shared_ptr<corvane::IElement>>& elements,
                      CElementModelFactory* factory, QObject* parent,
                      StruResouceOfElementParam resources);
    CElementListModel(LogicModelType type, const LogicNodeParam& param,
                      std::shared_ptr<corvane::IGroupManager> manager,
                      std::shared_ptr<corvane::IGroup> area, CElementModelFactory* factory,
                      QObject* parent, StruResouceOfElementParam resources);
    ~CElementListModel() override;

    bool IsExistElement(const std::string& elementGUID) const override;
    corvane::IElement* FindElementByElementID(const std::string& elementGUID) const override;
    bool GetAllElements(QVector<corvane::IElement*>& out) const override;

protected:
    bool AcceptsEvents() const override { return m_link.IsOpen(); }

private:
    void Load(const std::vector<std::shared_ptr<corvane::IElement>>* given);
    void AddElement(const std::string& elementGUID, unsigned int position,
                    const std::string& elementInfo) override;
    void AddElement(const std::string& elementGUID, unsigned int position) override;
    void RemoveElement(const std::string& elementGUID) override;
    void MoveElement(const std::string& elementGUID, unsigned int position) override;
    void AddElements(std::vector<std::shared_ptr<corvane::IElement>> elements,
                     unsigned int position);

    // Adds and moves arrive queued, while the area may have changed since; a list filled after
    // the event was raised may even hold its effect already. So the event's position is not
    // replayed: the rows follow the area's order as it is when the event is applied. The event
    // position stands in only when the area cannot be listed.
    using AreaPlaces = std::unordered_map<std::string, std::size_t>;
    // The area's elements of the list's kind, each with its place in the area's current order;
    // false when the area cannot be listed.
    bool ReadAreaOrder(AreaPlaces& places) const;
    // Puts the rows into the area's order, moving as few as it can; the moved element's row is
    // among those moved unless it is in its place already. Rows whose element is no longer in
    // the area stay where they are (their removal is on its way). O(rows x moved rows).
    void FollowAreaOrder(const AreaPlaces& places, const std::string& movedGUID);
    // The row at which an element joining the area goes once the rows follow its order: right
    // after the nearest element before it that has a row; the position when it has no place.
    unsigned int RowInAreaOrder(const AreaPlaces& places, const std::string& elementGUID,
                                unsigned int position) const;
    // The element GUID of every row, empty for the header row.
    std::vector<std::string> RowGUIDs() const;
    corvane::IElement::ElementType getElementType() const;
    bool ingoreAllElements() const;
    bool ingoreElement(corvane::IElement::ElementType type) const;

    std::shared_ptr<corvane::IGroupManager> m_groupManager;
    std::shared_ptr<corvane::IGroup> m_area;
    QPointer<CElementModelFactory> m_factory;
    LogicNodeParam m_listParam;
    StruResouceOfElementParam m_resources;
    CObserverLink<corvane::IGroup, corvane::IGroupObserver> m_link;
};

}  // namespace Kovrel
