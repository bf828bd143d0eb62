// A host header named like one of the library's, on the host's include path before the
// package's: the library's headers must never pick it up.
#error "a host header stood in for the library's DeviceModel/VideoDeviceNodeParam.h"
