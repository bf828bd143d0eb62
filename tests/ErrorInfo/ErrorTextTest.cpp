#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHash>
#include <QPair>
#include <QTranslator>
#include <ostream>

#include <Kovrel/ErrorInfo/ErrorText.h>

using namespace Kovrel::ErrorInfo;

namespace {

// Without translations every key shows as itself, so the expected texts are the keys as the
// tables hold them, with fillings and joins applied.
struct CodeCase {
    int32_t module;
    int32_t code;
    const char* message;
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << "module " << c.module << ", code " << c.code;
}

class CodeMessageTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeMessageTest, GivesTheTableText) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(CodeMessage(c.module, c.code).toUtf8().toStdString(), c.message);
}

// clang-format off
const CodeCase kClientCases[] = {
    {1, 9, "RequestTimeOut"},
    {1, 431, "Corvane_Client.b25f6884f72e4a01b4cbd2b03e0ff877.msg"},
    {1, 1, "UnknownError"},               // no row: the common table
    {1, 202, "ThisCameraDoesNotExist"},
    {1, 0, ""},                           // no row in the common table either
    {1, 3, ""},
    {2, 800, "InvalidConfigurationFile"},
    {2, 204, "FailedToReadFile"},
    {3, 201, "TheFilePathIsTooLong"},     // a table of no rows of its own
    {5, 200, "OperationIsCancelled"},
    {6, 6901, "PeriodDeleteFailureItIsUsedByShift"},
    {4, 1622, "YouCanOpenUpTo3AuxiliaryScreensLiveView"},
    {4, 1620, "NoEnoughHDDSpace"},
    {4, 4533, "LanguageMismatchBetweenTheDeviceAndClientPleaseSwitchTheLanguageOfTheClient"},
    {7, 5, ""},                           // processes without a table
    {8, 1, ""},
    {18, 1, ""},
    {13, 2907, "CaptureFailed"},
    {13, 1, ""},                          // no fallback to the common table
    {15, 2907, "FailedToGetThePicture"},
    {15, 1202, "FailedToReadFile"},
    {16, 4002, "LoadingPicturesFailed"},
    {17, 4517, "TheDeviceHasBeenRemoved;"},
    {17, 4519, "DeviceAlreadyExists"},
    {17, 4520, "DeviceTypeError"},        // a range of three codes
    {17, 4522, "DeviceTypeError"},
    {17, 4523, "DeviceAlreadyLoggedIn"},
    {17, 5641, "Corvane_Client.PPDATAERROR.msg"},
    {19, 6904, "TheMan-hourAttendanceShiftNameIsExisted"},
    {19, 6900, "RestPeriodDeleteFailureItIsUsedByPeriod"},
    {20, 6900, "RestPeriodDeleteFailureItIsUsedByPeriod"},
    {6900, 6900, "RestPeriodDeleteFailureItIsUsedByPeriod"},
    {6901, 6900, "RestPeriodDeleteFailureItIsUsedByPeriod"},
    {21, 5328, "PictureDoesNotExist Corvane_Client.entertheface.msg"},
    {21, 5923, "InvalidGenderTypeGender1RefersToMaleAnd1RefersToFemale Corvane_Client.editthetemplatedata.msg"},
    {21, 5944, "Corvane_Client.Thecardtypeisnotsupported.msg Corvane_Client.editthetemplatedata.msg"},
    {21, 6111, "ThereIsNoFaceTemplatYpRPeTuL"},
    {22, 1, "UnknownError"},
    {23, 6110, "InTheDeepModeOnlyFaceDataCollectedByFaceCollectorOrFaceDeviceInTheDeepModeIsSupportedToBeDistributed Corvane_Client.entertheface.msg"},
    {23, 10806, "Corvane_Client.BucklingFail.name"},
    {26, 1, "UnknownError"},
    {26, 200, "OperationIsCancelled"},
    {26, 202, ""},                        // own rows for 200 and 201, and no fallback
    {26, 10020, "TheSchedulgCkgFCBw"},
    {26, 10021, "ReadingDatabaseFailed"},
    {26, 10022, "ReadingDatabaseFailed"},
    {26, 10023, "InsufficientTerminalDiskSpace"},
    {26, 10633, "NormalDiskOnTheFirstSlot(mainDisk)IsNotAllowedToBeSetAsABackupDisk"},
    {26, 10635, "TheNumberOfDifferentMaterialsInTheProgramExceedsTheLimit"},
    {35, 10817, "Corvane_Client.NoMoreAllow.name"},
    {35, 10811, ""},
    {35, 204, "FailedToReadFile"},
};

const CodeCase kNetSdkCases[] = {
    {50, 0, ""},
    {50, 1, "IncorrectUsernameOrPasswordPleaseTryAgain"},
    {50, 42, "IncorrectSoundCardMode;TheCurrentSoundPlayingModeAndTheActualConfiguredModeDontMatch"},
    {50, 61, "IncorrectPixelBitsMax=24"},
    {50, 63, "ImageSizeOverLimit100KB"},
    {50, 65, ""},
    {58, 5, "NoMoreUserCanBeConnected"},
    {80, 112, "Corvane_Client.sdkErrorCode112.name"},
    {50, 0x60000003, "IncorrectXMLContent"},
    {64, 6, "VersionMismatch"},
    {64, 5004, "TheAuthenticationTypeNotSupported"},
    {71, 1, "UploadSuccessful"},
    {71, 34, "SecurityCheckKeyErrorEdMOxGHa"},
    {71, 2, ""},
    {72, 0x100001, "TheDeviceWasNotActivated"},
    {72, 0x200008, "PasswordLengthNeedsToBeGreaterThanOrEqualTo%s"},  // "%s" is no place marker
    {72, 0x400008, "FileSizeIs0"},
    {72, 0x700001, "MostSupport1Way"},
    {72, 0xB00001, "The%SearchFailedNfQkzufHbosA"},
    {72, 0x1400009, "IllegalLoginmqarjVLAqT"},
    {72, 26, ""},
    {73, 1, "TheUpgradeWasSuccessful"},
    {73, 25, "UpgradePackEngineVerBewFAUDZ"},
    {78, 100413, "RequestTimedOut"},
    {78, 100414, ""},
};

const CodeCase kDeviceApiCases[] = {
    {68, 0x10612737, "Corvane_Client.7002d8f62c59456c88e2f2e291b68a63.msg"},
    {68, 0x20000004, "DeviceIsBusy Corvane_Client.checkthedevicestatusandconfirmversion.msg"},
    {68, 0x3000000C, "ImageSizeOverLimit200KB"},
    {68, 0x40006007, "Corvane_Client.Operation code error, device locked.msg"},
    {68, 0x60006034, "FingerprintDataLengthIs0 Corvane_Client.enterthefingerprint.msg"},
    {68, 0x60007011, "TheRoomNumberDoesn'tExist"},
    {68, 0x60009107, "Corvane_Client.ef16737a860f4fa9bc30c8690aa643df.msg"},
    {68, 0x40001000, "0x40001000"},       // no row: the code in hexadecimal
    {68, 4096, "0x1000"},
    {68, 0, "0x0"},
    {68, -1, "0xFFFFFFFF"},
    // Module 79 reads the network SDK table except where it differs.
    {79, 1, "IncorrectUsernameOrPasswordPleaseTryAgain"},
    {79, 7, "ConnectionFailedDeviceOff-lineOrConnectionTimeout"},
    {50, 7, "Corvane_Client.99b36bd482eb448aa272314ed443e0bc.msg"},
    {79, 63, "ImageSizeOverLimit100KB "},
    {79, 112, ""},
    {79, 426, ""},
    {79, 2155, ""},
    {79, 2273, ""},
    {79, 3506, ""},
    {50, 3506, "Corvane_Client.9b970b1c507f4882948590427a1e58b2.msg"},
    {79, 4502, "Corvane_Client.12bd4db4f9b548adbbedf8513ac199aa.msg"},
    {50, 4502, ""},
    {79, 8110, "NPQChannelFull"},
    {79, 0x60000003, "IncorrectXMLContent"},
    {79, 0, ""},
};

const CodeCase kLibraryCases[] = {
    {51, 1, "InputParametersError"},
    {51, 2, ""},
    {51, 15, "UnsupportedFileVersion"},
    {52, -3, "NoAvailableSessionResources"},
    {52, 0, ""},
    {52, 73, "InvalidToken"},
    {54, 16, "DoesNotSupport"},
    {57, -20, "IncorrectParameter"},
    {57, -1, "CreatingAnIndexManagementObjectError"},
    {59, 0, "NoError"},
    {59, 5005, "DeviceOperationFailed"},
    {60, 1, "UnknownError"},              // no row: the common table
    {60, 1001, "Corvane_Client.DevCallBackStateFail.msg Corvane_Client.checkifthedevicenetworkenvironmentisdelayed.msg"},
    {60, 13036, "FingerprintDataLengthIs0 Corvane_Client.checkthebindingofpersonnel.msg"},
    {60, 13060, "ImageDataLengthIsLessThan1KB Corvane_Client.entertheface.msg"},
    {60, 15051, "Corvane_Client.CallBackStateFail.msg Corvane_Client.checkifthedevicenetworkenvironmentisdelayed.msg"},
    {60, 15052, "Corvane_Client.CallBackStateFail.msg Corvane_Client.checkifthedevicenetworkenvironmentisdelayed.msg"},
    {60, 15053, ""},
    {61, 0, "NoError"},
    {61, 2039, "QHHPwqFusupzeSmjpt"},
    {62, 2047, "ConnectingVTMFailed"},
    {62, 2048, "ConnectingVTMFailed"},
    {62, 2049, ""},
    {62, 310002, "AccessTokenExceptionOrIsExpiredLogInToTheOskel-ConnectAccountAgain"},
    {62, 510459, "Corvane_Client.PTZOperateFailed.msg"},
    {63, 20014, "DeviceSerialNoErrorAWHJRPNI"},
    {65, -1, "UnknownError"},
    {65, 526106, "DeviceErrorF4I8O7MH"},
    {67, 1015, "RequestTimeOut"},
    {67, 42, "42"},                       // no row: the code in decimal
    {67, -7, "-7"},
    {69, 1, ""},
    {74, 0, ""},
    {81, 7, ""},
    {76, -1, "Corvane_Client.DeviceNotAddedSuccess.msg"},
    {76, 20408, "Corvane_Client.dontHaveDevicePermission.msg"},
    {77, static_cast<int32_t>(0x80000000u), "Corvane_Client.39641723ed2446e4b73a05732484cccf.msg"},
    {77, -2147483645, "ParameterError"},  // 0x80000003
    {77, static_cast<int32_t>(0x80000015u), "IncorrectAccessToSecretKeyOrEncryptionKey"},
    {77, 3, ""},
};

const CodeCase kUnknownModuleCases[] = {
    {0, 1, ""}, {-5, 1, ""}, {9, 1, ""}, {70, 1, ""}, {75, 1, ""}, {82, 1, ""}, {6899, 6900, ""},
    {53, 1, ""}, {55, 1, ""}, {56, 1, ""}, {66, 1, ""},  // listed, but without a table
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ClientModules, CodeMessageTest, ::testing::ValuesIn(kClientCases));
INSTANTIATE_TEST_SUITE_P(NetSdkModules, CodeMessageTest, ::testing::ValuesIn(kNetSdkCases));
INSTANTIATE_TEST_SUITE_P(DeviceApiModules, CodeMessageTest, ::testing::ValuesIn(kDeviceApiCases));
INSTANTIATE_TEST_SUITE_P(LibraryModules, CodeMessageTest, ::testing::ValuesIn(kLibraryCases));
INSTANTIATE_TEST_SUITE_P(UnknownModules, CodeMessageTest, ::testing::ValuesIn(kUnknownModuleCases));

// The forms that show the message with the module name and the code.
enum class Form { OnLine, OffLine, WithCode };

struct FormCase {
    Form form;
    int32_t module;
    int32_t code;
    const char* appName;  // null: not customised
    int brandFlag;
    const char* text;
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << "form " << static_cast<int>(c.form) << ", module " << c.module << ", code " << c.code
        << ", appname " << (c.appName ? c.appName : "(none)") << ", brand " << c.brandFlag;
}

class FormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormTest, ComposesTheText) {
    const FormCase& c = GetParam();
    const QVariant appName = c.appName ? QVariant(QByteArray(c.appName)) : QVariant();
    const QString name = ModuleName(c.module, appName, c.brandFlag);
    QString text;
    switch (c.form) {
        case Form::OnLine:
            text = OnLineText(c.module, c.code, name);
            break;
        case Form::OffLine:
            text = OffLineText(c.module, c.code, name);
            break;
        case Form::WithCode:
            text = MessageWithCode(c.module, c.code, name);
            break;
    }
    EXPECT_EQ(text.toUtf8().toStdString(), c.text);
}

constexpr Form On = Form::OnLine;
constexpr Form Off = Form::OffLine;
constexpr Form With = Form::WithCode;

// clang-format off
const FormCase kFormCases[] = {
    {On, 1, 9, nullptr, 0, "RequestTimeOut(ErrorCode Corvane.Framework.S.exe[9].)"},
    {On, 1, 9, nullptr, 1, "RequestTimeOut(ErrorCode Stellwood.Framework.S.exe[9].)"},
    {On, 1, 9, nullptr, 2, "RequestTimeOut(ErrorCode Corvane.Framework.S.exe[9].)"},
    {On, 1, 9, "Acme", 0, "RequestTimeOut(ErrorCode Acme.Framework.S.exe[9].)"},
    {On, 1, 9, "Acme", 1, "RequestTimeOut(ErrorCode Acme.Framework.S.exe[9].)"},
    {On, 35, 10817, "Acme", 0, "Corvane_Client.NoMoreAllow.name(ErrorCode Acme.Consumption.S.exe[10817].)"},
    {On, 21, 5328, nullptr, 1, "PictureDoesNotExist Corvane_Client.entertheface.msg(ErrorCode Stellwood.PersonalManagement.S.exe[5328].)"},
    {On, 7, 5, nullptr, 0, "ErrorCode Corvane.Alarm.S.exe[5]."},
    {On, 50, 5, "Acme", 1, "NoMoreUserCanBeConnected(ErrorCode VuvoNetSDK.dll[5].)"},  // libraries keep their names
    {On, 80, 5, nullptr, 0, "NoMoreUserCanBeConnected(ErrorCode [5].)"},
    {On, 68, 4096, nullptr, 0, "0x1000(ErrorCode Dorix[0x1000].)"},
    {On, 68, 0x20000004, nullptr, 0, "DeviceIsBusy Corvane_Client.checkthedevicestatusandconfirmversion.msg(ErrorCode Dorix[0x20000004].)"},
    {On, 72, 26, nullptr, 0, "ErrorCode VuvoNetSDK.dll Common[0x1a]."},
    {On, 72, 0xF0000A, nullptr, 0, "XMLFormatError(ErrorCode VuvoNetSDK.dll Common[0xf0000a].)"},
    {On, 67, 42, nullptr, 0, "42(ErrorCode [42].)"},
    {On, 0, 0, nullptr, 0, "ErrorCode [0]."},
    {On, 82, -5, nullptr, 0, "ErrorCode [-5]."},
    {Off, 7, 5, nullptr, 0, "(Corvane.Alarm.S.exe[5].)"},
    {Off, 1, 9, nullptr, 0, " RequestTimeOut(Corvane.Framework.S.exe[9].)"},
    {Off, 1, 9, nullptr, 1, " RequestTimeOut(Stellwood.Framework.S.exe[9].)"},
    {Off, 1, 9, "Acme", 0, " RequestTimeOut(Acme.Framework.S.exe[9].)"},
    {Off, 72, 26, nullptr, 0, "(VuvoNetSDK.dll Common[0x1a].)"},
    {Off, 68, 4096, nullptr, 0, " 0x1000(Dorix[4096].)"},  // no hexadecimal form offline
    {Off, 0, 0, nullptr, 0, "([0].)"},
    {With, 1, 9, nullptr, 0, "RequestTimeOut(Corvane.Framework.S.exe[9])"},
    {With, 1, 9, "Acme", 1, "RequestTimeOut(Acme.Framework.S.exe[9])"},
    {With, 7, 5, nullptr, 1, "(Stellwood.Alarm.S.exe[5])"},
    {With, 72, 26, nullptr, 0, "(VuvoNetSDK.dll Common[26])"},
    {With, 68, 4096, nullptr, 0, "0x1000(Dorix[4096])"},
    {With, 0, 5, nullptr, 0, "([5])"},
    {With, 82, 5, nullptr, 0, "([5])"},
    {With, -5, 5, nullptr, 0, "([5])"},
    // A customised name is taken as it is: a place marker in it is not filled again.
    {On, 1, 9, "50%2off", 0, "RequestTimeOut(ErrorCode 50%2off.Framework.S.exe[9].)"},
    {Off, 1, 9, "%1", 0, " RequestTimeOut(%1.Framework.S.exe[9].)"},
    {With, 1, 9, "%2", 0, "RequestTimeOut(%2.Framework.S.exe[9])"},
    {On, 1, 9, "\xc3\x9c" "bersicht", 0, "RequestTimeOut(ErrorCode \xc3\x9c" "bersicht.Framework.S.exe[9].)"},
    {On, 1, 9, "", 1, "RequestTimeOut(ErrorCode .Framework.S.exe[9].)"},  // set, even if empty
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Forms, FormTest, ::testing::ValuesIn(kFormCases));

TEST(ModuleNameTest, CustomisedNameEndsAtItsFirstZeroByte) {
    const QVariant appName(QByteArray("Ac\0me", 5));
    EXPECT_EQ(ModuleName(2, appName, 0), QStringLiteral("Ac.Framework.C.exe"));
}

TEST(ModuleNameTest, ProcessesLibrariesAndUnknownModules) {
    EXPECT_EQ(ModuleName(21, QVariant(), 0), QStringLiteral("Corvane.PersonalManagement.S.exe"));
    EXPECT_EQ(ModuleName(26, QVariant(), 1), QStringLiteral("Stellwood.IRS.C.exe"));
    EXPECT_EQ(ModuleName(65, QVariant(), 0), QStringLiteral("OpenSDK StringError"));
    EXPECT_EQ(ModuleName(73, QVariant(), 0), QStringLiteral("VuvoNetSDK.dll Upgrade"));
    EXPECT_EQ(ModuleName(6900, QVariant(QByteArray("Acme")), 0), QString());
    EXPECT_EQ(ModuleName(9, QVariant(), 0), QString());
}

// A translator that knows a few keys, each in one context.
class KeyTranslator : public QTranslator {
public:
    void add(const char* context, const char* key, const QString& text) {
        m_texts.insert(qMakePair(QByteArray(context), QByteArray(key)), text);
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        return m_texts.value(qMakePair(QByteArray(context), QByteArray(sourceText)));
    }

private:
    QHash<QPair<QByteArray, QByteArray>, QString> m_texts;
};

class TranslatedTextTest : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    KeyTranslator m_translator;
};

TEST_F(TranslatedTextTest, OwnContextKeysAreTranslatedInTheManagersContext) {
    m_translator.add("QObject", "TheMan-hourAttendanceShiftNameIsExisted", "wrong context");
    m_translator.add("Kovrel::CErrorInfoMgr", "TheMan-hourAttendanceShiftNameIsExisted",
                     QStringLiteral("Schicht existiert"));
    m_translator.add("Kovrel::CErrorInfoMgr", "RequestTimeOut", "wrong context");
    EXPECT_EQ(CodeMessage(19, 6904), QStringLiteral("Schicht existiert"));
    EXPECT_EQ(CodeMessage(1, 9), QStringLiteral("RequestTimeOut"));
    EXPECT_STREQ(kOwnContext, "Kovrel::CErrorInfoMgr");
}

TEST_F(TranslatedTextTest, LabelAndMessageAreTranslated) {
    m_translator.add("QObject", "ErrorCode", QStringLiteral("Fehlercode"));
    m_translator.add("QObject", "RequestTimeOut", QStringLiteral("Zeit\u00fcberschreitung"));
    EXPECT_EQ(OnLineText(1, 9, ModuleName(1, QVariant(), 0)),
              QStringLiteral("Zeit\u00fcberschreitung(Fehlercode Corvane.Framework.S.exe[9].)"));
}

TEST_F(TranslatedTextTest, FillingsGoIntoTheTranslatedText) {
    m_translator.add("QObject", "PasswordLengthNeedsToBeGreaterThanOrEqualTo%s",
                     QStringLiteral("At least %1 characters"));
    m_translator.add("QObject", "The%SearchFailedNfQkzufHbosA", QStringLiteral("%1 search failed"));
    m_translator.add("QObject", "Image", QStringLiteral("Picture"));
    m_translator.add("QObject", "Gender%1RefersToMaleAnd%1RefersToFemale",
                     QStringLiteral(": %1 male, %2 female"));
    m_translator.add("QObject", "Corvane_Client.editthetemplatedata.msg",
                     QStringLiteral("Edit the template."));
    EXPECT_EQ(CodeMessage(72, 0x200008), QStringLiteral("At least 8 characters"));
    EXPECT_EQ(CodeMessage(72, 0xB00001), QStringLiteral("Picture search failed"));
    EXPECT_EQ(CodeMessage(21, 5923),
              QStringLiteral("InvalidGenderType: 1 male, 2 female Edit the template."));
}

TEST_F(TranslatedTextTest, MarkersOfUnfilledTranslationsStayInTheText) {
    m_translator.add("QObject", "RequestTimeOut", QStringLiteral("Timeout %1"));
    EXPECT_EQ(OnLineText(1, 9, ModuleName(1, QVariant(), 0)),
              QStringLiteral("Timeout %1(ErrorCode Corvane.Framework.S.exe[9].)"));
    EXPECT_EQ(MessageWithCode(1, 9, ModuleName(1, QVariant(), 0)),
              QStringLiteral("Timeout %1(Corvane.Framework.S.exe[9])"));
}

}  // namespace
