#pragma once

#include <memory>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/CheckedTreeModel.h>
#include <Kovrel/LogicModel/LogicModel.h>

namespace Kovrel {

class KOVREL_EXPORT CCheckedGroupModel : public CCheckedTreeModel<CLogicModel> {
    Q_OBJECT

public:
    CCheckedGroupModel(LogicNodeParam param, std::shared_ptr<corvane::IGroupManager> manager,
                       QObject* parent);
    ~CCheckedGroupModel() override;
};

// Area rows with their encoding channels only, without list headers.
class KOVREL_EXPORT CCheckedEncodeGroupModel : public CCheckedTreeModel<CEncodeLogicModel> {
    Q_OBJECT

public:
    CCheckedEncodeGroupModel(std::shared_ptr<corvane::IGroupManager> manager, QObject* parent);
    ~CCheckedEncodeGroupModel() override;
};

}  // namespace Kovrel
