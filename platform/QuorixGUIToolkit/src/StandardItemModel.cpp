#include "QuorixGUIToolkit/StandardItemModel.h"

#include "QuorixGUIToolkit/StandardItem.h"

namespace QuorixGUIToolkit {

CStandardItemModel::CStandardItemModel(QObject* parent) : QStandardItemModel(parent) {
    // The model takes ownership of the prototype.
    setItemPrototype(new CStandardItem());
}

CStandardItemModel::~CStandardItemModel() = default;

QVariant CStandardItemModel::data(const QModelIndex& index, int role) const {
    return QStandardItemModel::data(index, role);
}

bool CStandardItemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    return QStandardItemModel::setData(index, value, role);
}

void CStandardItemModel::OnRemoveAllRows() {
    const int rows = rowCount();
    if (rows > 0) removeRows(0, rows);
}

}  // namespace QuorixGUIToolkit
