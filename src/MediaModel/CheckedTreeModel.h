#pragma once

// The check-box side that the checked tree models share: the check state lives under
// CheckedRole, Qt's check-state role is mapped onto it, every row is user-checkable, and header
// section 0 carries the "All" box.

#include <QAbstractItemModel>
#include <QString>
#include <QVariant>

#include "DeviceModel/ItemDataRole.h"

namespace Kovrel {
namespace CheckedTree {

// Qt's check state reads CheckedRole when the row has one.
template <class Zore>
QVariant data(const Zore& model, const QModelIndex& index, int role) {
    if (role == Qt::CheckStateRole) {
        const QVariant state = model.Zore::data(index, CheckedRole);
        if (state.isValid()) return state;
    }
    return model.Zore::data(index, role);
}

template <class Zore>
bool setData(Zore& model, const QModelIndex& index, const QVariant& value, int role) {
    return model.Zore::setData(index, value, role == Qt::CheckStateRole ? CheckedRole : role);
}

// Rows only: the invalid index stands for no row and takes no flags of its own.
template <class Zore>
Qt::ItemFlags flags(const Zore& model, const QModelIndex& index) {
    const Qt::ItemFlags flags = model.Zore::flags(index);
    return index.isValid() ? flags | Qt::ItemIsUserCheckable : flags;
}

// allText is the translated "All" of the model's own context.
inline void setUpHeader(QAbstractItemModel& model, const QString& allText) {
    model.setHeaderData(0, Qt::Horizontal, allText, Qt::DisplayRole);
    model.setHeaderData(0, Qt::Horizontal, 0, Qt::CheckStateRole);
    model.setHeaderData(0, Qt::Horizontal, true, HeaderCheckableRole);
    model.setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter),
                        Qt::TextAlignmentRole);
}

}  // namespace CheckedTree
}  // namespace Kovrel
