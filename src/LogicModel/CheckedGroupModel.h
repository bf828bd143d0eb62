#pragma once

#include <memory>

#include "DeviceModel/ItemDataRole.h"
#include "KovrelExport.h"
#include "LogicModel/LogicModel.h"

namespace Kovrel {

// A logic model whose rows carry check boxes: Qt's check-state role reads and writes the tree's
// CheckedRole, every index is user-checkable, and header section 0 reads "All".
template <class LogicBase>
class CCheckedLogicModel : public LogicBase {
public:
    using LogicBase::LogicBase;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (role == Qt::CheckStateRole && LogicBase::data(index, CheckedRole).isValid()) {
            role = CheckedRole;
        }
        return LogicBase::data(index, role);
    }

    bool setData(const QModelIndex& index, const QVariant& value,
                 int role = Qt::EditRole) override {
        if (role == Qt::CheckStateRole) role = CheckedRole;
        return QuorixGUIToolkit::CCombination_Model::setData(index, value, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QuorixGUIToolkit::CCombination_Model::flags(index) | Qt::ItemIsUserCheckable;
    }

protected:
    void SetCheckedHeader(const QString& allText) {
        this->setHeaderData(0, Qt::Horizontal, allText, Qt::DisplayRole);
        this->setHeaderData(0, Qt::Horizontal, 0, Qt::CheckStateRole);
        this->setHeaderData(0, Qt::Horizontal, true, HeaderCheckFlagRole);
        this->setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter),
                            Qt::TextAlignmentRole);
    }
};

class KOVREL_EXPORT CCheckedGroupModel : public CCheckedLogicModel<CLogicModel> {
    Q_OBJECT

public:
    CCheckedGroupModel(LogicNodeParam param, std::shared_ptr<corvane::IGroupManager> manager,
                       QObject* parent);
    ~CCheckedGroupModel() override;
};

// Area rows with their encoding channels only, without list headers.
class KOVREL_EXPORT CCheckedEncodeGroupModel : public CCheckedLogicModel<CEncodeLogicModel> {
    Q_OBJECT

public:
    CCheckedEncodeGroupModel(std::shared_ptr<corvane::IGroupManager> manager, QObject* parent);
    ~CCheckedEncodeGroupModel() override;
};

}  // namespace Kovrel
