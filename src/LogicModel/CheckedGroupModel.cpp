#include <Kovrel/LogicModel/CheckedGroupModel.h>

namespace Kovrel {

namespace {

LogicNodeParam encodeParam() {
    LogicNodeParam param;
    param.showAreaRow = true;
    param.loadEncodingChannels = true;
    return param;
}

}  // namespace

CCheckedGroupModel::CCheckedGroupModel(LogicNodeParam param,
                                       std::shared_ptr<corvane::IGroupManager> manager,
                                       QObject* parent)
    : CCheckedTreeModel(std::move(param), std::move(manager), parent, StruResouceOfElementParam()) {
    SetCheckedHeader(tr("All"));
}

CCheckedGroupModel::~CCheckedGroupModel() = default;

CCheckedEncodeGroupModel::CCheckedEncodeGroupModel(std::shared_ptr<corvane::IGroupManager> manager,
                                                   QObject* parent)
    : CCheckedTreeModel(std::move(manager), parent, encodeParam()) {
    SetCheckedHeader(tr("All"));
}

CCheckedEncodeGroupModel::~CCheckedEncodeGroupModel() = default;

}  // namespace Kovrel
