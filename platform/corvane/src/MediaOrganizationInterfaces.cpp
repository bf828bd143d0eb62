// Out-of-line destructors give each interface one home for its vtable and type information.
#include "corvane/MediaOrganizationInterfaces.h"

namespace corvane {

IMediaGroupManagerObserver::~IMediaGroupManagerObserver() = default;
IMediaGroupObserver::~IMediaGroupObserver() = default;
IMediaElementObserver::~IMediaElementObserver() = default;
IOrganizationManagerObserver::~IOrganizationManagerObserver() = default;
IOrganizationObserver::~IOrganizationObserver() = default;
IPersonelObserver::~IPersonelObserver() = default;
IMediaElement::~IMediaElement() = default;
IMediaGroup::~IMediaGroup() = default;
IMediaGroupManager::~IMediaGroupManager() = default;
IPersonel::~IPersonel() = default;
IOrganization::~IOrganization() = default;
IOrganizationManager::~IOrganizationManager() = default;

}  // namespace corvane
