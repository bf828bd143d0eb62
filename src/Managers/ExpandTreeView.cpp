#include <Kovrel/ExpandTreeView.h>

#include <QCursor>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include "QuorixGUIToolkit/Menu.h"

namespace Kovrel {

CExpandTreeView::CExpandTreeView(QWidget* parent) : QuorixGUIToolkit::CTreeView(parent) {
    CreateMenu();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CExpandTreeView::OnShowMenu);
}

CExpandTreeView::~CExpandTreeView() {
    delete m_expandAllAction;
    delete m_collapseAllAction;
    delete m_menu;
}

QMenu* CExpandTreeView::GetMenu() {
    return m_menu;
}

void CExpandTreeView::CloseDefaultContextMenu(bool close) {
    if (!close) return;
    setContextMenuPolicy(Qt::DefaultContextMenu);
    disconnect(this, &QWidget::customContextMenuRequested, this, &CExpandTreeView::OnShowMenu);
}

void CExpandTreeView::setModel(QAbstractItemModel* newModel) {
    QAbstractItemModel* old = model();
    if (newModel == nullptr || newModel == old) return;
    if (old != nullptr) disconnect(old, nullptr, this, nullptr);
    QuorixGUIToolkit::CTreeView::setModel(newModel);
    ExpandFirstTopLevelRow();
    connect(newModel, &QAbstractItemModel::rowsInserted, this, &CExpandTreeView::OnRowsInserted);
    connect(newModel, &QAbstractItemModel::modelReset, this, &CExpandTreeView::OnModelReset);
}

void CExpandTreeView::SetAllExpand(bool expand) {
    QAbstractItemModel* current = model();
    if (current == nullptr) return;
    const int rows = current->rowCount();
    for (int row = 0; row < rows; ++row) SetItemExpand(current->index(row, 0), expand);
}

void CExpandTreeView::SetExpandByDeviceGUID(const std::string& deviceGUID) {
    QAbstractItemModel* current = model();
    if (current == nullptr) return;
    const QString guid = QString::fromStdString(deviceGUID);
    const int rows = current->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = current->index(row, 0);
        if (index.data(DeviceGUIDRole).toString() == guid) SetItemExpand(index, true);
    }
}

void CExpandTreeView::OnMenuTriggered() {
    QObject* from = sender();
    if (from == nullptr) return;
    if (from == m_expandAllAction) {
        SetAllExpand(true);
        emit SignalAllExpanded(true);
    } else if (from == m_collapseAllAction) {
        SetAllExpand(false);
        emit SignalAllExpanded(false);
    }
}

void CExpandTreeView::OnShowMenu(const QPoint& /*point*/) {
    m_menu->exec(QCursor::pos());
}

void CExpandTreeView::OnRowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemModel* current = model();
    if (current == nullptr || parent.isValid()) return;
    // Only the insertion that filled an empty model opens the first row.
    if (current->rowCount() == end - start + 1) ExpandFirstTopLevelRow();
}

void CExpandTreeView::OnModelReset() {
    ExpandFirstTopLevelRow();
}

void CExpandTreeView::CreateMenu() {
    if (m_menu != nullptr) return;
    m_menu = new QuorixGUIToolkit::CMenu(this);
    m_expandAllAction = new QuorixGUIToolkit::CAction(tr("ExpandAll"), this);
    m_expandAllAction->setEnabled(true);
    connect(m_expandAllAction, &QAction::triggered, this, &CExpandTreeView::OnMenuTriggered);
    m_menu->addAction(m_expandAllAction);
    m_collapseAllAction = new QuorixGUIToolkit::CAction(tr("CollapseAll"), this);
    m_collapseAllAction->setEnabled(true);
    connect(m_collapseAllAction, &QAction::triggered, this, &CExpandTreeView::OnMenuTriggered);
    m_menu->addAction(m_collapseAllAction);
}

void CExpandTreeView::ExpandFirstTopLevelRow() {
    QAbstractItemModel* current = model();
    if (current == nullptr) return;
    const QModelIndex first = current->index(0, 0);
    if (!first.isValid()) return;
    expand(first);
    setCurrentIndex(first);
}

void CExpandTreeView::GetAllExpandState(bool& allExpanded, bool& allCollapsed) const {
    allExpanded = true;
    allCollapsed = true;
    QAbstractItemModel* current = model();
    if (current == nullptr) return;
    const int rows = current->rowCount();
    for (int row = 0; row < rows; ++row) {
        GetItemExpandState(current->index(row, 0), allExpanded, allCollapsed);
    }
}

void CExpandTreeView::SetItemExpand(const QModelIndex& index, bool expand) {
    if (!index.isValid()) return;
    setExpanded(index, expand);
    for (int row = 0;; ++row) {
        const QModelIndex child = index.model()->index(row, 0, index);
        if (!child.isValid()) break;
        SetItemExpand(child, expand);
    }
}

void CExpandTreeView::GetItemExpandState(const QModelIndex& index, bool& allExpanded,
                                         bool& allCollapsed) const {
    if (!index.isValid()) return;
    if (isExpanded(index)) {
        allCollapsed = false;
    } else {
        allExpanded = false;
    }
    for (int row = 0;; ++row) {
        const QModelIndex child = index.model()->index(row, 0, index);
        if (!child.isValid()) break;
        GetItemExpandState(child, allExpanded, allCollapsed);
    }
}

}  // namespace Kovrel
