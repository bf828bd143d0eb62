#include "QuorixGUIToolkit/TreeView.h"

namespace QuorixGUIToolkit {

CTreeView::CTreeView(QWidget* parent) : CAbstractItemView<QTreeView>(parent) {
    setUniformRowHeights(true);
}

CTreeView::~CTreeView() = default;

void CTreeView::setModel(QAbstractItemModel* model) {
    QTreeView::setModel(model);
}

}  // namespace QuorixGUIToolkit
