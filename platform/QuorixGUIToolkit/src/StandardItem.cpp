#include "QuorixGUIToolkit/StandardItem.h"

#include "QuorixGUIToolkit/ModelKeyMapping.h"

namespace QuorixGUIToolkit {

CModelKeyMapping::~CModelKeyMapping() = default;

CStandardItem::CStandardItem() = default;

CStandardItem::CStandardItem(const QString& text) : QStandardItem(text) {}

CStandardItem::CStandardItem(const QIcon& icon, const QString& text) : QStandardItem(icon, text) {}

CStandardItem::CStandardItem(const CStandardItem& other) : QStandardItem(other) {}

CStandardItem::~CStandardItem() = default;

QVariant CStandardItem::data(int role) const {
    return QStandardItem::data(role);
}

QStandardItem* CStandardItem::clone() const {
    return new CStandardItem(*this);
}

}  // namespace QuorixGUIToolkit
