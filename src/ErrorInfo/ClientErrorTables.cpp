// The client suite's own processes: services (".S.exe") and clients (".C.exe"), and the
// common table most of them fall back on.

#include <Kovrel/ErrorInfo/ErrorTables.h>

namespace Kovrel {
namespace ErrorInfo {

// clang-format off

// The common table: no module selects it directly, most client tables fall back on it.
constexpr MessageRow kCommonRows[] = {
    {1, "UnknownError"},
    {200, "OperationIsCancelled"},
    {201, "TheFilePathIsTooLong"},
    {202, "ThisCameraDoesNotExist"},
    {204, "FailedToReadFile"},
    {6900, "RestPeriodDeleteFailureItIsUsedByPeriod"},
    {6901, "PeriodDeleteFailureItIsUsedByShift"},
};
static_assert(SortedRows(kCommonRows));
constexpr MessageTable kCommonTable{"GetCommonErrorInfo", kCommonRows, Fallback::Empty};

// Module 1, framework service.
constexpr MessageRow kFrameworkSRows[] = {
    {9, "RequestTimeOut"},
    {400, "NoMoreGroupAllowed"},
    {401, "GroupHasAlreadyBeenCreated"},
    {402, "GroupHasntAlreadyBeenCreated"},
    {403, "ElementDoesNotExistcAuBigEAGI"},
    {404, "TheNumberOfMonitoringPointsReachesTheLimit"},
    {405, "CameraAlreadyExists"},
    {406, "NoMoreCameraAllowedInThisGroup"},
    {407, "CameraIsOffline"},
    {408, "NumberOfAlarmInputsHasReachedItsLimit"},
    {409, "AlarmInputHasAlreadyExisted"},
    {410, "NoMoreAlarmInputCanBeAddedToTheGroup"},
    {414, "NoMoreAccessControlPointsAreAllowed"},
    {416, "ThisGroupHasMaximumDoors"},
    {423, "ThereIsNoResourceToBeImported"},
    {431, "Corvane_Client.b25f6884f72e4a01b4cbd2b03e0ff877.msg"},
    {432, "Corvane_Client.39dcab8e99724b69bf3a263075dd503d.msg"},
    {433, "Corvane_Client.9e3164e1c6124c87a8422e3ea9af8dca.msg"},
    {453, "UsernameAlreadyExists"},
    {455, "TheUserHasNoPermission"},
    {457, "LanguageMismatch"},
    {800, "InvalidConfigurationFile"},
};
static_assert(SortedRows(kFrameworkSRows));
constexpr MessageTable kFrameworkSTable{"GetFrameworkSErrorInfo", kFrameworkSRows, Fallback::Common};

// Module 2, framework client.
constexpr MessageRow kFrameworkCRows[] = {
    {800, "InvalidConfigurationFile"},
};
static_assert(SortedRows(kFrameworkCRows));
constexpr MessageTable kFrameworkCTable{"GetFrameworkCErrorInfo", kFrameworkCRows, Fallback::Common};

// Module 3, video service.
constexpr MessageTable kVideoSTable{"GetVideoSErrorInfo", Fallback::Common};

// Module 4, video client.
constexpr MessageRow kVideoCRows[] = {
    {3, "InputParameterErrorIncludingInputParameterRangeInputValueIsIllegalEtc"},
    {1600, "ThisScreenIsInLiveViewMode"},
    {1601, "ThereIsARecordFilePlayingBackOnTheWindow"},
    {1602, "CameraIsDisabledOrNotConnected"},
    {1603, "AlarmInputIsDisableOrDoesNotExist"},
    {1604, "OpeningFileFailed"},
    {1605, "InadequateResources"},
    {1606, "OperationIsCancelled"},
    {1607, "FailedToInsertTag"},
    {1608, "FailedToGetInformationOfTheResourceLibrary"},
    {1609, "SearchFailed"},
    {1610, "NoEnoughMemory"},
    {1611, "FailedToGetVideoStreamFromStreamMediaServer"},
    {1614, "ReversePlaybackIsNotSupported"},
    {1615, "ClippingIsNotSupportedDuringReversePlayback"},
    {1616, "BackupFailed"},
    {1617, "NoRecordFileFound"},
    {1618, "NoStreamGot"},
    {1619, "TheSpeedOfGettingStreamFromNASCannotBeConfigured"},
    {1620, own("NoEnoughHDDSpace")},
    {1621, "NoMoreVideoFilesCanBeSearched"},
    {1622, key("YouCanOpenUpTo%1AuxiliaryScreensLiveView").with("3")},
    {1624, "AudioCodingException"},
    {1625, "FileStatusException"},
    {1627, "Corvane_Client.f47a024fd1e040a18e7742279456a18e.msg"},
    {1629, "Corvane_Client.c401bc8c77ee4bb8afdeeb673d465f29.msg"},
    {1631, "Corvane_Client.09935eb111d84ec8b881cb6094d0b4a6.msg"},
    {1633, "Corvane_Client.e4babe0a477f4f5a83d9b889a61210e5.msg"},
    {1634, "Corvane_Client.4baa04cc86ac493fbdbd0fa5ff0634ed.msg"},
    {1635, "Corvane_Client.2e9839928a7346c297bfd02048da8454.msg"},
    {1636, "Corvane_Client.32cf0099d8f34d65bac0bb469294030e.msg"},
    {4533, "LanguageMismatchBetweenTheDeviceAndClientPleaseSwitchTheLanguageOfTheClient"},
};
static_assert(SortedRows(kVideoCRows));
constexpr MessageTable kVideoCTable{"GetVideoCErrorInfo", kVideoCRows, Fallback::Common};

// Module 5, log service.
constexpr MessageTable kLogSTable{"GetLogSErrorInfo", Fallback::Common};

// Module 6, log client.
constexpr MessageTable kLogCTable{"GetLogCErrorInfo", Fallback::Common};

// Module 13, data statistics service.
constexpr MessageRow kDatastatisticsSRows[] = {
    {2907, "CaptureFailed"},
};
static_assert(SortedRows(kDatastatisticsSRows));
constexpr MessageTable kDatastatisticsSTable{"GetDatastatisticsSErrorInfo", kDatastatisticsSRows, Fallback::Empty};

// Module 15, alarm centre service.
constexpr MessageRow kAlarmSRows[] = {
    {1202, "FailedToReadFile"},
    {2904, "PleaseSetThePictureStorageFirst"},
    {2907, "FailedToGetThePicture"},
    {2908, "SetupStoragePlanFirst"},
};
static_assert(SortedRows(kAlarmSRows));
constexpr MessageTable kAlarmSTable{"GetAlarmSErrorInfo", kAlarmSRows, Fallback::Common};

// Module 16, alarm centre client.
constexpr MessageRow kAlarmCRows[] = {
    {4002, "LoadingPicturesFailed"},
};
static_assert(SortedRows(kAlarmCRows));
constexpr MessageTable kAlarmCTable{"GetAlarmCErrorInfo", kAlarmCRows, Fallback::Common};

// Module 17, device management service.
constexpr MessageRow kDeviceManagementSRows[] = {
    {4510, "TheDeviceTypeIsNotSupported"},
    {4511, "DeviceTypeError"},
    {4512, "DeviceDomainNameResolutionFailed"},
    {4513, "FailedToLogOnToDevice"},
    {4514, "TheDeviceDoesNotExist"},
    {4517, "TheDeviceHasBeenRemoved;"},
    {4518, "ThisNameAlreadyExists"},
    {4519, "DeviceAlreadyExists"},
    {4520, 4522, "DeviceTypeError"},
    {4523, "DeviceAlreadyLoggedIn"},
    {4524, "DeviceDisconnected"},
    {4525, "DeviceIsLoggingIn"},
    {4526, "ChannelIsUnavailable"},
    {4527, "NoAlarmInput"},
    {4528, "DecodingOutputIsNotExist"},
    {4529, "NoMoreDeviceAllowed"},
    {4530, "TheDeviceDNSError"},
    {4531, "TheDeviceVersionIsNotSupported"},
    {4533, "LanguageMismatchBetweenTheDeviceAndClientPleaseSwitchTheLanguageOfTheClient"},
    {4537, "TheDeviceIsOffline"},
    {4538, "ConnectionModeDoesNotSupportThisFunction"},
    {4541, "InvalidCertificate"},
    {4542, "DownloadUpgradePackageFailed"},
    {4543, "UpgradePackValidationFailed"},
    {4549, "Corvane_Client.265266b841b94eecb02a1f3ae2047224.msg"},
    {4550, "Corvane_Client.2c549229c055436197c8957535ecd3a0.msg"},
    {5330, "InsufficientHDDSpace"},
    {5639, "Corvane_Client.PPDATAREPEAT.msg"},
    {5640, "Corvane_Client.theNumberOfUserSPalmPrintsIsFull.msg"},
    {5641, "Corvane_Client.PPDATAERROR.msg"},
};
static_assert(SortedRows(kDeviceManagementSRows));
constexpr MessageTable kDeviceManagementSTable{"getDeviceManagementSErrorInfo", kDeviceManagementSRows, Fallback::Common};

// Module 19, attendance service.
constexpr MessageRow kAttendanceSRows[] = {
    {6904, own("TheMan-hourAttendanceShiftNameIsExisted")},
    {6905, own("ShiftHasBeenUsed")},
    {6906, own("ShiftDoesNotExist")},
    {6907, own("NoMoreShiftCanBeAdded")},
    {6908, own("TheReportNameAlreadyExists")},
};
static_assert(SortedRows(kAttendanceSRows));
constexpr MessageTable kAttendanceSTable{"GetAttendanceSErrorInfo", kAttendanceSRows, Fallback::Common};

// Modules 20, 6900 and 6901, attendance client.
constexpr MessageTable kAttendanceCTable{"GetAttendanceCErrorInfo", Fallback::Common};

// Module 21, personnel management service.
constexpr MessageRow kPersonnelSRows[] = {
    {5301, "Corvane_Client.a2d5dbfd1373420fb69d5ef92653b387.msg"},
    {5314, "Corvane_Client.fingerdataInsertFailed.msg"},
    {5328, key("PictureDoesNotExist") + " " + key("Corvane_Client.entertheface.msg")},
    {5330, key("NoEnoughHDDSpace") + " " + key("Corvane_Client.cleanthedisk.msg")},
    {5400, key("OrganizationIsExsit") + " " + key("Corvane_Client.checkthepersonnelorganization.msg")},
    {5401, key("OrganizationIsNotExist") + " " + key("Corvane_Client.checkthepersonnelorganization.msg")},
    {5404, key("TheOrganizationalLevelExceedsTheUpperLimit") + " " + key("Corvane_Client.checkthepersonnelorganization.msg")},
    {5501, key("ThePersonDoesntExist") + " " + key("Corvane_Client.confirmthepersonneldetails.msg")},
    {5502, key("ThePersonAlreadyExists") + " " + key("Corvane_Client.confirmthepersonneldetails.msg")},
    {5503, key("TheWorkNumberIsRepeated") + " " + key("Corvane_Client.confirmthepersonneldetails.msg")},
    {5504, key("PersonnelIsEmpty") + " " + key("Corvane_Client.confirmthepersonneldetails.msg")},
    {5505, "InvalidPersonName"},
    {5506, "InvalidPersonnelNumber"},
    {5507, "EmployeeCountReachedLimit"},
    {5601, key("TheCardNumberAlreadyExists") + " " + key("Corvane_Client.confirmthepersonneldetails.msg")},
    {5602, "TheNumberOfCARDSHasRECebsjhp"},
    {5603, "Corvane_Client.TheNumberOfSingleperyTNtuyNx.msg"},
    {5612, "TheNumberOfFingerpriUfcFgdlc"},
    {5615, "TheFingerDataIsRepeated"},
    {5640, "Corvane_Client.theNumberOfUserSPalmPrintsIsFull.msg"},
    {5660, "CountOverrun"},
    {5901, key("AcessFileFailed") + " " + key("Corvane_Client.confirmifthefileisincorrect.msg")},
    {5910, key("BadCSVFormat") + " " + key("Corvane_Client.confirmifthefileisincorrect.msg")},
    {5911, "ImportStaffOverrun"},
    {5912, "InvalidFileFormat"},
    {5920, key("TheItemsWithAsteriskAreRequired") + " " + key("Corvane_Client.confirmifthefileisincorrect.msg")},
    {5921, "IncorrectParameter"},
    {5923, key("InvalidGenderType") + key("Gender%1RefersToMaleAnd%1RefersToFemale").with("1").with("2") + " " + key("Corvane_Client.editthetemplatedata.msg")},
    {5924, key("InvalidMobilePhoneNo") + " " + key("Corvane_Client.editthetemplatedata.msg")},
    {5925, key("IllegalEmailAddress") + " " + key("Corvane_Client.editthetemplatedata.msg")},
    {5926, key("TheEffectiveTimeOfIllegal") + " " + key("Corvane_Client.editthetemplatedata.msg")},
    {5927, key("IllegalExpirationTime") + " " + key("Corvane_Client.editthetemplatedata.msg")},
    {5928, key("IllegalCardNo") + " " + key("Corvane_Client.editthetemplatedata.msg")},
    {5930, key("CardIsNotExist") + " " + key("Corvane_Client.editthetemplatedata.msg")},
    {5931, key("TheRoomNumberIsIllegal") + " " + key("Corvane_Client.editthetemplatedata.msg")},
    {5932, "TheFloorNumberIsIllegal"},
    {5933, "Corvane_Client.IDTypeIsIllegal.msg"},
    {5934, "Corvane_Client.IDNoIsIllegal.msg"},
    {5935, "Corvane_Client.BalanceNotEnougn.name"},
    {5936, "Corvane_Client.TheBalanceOfTran.name"},
    {5937, "Corvane_Client.TheBalanceFormatErr.name"},
    {5939, "Corvane_Client.FailedToUpdateDatabase.name"},
    {5940, "Corvane_Client.TheChangeAmountIsLesfet.name"},
    {5941, "Corvane_Client.CountNotEnough.name"},
    {5942, "Corvane_Client.CountExceed.name"},
    {5943, "Corvane_Client.TheCountFormatErr.msg"},
    {5944, key("Corvane_Client.Thecardtypeisnotsupported.msg") + " " + key("Corvane_Client.editthetemplatedata.msg")},
    {6111, "ThereIsNoFaceTemplatYpRPeTuL"},
};
static_assert(SortedRows(kPersonnelSRows));
constexpr MessageTable kPersonnelSTable{"GetPersonnelSErrorInfo", kPersonnelSRows, Fallback::Common};

// Module 22, personnel management client.
constexpr MessageTable kPersonnelCTable{"GetPersonnelCErrorInfo", Fallback::Common};

// Module 23, access controller service.
constexpr MessageRow kAccessControllerSRows[] = {
    {6100, "NumberOfAccessGroupHasReachedItsLimit"},
    {6101, "AccessGroupIsNotExist"},
    {6102, "AccessGroupIsExisted"},
    {6103, "DeviceIsDownloading"},
    {6104, key("NoUsableCardreader") + " " + key("Corvane_Client.checkthedevicestatusandconfirmversion.msg")},
    {6105, "TheSameParameterForThePersondoorscheduleIsExist"},
    {6106, "TheScheduleForTheDoorHasReachedItsLimit"},
    {6107, key("TheFingerIsNotBindCardNoOrEmployeeNo") + " " + key("Corvane_Client.checkthebindingofpersonnel.msg")},
    {6108, key("TheFaceIsNotBindCardNoOrEmployeeNo") + " " + key("Corvane_Client.checkthebindingofpersonnel.msg")},
    {6109, "Corvane_Client.ApplyFaliedOrNoReceived.msg"},
    {6110, key("InTheDeepModeOnlyFaceDataCollectedByFaceCollectorOrFaceDeviceInTheDeepModeIsSupportedToBeDistributed") + " " + key("Corvane_Client.entertheface.msg")},
    {6111, "ThereIsNoFaceTemplatYpRPeTuL"},
    {6112, "Corvane_Client.InvalidPersonData.msg"},
    {10800, "Corvane_Client.PersonnelAndCardNum.name"},
    {10801, "InvalidPersonName"},
    {10802, "InvalidPersonnelNumber"},
    {10803, "TheCardNumberRuleDoesNotMeetTheEquipmentRequirements"},
    {10804, "Corvane_Client.InvalidConsumption.name"},
    {10805, "Corvane_Client.InvalidConsumptionTi.name"},
    {10806, "Corvane_Client.BucklingFail.name"},
};
static_assert(SortedRows(kAccessControllerSRows));
constexpr MessageTable kAccessControllerSTable{"GetAccessControllerSErrorInfo", kAccessControllerSRows, Fallback::Common};

// Module 26, IRS client.
constexpr MessageRow kIRSRows[] = {
    {1, "UnknownError"},
    {2, "FunctionCallErrorsIncludingFunctionCallSequenceErrors"},
    {3, "InputParameterErrorIncludingInputParameterRangeInputValueIsIllegalEtc"},
    {4, "NotInitialized"},
    {5, "ThisOperationIsNotSupported"},
    {200, "OperationIsCancelled"},
    {201, "TheFilePathIsTooLong"},
    {9000, "OperationSuccessful"},
    {9001, "DeviceTypeError"},
    {9002, "MaximumNumberOfProgramPagesGF6QVBTI"},
    {9003, "RiskyPasswords"},
    {9004, "TheDeviceDoesNotHaveEnoughMemory"},
    {9005, "ServiceUnavailable"},
    {9006, "UpgradingE2SBE56T"},
    {9007, "TheDeviceIsBusyOrNotResponding"},
    {9008, "ReconnectToTheVideoServer"},
    {9009, "DeviceHardwareError"},
    {9010, "FailedToOperateFlashMemory"},
    {9011, "The28181ConfigurationIsNotInitialized"},
    {9012, "TheDeviceDoesNotSupportThisResource"},
    {9013, "ThereAreNotEnoughPermissionsToDoThis"},
    {9014, "TheUserWasNotAuthenticated"},
    {9015, "HTTPMethodsAreNotAllowed"},
    {9016, "CannotBeSetToHardDiskRedundancy"},
    {9017, "InvalidOperationPC7GIMD2"},
    {9018, "TheDeviceIsNotActivated"},
    {9019, "TheDeviceHasBeenActivated"},
    {9020, "IncorrectXMLFormat"},
    {9021, "IncorrectParameter"},
    {9022, "IncorrectHostAddress"},
    {9023, "IncorrectXMLContent"},
    {9024, "IncorrectIPv4Address"},
    {9025, "IncorrectIPv6Address"},
    {9026, "IPV4AddressConflicts"},
    {9027, "IPV6AddressConflict"},
    {9028, "WrongDomain"},
    {9029, "FailedToConnectToServer"},
    {9030, "DomainConflict"},
    {9031, "PortConflicted"},
    {9032, "PortError"},
    {9033, "FailedToImportData"},
    {9034, "IncorrectSubnetMask"},
    {9035, "VersionMismatch"},
    {9036, "DeviceTypeMismatch"},
    {9037, "LanguageMismatchQJR24OUY"},
    {9038, "IncorrectUserNameOrPassword4BU1J4HM"},
    {9039, "TheStoragePoolForTheCloudServerIsInvalidNoStoragePoolIsConfiguredOrTheStoragePoolIDIsIncorrect"},
    {9040, "StoragePoolWithoutFreeSpace"},
    {9041, "RiskyPasswords"},
    {9042, "TheOperationTakesEffectAfterTheRestart"},
    {9043, "NotAllOperationsAreSuccessful"},
    {9044, "TheUsernameAndPasswordCannotBeTheSame"},
    {9046, "InvalidPasswordPasswordCannotContainUsername"},
    {9047, "ThePublishingProcessDoesNotAllowDeletionOfPublishingRecords"},
    {9048, "CancelingTheRelease"},
    {9101, "TheNumberOfTerminalsReachesAnUpperLimit"},
    {9102, "TheNumberOfTerminalGroupsReachesTheUpperLimit"},
    {9103, "IllegalTerminalID"},
    {9104, "IllegalGroupID"},
    {9105, "RepeatedlyAssignTerminalsToDifferentGroups"},
    {9106, "DuplicateTerminalOrGroupNames"},
    {9107, "GetTheCorrespondingTerminalOrGroupConfigurationDoesNotExist"},
    {9108, "TheNumberOfTerminalsInAGroupExceedsTheLimit"},
    {9109, "TerminalControlFailed"},
    {9110, "TerminalIPAddressConflict"},
    {9111, "TheSameGroupHasDuplicateTerminals"},
    {9112, "IllegalTerminalName"},
    {9113, "IllegalTerminalGroupName"},
    {9114, "IllegalTerminalSerialNumber"},
    {9115, "DuplicateSerialNumbers"},
    {9116, "InsufficientTerminalDiskSpace"},
    {9117, "TheNumberOfOrdinaryIPCExceedsTheUpperLimit"},
    {9118, "TheNumberOfOrdinaryPassengerFlowCamerasExceedsTheUpperLimit"},
    {9119, "TheEffectiveTrafficCameraExceedsTheUpperLimit"},
    {9120, "TheNumberOfIPCExceedsTheUpperLimit"},
    {9121, "TheTerminalIsPublishingTheSchedule"},
    {9122, "TerminalUpgradePackageUnzipFailed"},
    {9123, "ROMPackageVersionsDoNotMatch"},
    {9124, "APKPackageVersionsDoNotMatch"},
    {9125, "NetworkEnvironmentDifferenceScreenShotFailed"},
    {9201, "IllegalMaterialName"},
    {9202, "IllegalLengthOfMaterialName"},
    {9203, "MaterialDescriptionIsIllegal"},
    {9204, "IllegalMaterialDescriptionLength"},
    {9205, "IllegalMaterialReviewStatus"},
    {9206, "MaterialAuditOpinionIllegal"},
    {9207, "IllegalLengthOfMaterialReviewStatus"},
    {9208, "IllegalMaterialSharingProperty"},
    {9209, "MaterialTypesAreNotSupported"},
    {9210, "TheFileDoesNotExist"},
    {9211, "FailedToDeleteMaterialFromHardDisk"},
    {9212, "MaterialUsedByAProgramCannotBeDeleted"},
    {9213, "FailedToReadMaterialFilesFromHardDisk"},
    {9214, "FailedToWriteMaterialFileToHardDisk"},
    {9215, "TheMaterialFailedToWriteToTheDatabase"},
    {9216, "TheNumberOfMaterialOperationsExceedsTheLimit"},
    {9217, "MaterialNameConflict"},
    {9218, "ReadingDatabaseFailed"},
    {9219, "ServerHardDiskSpaceIsInsufficient"},
    {9220, "TheHardDiskIsNotInitializedPleaseContactYourAdministrator"},
    {9221, "InvalidOrganizationID"},
    {9222, "TheReal-timeStreamTypeIsIllegal"},
    {9223, "DynamicMaterialDoesNotSupportSubstitution"},
    {9224, "TheReplacementMaterialDoesNotMatchTheOriginalMaterialType"},
    {9225, "TheMaterialIsBeingReplacedWithAnUnpermittedOperation"},
    {9226, "TheMaterialIsBeingPostedNoOperationAllowed"},
    {9401, "TheProgramNameIsIllegal"},
    {9402, "TheNameOfTheProgramIsIllegal"},
    {9403, "TheProgramDescriptionIsIllegal"},
    {9404, "ProgramDescriptionLengthIsNotLegal"},
    {9405, "IllegalProgramReviewStatus"},
    {9406, "IllegalProgramCensorshipOpinions"},
    {9407, "TheLengthOfTheProgramIsIllegal"},
    {9408, "ProgramSharingPropertyIsIllegal"},
    {9409, "TheNumberOfProgramPagesExceedsTheLimit"},
    {9410, "IllegalProgramPageName"},
    {9411, "IllegalLengthOfProgramPageName"},
    {9412, "ProgramPageSwitchingEffectIsNotSupported"},
    {9413, "ProgramPageWindowNumberExceededTheMaximumLimit"},
    {9414, "WindowLayerNumberErrorOnProgramPage"},
    {9415, "RepeatTheWindowLayerNumberOfTheProgramPage"},
    {9416, "ProgramPageWindowLocationOrSizeError"},
    {9417, "ProgramPageWindowMaterialTypesAreInconsistent"},
    {9418, "ProgramPageWindowMaterialNumberExceedsTheMaximumLimit"},
    {9419, "ProgramPageWindowMaterialDoesNotExist"},
    {9420, "ProgramPageWindowMaterialWithoutAccessRights"},
    {9421, "ProgramPageWindowMaterialPlaybackEffectIsNotSupported"},
    {9422, "TheProgramCannotBeDeletedByScheduleBinding"},
    {9423, "ProgramWriteDatabaseFailed"},
    {9424, "PageTimeError"},
    {9425, "ProgramNameConflict"},
    {9426, "TheProgramDoesntExistwIFbprdl"},
    {9427, "ReadingDatabaseFailed"},
    {9428, "WrongProgramType"},
    {9429, "ProgramResolutionError"},
    {9430, "InsufficientAuthority"},
    {9431, "WrongBackgroundColor"},
    {9432, "WrongBackgroundPicture"},
    {9433, "IncorrectMaterialInformation"},
    {9434, "WrongParametersForRunningHorseLamp"},
    {9435, "CharacterEffectsAreNotSupported"},
    {9436, "MaterialPlayingTimeError"},
    {9437, "HasReachedTheMaximumNumberOfPrograms"},
    {10001, "IllegalScheduleName"},
    {10002, "IllegalLengthOfScheduleName"},
    {10003, "ScheduleDescriptionIsIllegal"},
    {10004, "IllegalScheduleDescriptionLength"},
    {10005, "IllegalStatusOfScheduleReview"},
    {10006, "IllegalScheduleAuditOpinion"},
    {10007, "IllegalLengthOfScheduleAuditOpinion"},
    {10008, "IllegalScheduleSharingProperty"},
    {10009, "TheTypeOfScheduleIsNotSupported"},
    {10010, "TheScheduleTimeIsIllegal"},
    {10011, "ScheduleTimePeriodsOverlap"},
    {10012, "TheProgramOfScheduleDoesNotExist"},
    {10013, "NoAccessForScheduledPrograms"},
    {10014, "TheTerminalGroupForSchedulePublishingDoesNotExist"},
    {10015, "TheTerminahhmcktlo"},
    {10016, "NoResponseFromTerminal"},
    {10017, "FailedTerminalOperationForSchedulePublication"},
    {10018, "ScheduleWriteDatabaseFailed"},
    {10019, "ScheduleNameConflict"},
    {10020, "TheSchedulgCkgFCBw"},
    {10021, 10022, "ReadingDatabaseFailed"},
    {10023, "InsufficientTerminalDiskSpace"},
    {10024, "ScheduledDatabaseWriteFailure"},
    {10025, "ScheduledDatabaseReadsFailed"},
    {10026, "TimingPlansDoNotExist"},
    {10027, "FailedToReadTimedScheduleContentFromHardDisk"},
    {10028, "FailedToWriteScheduleContentsToHardDisk"},
    {10029, "ScheduleTypeAndProgramTypeDoNotMatch"},
    {10030, "InvalidOrganizationID"},
    {10031, "ScheduleTypeDoesNotMatchTerminalType"},
    {10032, "TheEffectiveTimeOfTheIssuanceOfTheScheduleIsIllegal"},
    {10033, "RotationPeriodExceededTheLimit"},
    {10034, "ThereIsNoProgramInTheSchedule"},
    {10035, "TheScheduleIsOverTheLimit"},
    {10101, "TerminalGroupDoesNotExist"},
    {10102, "TerminalOfflineVYJUSUPV"},
    {10103, "OperationNotSupported"},
    {10104, "NoResponseFromTerminal"},
    {10105, "TerminalOperationFailed"},
    {10106, "TheTerminalIsCuttingIn"},
    {10107, "ProgramTypeDoesNotMatchTerminalType"},
    {10201, "IllegalThirdPartyIP"},
    {10202, "TheNumberOfPop-upImagesExceedsTheLimit"},
    {10203, "FailedToWriteBulletMapFileToHardDisk"},
    {10204, "FailedToWriteBombMapFileToDatabase"},
    {10205, "FailedToAccessWeatherNet"},
    {10206, "InvalidWeatherVendorIndex"},
    {10301, "DuplicateOrganizationNames"},
    {10302, "TheOrganizationalLevelExceedsTheUpperLimit"},
    {10303, "TheNumberOfTissuesExceedsTheUpperLimit"},
    {10304, "InvalidOrganizationID"},
    {10305, "TheNameOfTheOrganizationIsIllegal"},
    {10401, "IllegalTemplateName"},
    {10402, "IllegalTemplateNameLength"},
    {10403, "TheNameIsDuplicated"},
    {10404, "InvalidTemplateID"},
    {10405, "TheNumberOfTemplatesExceedsTheLimit"},
    {10501, "TheHardDiskHasBeenInitialized"},
    {10502, "SingleFormattingIsNotAllowedForUsedHardDisks"},
    {10503, "TheNumberOfUsersExceedsTheLimit"},
    {10601, "TheMaterialOfTheSameNameIsBeingUploaded"},
    {10602, "FailedToDeleteMaterialDatabaseRecord"},
    {10603, "TheScheduleIsBeingIssuedAndIsNotAllowedToBeModified/deleted"},
    {10604, "AnAgendaIsBeingIssuedDoNotAllowModification/deletionOfProgramsContainedInTheAgenda"},
    {10605, "AnAgendaIsBeingIssuedAndItIsNotAllowedToModify/deleteTheMaterialItContains"},
    {10606, "FailedToWriteScheduleDataToDisk"},
    {10607, "FailedToReadTheSchedulePleaseCheckTheProgramInTheSchedule"},
    {10608, "FailedToReadTheSchedulePleaseCheckTheMaterialInTheSchedule"},
    {10609, "SomeSchedulesDoNotHavePermissionToBeDeletedOrModified"},
    {10610, "TheOrganizationHasNoEndInItsAgenda"},
    {10611, "TheMaximumNumberOfProgramsIncludedInTheSchedule"},
    {10612, "TheProgramIncludedInTheScheduleWasNotApproved"},
    {10613, "MaximumNumberOfAudioOpenedInPageWindow"},
    {10614, "TheProgramIsBeingBroadcastOrReleasedAndCannotBeModified"},
    {10615, "FailedToOrganizeWriteToDatabase"},
    {10616, "TheOrganizationFailedToReadTheDatabase"},
    {10617, "TheDeviceIsBackingUpData"},
    {10618, "TheDeviceIsInTheProcessOfDataTransfer"},
    {10619, "DeviceDataIsBeingMigratedBack"},
    {10620, "TheHardDiskIsNotFormatted"},
    {10621, "TheHardDiskIsBeingFormatted"},
    {10622, "TheBackupDiskDoesNotExist"},
    {10623, "DeviceDataIsBeingMigratedBack"},
    {10624, "DataBackupFailed"},
    {10625, "DatabaseBackupFailed"},
    {10626, "DataMigrationFailed"},
    {10627, "DatabaseMigrationFailed"},
    {10628, "TheNumberOfRepetitionsInTheProgramExceedsTheLimit"},
    {10629, "TheNumberOfNon-repeatingMaterialInTheProgramExceedsTheLimit"},
    {10630, "ReachMaximumUserConnections"},
    {10631, "HDDFull"},
    {10632, "ExportIsNotAllowedWithoutApproval"},
    {10633, "NormalDiskOnTheFirstSlot(mainDisk)IsNotAllowedToBeSetAsABackupDisk"},
    {10634, "WhenSettingUpABackupDiskTheDeviceHasAtLeastOneRegularDisk"},
    {10635, "TheNumberOfDifferentMaterialsInTheProgramExceedsTheLimit"},
};
static_assert(SortedRows(kIRSRows));
constexpr MessageTable kIRSTable{"GetIRSErrorInfo", kIRSRows, Fallback::Empty};

// Module 35, consumption service.
constexpr MessageRow kConsumerSRows[] = {
    {10800, "Corvane_Client.PersonnelAndCardNum.name"},
    {10801, "InvalidPersonName"},
    {10802, "InvalidPersonnelNumber"},
    {10803, "TheCardNumberRuleDoesNotMeetTheEquipmentRequirements"},
    {10804, "Corvane_Client.InvalidConsumption.name"},
    {10805, "Corvane_Client.InvalidConsumptionTi.name"},
    {10806, "Corvane_Client.BucklingFail.name"},
    {10807, "NumberOfAccessGroupHasReachedItsLimit"},
    {10808, "AccessGroupIsNotExist"},
    {10809, "AccessGroupIsExisted"},
    {10810, "DeviceIsDownloading"},
    {10812, "Corvane_Client.TheSameParameterForThePersonDevicescheduleIsExist.msg"},
    {10813, "Corvane_Client.InvalidCount.msg"},
    {10816, "Corvane_Client.DishNameExisted.name"},
    {10817, "Corvane_Client.NoMoreAllow.name"},
};
static_assert(SortedRows(kConsumerSRows));
constexpr MessageTable kConsumerSTable{"GetConsumerSErrorInfo", kConsumerSRows, Fallback::Common};

// clang-format on

}  // namespace ErrorInfo
}  // namespace Kovrel
