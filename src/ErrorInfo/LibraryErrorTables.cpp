// The remaining libraries and services: consumer cloud, data-aggregation gateway, discovery,
// device binding, file, stream media, play control, local storage, serial, local procedure calls,
// stream transform, and the libraries that give no text.

#include <Kovrel/ErrorInfo/ErrorTables.h>

namespace Kovrel {
namespace ErrorInfo {

// clang-format off

// Module 51, file library.
constexpr MessageRow kFilmorRows[] = {
    {1, "InputParametersError"},
    {3, "FilmorFailedToAllocateResources"},
    {4, "OpeningFileFailed"},
    {5, "FilmorFailedToCreateResources"},
    {6, "UnknownFileData"},
    {7, "NoMoreDevicesCanBeConnectedTheRegisteredAndConnectedDevicesHasReachedTheMaximumNumberSupportingBySDK"},
    {8, "FailedToReadFile"},
    {9, "FailedToGetFileInformation"},
    {10, "FailedToFindTheMatchingFile"},
    {11, "PositioningFailed"},
    {12, "FailedToGetDataSize"},
    {13, "FailedToGetFileHeader"},
    {14, "FilePathError"},
    {15, "UnsupportedFileVersion"},
};
static_assert(SortedRows(kFilmorRows));
constexpr MessageTable kFilmorTable{"GetFilmorErrorInfo", kFilmorRows, Fallback::Empty};

// Module 52, stream media server.
constexpr MessageRow kSMSRows[] = {
    {-3, "NoAvailableSessionResources"},
    {-2, "InitializeTheStreamMediaServer"},
    {-1, "UndefinedError"},
    {1, "InvalidSession"},
    {2, "NoMoreUsersAreAllowedToAccessTheStreamMediaServer"},
    {3, "ConnectingStreamMediaServerFailed"},
    {4, "TheDeviceIsOffline"},
    {5, "NoMoreDevicesAreAllowedToConnectTheStreamMediaServer"},
    {6, "ReceivingDataFailed"},
    {7, "ReceivingDataTimedOut"},
    {8, "SendingDataFailed"},
    {9, "InvalidTransmissionMode"},
    {14, "IncorrectURLFormat"},
    {62, "NoPermissionCheckWhetherTheStreamMediaServersSecurityCertificateMatchWithTheClients"},
    {70, "IncorrectUserNameOrPassword"},
    {73, "InvalidToken"},
};
static_assert(SortedRows(kSMSRows));
constexpr MessageTable kSMSTable{"GetSMSErrorInfo", kSMSRows, Fallback::Empty};

// Module 54, play-control library.
constexpr MessageRow kPlaybackRows[] = {
    {1, "InvaildParameters"},
    {2, "WrongOrderOfCalls"},
    {16, "DoesNotSupport"},
};
static_assert(SortedRows(kPlaybackRows));
constexpr MessageTable kPlaybackTable{"GetPlaybackErrorInfo", kPlaybackRows, Fallback::Empty};

// Module 57, local storage.
constexpr MessageRow kLocalStorageRows[] = {
    {-20, "IncorrectParameter"},
    {-14, "RecordFileOperationError"},
    {-13, "TheChannelIsRecording"},
    {-12, "FrameAnalysisLibraryError"},
    {-11, "Uninitialized"},
    {-10, "HDDFull"},
    {-4, "ThreadOfDiskDetectioncreationError"},
    {-3, "TheIndexNeedsRepairment"},
    {-2, "TheIndexManagementObjectInitializationError"},
    {-1, "CreatingAnIndexManagementObjectError"},
};
static_assert(SortedRows(kLocalStorageRows));
constexpr MessageTable kLocalStorageTable{"GetLocalStorage", kLocalStorageRows, Fallback::Empty};

// Module 59, serial library.
constexpr MessageRow kCordelRows[] = {
    {0, "NoError"},
    {2, "OpeningSerialPortFailed"},
    {3, "RecevingDataFromServerIsTimeout"},
    {6, "VersionMismatch"},
    {10, "NoMoreSerialPortsCanBeAdded"},
    {14, "SettingSerialPortFailed"},
    {17, "InvaildParameters"},
    {803, "Armed"},
    {5001, "SendingDataError"},
    {5002, "ChannelNoError"},
    {5004, "ItIsNotSupportedByTheDevice"},
    {5005, "DeviceOperationFailed"},
};
static_assert(SortedRows(kCordelRows));
constexpr MessageTable kCordelTable{"GetCordelErrorInfo", kCordelRows, Fallback::Empty};

// Module 60, data-aggregation gateway.
constexpr MessageRow kQuelmExRows[] = {
    {1001, key("Corvane_Client.DevCallBackStateFail.msg") + " " + key("Corvane_Client.checkifthedevicenetworkenvironmentisdelayed.msg")},
    {1002, key("Corvane_Client.DevCallBackStateException.msg") + " " + key("Corvane_Client.checkifthedevicenetworkenvironmentisdelayed.msg")},
    {5001, "InvalidArgument"},
    {5003, key("DeviceDidNotLogInOrTheLoginOperationFailed") + " " + key("Corvane_Client.confirmifthedeviceisonline.msg")},
    {5004, "ReadingDataFailed"},
    {5005, "TheXMLParsingFailed"},
    {5006, "InvalidArgument"},
    {5007, "InsufficientBuffer"},
    {5008, key("DeviceDidNotLogInOrTheLoginOperationFailed") + " " + key("Corvane_Client.confirmifthedeviceisonline.msg")},
    {5009, "TheXMLParsingFailed"},
    {5010, "InvalidOperation"},
    {5011, "ReadingDataFailed"},
    {5013, "ReadingDataFailed"},
    {5014, "ItIsNotSupportedByTheDevice"},
    {5015, "FingerprintDeletionFailed"},
    {5016, "ThisFingerprintIsNotSupported"},
    {5017, "ThisCardIsNotSupported"},
    {5018, "LongConnectionOperationInProgress"},
    {5019, key("LanguageMismatchBetweenTheDeviceAndClientPleaseSwitchTheLanguageOfTheClient") + " " + key("Corvane_Client.confirmiftheclientanddevicelanguages.msg")},
    {5021, "CachingPictureFailed"},
    {5022, "TheOEMDeviceAndTheClQmiWfqyL"},
    {13001, "TheDeviceIsOffline"},
    {13010, key("ApplyingTheFingerprintFailed") + " " + key("Corvane_Client.confirmifthedevicehardwareisfunction.msg")},
    {13012, key("TheFingerprintModuleIsOffline") + " " + key("Corvane_Client.confirmifthedevicehardwareisfunction.msg")},
    {13013, key("PoorFingerprintQuality") + " " + key("Corvane_Client.enterthefingerprint.msg")},
    {13014, key("MemoryFull") + " " + key("Corvane_Client.checkandexpand.msg")},
    {13015, key("FingerprintAlreadyExists") + " " + key("Corvane_Client.enterthepersonnelinformation.msg")},
    {13016, key("FingerprintIDAlreadyExists") + " " + key("Corvane_Client.enterthepersonnelinformation.msg")},
    {13017, key("IllegalFingerprintID") + " " + key("Corvane_Client.confirmifthedevicehardwareisfunction.msg")},
    {13018, key("NoNeedToConfigureTheFingerprintModule") + " " + key("Corvane_Client.confirmifthedevicehardwareisfunction.msg")},
    {13019, "TheFingerprintTypeIsNotSupported"},
    {13020, key("FingerprintReaderVersionTooLow") + " " + key("Corvane_Client.upgradethedevicefirmware.msg")},
    {13031, key("FingerprintIdFailed") + " " + key("Corvane_Client.enterthefingerprint.msg")},
    {13032, key("TheFingerprintTypeIsNotSupported") + " " + key("Corvane_Client.enterthefingerprint.msg")},
    {13033, "TheCardNumberRuleDoesNotMeetTheEquipmentRequirements"},
    {13034, key("FingerprintIsNotAssociatedWithTheWorkNumberOrCardNumber") + " " + key("Corvane_Client.checkthebindingofpersonnel.msg")},
    {13035, key("EmployeeNoNotExist") + " " + key("Corvane_Client.checkthebindingofpersonnel.msg")},
    {13036, key("FingerprintDataLengthIs%1").with("0") + " " + key("Corvane_Client.checkthebindingofpersonnel.msg")},
    {13037, key("WrongCardReaderNumber") + " " + key("Corvane_Client.confirmifthedevicehardwareisfunction.msg")},
    {13038, key("WrongJobNumber") + " " + key("Corvane_Client.checkthebindingofpersonnel.msg")},
    {13039, "TheFirstCertifiedValueIsIllegal"},
    {13040, "OtherParameterError"},
    {13050, "FaceAuthenticationFailed"},
    {13052, key("PoorDataQuality") + " " + key("Corvane_Client.entertheface.msg")},
    {13053, key("MemoryFull") + " " + key("Corvane_Client.entertheface.msg")},
    {13054, key("FaceDataAlreadyExists") + " " + key("Corvane_Client.confirmifthefacehasbeenentered.msg")},
    {13055, key("InvalidFaceID") + " " + key("Corvane_Client.entertheface.msg")},
    {13056, key("FaceModelingFailed") + " " + key("Corvane_Client.entertheface.msg")},
    {13057, key("AccessControlPermissionIsNotApplied") + " " + key("Corvane_Client.resendthepersonnelinformation.msg")},
    {13058, "UnknownError"},
    {13059, key("SmallEyeSpacing") + " " + key("Corvane_Client.entertheface.msg")},
    {13060, key("ImageDataLengthIsLessThan%1KB").with("1") + " " + key("Corvane_Client.entertheface.msg")},
    {13061, key("InvalidPictureFormat") + " " + key("Corvane_Client.entertheface.msg")},
    {13062, key("TheNumberOfPixelsInTheImageExceedsTheUpperLimit") + " " + key("Corvane_Client.entertheface.msg")},
    {13063, key("TheNumberOfPixelsInTheImageIsBelowTheLowerLimit") + " " + key("Corvane_Client.entertheface.msg")},
    {13064, key("ImageInformationCheckFailed") + " " + key("Corvane_Client.entertheface.msg")},
    {13065, key("ImageDecodingFailed") + " " + key("Corvane_Client.entertheface.msg")},
    {13066, key("FaceDetectingFailed") + " " + key("Corvane_Client.entertheface.msg")},
    {13067, key("FaceRatingFails") + " " + key("Corvane_Client.entertheface.msg")},
    {13068, "FailedToRetrieveImageFromStorageComponent"},
    {15051, 15052, key("Corvane_Client.CallBackStateFail.msg") + " " + key("Corvane_Client.checkifthedevicenetworkenvironmentisdelayed.msg")},
};
static_assert(SortedRows(kQuelmExRows));
constexpr MessageTable kQuelmExTable{"GetQuelmErrorInfoEx", kQuelmExRows, Fallback::Common};

// Module 61, discovery library.
constexpr MessageRow kVeskaRows[] = {
    {0, "NoError"},
    {2001, "SDKResourceAllocationError"},
    {2002, "VeskaIsNotStarted"},
    {2009, "DeviceDenied"},
    {2010, "InstallingNPFServiceFailed"},
    {2011, "RecevingDataFromServerIsTimeout"},
    {2018, "TheDeviceIsLocked"},
    {2019, "TheDeviceIsInactive"},
    {2020, "ThePasswordIsRisky"},
    {2021, "TheDeviceIsActivated"},
    {2022, "TheKeyIsRequired"},
    {2023, "TheExportedFileIsExpired"},
    {2024, "IncorrectPassword"},
    {2025, "TheAnswerOfTheSecurityQuestionIsTooLong"},
    {2026, "InvalidGUID"},
    {2027, "IncorrectAnswer"},
    {2028, "IncorrectSecurityQuestionQuantity"},
    {2030, "LoadingWpcapFailed"},
    {2033, "IncorrectVerificationCode"},
    {2036, "IllegalEmailAddress"},
    {2038, "HAddTSBGiVDyHoqhvQ"},
    {2039, "QHHPwqFusupzeSmjpt"},
};
static_assert(SortedRows(kVeskaRows));
constexpr MessageTable kVeskaTable{"GetVeskaErrorInfo", kVeskaRows, Fallback::Empty};

// Module 62, consumer-cloud open SDK.
constexpr MessageRow kPeloraOpenSdkRows[] = {
    {410, "ConcurrentRouteRestrictions"},
    {2001, "FailedToGetOperationCode"},
    {2012, "VerificationCodeError"},
    {2021, "StreamMediaServerToDeviceSignalingTimedOut"},
    {2025, "ReceivingResponseTimedOut"},
    {2028, "StoppedByUser"},
    {2034, "StoppingGettingStreamFailed"},
    {2047, 2048, "ConnectingVTMFailed"},
    {2051, "ConnectingToStreamMediaServerFailed"},
    {2056, "OperatingCodeParameterError"},
    {2225, "DeviceIsBusyTryLater"},
    {2226, "NetworkConnectionFailed"},
    {2604, "TheDeviceIsOffline"},
    {2605, "StreamMediaServerToDeviceSignalingTimedOut"},
    {2651, "TheStreamTypeIsNotSupportedByTheDevice"},
    {2700, "StreamMediaServerInternalError"},
    {2746, "ConcurrentRouteRestrictions"},
    {3004, "InvalidDeviceErrorCode"},
    {3006, "InvalidCommand"},
    {3077, "TheChannelIsUnderTwo-wayAudio"},
    {3078, "TheDeviceIsUnderTwo-wayAudioWithCurrentClient"},
    {3079, "Two-wayAudioNotSupported"},
    {3080, "IncorrectChannelNo"},
    {3121, "TheDeviceIsOffline"},
    {3128, "NoRelatedFeatureCodes"},
    {3209, "ConnectToTheServerFailed"},
    {4001, "OpeningSoundCardDeviceFailed"},
    {5010, "TheDeviceIsUnderTwo-wayAudio"},
    {5012, "TTSDeviceIsOffline"},
    {5411, "AccessTokenExceptionOrIsExpired"},
    {5452, "ConnectingToStreamMediaServerFailed"},
    {5546, "ConcurrentRouteRestrictions"},
    {16502, "AccessTokenExceptionOrIsExpired"},
    {20010, "IncorrectVerificationCode"},
    {100008, "RequestTimedOut"},
    {200001, "IncorrectParameter"},
    {200002, "InvalidSession"},
    {200003, "TheVideoFileDoesntExist"},
    {200004, "SearchingVideoFile"},
    {200005, "StoppingAlarmFailed"},
    {200006, "IncorrectVerificationCode"},
    {200008, "ThePicturesURLIsExpired"},
    {300001, "ReturnedInformationError"},
    {300002, "InvalidReceivedInformation"},
    {302000, "TheDeviceDoesntExist"},
    {302003, "TheDeviceIsOffline"},
    {302009, "DeviceResponseTimeout"},
    {302030, "ItIsNotSupportedByTheDevice"},
    {305001, "TheDeviceHasBeenAddedByOthers"},
    {305002, "VerificationCodeError"},
    {310002, key("AccessTokenExceptionOrIsExpired") + key("LogInToThe%1AccountAgain").with("Oskel-Connect")},
    {320001, "ChannelIsUnavailable"},
    {320006, "NetworkException"},
    {320007, "TheDeviceIsOffline"},
    {320008, "DeviceResponseTimeout"},
    {320012, "AddDeviceFailed"},
    {320013, "TheDeviceHasBeenAddedByOthers"},
    {320014, "IncorrectSerialNo"},
    {320015, "ItIsNotSupportedByTheDevice"},
    {320016, "FormattingDevice"},
    {320017, "TheDeviceHasBeenAddedByTheCurrentUser"},
    {349999, "DataException"},
    {350000, "OPENPlatformException"},
    {500001, "Two-wayAudioParameterError"},
    {500002, "TheTwo-wayAudioHasBeenEnabled"},
    {510004, "Corvane_Client.systemError.msg"},
    {510459, "Corvane_Client.PTZOperateFailed.msg"},
};
static_assert(SortedRows(kPeloraOpenSdkRows));
constexpr MessageTable kPeloraOpenSdkTable{"GetPeloraOpenSdkErrorInfo", kPeloraOpenSdkRows, Fallback::Empty};

// Module 63, consumer-cloud open API.
constexpr MessageRow kPeloraOpenApiRows[] = {
    {1001, "TheUserNameIsInvalid"},
    {1002, "TheUserNameAlreadyExists"},
    {1013, "TheUserDoesntExist"},
    {1015, "UserIsLocked"},
    {2000, "TheDeviceDoesntExist"},
    {2003, "TheDeviceIsOffline"},
    {5000, "TheDeviceHasBeenAddedByTheCurrentUser"},
    {5001, "TheDeviceHasBeenAddedByOthers"},
    {10001, "IncorrectParameter"},
    {10002, "AccessTokenExceptionOrIsExpired"},
    {20002, "TheDeviceDoesntExist"},
    {20014, key("DeviceSerialNo") + key("ErrorAWHJRPNI")},
    {20018, "Corvane_Client.7c4419ea08ff4e2eac6747dbcfb41535.msg"},
};
static_assert(SortedRows(kPeloraOpenApiRows));
constexpr MessageTable kPeloraOpenApiTable{"GetPeloraOpenApiErrorInfo", kPeloraOpenApiRows, Fallback::Empty};

// Module 65, consumer-cloud open SDK string errors.
constexpr MessageRow kPeloraOpenSdkNewRows[] = {
    {-1, "UnknownError"},
    {1, "AccessTokenExceptionOrIsExpired"},
    {101, "NoMoreDevicesAreAllowed"},
    {102, "TheDeviceIsOffline"},
    {103, "DeviceResponseTimeout"},
    {104, "VerificationCodeError"},
    {105, "PlayingVideoFailed"},
    {106, "TheAccountHasEnabledAccessConfiguration"},
    {108, "NoRecordFileFound"},
    {109, "ConcurrentRouteRestrictions"},
    {110, "TheStreamTypeIsNotSupportedByTheDevice"},
    {111, "NoVideoSourceReturnedByTheDeviceCheckIfTheDeviceIsInGoodContact"},
    {510004, "DeviceErrorF4I8O7MH"},
    {510053, "TheStreamTypeIsNotSupportedByTheDevice"},
    {525451, "TheStreamTypeIsNotSupportedByTheDevice"},
    {525547, "ReachMaximumUserConnections"},
    {526106, "DeviceErrorF4I8O7MH"},
};
static_assert(SortedRows(kPeloraOpenSdkNewRows));
constexpr MessageTable kPeloraOpenSdkNewTable{"GetPeloraOpenSdkNewError", kPeloraOpenSdkNewRows, Fallback::Empty};

// Module 67, local procedure call client.
constexpr MessageRow kLPCRows[] = {
    {1015, "RequestTimeOut"},
};
static_assert(SortedRows(kLPCRows));
constexpr MessageTable kLPCTable{"GetLPCErrorInfo", kLPCRows, Fallback::DecimalCode};

// Module 69, format conversion library.
constexpr MessageTable kTranzoTable{"GetTranzoErrorInfo", Fallback::Empty};

// Module 74, audio intercom library.
constexpr MessageTable kTivoraTable{"GetTivoraInfo", Fallback::Empty};

// Module 76, device binding service.
constexpr MessageRow kOskelLinkRows[] = {
    {-1, "Corvane_Client.DeviceNotAddedSuccess.msg"},
    {1, "TheDeviceHasBeenAddedByTheCurrentUser"},
    {2, "Corvane_Client.AddedByOthers.msg"},
    {3, "Corvane_Client.DeviceIsNotOnline.msg"},
    {4, "Corvane_Client.NeedOldPermission.msg"},
    {5, "Corvane_Client.NeedChangeValidateCode.msg"},
    {6, "IncorrectVerificationCode"},
    {7, "Corvane_Client.DeviceRejectBindNVR.msg"},
    {8, "Corvane_Client.DeviceNeedPremissionUnFreeze85.msg"},
    {9, "Corvane_Client.DeviceNumLimit.msg"},
    {10, "Corvane_Client.OnlineDeviceNeedPermissinoUnFreeze.msg"},
    {11, "Corvane_Client.DeviceAddedByOtherPlatform.msg"},
    {12, "Corvane_Client.DeviceTokenIsExpired.msg"},
    {101, "Corvane_Client.128cf38e23844e7ca66a348ba2686922.msg"},
    {102, "Corvane_Client.ParamError.msg"},
    {20217, "Corvane_Client.AddFailedDeviceIsLimited.msg"},
    {20400, "Corvane_Client.donotHaveTeamInfo.msg"},
    {20408, "Corvane_Client.dontHaveDevicePermission.msg"},
};
static_assert(SortedRows(kOskelLinkRows));
constexpr MessageTable kOskelLinkTable{"GetOskelLinkErrorInfo", kOskelLinkRows, Fallback::Empty};

// Module 77, stream-transform library.
constexpr MessageRow kStroviaRows[] = {
    {0x80000000, "Corvane_Client.39641723ed2446e4b73a05732484cccf.msg"},
    {0x80000001, "Corvane_Client.f9ef72eaaae84e689bd8a8ed93bc4a06.msg"},
    {0x80000002, "Corvane_Client.b61bd1e460fe4587a426db0b4a9d968f.msg"},
    {0x80000003, "ParameterError"},
    {0x80000004, "Corvane_Client.d9c52960a19b4f20a6558b4d2f236260.msg"},
    {0x80000005, "Corvane_Client.677f2b7dfedd4be8896aecd57f47477b.msg"},
    {0x80000006, "Corvane_Client.8c75eb9ab98046e6887f6daf868d049b.msg"},
    {0x80000007, "Corvane_Client.33933b6db8ff488aa3771645c84c7822.msg"},
    {0x80000008, "NoMoreChannelsAreAllowed"},
    {0x80000010, "Corvane_Client.a036e8ec82934d24a73a14b25247c147.msg"},
    {0x80000011, "Corvane_Client.edf39786d3794f6ea97a15817a2a2152.msg"},
    {0x80000012, "Corvane_Client.997c1dbbe81d42d3b525a310541d3344.msg"},
    {0x80000013, "Corvane_Client.13a9b1529a2a41599d95ff402d86c232.msg"},
    {0x80000014, "Corvane_Client.a58b56b55ac34c9e8d7316525b04c0ee.msg"},
    {0x80000015, "IncorrectAccessToSecretKeyOrEncryptionKey"},
};
static_assert(SortedRows(kStroviaRows));
constexpr MessageTable kStroviaTable{"GetStroviaErrorInfo", kStroviaRows, Fallback::Empty};

// Module 81, libcurl.
constexpr MessageTable kCURLTable{"GetCURLErrorInfo", Fallback::Empty};

// clang-format on

}  // namespace ErrorInfo
}  // namespace Kovrel
