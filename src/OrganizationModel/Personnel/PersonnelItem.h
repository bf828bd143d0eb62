#pragma once

// The row of one person: the person's identity, name, numbers, texts, cards and private fields
// in item-data roles, refreshed role by role as the logical layer reports changes.

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ResourceItem.h>
#include <Kovrel/KovrelExport.h>
#include <Kovrel/DeviceModel/PlainUnregisterSubject.h>
#include "QuorixGUIToolkit/StandardItem.h"
#include "corvane/MediaOrganizationInterfaces.h"

namespace Kovrel {

// A host must not destroy this row's model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal the row emits on
// the layer's thread may run: the destruction waits for the emission in progress, which waits for
// the GUI thread.
class KOVREL_EXPORT PersonnelItem : public QObject,
                                    public QuorixGUIToolkit::CStandardItem,
                                    public corvane::IPersonelObserver {
    Q_OBJECT

public:
    // The keys of the persons' private fields, in the order in which they take the roles of
    // personPrivateFieldRole; an empty key takes none. The host fills it, on the GUI thread.
    static std::vector<std::string> vecSortPrivate;

    explicit PersonnelItem(std::shared_ptr<corvane::IPersonel> person);
    ~PersonnelItem() override;

    std::shared_ptr<corvane::IPersonel> getPersonPtr();

    void updatePersonelState(const IPersonelObserver::Param& param) override;

    // The amount of role 995: hundredths given as decimal text, with two decimals.
    static QString amountText(const std::string& hundredths);

signals:
    void signalPersonelEvent(IPersonelObserver::Param struParam);

private slots:
    void onPersonelEvent(const IPersonelObserver::Param& struParam);

private:
    void fill();
    void setCardIDData();
    void setPrivateFields(const corvane::PersonelInfo& info);
    void setInfoTexts(const corvane::PersonelInfo& info);
    void setGenderText();

    using Subject = CPlainUnregisterSubject<corvane::IPersonel, corvane::IPersonelObserver>;

    std::shared_ptr<corvane::IPersonel> m_person;
    CObserverLink<Subject, corvane::IPersonelObserver> m_link;
};

}  // namespace Kovrel
