#include "LPC/ModalDialogRAII.h"

#include "JSONStruct/LPC/LPCEnvelope.h"
#include "LPC/LPCNotify.h"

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
    notifyMethod("closeDialog");
}

CModalDialogRAII& CModalDialogRAII::operator=(const CModalDialogRAII&) {
    return *this;
}

}  // namespace Kovrel
