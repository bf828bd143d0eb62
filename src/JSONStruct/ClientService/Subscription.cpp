#include <Kovrel/JSONStruct/ClientService/Subscription.h>

namespace protocol {

KOVREL_DEFINE_RECORD(Subscribe)
KOVREL_DEFINE_RECORD(Unsubscribe)
KOVREL_DEFINE_RECORD(EncryptionInfo)
KOVREL_DEFINE_RECORD_UNRECORDED(Ciphertext)
KOVREL_DEFINE_RECORD(DecryptionInfo)
KOVREL_DEFINE_RECORD_UNRECORDED(Plaintext)
KOVREL_DEFINE_RECORD(Email)
KOVREL_DEFINE_RECORD(CiphertextListData)
KOVREL_DEFINE_RECORD(PlaintextListData)

}  // namespace protocol
