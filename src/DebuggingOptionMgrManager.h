#pragma once

#include <QString>
#include <QVariant>
#include <map>

#include "Fundra/Singleton.h"
#include "KovrelExport.h"

namespace Kovrel {
class CDebuggingOptionMgrManager;
}  // namespace Kovrel

// One instance per process: instantiated and exported by the library, so the host and the
// library reach the same one. Declared before the class takes it as base.
extern template class KOVREL_EXPORT Fundra::CSingleton<Kovrel::CDebuggingOptionMgrManager>;

namespace Kovrel {

// Support switches of "DebuggingOption.xml" in the toolkit's target folder, read once on first
// use. The host acts on them; a missing or unreadable file leaves every switch at its default.
class KOVREL_EXPORT CDebuggingOptionMgrManager
    : public Fundra::CSingleton<CDebuggingOptionMgrManager> {
public:
    enum OptionKey {
        NoOption = -1,
        DisableSystemStatusMonitor = 0,
        DisableVESKA = 1,
        EnableUpgradeServer = 2,
    };

    ~CDebuggingOptionMgrManager();

    bool IsDisableSystemStatusMonitor() const;  // false without a value
    bool IsDisableVeska() const;                // false without a value
    bool IsEnableUpgradeServer() const;         // true without a value

protected:
    OptionKey GetOptionKey(const QString& name) const;
    // The stored text of key, or an invalid QVariant.
    QVariant GetOptionValue(OptionKey key) const;
    // False only when the document cannot be loaded; a file that is there but refused (the
    // library judges its bytes before the toolkit reads them: its size, encoding, DTD subset,
    // elements, attributes and namespaces) is logged, a missing one is not.
    bool LoadOptionXml(const QString& path);

private:
    friend class Fundra::CSingleton<CDebuggingOptionMgrManager>;
    friend class DebuggingOptionMgrTest;
    CDebuggingOptionMgrManager();

    bool GetSwitch(OptionKey key, bool fallback) const;

    std::map<QString, OptionKey> m_keys;
    std::map<int, QVariant> m_values;
};

}  // namespace Kovrel
