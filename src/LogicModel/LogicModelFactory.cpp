#include <Kovrel/LogicModel/LogicModelFactory.h>

namespace Kovrel {

CLogicModelFactory::CLogicModelFactory(QObject* parent) : QObject(parent) {}
CLogicModelFactory::~CLogicModelFactory() = default;

CSiteModelFactory::CSiteModelFactory(QObject* parent) : QObject(parent) {}
CSiteModelFactory::~CSiteModelFactory() = default;

CAreaModelFactory::CAreaModelFactory(QObject* parent) : QObject(parent) {}
CAreaModelFactory::~CAreaModelFactory() = default;

CElementModelFactory::CElementModelFactory(QObject* parent) : QObject(parent) {}
CElementModelFactory::~CElementModelFactory() = default;

}  // namespace Kovrel
