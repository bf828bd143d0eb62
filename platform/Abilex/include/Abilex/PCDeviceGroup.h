#pragma once

// The people-counting camera groups that a device keeps, as its HTTP API describes them (JSON):
//
//   addCameraGroup/capabilities   {"CameraGroupCap": {"isSupport": true, "maxGroupNum": 8}}
//   cameraGroupList               {"CameraGroupList": [{"id": "1", "name": "Floor1",
//                                                       "ChannelList": [1, 2, 5]}, ...]}
//
// A capability document without "isSupport" supports camera groups when it holds the
// "CameraGroupCap" object. A group's "id" may be a text or a whole number; a group without one
// is left out, as are channel entries that are no whole number from 0 to 4294967295. Keys are
// found without regard to case.

#include <string>
#include <vector>

namespace Abilex {

class CPCDeviceGroupCap {
public:
    // Reads the document; an empty or malformed text supports nothing.
    explicit CPCDeviceGroupCap(const std::string& text = std::string());

    // Replaces the support flag by the document's; false (and the flag unchanged) when the text
    // is not a camera-group capability document.
    bool Parse(const std::string& text);

    bool isSupport() const { return m_bSupport; }

private:
    bool m_bSupport = false;
};

class CPCDeviceGroupChannelInfo {
public:
    struct Group {
        std::string strGroupID;
        std::string strGroupName;
        std::vector<unsigned int> vecChannels;  // in the device's order
    };

    // Reads the document; an empty or malformed text holds no group.
    explicit CPCDeviceGroupChannelInfo(const std::string& text = std::string());

    // Replaces the groups by the document's; false (and the groups unchanged) when the text is
    // not a camera-group list.
    bool Parse(const std::string& text);

    const std::vector<Group>& getGroups() const { return m_vecGroups; }

private:
    std::vector<Group> m_vecGroups;
};

}  // namespace Abilex
