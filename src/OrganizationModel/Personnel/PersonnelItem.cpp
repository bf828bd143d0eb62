#include <Kovrel/OrganizationModel/Personnel/PersonnelItem.h>

#include <QStringList>

#include <Kovrel/DeviceModel/DeviceIconManager.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>
#include "vastrel/ConfigMgr.h"

namespace Kovrel {

std::vector<std::string> PersonnelItem::vecSortPrivate;

namespace {

// Roles 995 and 996 are shown only in the edition whose configuration value is 1.
bool showsAmounts() {
    return vastrel::CConfigMgr::Instance().getEditionFlag() == 1;
}

}  // namespace

PersonnelItem::PersonnelItem(std::shared_ptr<corvane::IPersonel> person)
    : QObject(nullptr), m_person(std::move(person)) {
    // Connected before the person is observed, so that no early event is lost.
    registerEventRecord<IPersonelObserver::Param>("IPersonelObserver::Param");
    connect(this, &PersonnelItem::signalPersonelEvent, this, &PersonnelItem::onPersonelEvent);
    if (!m_person) return;
    // Observed before it is read: a change made while the row fills arrives as an event queued
    // behind the fill.
    m_link.Attach(Subject::wrap(m_person), this);
    fill();
}

PersonnelItem::~PersonnelItem() {
    m_link.Detach();
    m_person.reset();
}

void PersonnelItem::fill() {
    corvane::IPersonel& person = *m_person;
    setData(0, CheckedRole);
    setData(QString::fromStdString(person.getGUID()), PersonGUIDRole);
    setData(QString::fromStdString(person.getOrganizationGUID()), OrganizationGUIDRole);
    setData(QStringLiteral("%1").arg(person.getProperty3(), 5, 10, QLatin1Char('0')),
            PersonColumn977Role);
    const QString name = QString::fromStdString(person.getName());
    setText(name);
    setData(name, PersonColumn978Role);
    setData(static_cast<int>(ElementRow), NodeTypeRole);
    setIcon(QuorixGUIToolkit::CUiSingleton<CDeviceIconManager>::Instance().GetIcon(
        DeviceIconType::Personnel));
    const QString property6 = QString::fromStdString(person.getProperty6());
    setData(property6, PersonColumn979Role);
    setGenderText();
    setData(person.getProperty10(), PersonColumn982Role);
    setData(person.getProperty12(), PersonColumn983Role);
    setData(person.getProperty11(), PersonColumn984Role);
    setData(person.getProperty13(), PersonColumn992Role);
    setData(person.getProperty14(), PersonColumn993Role);
    setData(person.getProperty15(), PersonColumn994Role);
    if (showsAmounts()) {
        setData(amountText(person.getProperty19()), PersonColumn995Role);
        setData(person.getProperty20(), PersonColumn996Role);
    }
    setData(name + QLatin1Char('-') + property6, Qt::ToolTipRole);
    const int cardColumn = person.getProperty18();
    setData(cardColumn < 0 ? QVariant(QStringLiteral(" ")) : QVariant(cardColumn),
            PersonColumn985Role);
    corvane::PersonelInfo info;
    person.getProperty9(info);
    setInfoTexts(info);
    setCardIDData();
    setEditable(false);
    setPrivateFields(info);
}

std::shared_ptr<corvane::IPersonel> PersonnelItem::getPersonPtr() {
    return m_person;
}

void PersonnelItem::updatePersonelState(const IPersonelObserver::Param& param) {
    if (m_link.IsOpen()) emit signalPersonelEvent(param);
}

QString PersonnelItem::amountText(const std::string& hundredths) {
    // Read as a stream reads a number, so that text which is none gives 0 instead of an error.
    const int32_t value = hundredths.empty() ? 0 : protocol::StringToInt(hundredths);
    const float amount = static_cast<float>(value / 100.0);
    return QString::number(static_cast<double>(amount), 'f', 2);
}

void PersonnelItem::setCardIDData() {
    if (!m_person) return;
    std::vector<corvane::PersonelCard> cards;
    m_person->getCardInfo(cards);
    QStringList numbers;
    for (const corvane::PersonelCard& card : cards) {
        numbers << QString::fromStdString(card.strCardNo);
    }
    setData(numbers.join(QLatin1Char(',')), PersonCardNumbersRole);
}

void PersonnelItem::setPrivateFields(const corvane::PersonelInfo& info) {
    int place = 0;
    for (const std::string& key : vecSortPrivate) {
        if (key.empty()) continue;
        const auto field = info.mapPrivateFields.find(key);
        if (field != info.mapPrivateFields.end()) {
            setData(QString::fromStdString(field->second), personPrivateFieldRole(place));
        }
        ++place;
    }
}

void PersonnelItem::setInfoTexts(const corvane::PersonelInfo& info) {
    setData(QString::fromStdString(info.strText5), PersonColumn980Role);
    setData(QString::fromStdString(info.strText6), PersonColumn981Role);
}

void PersonnelItem::setGenderText() {
    setData(m_person->getGender() == 1 ? tr("Male") : tr("Female"), PersonColumn997Role);
}

void PersonnelItem::onPersonelEvent(const IPersonelObserver::Param& struParam) {
    if (!m_person) return;
    corvane::IPersonel& person = *m_person;
    // Values are read again from the person; the record's texts are not used.
    switch (struParam.type) {
        case 2:
            setGenderText();
            break;
        case 4:
            setCardIDData();
            break;
        case 5:
        case 6:
            setData(person.getProperty12(), PersonColumn983Role);
            setCardIDData();
            break;
        case 8: {
            const QString name = QString::fromStdString(person.getName());
            setText(name);
            setData(name, PersonColumn978Role);
            break;
        }
        case 10:
            setData(person.getProperty11(), PersonColumn984Role);
            break;
        case 11:
            setData(person.getProperty10(), PersonColumn982Role);
            break;
        case 12:
            setData(person.getProperty13(), PersonColumn992Role);
            break;
        case 13:
            setData(person.getProperty14(), PersonColumn993Role);
            break;
        case 14:
            setData(person.getProperty15(), PersonColumn994Role);
            break;
        case 16:
            setData(QString::fromStdString(person.getProperty6()), PersonColumn979Role);
            break;
        case 19:
        case 20: {
            corvane::PersonelInfo info;
            person.getProperty9(info);
            if (struParam.type == 19) {
                setPrivateFields(info);
            } else {
                setInfoTexts(info);
            }
            break;
        }
        case 21:
            if (showsAmounts()) setData(amountText(person.getProperty19()), PersonColumn995Role);
            break;
        case 22:
            if (showsAmounts()) setData(person.getProperty20(), PersonColumn996Role);
            break;
        default:
            break;
    }
}

}  // namespace Kovrel
