// The example host: what a client process does with Kovrel, end to end, against the in-memory
// logical layer.
//
// It builds a small site of devices, hands the library its partners (log sink, system
// configuration), shows the device tree, and then lets the logical layer report changes from its
// own thread — a device going offline with a login error, a rename, a channel added, a device
// added and one deleted — while the tree follows on the GUI thread. After each step it prints the
// tree. Failures end up where the client's do: as a translated error text in a pop-up and an
// event line, and operations in the local log.
//
// The window uses a light palette with the light skin's colours (online rows dark, offline rows
// faint), and each row carries its state as text, so the picture says what the printed tree says.
// Icons stay empty: they come from the client's skin resources, which the library does not ship.
//
// Without a display (QT_QPA_PLATFORM=offscreen) it runs its steps and exits; with --show it keeps
// the window open.

#include <Fundra/Error.h>
#include <Kovrel/DeviceModel/IDeviceManagerModel.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/ErrorInfoMgr.h>
#include <Kovrel/InformationMgr.h>
#include <Kovrel/Log/LocalLogManager.h>
#include <QuorixGUIToolkit/ColorManager.h>
#include <QuorixGUIToolkit/TreeView.h>
#include <corvane/MetaTypes.h>
#include <vastrel/DeviceManagerDelegate.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QIdentityProxyModel>
#include <QPalette>
#include <QPixmap>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/FakeLogicalLayer.h"

namespace {

using KovrelTest::CFakeDevice;
using KovrelTest::CFakeLogicalLayer;
using KovrelTest::DeviceSpec;
using KovrelTest::ResourceSpec;

// A row's state as the tree gives it: "Online", or "Offline: <why>"; empty for rows without one.
QString stateOf(const QModelIndex& index) {
    QString status = index.data(Kovrel::StatusTextRole).toString();
    const QString detail = index.data(Kovrel::StatusDetailRole).toString();
    if (!detail.isEmpty()) status += ": " + detail;
    return status;
}

// The tree as the window shows it: each row's name followed by its state.
class CStateInTextModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        const QVariant value = QIdentityProxyModel::data(index, role);
        if (role != Qt::DisplayRole || index.column() != 0) return value;
        const QString state = stateOf(index);
        return state.isEmpty() ? value : QVariant(value.toString() + "  \u2014  " + state);
    }
};

void printTree(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex(),
               int depth = 0) {
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const QString status = stateOf(index);
        const QString shown = status.isEmpty() ? QString() : " [" + status + "]";
        std::printf("%*s%s%s\n", depth * 2, "",
                    index.data(Qt::DisplayRole).toString().toUtf8().constData(),
                    shown.toUtf8().constData());
        printTree(model, index, depth + 1);
    }
}

// Lets the layer deliver what it raised and the GUI thread apply it.
void settle(CFakeLogicalLayer& layer) {
    layer.waitIdle();
    QCoreApplication::processEvents();
}

std::shared_ptr<CFakeDevice> addCamera(CFakeLogicalLayer& layer, const std::string& guid,
                                       const std::string& name, unsigned int channels) {
    DeviceSpec spec;
    spec.guid = guid;
    spec.name = name;
    spec.serialNumber = "SN-" + guid;
    auto device = layer.deviceManager()->addDevice(spec);
    for (unsigned int no = 1; no <= channels; ++no) {
        device->addChannel(ResourceSpec{guid + "-ch" + std::to_string(no),
                                        name + " Camera " + std::to_string(no), no, true, 0});
    }
    return device;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    QCommandLineOption show("show", "Keep the window open after the steps.");
    options.addOption(show);
    QCommandLineOption screenshot("screenshot", "Write a PNG of the tree view after the steps.",
                                  "FILE");
    options.addOption(screenshot);
    options.process(app);

    corvane::registerParamMetaTypes();
    // A light palette, and the skin whose row colours are meant for it: online text dark,
    // offline text faint. The default skin is a dark one, whose light online rows would read
    // fainter than the offline ones here.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QuorixGUIToolkit::setSkinType("WhiteBlueSkin");

    // The logical layer, and the client logic library's device manager in front of it.
    CFakeLogicalLayer layer;
    vastrel::CDeviceManagerDelegate::installManager(layer.deviceManager());
    auto deviceManager = std::make_shared<vastrel::CDeviceManagerDelegate>();

    // The library's partners, before anything is shown.
    Kovrel::CLocalLogManager::Instance().init(&layer.logSink());
    Kovrel::CInformationMgr& information = Kovrel::CInformationMgr::Instance();
    information.InformationMgrInit(&layer.systemConfig());
    QObject::connect(
        &information, &Kovrel::CInformationMgr::SignalShowEventInfo,
        [](const QString& event) { std::printf("event: %s\n", event.toUtf8().constData()); });

    addCamera(layer, "dev-lobby", "Lobby", 2);
    auto garage = addCamera(layer, "dev-garage", "Garage", 3);
    settle(layer);

    Kovrel::VideoDeviceNodeParam param;
    param.bShowDevice = true;
    param.eChannelParam = static_cast<Kovrel::VideoDeviceNodeParam::ChannelParam>(1);
    Kovrel::CIDeviceManagerModel tree(param, deviceManager);

    CStateInTextModel shown;
    shown.setSourceModel(&tree);
    QuorixGUIToolkit::CTreeView view(nullptr);
    view.setModel(&shown);
    view.setWindowTitle("Kovrel example host");
    view.expandAll();
    // Rows that join later are shown expanded like the first ones.
    QObject::connect(&shown, &QAbstractItemModel::rowsInserted,
                     [&view, &shown](const QModelIndex& parent, int first, int last) {
                         view.expand(parent);
                         for (int row = first; row <= last; ++row) {
                             view.expandRecursively(shown.index(row, 0, parent));
                         }
                     });
    view.setHeaderHidden(true);
    view.resize(640, 300);
    view.show();

    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"the site", [] {}},
        {"the garage goes offline: its login timed out",
         [&] { garage->goOfflineWithLoginError("1-9"); }},
        {"the garage is renamed", [&] { garage->rename("Underground garage"); }},
        {"a channel is added to the lobby",
         [&] {
             layer.deviceManager()
                 ->device("dev-lobby")
                 ->addChannel(ResourceSpec{"dev-lobby-ch3", "Lobby Camera 3", 3, true, 0});
         }},
        {"a door station joins", [&] { addCamera(layer, "dev-door", "Front door", 1); }},
        {"the lobby is deleted", [&] { layer.deviceManager()->deleteDevice("dev-lobby"); }},
    };
    for (const auto& [title, step] : steps) {
        step();
        settle(layer);
        std::printf("\n== %s\n", title);
        printTree(tree);
    }

    // The common failure path: the text of the last error, shown with a translated title.
    Fundra::Error::SetLastError({1, 9});
    const QString error = Kovrel::CErrorInfoMgr::Instance().GetErrorInfo();
    information.ShowLastErrorInfo(error, QString(), QObject::tr("FailedToLogin"), &view);
    Kovrel::CLocalLogManager::Instance().writeDeviceManageLog(
        static_cast<corvane::OperationLogStruct::LogType>(1), "Underground garage",
        static_cast<corvane::Device::DeviceCategory>(0));
    settle(layer);
    std::printf("\nlocal log entries written: %zu\n", layer.logSink().records().size());

    if (options.isSet(screenshot)) {
        // No selection, so every row shows its own colour. Drawn by the widget itself, so it
        // works on the offscreen platform too.
        view.selectionModel()->clear();
        const QString file = options.value(screenshot);
        if (!view.grab().save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", file.toLocal8Bit().constData());
            return 1;
        }
        std::printf("picture of the tree: %s\n", file.toLocal8Bit().constData());
    }

    if (!options.isSet(show)) return 0;
    return app.exec();
}
