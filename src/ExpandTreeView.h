#pragma once

#include <QModelIndex>
#include <QPoint>
#include <string>

#include "KovrelExport.h"
#include "QuorixGUIToolkit/TreeView.h"

class QMenu;

namespace QuorixGUIToolkit {
class CAction;
class CMenu;
}  // namespace QuorixGUIToolkit

namespace Kovrel {

// The toolkit's tree view with an "ExpandAll"/"CollapseAll" context menu. It opens the first
// top-level node whenever a model is set, reset or first filled, and can expand the node of one
// device by its GUID. GUI thread only.
class KOVREL_EXPORT CExpandTreeView : public QuorixGUIToolkit::CTreeView {
    Q_OBJECT

public:
    explicit CExpandTreeView(QWidget* parent = nullptr);
    ~CExpandTreeView() override;

    // The context menu, for the host to add its own entries.
    QMenu* GetMenu();
    // True drops the context menu: the view falls back to the default policy.
    void CloseDefaultContextMenu(bool close);
    // A null model, or the model already set, changes nothing.
    void setModel(QAbstractItemModel* model) override;
    // Every node at every depth, in column 0.
    void SetAllExpand(bool expand);
    // Expands each top-level row of that device, with everything below it.
    void SetExpandByDeviceGUID(const std::string& deviceGUID);

signals:
    void SignalAllExpanded(bool bExpand);

public slots:
    void OnMenuTriggered();
    void OnShowMenu(const QPoint& point);

private slots:
    void OnRowsInserted(const QModelIndex& parent, int start, int end);
    void OnModelReset();

private:
    void CreateMenu();
    void ExpandFirstTopLevelRow();
    void GetAllExpandState(bool& allExpanded, bool& allCollapsed) const;
    void SetItemExpand(const QModelIndex& index, bool expand);
    void GetItemExpandState(const QModelIndex& index, bool& allExpanded, bool& allCollapsed) const;

    QuorixGUIToolkit::CMenu* m_menu = nullptr;
    QuorixGUIToolkit::CAction* m_expandAllAction = nullptr;
    QuorixGUIToolkit::CAction* m_collapseAllAction = nullptr;
};

}  // namespace Kovrel
