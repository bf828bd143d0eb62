#include <Kovrel/CustomConfigMgr.h>
#include <Kovrel/Managers/OutsideDocument.h>

#include <QByteArray>
#include <cstring>

#include "QuorixGUIToolkit/GenericDS.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"

template class Fundra::CSingleton<Kovrel::CCustomConfigMgr>;

namespace Kovrel {

namespace {

// Element names in key order: the name of key k stands at k - 1.
constexpr const char* kKeyNames[] = {
    "logochnetu",
    "eye",
    "abouticon",
    "appname",
    "version",
    "helpdoc",
    "maxusers",
    "maxgroups",
    "maxgroupstreams",
    "maxstreams",
    "maxmedias",
    "maxpcnvrs",
    "maxdecodes",
    "maxencodes",
    "maxmemry",
    "maxroadtrafficdevice",
    "maxdevices",
    "maxdoorstation",
    "maxdoorstationoverseas",
    "maxsecuritycontrolpanel",
    "maxindoorstation",
    "maxindoorstationoverseas",
    "maxmasterstation",
    "maxmasterstationoverseas",
    "maxaccesscontroller",
    "maxaccesscontrolleroverseas",
    "maxpelora",
    "maxpeople",
    "maxcard",
};
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == CCustomConfigMgr::maxcard,
              "one element name per key");

}  // namespace

CCustomConfigMgr::CCustomConfigMgr() {
    for (int k = 0; k < maxcard; ++k)
        m_keys.insert(QString::fromLatin1(kKeyNames[k]), CustomKey(k + 1));
    // The target path already ends in its separator.
    LoadCustomXml(QuorixGUIToolkit::GetTargetPath() + QStringLiteral("CustomizeTool.xml"));
}

CCustomConfigMgr::~CCustomConfigMgr() = default;

const QVariant CCustomConfigMgr::GetCustomValue(CustomKey key) const {
    QVariant value;
    m_values.Find(value, key);
    return value;
}

CCustomConfigMgr::CustomKey CCustomConfigMgr::GetCustomKey(const QString& name) const {
    return m_keys.value(name, NoKey);
}

bool CCustomConfigMgr::LoadCustomXml(const QString& path) {
    QuorixGUIToolkit::CGenericDS document;
    if (!LoadOutsideDocument(document, path, "customisation")) return false;
    const int count = document.GetChildrenCount();
    for (int i = 0; i < count; ++i) {
        const QuorixGUIToolkit::CGenericDS entry = document.GetChild(i);
        const QString name = entry.GetName();
        if (name.isEmpty()) continue;
        QString text;
        if (!entry.GetValue(text)) continue;
        const CustomKey key = GetCustomKey(name);
        if (key == NoKey) continue;
        const QByteArray bytes = QByteArray::fromBase64(text.toUtf8());
        // Nothing, or the one character "0" (as a C string), means "not customised".
        if (bytes.isEmpty() || std::strcmp(bytes.constData(), "0") == 0) continue;
        m_values.ForceStorage(key, QVariant(bytes));
    }
    return true;
}

}  // namespace Kovrel
