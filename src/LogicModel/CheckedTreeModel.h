#pragma once

// The check boxes of the checked trees (logic, encoding-channel, media-group and organisation):
// one model template over the tree it adds them to.

#include <QAbstractItemModel>
#include <QString>
#include <QVariant>

#include <Kovrel/DeviceModel/ItemDataRole.h>

namespace Kovrel {

// Qt's check-state role is mapped onto CheckedRole, where the rows keep their state; every row
// is user-checkable; header section 0 carries the "All" box. Tree is the model the boxes are
// added to, and keeps everything else.
template <class Tree>
class CCheckedTreeModel : public Tree {
public:
    using Tree::Tree;

    // Qt's check state reads CheckedRole when the row has one.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (role == Qt::CheckStateRole) {
            const QVariant state = Tree::data(index, CheckedRole);
            if (state.isValid()) return state;
        }
        return Tree::data(index, role);
    }

    bool setData(const QModelIndex& index, const QVariant& value,
                 int role = Qt::EditRole) override {
        return Tree::setData(index, value, role == Qt::CheckStateRole ? CheckedRole : role);
    }

    // Rows only: the invalid index stands for no row, and a checkable root would break the
    // item-model contract that views rely on.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        const Qt::ItemFlags flags = Tree::flags(index);
        return index.isValid() ? flags | Qt::ItemIsUserCheckable : flags;
    }

protected:
    // allText is the translated "All" of the most derived model's own context.
    void SetCheckedHeader(const QString& allText) {
        this->setHeaderData(0, Qt::Horizontal, allText, Qt::DisplayRole);
        this->setHeaderData(0, Qt::Horizontal, 0, Qt::CheckStateRole);
        this->setHeaderData(0, Qt::Horizontal, true, HeaderCheckableRole);
        this->setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter),
                            Qt::TextAlignmentRole);
    }
};

}  // namespace Kovrel
