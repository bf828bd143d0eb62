#include "relnet/SystemConfigComm.h"

// Only the declarations, for the conversion to the records' common root.
#include <Kovrel/JSONStruct/ClientService/ServerConfig.h>
#include <Kovrel/JSONStruct/ClientService/ServerSettings.h>
#include <Kovrel/JSONStruct/ClientService/Subscription.h>
#include "relnet/Relnet.h"

namespace relnet {

bool CGetSystemConfigFile::request(protocol::ConfigFilePathData& reply) {
    CallInfo info;
    info.name = "CGetSystemConfigFile";
    info.reply = &reply;
    return Dispatch(info);
}

bool CGetServerPortCommon::request(protocol::ServerPortData& reply) {
    CallInfo info;
    info.name = "CGetServerPortCommon";
    info.reply = &reply;
    return Dispatch(info);
}

bool CSendEmail::request(const protocol::Email& email) {
    CallInfo info;
    info.name = "CSendEmail";
    info.requests = {&email};
    return Dispatch(info);
}

}  // namespace relnet
