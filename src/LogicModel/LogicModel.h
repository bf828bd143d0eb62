#pragma once

#include <QModelIndex>
#include <QPointer>
#include <QVector>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/LogicEvent.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include <Kovrel/LogicModel/SiteModel.h>
#include "QuorixGUIToolkit/UiSingleton.h"
#include "corvane/LogicInterfaces.h"

namespace Kovrel {
class CLogicModelDataManager;
}  // namespace Kovrel

// One instance per process: instantiated and exported by the library, so the host and the
// library reach the same one. Declared before the class takes it as base.
extern template class KOVREL_EXPORT QuorixGUIToolkit::CUiSingleton<Kovrel::CLogicModelDataManager>;

namespace Kovrel {

class CAbstractAreaModel;
class CAreaModel;
class CLogicModelFactory;

// The logic tree: the group manager's areas with their element lists. An outer model (built
// with a public constructor) holds one inner model for the local site, which holds one area
// model per area and follows the group manager's site events.
// The inner model's areas follow the manager's list: the fill reads every area with its elements;
// a later burst of site events costs one read of the areas alone, and the area models that
// change (an area that joins reads its own elements).
class KOVREL_EXPORT CLogicModel : public CSiteModel, public CAbstractLogicModelType {
    Q_OBJECT

public:
    CLogicModel(LogicNodeParam param, std::shared_ptr<corvane::IGroupManager> manager,
                CLogicModelFactory* factory, QObject* parent,
                StruResouceOfElementParam resources = StruResouceOfElementParam());
    CLogicModel(LogicNodeParam param, std::shared_ptr<corvane::IGroupManager> manager,
                QObject* parent, StruResouceOfElementParam resources = StruResouceOfElementParam());
    ~CLogicModel() override;

    LogicModelType GetLogicModelType() const override { return Logic; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    CAreaModel* FindAreaModelByAreaID(const std::string& areaID) const;
    corvane::IGroup* FindAreaByAreaID(const std::string& areaID) const;
    CAreaModel* FindAreaModelByElementID(const std::string& elementID) const;
    corvane::IElement* FindElementByElementID(const std::string& elementID) const;
    corvane::IElement* FindElementByElementIndex(const QModelIndex& index) const;
    QVector<corvane::IElement*> FindElementByIP(const std::string& ip, int port) const;
    corvane::IElement* FindElementByIPAndChannelNo(const std::string& ip, int channelNo,
                                                   int port) const;
    bool GetAllAreaModels(QVector<CAreaModel*>& out) const;
    bool GetAllAreas(QVector<corvane::IGroup*>& out) const;
    bool GetAllElements(QVector<corvane::IElement*>& out) const;
    bool GetAllElementsByAreaID(QVector<corvane::IElement*>& out, const std::string& areaID) const;
    bool GetAllLogicModels(QVector<CLogicModel*>& out) const;
    bool GetChildAreaModels(QVector<CAreaModel*>& out) const;
    bool GetChildAreas(QVector<corvane::IGroup*>& out) const;
    bool GetChildLogicModels(QVector<CLogicModel*>& out) const;
    QModelIndex GetAreaIndexByAreaID(const std::string& areaID) const;
    QModelIndex GetElementIndexByElementID(const std::string& elementID) const;

signals:
    void SignalAreaEvent(const Kovrel::CAreaEvent& eventArea);
    void SignalElementEvent(const Kovrel::CElementEvent& eventElement);

protected:
    void Init() override;
    void Uninit() override;
    void AddSiteModel(const std::string& siteGUID) override;
    bool DeleteSiteModel(const std::string& siteGUID) override;
    bool IsExistSiteModel(const std::string& siteGUID) const override;
    void AddAreaModel(const std::string& areaGUID, const std::string& areaName,
                      int position) override;
    void AddAreaModel(const std::string& areaGUID, int position) override;
    void DeleteAreaModel(const std::string& areaGUID) override;
    bool IsExistAreaModel(const std::string& areaGUID) const override;
    void ChangeAreaOrder(const std::string& areaGUID, unsigned int position) override;
    virtual void AddAreaModel(std::shared_ptr<corvane::IGroup> area, int position,
                              const std::vector<std::shared_ptr<corvane::IElement>>& elements);

private slots:
    // The inner model's site events: hints after which its areas follow the group manager's
    // order.
    void OnAreasChanged(const Kovrel::CSiteEvent& eventSite);

private:
    friend class CLogicModelDataManager;
    class AreaRows;

    CLogicModel(LogicNodeParam param, std::shared_ptr<corvane::IGroupManager> manager,
                const std::string& siteGUID, CLogicModelFactory* factory, QObject* parent,
                StruResouceOfElementParam resources);
    void BuildOuter();
    // An area model of this model, connected to its signals, not yet among the sub-models.
    CAbstractAreaModel* MakeAreaModel(
        const std::shared_ptr<corvane::IGroup>& area,
        const std::vector<std::shared_ptr<corvane::IElement>>& elements);
    void ConnectAreaModel(QAbstractItemModel* area);

    bool m_loaded = false;
    LogicNodeParam m_param;
    QPointer<CLogicModelFactory> m_factory;
    StruResouceOfElementParam m_resources;
    std::unique_ptr<AreaRows> m_areas;  // the inner model's area list
};

// Logic models that the UI libraries tell apart by class.
class KOVREL_EXPORT CVideoLogicModel : public CLogicModel {
    Q_OBJECT

public:
    CVideoLogicModel(std::shared_ptr<corvane::IGroupManager> manager, QObject* parent,
                     LogicNodeParam param);
    ~CVideoLogicModel() override;
};

class KOVREL_EXPORT CEncodeLogicModel : public CLogicModel {
    Q_OBJECT

public:
    CEncodeLogicModel(std::shared_ptr<corvane::IGroupManager> manager, QObject* parent,
                      LogicNodeParam param);
    ~CEncodeLogicModel() override;
};

class KOVREL_EXPORT CAlarmInputLogicModel : public CLogicModel {
    Q_OBJECT

public:
    CAlarmInputLogicModel(std::shared_ptr<corvane::IGroupManager> manager, QObject* parent,
                          LogicNodeParam param);
    ~CAlarmInputLogicModel() override;
};

// Every outer logic model, so that the host can unload and reload all logic trees at once.
// Belongs to the GUI thread.
class KOVREL_EXPORT CLogicModelDataManager
    : public QuorixGUIToolkit::CUiSingleton<CLogicModelDataManager> {
public:
    ~CLogicModelDataManager() override;
    CLogicModelDataManager(const CLogicModelDataManager&) = default;
    CLogicModelDataManager& operator=(const CLogicModelDataManager&) = default;

    void LoadAllLogicModelData();
    void UnloadAllLogicModelData();

protected:
    friend class CLogicModel;
    void AddLogicModel(CLogicModel* model);
    void RemLogicModel(CLogicModel* model);

private:
    friend class QuorixGUIToolkit::CUiSingleton<CLogicModelDataManager>;
    CLogicModelDataManager() = default;

    QVector<CLogicModel*> m_models;
};

}  // namespace Kovrel
