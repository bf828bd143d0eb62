#pragma once

#include <memory>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/Element/RuleEventNodeModel.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

// One task of an area's task list: its analyze-channel list and its rule list, when the node
// parameter asks for them, then the task row, which carries the joined event types of the rules.
class KOVREL_EXPORT CTaskElementModel : public CRuleEventNodeModel {
    Q_OBJECT

public:
    CTaskElementModel(const LogicNodeParam& param, std::shared_ptr<corvane::IElement> element,
                      QObject* parent);
    ~CTaskElementModel() override;

    std::shared_ptr<corvane::IElement> getElement() const { return m_element; }

public slots:
    // Analyze channels that arrive later are added by the analyze-channel list itself.
    void onAnalyzeChannelAdded(corvane::IAnalyzeChannel* pAnalyzeChannel);

protected:
    QStandardItem* RuleEventRow() const override;
    std::string NodeName() const override;
    const char* LogSource() const override { return "LogicModel\\Element\\TaskElementModel"; }

private:
    std::shared_ptr<corvane::IElement> m_element;
    LogicNodeParam m_param;
};

}  // namespace Kovrel
