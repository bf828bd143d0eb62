#pragma once

#include <QPointer>
#include <QVector>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/LogicEvent.h>
#include <Kovrel/LogicModel/LogicIcon.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include <Kovrel/DeviceModel/ObserverLink.h>
#include "QuorixGUIToolkit/StandardItemModel.h"
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

class CAbstractElementItem;
class CElementModelFactory;
class CLiveList;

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
    // What an area event does to the rows, on the GUI thread. By default each event is applied as
    // it comes: removals remove, additions and moves go to the event's position.
    virtual void ApplyAreaEvent(const CAreaEvent& eventArea);
    QModelIndex GetRootIndex() const { return QModelIndex(); }
    virtual bool AcceptsEvents() const { return true; }
    // The live list that counts each area event as it is emitted; set before the area is
    // observed.
    void CountEventsIn(CLiveList& list) { m_counted = &list; }

    LogicNodeParam m_param;
    const LogicModelType m_type;

    void UpdateUiAreaState(const corvane::IGroupObserver::Param& param) override;

private slots:
    void OnAreaEvent(const Kovrel::CAreaEvent& eventArea);

private:
    CLiveList* m_counted = nullptr;
};

// The default element list: loads its elements and keeps one element row per element, in the
// area's order. Cost: a burst of area events costs one read of the area's elements of the kind
// and the rows that change (each moved row one removal and one insertion), O(n log n) in the
// list's n rows beyond that; lookups by GUID walk the rows, O(n).
//
// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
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

    // Area events are hints: the rows follow the area's elements of the list's kind, in the
    // area's order, as the layer has them once the events of a turn are in.
    void ApplyAreaEvent(const CAreaEvent& eventArea) override;

private:
    class LiveRows;

    void Load(const std::vector<std::shared_ptr<corvane::IElement>>* given);
    void AddElement(const std::string& elementGUID, unsigned int position,
                    const std::string& elementInfo) override;
    void AddElement(const std::string& elementGUID, unsigned int position) override;
    void RemoveElement(const std::string& elementGUID) override;
    void AddElements(std::vector<std::shared_ptr<corvane::IElement>> elements,
                     unsigned int position);
    // The row of an element, with its resource rows and connected; null when none can be made.
    CAbstractElementItem* MakeRow(const std::shared_ptr<corvane::IElement>& element);
    corvane::IElement::ElementType getElementType() const;
    bool ingoreAllElements() const;
    bool ingoreElement(corvane::IElement::ElementType type) const;

    std::shared_ptr<corvane::IGroupManager> m_groupManager;
    std::shared_ptr<corvane::IGroup> m_area;
    QPointer<CElementModelFactory> m_factory;
    LogicNodeParam m_listParam;
    StruResouceOfElementParam m_resources;
    std::unique_ptr<LiveRows> m_live;
    CObserverLink<corvane::IGroup, corvane::IGroupObserver> m_link;
};

}  // namespace Kovrel
