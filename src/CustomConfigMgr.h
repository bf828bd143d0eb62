#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include "Fundra/SafeMap.h"
#include "Fundra/Singleton.h"
#include "KovrelExport.h"

namespace Kovrel {
class CCustomConfigMgr;
}  // namespace Kovrel

// One instance per process: instantiated and exported by the library, so the host and the
// library reach the same one. Declared before the class takes it as base.
extern template class KOVREL_EXPORT Fundra::CSingleton<Kovrel::CCustomConfigMgr>;

namespace Kovrel {

// The installation's customisation file, "CustomizeTool.xml" in the toolkit's target path: read
// once, on first use, into values by key. A missing or unreadable file leaves every key unset.
class KOVREL_EXPORT CCustomConfigMgr : public Fundra::CSingleton<CCustomConfigMgr> {
public:
    enum CustomKey {
        NoKey = 0,
        logochnetu = 1,
        eye,
        abouticon,
        appname,
        version,
        helpdoc,
        maxusers,
        maxgroups,
        maxgroupstreams,
        maxstreams,
        maxmedias,
        maxpcnvrs,
        maxdecodes,
        maxencodes,
        maxmemry,
        maxroadtrafficdevice,
        maxdevices,
        maxdoorstation,
        maxdoorstationoverseas,
        maxsecuritycontrolpanel,
        maxindoorstation,
        maxindoorstationoverseas,
        maxmasterstation,
        maxmasterstationoverseas,
        maxaccesscontroller,
        maxaccesscontrolleroverseas,
        maxpelora,
        maxpeople,
        maxcard,
    };

    ~CCustomConfigMgr();

    // The Zore64-decoded bytes of key's entry as a QByteArray, or a null QVariant when the key
    // is not customised.
    const QVariant GetCustomValue(CustomKey key) const;

private:
    friend class Fundra::CSingleton<CCustomConfigMgr>;
    friend class CustomConfigMgrTest;
    CCustomConfigMgr();

    CustomKey GetCustomKey(const QString& name) const;
    // False only when the document cannot be loaded; a file that is there but refused (the
    // library judges its bytes before the toolkit reads them: its size, encoding, DTD subset,
    // elements, attributes and namespaces) is logged, a missing one is not.
    bool LoadCustomXml(const QString& path);

    QMap<QString, CustomKey> m_keys;
    Fundra::CSafeMap<int, QVariant> m_values;
};

}  // namespace Kovrel
