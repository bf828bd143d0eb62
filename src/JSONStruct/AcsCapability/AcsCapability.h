#pragma once

// Every record of the access-control capability documents, for the records that hold them.

#include "JSONStruct/AcsCapability/AccessControlCapability.h"
#include "JSONStruct/AcsCapability/BasicCapability.h"
#include "JSONStruct/AcsCapability/CapabilityLeaf.h"
#include "JSONStruct/AcsCapability/CaptureEventCapability.h"
#include "JSONStruct/AcsCapability/CardReaderCapability.h"
#include "JSONStruct/AcsCapability/CardReaderCfg.h"
#include "JSONStruct/AcsCapability/DeviceRequestStatus.h"
#include "JSONStruct/AcsCapability/DoorCapability.h"
#include "JSONStruct/AcsCapability/EmployeeNoCapability.h"
#include "JSONStruct/AcsCapability/EventLinkageCapability.h"
#include "JSONStruct/AcsCapability/FaceCapability.h"
#include "JSONStruct/AcsCapability/FingerPrintCapability.h"
#include "JSONStruct/AcsCapability/FingerPrintCfgCapability.h"
#include "JSONStruct/AcsCapability/PersonCardCapability.h"
#include "JSONStruct/AcsCapability/PlanCapability.h"
#include "JSONStruct/AcsCapability/ProgressDocuments.h"
#include "JSONStruct/AcsCapability/RightPlanCapability.h"
#include "JSONStruct/AcsCapability/SmsCapability.h"
#include "JSONStruct/AcsCapability/UserCardInfoCapability.h"
