#include <Kovrel/DebuggingOptionMgrManager.h>
#include <Kovrel/Managers/OutsideDocument.h>

#include "QuorixGUIToolkit/GenericDS.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"

template class Fundra::CSingleton<Kovrel::CDebuggingOptionMgrManager>;

namespace Kovrel {

CDebuggingOptionMgrManager::CDebuggingOptionMgrManager() {
    m_keys = {
        {QStringLiteral("DisableSystemStatusMonitor"), DisableSystemStatusMonitor},
        {QStringLiteral("DisableVESKA"), DisableVESKA},
        {QStringLiteral("EnableUpgradeServer"), EnableUpgradeServer},
    };
    LoadOptionXml(QuorixGUIToolkit::GetTargetPathFile(QStringLiteral("DebuggingOption.xml")));
}

CDebuggingOptionMgrManager::~CDebuggingOptionMgrManager() = default;

bool CDebuggingOptionMgrManager::IsDisableSystemStatusMonitor() const {
    return GetSwitch(DisableSystemStatusMonitor, false);
}

bool CDebuggingOptionMgrManager::IsDisableVeska() const {
    return GetSwitch(DisableVESKA, false);
}

bool CDebuggingOptionMgrManager::IsEnableUpgradeServer() const {
    return GetSwitch(EnableUpgradeServer, true);
}

CDebuggingOptionMgrManager::OptionKey CDebuggingOptionMgrManager::GetOptionKey(
    const QString& name) const {
    const auto it = m_keys.find(name);
    return it == m_keys.end() ? NoOption : it->second;
}

QVariant CDebuggingOptionMgrManager::GetOptionValue(OptionKey key) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? QVariant() : it->second;
}

bool CDebuggingOptionMgrManager::LoadOptionXml(const QString& path) {
    QuorixGUIToolkit::CGenericDS document;
    if (!LoadOutsideDocument(document, path, "debugging options")) return false;
    const int count = document.GetChildrenCount();
    for (int i = 0; i < count; ++i) {
        const QuorixGUIToolkit::CGenericDS option = document.GetChild(i);
        const QString name = option.GetName();
        if (name.isEmpty()) continue;
        QString text;
        if (!option.GetChildByName(QStringLiteral("Value")).GetValue(text)) continue;
        const OptionKey key = GetOptionKey(name);
        if (key == NoOption) continue;
        m_values[key] = QVariant(text);  // a later entry of the same option wins
    }
    return true;
}

bool CDebuggingOptionMgrManager::GetSwitch(OptionKey key, bool fallback) const {
    const QVariant value = GetOptionValue(key);
    // Qt's string-to-bool: "", "0" and "false" in any case are false, every other text true.
    return value.isValid() ? value.toBool() : fallback;
}

}  // namespace Kovrel
