#pragma once

#include <QStandardItem>

#include "QuorixGUIToolkit/QuorixGUIToolkitGlobal.h"

namespace QuorixGUIToolkit {

// The row item of every toolkit tree. Values live under roles (setData); data gives them back.
class QUORIXGUITOOLKIT_EXPORT CStandardItem : public QStandardItem {
public:
    CStandardItem();
    explicit CStandardItem(const QString& text);
    CStandardItem(const QIcon& icon, const QString& text);
    ~CStandardItem() override;

    QVariant data(int role = Qt::UserRole + 1) const override;
    QStandardItem* clone() const override;

protected:
    CStandardItem(const CStandardItem& other);
};

}  // namespace QuorixGUIToolkit
