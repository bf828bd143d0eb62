#pragma once

#include <vector>

#include <Kovrel/KovrelExport.h>
#include "corvane/CommonTypes.h"

namespace Kovrel {

// What every device node builds, and which device categories the device-manager model shows.
// The device-manager model keeps a copy and hands a copy to each node it makes.
struct KOVREL_EXPORT VideoDeviceNodeParam {
    // Handed to the channel list, which does not read it; 0 builds no channel list.
    enum ChannelParam : int {
        NoChannel = 0,
    };

    bool bShowDevice = false;  // a device row at the top of each node
    // Category filter; empty means none. bIncludeCategory false hides the listed categories,
    // true shows only them.
    std::vector<corvane::Device::DeviceCategory> vecDeviceCategory;
    bool bIncludeCategory = false;
    ChannelParam eChannelParam = NoChannel;
    bool bTask = false;
    bool bTaskAnalyzeChannel = false;  // tasks show their analyze channels
    bool bAlarmInput = false;
    bool bDoor = false;        // also built when bCardReader is set
    bool bCardReader = false;  // the reader list, and readers under each door
    bool bZone = false;
    bool bLaneController = false;
    bool bAlarmOutput = false;
    bool bRadar = false;
    bool bNoZoneOfAccessController = false;  // with bZone: categories 19 and 102 get no zones
    bool bAudioInput = false;
    bool bBroadcast = false;
};

}  // namespace Kovrel
