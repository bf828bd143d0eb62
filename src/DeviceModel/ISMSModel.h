#pragma once

#include <QPointer>
#include <memory>
#include <string>

#include <Kovrel/KovrelExport.h>
#include "QuorixGUIToolkit/StandardItemModel.h"
#include "corvane/DeviceInterfaces.h"

namespace Kovrel {

class CZoreStreamMediaServerItem;

// The one-row model of one stream media server; empty when the manager has no such server.
class KOVREL_EXPORT CISMSModel : public QuorixGUIToolkit::CStandardItemModel {
    Q_OBJECT

public:
    // parent is accepted for the callers' sake and not used: the owner deletes the model.
    CISMSModel(std::shared_ptr<corvane::IAbstractSMSManager> manager, std::string serverGUID,
               QObject* parent = nullptr);
    ~CISMSModel() override;

    // The server's GUID; empty without a server.
    std::string getGUID() const;

signals:
    // Emitted on the thread that reported the server's event: connect it automatic or queued.
    void signalUpdateSMSManager();

private:
    std::shared_ptr<corvane::IAbstractSMSManager> m_pManager;
    std::shared_ptr<corvane::IAbstractStreamMediaServer> m_pServer;
    // The row, owned by the model; watched, since removing the rows deletes it.
    QPointer<CZoreStreamMediaServerItem> m_pItem;
};

}  // namespace Kovrel
