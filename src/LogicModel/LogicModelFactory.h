#pragma once

// The factories through which the UI libraries put their own area models, area rows, element
// lists and element rows into the logic tree. Wherever a factory is missing or returns null the
// library builds its default class.

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

class CAbstractAreaModel;
class CAbstractAreaItem;
class CAbstractElementListModel;
class CAbstractElementItem;
class CSiteModelFactory;
class CAreaModelFactory;
class CElementModelFactory;

class KOVREL_EXPORT CLogicModelFactory : public QObject {
    Q_OBJECT

public:
    explicit CLogicModelFactory(QObject* parent = nullptr);
    ~CLogicModelFactory() override;

    virtual CSiteModelFactory* GetSiteModelFactory() = 0;
    virtual CAreaModelFactory* GetAreaModelFactory() = 0;
    virtual CElementModelFactory* GetElementModelFactory() = 0;
};

class KOVREL_EXPORT CSiteModelFactory : public QObject {
    Q_OBJECT

public:
    explicit CSiteModelFactory(QObject* parent = nullptr);
    ~CSiteModelFactory() override;

    // Never called by this library.
    virtual QObject* CreateSiteModel(const LogicNodeParam& param,
                                     std::shared_ptr<corvane::IGroupManager> manager,
                                     const std::string& siteGUID, QObject* parent) = 0;
};

class KOVREL_EXPORT CAreaModelFactory : public QObject {
    Q_OBJECT

public:
    explicit CAreaModelFactory(QObject* parent = nullptr);
    ~CAreaModelFactory() override;

    virtual CAbstractAreaModel* CreateAreaModel(
        LogicNodeParam param, std::shared_ptr<corvane::IGroupManager> manager,
        std::shared_ptr<corvane::IGroup> area,
        const std::vector<std::shared_ptr<corvane::IElement>>& elements,
        CLogicModelFactory* factory, QObject* parent) = 0;
    // Never called by this library.
    virtual CAbstractAreaModel* CreateAreaModel(LogicNodeParam param,
                                                std::shared_ptr<corvane::IGroupManager> manager,
                                                std::shared_ptr<corvane::IGroup> area,
                                                CLogicModelFactory* factory, QObject* parent) = 0;
    virtual CAbstractAreaModel* CreateAreaModel(LogicNodeParam param,
                                                std::shared_ptr<corvane::IGroupManager> manager,
                                                const std::string& areaGUID,
                                                CLogicModelFactory* factory, QObject* parent) = 0;
    virtual CAbstractAreaItem* CreateAreaItem(std::shared_ptr<corvane::IGroup> area) = 0;
};

class KOVREL_EXPORT CElementModelFactory : public QObject {
    Q_OBJECT

public:
    explicit CElementModelFactory(QObject* parent = nullptr);
    ~CElementModelFactory() override;

    virtual CAbstractElementListModel* CreateElementListModel(
        CAbstractLogicModelType::LogicModelType type, const LogicNodeParam& param,
        std::shared_ptr<corvane::IGroupManager> manager, std::shared_ptr<corvane::IGroup> area,
        QObject* parent) = 0;
    // Never called by this library.
    virtual CAbstractElementListModel* CreateElementListModel(
        CAbstractLogicModelType::LogicModelType type, const LogicNodeParam& param,
        std::shared_ptr<corvane::IGroupManager> manager, std::shared_ptr<corvane::IGroup> area,
        const std::vector<std::shared_ptr<corvane::IElement>>& elements, QObject* parent) = 0;
    virtual CAbstractElementItem* CreateElementItem(std::shared_ptr<corvane::IElement> element) = 0;
};

}  // namespace Kovrel
