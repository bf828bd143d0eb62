#include <Kovrel/LogicModel/AnalyzeChannel/AnalyzeChannelElementModel.h>

#include <QStandardItemModel>
#include <new>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/AnalyzeChannel/AnalyzeChannelItem.h>
#include <Kovrel/LogicModel/Element/RuleListModel.h>
#include <Kovrel/LogicModel/LogicModelUtil.h>

namespace Kovrel {

CAnalyzeChannelElementModel::CAnalyzeChannelElementModel(
    const LogicNodeParam& param, std::shared_ptr<corvane::IAnalyzeChannel> analyzeChannel,
    QObject* parent)
    : CRuleEventNodeModel(parent), m_analyzeChannel(std::move(analyzeChannel)), m_param(param) {
    if (!m_analyzeChannel) return;
    SetColumnCount(1);
    QString eventTypes;
    if (m_param.loadRules) {
        std::vector<std::shared_ptr<corvane::IRule>> rules;
        m_analyzeChannel->getRules(rules);
        auto* list =
            new (std::nothrow) CAnalyzeChannelRuleListModel(m_param, m_analyzeChannel, rules, this);
        for (const auto& rule : rules) {
            if (rule) eventTypes = AppendRuleEventType(eventTypes, FromUtf8(rule->getEventType()));
        }
        if (list) {
            connect(list, &CAbstractRuleListModel::signalRuleAdded, this,
                    &CRuleEventNodeModel::onRuleAdded, Qt::AutoConnection);
            connect(list, &CAbstractRuleListModel::signalRuleEventTypeChange, this,
                    &CRuleEventNodeModel::onRuleEventTypeChanage, Qt::AutoConnection);
            AddModel(list);
        }
    }
    auto* root = qobject_cast<QStandardItemModel*>(GetRootModel());
    auto* row = new (std::nothrow) CAnalyzeChannelNickNameItem(m_analyzeChannel);
    if (!row) return;
    MoveToMainThread(row);
    if (!root) {
        delete row;
        return;
    }
    root->invisibleRootItem()->appendRow(row);
    row->setData(eventTypes, RuleEventTypeRole);
}

CAnalyzeChannelElementModel::~CAnalyzeChannelElementModel() {
    auto* root = qobject_cast<QStandardItemModel*>(GetRootModel());
    if (root) {
        if (auto* row = dynamic_cast<CAnalyzeChannelItem*>(root->item(0, 0))) row->Clear();
    }
    m_analyzeChannel.reset();
}

QStandardItem* CAnalyzeChannelElementModel::RuleEventRow() const {
    auto* root = qobject_cast<QStandardItemModel*>(GetRootModel());
    return root ? dynamic_cast<CAbstractAnalyzeChannelItem*>(root->item(0, 0)) : nullptr;
}

std::string CAnalyzeChannelElementModel::NodeName() const {
    return m_analyzeChannel ? m_analyzeChannel->getName() : std::string();
}

}  // namespace Kovrel
