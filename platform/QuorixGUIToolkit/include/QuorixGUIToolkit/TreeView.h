#pragma once

#include <QTreeView>

#include "QuorixGUIToolkit/QuorixGUIToolkitGlobal.h"

namespace QuorixGUIToolkit {

// What every toolkit item view shares over its Qt view: hover tracking for the skins' row
// highlight and no in-place editing unless a view asks for it.
template <class View>
class CAbstractItemView : public View {
public:
    explicit CAbstractItemView(QWidget* parent = nullptr) : View(parent) {
        this->setMouseTracking(true);
        this->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
};

class QUORIXGUITOOLKIT_EXPORT CTreeView : public CAbstractItemView<QTreeView> {
    Q_OBJECT

public:
    explicit CTreeView(QWidget* parent = nullptr);
    ~CTreeView() override;

    void setModel(QAbstractItemModel* model) override;
};

}  // namespace QuorixGUIToolkit
