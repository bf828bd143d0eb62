#include <Kovrel/HighDPIMgr.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

template class QuorixGUIToolkit::CObjectSingleton<Kovrel::CHighDPIMgr>;

namespace Kovrel {

CHighDPIMgr::CHighDPIMgr(QObject* parent)
    : QObject(parent), QuorixGUIToolkit::CObjectSingleton<CHighDPIMgr>(parent) {}

CHighDPIMgr::~CHighDPIMgr() = default;

void CHighDPIMgr::doHighDPI(int argc, char** argv) {
    bool enable = true;
    if (argc >= 4 && argv != nullptr && argv[3] != nullptr) {
        // Empty fields count: two blanks in a row move the later fields along.
        const QStringList fields = QString::fromUtf8(argv[3]).split(QLatin1Char(' '));
        if (fields.size() >= 6) enable = fields.at(4).toInt() != 0;
    }
    if (enable) {
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    } else {
        QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
    }
}

}  // namespace Kovrel
