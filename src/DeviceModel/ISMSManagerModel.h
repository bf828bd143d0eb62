#pragma once

#include <QObject>
#include <QVector>
#include <memory>
#include <string>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/DeviceModel/ObserverLink.h>
#include "QuorixGUIToolkit/Combination_Model.h"
#include "corvane/DeviceInterfaces.h"

namespace Kovrel {

class CISMSModel;

// The stream-media-server tree: one one-row model per server of the manager, stacked. The
// manager reports servers added and deleted on its own thread; that only emits, and the queued
// slot changes the tree on the GUI thread.
//
// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
class KOVREL_EXPORT CISMSManagerModel : public QuorixGUIToolkit::CCombination_Model,
                                        public corvane::IAbstractSMSManagerObserver {
    Q_OBJECT

public:
    // parent is accepted for the callers' sake and not used: the owner deletes the model.
    CISMSManagerModel(std::shared_ptr<corvane::IAbstractSMSManager> manager,
                      QObject* parent = nullptr);
    ~CISMSManagerModel() override;

    using QuorixGUIToolkit::CCombination_Model::parent;

    // The server models in order; always true.
    bool getAllSMSModels(QVector<CISMSModel*>& models) const;
    // The first server model of the GUID, or null.
    CISMSModel* getSMSModel(const std::string& serverGUID) const;

    void updateSMSManagerState(const IAbstractSMSManagerObserver::Param& struParam) override;

signals:
    void signalSMSManagerEvent(IAbstractSMSManagerObserver::Param struParam);
    // Emitted on the reporting thread: connect it automatic or queued.
    void signalUpdateSMSManager();

protected:
    void addSMSModel(std::string serverGUID);
    void deleteSMSModel(std::string serverGUID);
    bool isExistSMS(std::string serverGUID) const;

private slots:
    void onSMSManagerEvent(IAbstractSMSManagerObserver::Param struParam);

private:
    std::shared_ptr<corvane::IAbstractSMSManager> m_pManager;
    CObserverLink<corvane::IAbstractSMSManager, corvane::IAbstractSMSManagerObserver> m_link;
};

}  // namespace Kovrel
