#pragma once

// The row of one stream media server: named after the server and renamed by its events. The row
// observes its server; the layer's call only emits, and the queued slot renames the row on the
// GUI thread (see ResourceItem.h for the shared pattern).

#include <QIcon>
#include <QString>
#include <memory>
#include <utility>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/DeviceModel/ResourceItem.h>
#include <Kovrel/KovrelExport.h>
#include "corvane/DeviceInterfaces.h"

namespace Kovrel {

class KOVREL_EXPORT CZoreStreamMediaServerItem
    : public CZoreResourceItem<corvane::IAbstractStreamMediaServer, corvane::IAbstractSMSObserver> {
    Q_OBJECT

public:
    CZoreStreamMediaServerItem();
    ~CZoreStreamMediaServerItem() override;

    virtual void updateStreamMediaServerEvent(const IAbstractSMSObserver::Param& struParam) = 0;

    void updateStreamMediaServerState(const IAbstractSMSObserver::Param& struParam) override;

signals:
    void signalStreamMediaServerEvent(IAbstractSMSObserver::Param struParam);
    void signalUpdateSMSManager();

private slots:
    void onStreamMediaServerEvent(IAbstractSMSObserver::Param struParam);
};

template <class T>
using CStreamMediaServerItem = CResourceHolder<CZoreStreamMediaServerItem, T>;

KOVREL_EXPORT QIcon streamMediaServerIcon();

template <class T>
class CStreamMediaServerNickNameItem : public CStreamMediaServerItem<T> {
public:
    explicit CStreamMediaServerNickNameItem(T server)
        : CStreamMediaServerItem<T>(std::move(server)) {
        // Attached before it reads the server, so that a rename meanwhile still arrives.
        this->attach();
        if (this->m_resource) {
            this->setText(QString::fromStdString(this->m_resource->getName()));
            this->setIcon(streamMediaServerIcon());
            this->setData(QString::fromStdString(this->m_resource->getGUID()),
                          StreamMediaServerGUIDRole);
            this->setData(static_cast<int>(StreamMediaServerRow), NodeTypeRole);
        }
        this->setEditable(false);
    }
    ~CStreamMediaServerNickNameItem() override { this->detach(); }

    // Type 0: the name may have changed. Nothing else touches the row.
    void updateStreamMediaServerEvent(
        const corvane::IAbstractSMSObserver::Param& struParam) override {
        if (struParam.type == 0 && this->m_resource) {
            this->setText(QString::fromStdString(this->m_resource->getName()));
        }
    }
};

}  // namespace Kovrel
