#include <Kovrel/LogicModel/LogicModelUtil.h>

#include <QStandardItem>

#include "QuorixGUIToolkit/ToolkitUtil.h"

namespace Kovrel {

void RenameRow(QStandardItem& row, const QString& name) {
    const QString oldName = row.text();
    const QString tip = row.data(Qt::ToolTipRole).toString();
    row.setText(name);
    row.setData(QuorixGUIToolkit::ReplaceString(tip, 0, oldName.length(), name), Qt::ToolTipRole);
}

}  // namespace Kovrel
