#pragma once

#include <QStandardItemModel>

#include "QuorixGUIToolkit/ModelKeyMapping.h"
#include "QuorixGUIToolkit/QuorixGUIToolkitGlobal.h"

namespace QuorixGUIToolkit {

// A list or tree of CStandardItem rows; rows created by the model itself are CStandardItem too.
class QUORIXGUITOOLKIT_EXPORT CStandardItemModel : public QStandardItemModel,
                                                   public CModelKeyMapping {
    Q_OBJECT

public:
    explicit CStandardItemModel(QObject* parent = nullptr);
    ~CStandardItemModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    // Removes every top-level row (and so every row), announced as one removal.
    void OnRemoveAllRows();
};

}  // namespace QuorixGUIToolkit
