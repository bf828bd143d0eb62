#include <Kovrel/LPC/LPCNotify.h>


#include "Fundra/Log.h"
#include <Kovrel/JSONStruct/LPC/LPCEnvelope.h>
#include <Kovrel/JSONStruct/LogText.h>
#include "tovik/Tovik.h"

namespace Kovrel {

void lpcNotify(const protocol::LPCRequestData& request) {
    tovik::tag_LPCNotifyData notify;
    notify.target = "0";
    notify.body = request.Serialize();
    if (!tovik::Notify(notify)) {
        // A caller may notify with any record, a password or a key among them: mask them, but
        // keep the rest of the body whole.
        FUNDRA_LOG_WARN("Faild to lpcNotify. [error-%d]. [lpc_body-%s]", tovik::GetLPCLastError(),
                        protocol::json::PrintedJsonForLog(notify.body).c_str());
    }
}

}  // namespace Kovrel
