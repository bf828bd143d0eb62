#pragma once

// Every interface of the logical layer.
#include "corvane/CommonTypes.h"
#include "corvane/DeviceInterfaces.h"
#include "corvane/LogicInterfaces.h"
#include "corvane/MediaOrganizationInterfaces.h"
#include "corvane/MetaTypes.h"
#include "corvane/Services.h"
#include "corvane/ZoreObserver.h"
