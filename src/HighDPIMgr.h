#pragma once

#include <QObject>

#include "KovrelExport.h"
#include "QuorixGUIToolkit/ObjectSingleton.h"

namespace Kovrel {
class CHighDPIMgr;
}  // namespace Kovrel

// One instance per process: instantiated and exported by the library, so the host and the
// library reach the same one. Declared before the class takes it as base.
extern template class KOVREL_EXPORT QuorixGUIToolkit::CObjectSingleton<Kovrel::CHighDPIMgr>;

namespace Kovrel {

// Switches Qt's high-DPI scaling from a client process's command line. doHighDPI runs before the
// QApplication is built; the attribute it sets has no effect afterwards.
class KOVREL_EXPORT CHighDPIMgr : public QObject,
                                  public QuorixGUIToolkit::CObjectSingleton<CHighDPIMgr> {
    Q_OBJECT

public:
    // The fourth argument is the process's blank-separated start line; its fifth field, when it
    // has at least six, set to 0 (or to no number) turns scaling off. Anything else turns it on.
    void doHighDPI(int argc, char** argv);

private:
    friend class QuorixGUIToolkit::CObjectSingleton<CHighDPIMgr>;
    explicit CHighDPIMgr(QObject* parent = nullptr);
    ~CHighDPIMgr() override;
};

}  // namespace Kovrel
