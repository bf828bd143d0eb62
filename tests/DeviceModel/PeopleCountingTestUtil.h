#pragma once

// What the people-counting tests share: groups and cameras to build, and a logic tree over the
// in-memory layer's cameras.

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/PeopleCounting/FCDeviceGroupModel.h>
#include <Kovrel/LogicModel/LogicModel.h>
#include "support/FakeLogicalLayer.h"

namespace PeopleCountingTest {

inline Kovrel::FCChannelStateInfo camera(unsigned int no, const char* guid, const char* name,
                                         bool online = true) {
    Kovrel::FCChannelStateInfo info;
    info.uChannelNo = no;
    info.bOnline = online;
    info.strCameraGUID = guid;
    info.strCameraName = name;
    return info;
}

inline Kovrel::tag_FCGroupInfo group(const char* id, const char* name, const char* deviceGUID,
                                     const char* deviceName,
                                     std::vector<Kovrel::FCChannelStateInfo> cameras = {}) {
    Kovrel::tag_FCGroupInfo info;
    info.strGroupID = id;
    info.strGroupName = name;
    info.strDeviceGUID = deviceGUID;
    info.strDeviceName = deviceName;
    info.vecChannels = std::move(cameras);
    return info;
}

// A camera of the logic tree's area "area", encoded by the device at ip:port on its channel.
inline std::shared_ptr<KovrelTest::CFakeCamera> addCamera(
    KovrelTest::CFakeLogicalLayer& layer, const std::string& guid, const std::string& name,
    const std::string& ip, unsigned short port, unsigned int no, bool online = true,
    bool property6 = true) {
    if (!layer.groupManager()->group("area")) layer.groupManager()->addGroup("area", "Area");
    KovrelTest::ElementSpec spec;
    spec.groupGUID = "area";
    spec.groupName = "Area";
    spec.guid = guid;
    spec.type = corvane::IElement::EncodingChannel;
    spec.name = name;
    spec.online = online;
    spec.property6 = property6;
    spec.resourceNo = no;
    spec.encoderAddress.strDeviceIP = ip;
    spec.encoderAddress.usPort = port;
    auto element = layer.groupManager()->newElement<KovrelTest::CFakeCamera>(spec);
    layer.groupManager()->addElement("area", element);
    return element;
}

inline std::unique_ptr<Kovrel::CLogicModel> logicTree(KovrelTest::CFakeLogicalLayer& layer) {
    Kovrel::LogicNodeParam param;
    param.loadEncodingChannels = true;
    return std::make_unique<Kovrel::CLogicModel>(param, layer.groupManager(), nullptr);
}

}  // namespace PeopleCountingTest
