#include <Kovrel/LPC/ModalDialogRAII.h>

#include <Kovrel/JSONStruct/LPC/LPCEnvelope.h>
#include <Kovrel/LPC/LPCNotify.h>

namespace Kovrel {

namespace {
void notifyMethod(const char* method) {
    protocol::LPCRequestData request(nullptr);
    request.method = method;
    lpcNotify(request);
}
}  // namespace

CModalDialogRAII::CModalDialogRAII() {
    notifyMethod("showDialog");
}

CModalDialogRAII::~CModalDialogRAII() {
    // Runs while a dialog closes, possibly during unwinding: nothing may escape.
    try {
        notifyMethod("closeDialog");
    } catch (...) {
    }
}

CModalDialogRAII& CModalDialogRAII::operator=(const CModalDialogRAII&) {
    return *this;
}

}  // namespace Kovrel
