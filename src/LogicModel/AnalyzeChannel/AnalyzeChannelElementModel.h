#pragma once

#include <memory>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/Element/RuleEventNodeModel.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

// One analyze channel of a task: its rule list, when asked for, and its row, which carries the
// joined event types of the rules.
class KOVREL_EXPORT CAnalyzeChannelElementModel : public CRuleEventNodeModel {
    Q_OBJECT

public:
    CAnalyzeChannelElementModel(const LogicNodeParam& param,
                                std::shared_ptr<corvane::IAnalyzeChannel> analyzeChannel,
                                QObject* parent);
    ~CAnalyzeChannelElementModel() override;

    std::shared_ptr<corvane::IAnalyzeChannel> getElement() const { return m_analyzeChannel; }

protected:
    QStandardItem* RuleEventRow() const override;
    std::string NodeName() const override;
    const char* LogSource() const override {
        return "LogicModel\\AnalyzeChannel\\AnalyzeChannelElementModel";
    }

private:
    std::shared_ptr<corvane::IAnalyzeChannel> m_analyzeChannel;
    LogicNodeParam m_param;
};

}  // namespace Kovrel
