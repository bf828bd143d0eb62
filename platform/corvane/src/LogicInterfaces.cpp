// Out-of-line destructors give each interface one home for its vtable and type information.
#include "corvane/LogicInterfaces.h"

namespace corvane {

IGroupManagerObserver::~IGroupManagerObserver() = default;
IGroupObserver::~IGroupObserver() = default;
IElementObserver::~IElementObserver() = default;
IRuleObserver::~IRuleObserver() = default;
ISiteManagerObserver::~ISiteManagerObserver() = default;
IGroup::~IGroup() = default;
IElement::~IElement() = default;
IFrameworkElement::~IFrameworkElement() = default;
ICamera::~ICamera() = default;
ITask::~ITask() = default;
IAnalyzeChannel::~IAnalyzeChannel() = default;
IRule::~IRule() = default;
IGroupManager::~IGroupManager() = default;

}  // namespace corvane
