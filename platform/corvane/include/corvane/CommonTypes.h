#pragma once

// Enumerations that the logical layer defines and its callers pass on as plain numbers. Only the
// layer gives the numbers a meaning, so no enumerator is named here unless a caller relies on it;
// a value is made with static_cast from its number.

namespace corvane {

namespace Device {

// Kind of device, such as 0 encoding device, 1 and 182 storage servers, 19 and 102 access
// controllers, 100 cloud devices, 121 bridges; -1 where a log record names no device.
enum DeviceCategory : int {};

// Kind of a device resource handed to a group: 1 encoding channel, 2 alarm input, 4 alarm output,
// 8 access-control point, 16 zone, 32 radar, 64 task, 128 audio input, 256 the tenth kind.
enum ResourceType : int {};

// Kind of a media file: 1 MP3, 2 WAV.
enum MediaType : int {};

}  // namespace Device

namespace LocalLog {

// Kind of the element that a local log record names; -1 where it names none.
enum ElementType : int {};

}  // namespace LocalLog

struct OperationLogStruct {
    // What a user did: 100 to 129 for groups and elements, 5100 and up for personnel.
    enum LogType : int {};
};

struct SystemLogStruct {
    // What the client itself did; only the host passes these.
    enum LogType : int {};
};

namespace TranslationLanguage {

// Language of the user interface, 0 (English) to 36; the same numbering indexes the translation
// folders, the remote-configuration display library and the web configuration.
enum LanguageType : int {};

}  // namespace TranslationLanguage

}  // namespace corvane
