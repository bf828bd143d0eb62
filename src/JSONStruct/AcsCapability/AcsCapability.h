#pragma once

// Every record of the access-control capability documents, for the records that hold them.

#include <Kovrel/JSONStruct/AcsCapability/AccessControlCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/BasicCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/AcsCapability/CaptureEventCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/CardReaderCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/CardReaderCfg.h>
#include <Kovrel/JSONStruct/AcsCapability/DeviceRequestStatus.h>
#include <Kovrel/JSONStruct/AcsCapability/DoorCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/EmployeeNoCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/EventLinkageCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/FaceCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/FingerPrintCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/FingerPrintCfgCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/PersonCardCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/PlanCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/ProgressDocuments.h>
#include <Kovrel/JSONStruct/AcsCapability/RightPlanCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/SmsCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/UserCardInfoCapability.h>
