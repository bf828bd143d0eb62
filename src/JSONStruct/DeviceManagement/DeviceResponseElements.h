#pragma once

// The task, audio-input and broadcast resources of a device: elements of the device response's
// lists, and members of the resource replies that carry the owning device.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct Task : IReturnData {
    std::string guid;
    std::string name;
    std::string ID;
    bool online = false;
    bool enable = false;
    std::string monitorPointIndex;
    int32_t channelNo = 0;

    explicit Task(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Task)
    // Read and written with the flags last.
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("ID", ID);
        v("monitorPointIndex", monitorPointIndex);
        v("channelNo", channelNo);
        v("enable", enable);
        v("online", online);
    }
};

struct AudioInput : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    explicit AudioInput(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AudioInput)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("online", online);
    }
};

struct Broadcast : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;
    std::string childDevID;
    int32_t childDevIndex = 0;

    explicit Broadcast(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Broadcast)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("online", online);
        v("childDevID", childDevID);
        v("childDevIndex", childDevIndex);
    }
};

}  // namespace protocol
