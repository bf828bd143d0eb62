#pragma once

#include <Qt>

namespace Kovrel {

// Custom item-data roles of every tree row. The values are absolute (views, filters and stored
// settings compare them as plain integers), so each one is written out rather than counted.
// The logic, media-group and organization trees add their own values to this enumeration.
enum ItemDataRole : int {
    // Roles common to device and resource rows.
    CheckedRole = Qt::UserRole + 104,     // 360, int
    NodeTypeRole = Qt::UserRole + 401,    // 657, int, a TreeNodeType
    OwnerGUIDRole = Qt::UserRole + 412,   // 668, text
    DeviceGUIDRole = Qt::UserRole + 450,  // 706, text

    // Device row and its list columns.
    DeviceStatusIconRole = Qt::UserRole + 102,       // 358, QIcon
    DeviceNameRole = Qt::UserRole + 451,             // 707, text
    DeviceAddressRole = Qt::UserRole + 452,          // 708, text
    AccessModeTextRole = Qt::UserRole + 453,         // 709, text
    ConnectionAddressRole = Qt::UserRole + 454,      // 710, text
    ConnectionTextRole = Qt::UserRole + 455,         // 711, text
    DeviceCategoryValueRole = Qt::UserRole + 456,    // 712, int
    DeviceCategoryTextRole = Qt::UserRole + 457,     // 713, text
    SerialNumberRole = Qt::UserRole + 458,           // 714, text
    PasswordSecurityTextRole = Qt::UserRole + 459,   // 715, text
    PasswordSecurityLevelRole = Qt::UserRole + 460,  // 716, int
    StatusTextRole = Qt::UserRole + 461,             // 717, text
    StatusPixmapRole = Qt::UserRole + 462,           // 718, QPixmap
    StatusColorRole = Qt::UserRole + 463,            // 719, QColor
    StatusDetailRole = Qt::UserRole + 464,           // 720, text
    DeviceRowMarkRole = Qt::UserRole + 465,          // 721, int (2)
    CloudAccessTypeRole = Qt::UserRole + 466,        // 722, int
    BridgeRegionRole = Qt::UserRole + 467,           // 723, int
    AbilityPixmapRole = Qt::UserRole + 468,          // 724, QPixmap or empty
    AbilityTipRole = Qt::UserRole + 469,             // 725, text
    ApplicationSupportRole = Qt::UserRole + 470,     // 726, bool
    Property8Role = Qt::UserRole + 473,              // 729, int
    PasswordSecurityTipRole = Qt::UserRole + 474,    // 730, text
    PasswordSecurityFlagRole = Qt::UserRole + 475,   // 731, int (0 or 1)
    PasswordSecurityIconRole = Qt::UserRole + 476,   // 732, QPixmap
    Property30Role = Qt::UserRole + 477,             // 733, bool
    Property31Role = Qt::UserRole + 478,             // 734, int
    UpgradeStateTextRole = Qt::UserRole + 479,       // 735, text
    UpgradeStateRole = Qt::UserRole + 480,           // 736, int
    UpgradePixmapRole = Qt::UserRole + 481,          // 737, QPixmap
    UpgradeValueRole = Qt::UserRole + 482,           // 738, int
    UpgradeTipRole = Qt::UserRole + 483,             // 739, text
    UpgradeInfo1Role = Qt::UserRole + 484,           // 740, text
    UpgradeInfo2Role = Qt::UserRole + 485,           // 741, text
    UpgradeInfo3Role = Qt::UserRole + 486,           // 742, text
    UpgradeInfo4Role = Qt::UserRole + 487,           // 743, text
    UpgradeDetailRole = Qt::UserRole + 489,          // 745, text
    UpgradeColorRole = Qt::UserRole + 490,           // 746, QColor
    UpgradeWarnRole = Qt::UserRole + 491,            // 747, bool
    UpgradeMarkRole = Qt::UserRole + 492,            // 748, int (2)
    EditIconRole = Qt::UserRole + 493,               // 749, QPixmap
    EditTextRole = Qt::UserRole + 494,               // 750, text
    ConfigIconRole = Qt::UserRole + 495,             // 751, QPixmap
    ConfigTextRole = Qt::UserRole + 496,             // 752, text
    DeviceStatusOpIconRole = Qt::UserRole + 497,     // 753, QPixmap
    DeviceStatusOpTextRole = Qt::UserRole + 498,     // 754, text
    OnlineUserIconRole = Qt::UserRole + 499,         // 755, QPixmap
    OnlineUserTextRole = Qt::UserRole + 500,         // 756, text
    PasswordIconRole = Qt::UserRole + 501,           // 757, QPixmap
    PasswordTextRole = Qt::UserRole + 502,           // 758, text
    RefreshIconRole = Qt::UserRole + 503,            // 759, QPixmap
    RefreshTextRole = Qt::UserRole + 504,            // 760, text
    ApplicationIconRole = Qt::UserRole + 507,        // 763, QPixmap
    ApplicationTextRole = Qt::UserRole + 508,        // 764, text
    Property28Role = Qt::UserRole + 511,             // 767, bool; on logic camera rows the
                                                     // resource subtype (unsigned int)

    // Per-kind identity: the object's GUID (text) and, where the kind has one, its number
    // (an unsigned int).
    ChannelGUIDRole = Qt::UserRole + 509,            // 765
    StreamMediaServerGUIDRole = Qt::UserRole + 510,  // 766
    TaskGUIDRole = Qt::UserRole + 514,               // 770
    AnalyzeChannelGUIDRole = Qt::UserRole + 517,     // 773
    AlarmInputGUIDRole = Qt::UserRole + 524,         // 780
    AlarmInputNoRole = Qt::UserRole + 525,           // 781
    AlarmOutputGUIDRole = Qt::UserRole + 527,        // 783
    AlarmOutputNoRole = Qt::UserRole + 528,          // 784
    CardReaderGUIDRole = Qt::UserRole + 529,         // 785
    CardReaderNoRole = Qt::UserRole + 530,           // 786
    DoorGUIDRole = Qt::UserRole + 531,               // 787
    DoorNoRole = Qt::UserRole + 532,                 // 788
    LaneControllerGUIDRole = Qt::UserRole + 534,     // 790
    LaneControllerNoRole = Qt::UserRole + 535,       // 791
    ZoneGUIDRole = Qt::UserRole + 536,               // 792
    ZoneNoRole = Qt::UserRole + 537,                 // 793
    RadarGUIDRole = Qt::UserRole + 539,              // 795
    RadarNoRole = Qt::UserRole + 540,                // 796
    AudioInputGUIDRole = Qt::UserRole + 752,         // 1008
    AudioInputNoRole = Qt::UserRole + 753,           // 1009
    BroadcastGUIDRole = Qt::UserRole + 754,          // 1010
    BroadcastNoRole = Qt::UserRole + 755,            // 1011

    // People-counting group model: group rows and the camera rows under them.
    PCDeviceGUIDRole = Qt::UserRole + 1001,  // 1257, text
    PCRowLevelRole = Qt::UserRole + 1002,    // 1258, int: 0 group, 1 camera
    PCGroupIDRole = Qt::UserRole + 1005,     // 1261, text
    PCGroupNameRole = Qt::UserRole + 1006,   // 1262, text
    PCCameraNameRole = Qt::UserRole + 1007,  // 1263, text
    PCChannelNoRole = Qt::UserRole + 1008,   // 1264, int
    PCCameraIDRole = Qt::UserRole + 1009,    // 1265, text
    PCSelectedRole = Qt::UserRole + 1010,    // 1266, bool
    PCGroupFlagRole = Qt::UserRole + 1011,   // 1267, bool

    // Header roles, on section 0 of the horizontal header.
    MaxCheckCountRole = Qt::UserRole + 109,     // 365, unsigned int
    HeaderCheckableRole = Qt::UserRole + 130,   // 386, bool
    HeaderCheckFlagRole = HeaderCheckableRole,  // 386, as the checked logic-tree models name it

    // Logic tree: area, element, task, analyze-channel and rule rows.
    ResourceValueRole = Qt::UserRole + 1,               // 257, any: value of a resource child row
    BatteryPixmapRole = Qt::UserRole + 188,             // 444, QPixmap
    BatteryTextRole = Qt::UserRole + 362,               // 618, text: "57%", or empty
    GroupGUIDRole = Qt::UserRole + 403,                 // 659, text: the area's GUID
    GroupNameRole = Qt::UserRole + 404,                 // 660, text: the area's name
    AreaExtraTextRole = Qt::UserRole + 405,             // 661, text shown after a top area name
    ElementGUIDRole = Qt::UserRole + 406,               // 662, text: key of element lookups
    ElementNameRole = Qt::UserRole + 407,               // 663, text
    ElementTypeRole = Qt::UserRole + 408,               // 664, int
    ElementProperty8Role = Qt::UserRole + 409,          // 665, text
    ResourceNoRole = Qt::UserRole + 410,                // 666, unsigned int
    ElementProperty11Role = Qt::UserRole + 411,         // 667, text
    OnlineTextRole = Qt::UserRole + 413,                // 669, text: "Online" or "Offline"
    RawAddressRole = Qt::UserRole + 505,                // 761, text as the layer gives it
    AddressRole = Qt::UserRole + 506,                   // 762, text as shown
    ElementCapabilityRole = Qt::UserRole + 512,         // 768, bool
    CameraNumberTextRole = Qt::UserRole + 513,          // 769, text: "A3", "D3"
    TaskInfoRole = Qt::UserRole + 516,                  // 772, decimal text
    AnalyzeChannelProperty23Role = Qt::UserRole + 518,  // 774, int
    AnalyzeChannelNameRole = Qt::UserRole + 519,        // 775, text
    RuleGUIDRole = Qt::UserRole + 520,                  // 776, text: key of rule lookups
    RuleIDRole = Qt::UserRole + 521,                    // 777, text
    RuleEventTypeRole = Qt::UserRole + 522,             // 778, text; on task and analyze-
                                                        // channel rows "A,B," of their rules
    TaskAnalyzeFlagRole = Qt::UserRole + 523,           // 779, text: "1" or "0"
    ResourceSubtypeRole = Qt::UserRole + 526,           // 782, unsigned int

    // Organization tree: organization and person rows.
    OrganizationGUIDRole = Qt::UserRole + 700,        // 956, text
    OrganizationParentGUIDRole = Qt::UserRole + 701,  // 957, text
    OrganizationLevelRole = Qt::UserRole + 702,       // 958, int
    OrganizationIndexRole = Qt::UserRole + 703,       // 959, int
    OrganizationProperty2Role = Qt::UserRole + 705,   // 961, unsigned int
    OrganizationNameRole = Qt::UserRole + 706,        // 962, text
    PersonGUIDRole = Qt::UserRole + 720,              // 976, text: key of person lookups
    PersonColumn977Role = Qt::UserRole + 721,         // 977, text: number, five digits
    PersonColumn978Role = Qt::UserRole + 722,         // 978, text: name
    PersonColumn979Role = Qt::UserRole + 723,         // 979, text
    PersonColumn980Role = Qt::UserRole + 724,         // 980, text
    PersonColumn981Role = Qt::UserRole + 725,         // 981, text
    PersonColumn982Role = Qt::UserRole + 726,         // 982, int
    PersonColumn983Role = Qt::UserRole + 727,         // 983, int
    PersonColumn984Role = Qt::UserRole + 728,         // 984, int
    PersonColumn985Role = Qt::UserRole + 729,         // 985, text or int: card column
    PersonCardNumbersRole = Qt::UserRole + 730,       // 986, text: card numbers joined by ","
    PersonPrivateFieldRole = Qt::UserRole + 731,      // 987 to 991, text: private fields 1-5
    PersonColumn992Role = Qt::UserRole + 736,         // 992, int
    PersonColumn993Role = Qt::UserRole + 737,         // 993, int
    PersonColumn994Role = Qt::UserRole + 738,         // 994, int
    PersonColumn995Role = Qt::UserRole + 739,         // 995, text: amount, two decimals
    PersonColumn996Role = Qt::UserRole + 740,         // 996, int
    PersonColumn997Role = Qt::UserRole + 741,         // 997, text: "Male" or "Female"
    // 2256 and up, text: private fields 6 and later, clear of every other role.
    PersonMorePrivateFieldsRole = Qt::UserRole + 2000,

    // Media-group tree: media-group and media-element rows.
    MediaGroupGUIDRole = Qt::UserRole + 1114,     // 1370, text
    MediaGroupNameRole = Qt::UserRole + 1115,     // 1371, text
    MediaElementGUIDRole = Qt::UserRole + 1116,   // 1372, text: key of media lookups
    MediaElementNameRole = Qt::UserRole + 1117,   // 1373, text
    MediaTypeRole = Qt::UserRole + 1118,          // 1374, int
    MediaTypeTextRole = Qt::UserRole + 1119,      // 1375, text: "MP3", "WAV"
    MediaFilePathRole = Qt::UserRole + 1120,      // 1376, text
    MediaFileSizeRole = Qt::UserRole + 1121,      // 1377, number
    MediaFileSizeTextRole = Qt::UserRole + 1122,  // 1378, text: "%1KB" or "%1M"
    MediaDurationRole = Qt::UserRole + 1123,      // 1379, number of seconds
    MediaDurationTextRole = Qt::UserRole + 1124,  // 1380, text: "hh:mm:ss"

    // 2255, int: a live list's row's place, held only while the list puts its rows in order.
    LiveListPlaceRole = Qt::UserRole + 1999,
};

// What kind of row a tree row is, kept under NodeTypeRole.
enum TreeNodeType : int {
    // Logic, media-group and organization trees.
    GroupRow = 1,    // area, media-group and organization rows
    ElementRow = 2,  // element, media-element and person rows
    EncodingChannelListHeader = 3,
    TaskListHeader = 4,
    AlarmInputListHeader = 5,
    ZoneListHeader = 6,
    AccessControlPointListHeader = 7,
    RadarListHeader = 8,
    AlarmOutputListHeader = 9,
    AudioInputListHeader = 10,
    TenthKindListHeader = 11,
    RuleRow = 12,
    AnalyzeChannelRow = 13,

    // Device tree.
    DeviceRow = 14,
    StreamMediaServerRow = 15,
    AlarmInputRow = 16,
    AlarmOutputRow = 17,
    CardReaderRow = 18,
    ChannelRow = 19,
    TaskRow = 20,
    DoorRow = 21,
    LaneControllerRow = 22,
    ZoneRow = 23,
    RadarRow = 24,
    AudioInputRow = 25,
    BroadcastRow = 26,
    DeviceAnalyzeChannelRow = 27,
};

// The role of the person's private field of the given place (0 for the first): the first five
// keep 987 to 991, the others go where no column lives.
constexpr int personPrivateFieldRole(int place) {
    return place < PersonColumn992Role - PersonPrivateFieldRole
               ? PersonPrivateFieldRole + place
               : PersonMorePrivateFieldsRole + place -
                     (PersonColumn992Role - PersonPrivateFieldRole);
}

}  // namespace Kovrel
