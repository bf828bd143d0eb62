#include <Kovrel/DeviceModel/ISMSManagerModel.h>

#include <Fundra/Log.h>

#include <new>
#include <vector>

#include <Kovrel/DeviceModel/ISMSModel.h>
#include <Kovrel/JSONStruct/LogText.h>

namespace Kovrel {

CISMSManagerModel::CISMSManagerModel(std::shared_ptr<corvane::IAbstractSMSManager> manager,
                                     QObject* /*parent*/)
    : QuorixGUIToolkit::CCombination_Model(nullptr), m_pManager(std::move(manager)) {
    SetColumnCount(1);
    // Connected before the model observes, so that a server reported while the list is read is
    // not lost; one that is both listed and reported gets one model.
    qRegisterMetaType<corvane::IAbstractSMSManagerObserver::Param>(
        "IAbstractSMSManagerObserver::Param");
    connect(this, &CISMSManagerModel::signalSMSManagerEvent, this,
            &CISMSManagerModel::onSMSManagerEvent, Qt::AutoConnection);
    if (m_pManager) {
        // The class is complete by now; a derived model's part is not read by the layer's call.
        m_link.Attach(m_pManager, this);
        std::vector<corvane::StreamMediaServerStruct> servers;
        m_pManager->getAllStreamMediaServerStructs(servers);
        for (const corvane::StreamMediaServerStruct& server : servers) {
            addSMSModel(server.strGUID);
        }
    }
}

CISMSManagerModel::~CISMSManagerModel() {
    // First of all: the manager's thread must not reach a model that is coming apart.
    m_link.Detach();
    m_pManager.reset();
}

bool CISMSManagerModel::getAllSMSModels(QVector<CISMSModel*>& models) const {
    models.clear();
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        if (auto* server = qobject_cast<CISMSModel*>(model)) models.append(server);
    }
    return true;
}

CISMSModel* CISMSManagerModel::getSMSModel(const std::string& serverGUID) const {
    QVector<CISMSModel*> models;
    getAllSMSModels(models);
    for (CISMSModel* model : models) {
        if (model->getGUID() == serverGUID) return model;
    }
    return nullptr;
}

bool CISMSManagerModel::isExistSMS(std::string serverGUID) const {
    return getSMSModel(serverGUID) != nullptr;
}

void CISMSManagerModel::addSMSModel(std::string serverGUID) {
    if (getSMSModel(serverGUID)) return;
    auto* model = new (std::nothrow) CISMSModel(m_pManager, serverGUID, this);
    if (!model) return;
    // A model without its server could never be found or removed again.
    if (model->rowCount() == 0) {
        delete model;
        FUNDRA_LOG_WARN("stream media server [%s] cannot be copied; not added",
                        protocol::json::TextForLog(serverGUID).c_str());
        return;
    }
    connect(model, &CISMSModel::signalUpdateSMSManager, this,
            &CISMSManagerModel::signalUpdateSMSManager, Qt::AutoConnection);
    AddModel(model);
}

void CISMSManagerModel::deleteSMSModel(std::string serverGUID) {
    CISMSModel* model = getSMSModel(serverGUID);
    if (!model) return;
    model->OnRemoveAllRows();
    DeleteModel(model);
}

void CISMSManagerModel::updateSMSManagerState(const IAbstractSMSManagerObserver::Param& struParam) {
    if (!m_link.IsOpen()) return;
    emit signalSMSManagerEvent(struParam);
    emit signalUpdateSMSManager();
}

void CISMSManagerModel::onSMSManagerEvent(IAbstractSMSManagerObserver::Param struParam) {
    if (struParam.type == 0) {
        addSMSModel(struParam.strGUID);
    } else if (struParam.type == 1) {
        deleteSMSModel(struParam.strGUID);
    }
}

}  // namespace Kovrel
