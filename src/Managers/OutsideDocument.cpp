#include <Fundra/Log.h>
#include <Kovrel/Managers/OutsideDocument.h>

#include <QFile>
#include <QFileInfo>

namespace Kovrel {

bool LoadOutsideDocument(QuorixGUIToolkit::CGenericDS& document, const QString& path,
                         const char* purpose) {
    if (document.LoadXML(path)) return true;
    if (QFileInfo::exists(path)) {
        FUNDRA_LOG_ERROR(
            "The %s file %s is ignored: it is no regular file, is larger than %lld bytes, is not "
            "a well-formed document without a DTD subset, or holds more than %d elements, %d "
            "levels or %d attributes in one element.",
            purpose, QFile::encodeName(path).constData(),
            static_cast<long long>(QuorixGUIToolkit::CGenericDS::kMaxDocumentSize),
            QuorixGUIToolkit::CGenericDS::kMaxElements, QuorixGUIToolkit::CGenericDS::kMaxDepth,
            QuorixGUIToolkit::CGenericDS::kMaxAttributes);
    }
    return false;
}

}  // namespace Kovrel
