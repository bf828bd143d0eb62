#include "vastrel/ConfigMgr.h"

#include <mutex>

namespace vastrel {

namespace {

struct Settings {
    std::mutex mutex;
    std::string skinType;
    int editionFlag = 0;
    int brandFlag = 0;
};

Settings& settings() {
    static Settings s;
    return s;
}

}  // namespace

CConfigMgr::CConfigMgr() = default;

CConfigMgr& CConfigMgr::Instance() {
    static CConfigMgr instance;
    return instance;
}

std::string CConfigMgr::getSkinType() const {
    std::lock_guard<std::mutex> lock(settings().mutex);
    return settings().skinType;
}

int CConfigMgr::getEditionFlag() const {
    std::lock_guard<std::mutex> lock(settings().mutex);
    return settings().editionFlag;
}

int CConfigMgr::getBrandFlag() const {
    std::lock_guard<std::mutex> lock(settings().mutex);
    return settings().brandFlag;
}

void CConfigMgr::setSkinType(const std::string& skinType) {
    std::lock_guard<std::mutex> lock(settings().mutex);
    settings().skinType = skinType;
}

void CConfigMgr::setEditionFlag(int editionFlag) {
    std::lock_guard<std::mutex> lock(settings().mutex);
    settings().editionFlag = editionFlag;
}

void CConfigMgr::setBrandFlag(int brandFlag) {
    std::lock_guard<std::mutex> lock(settings().mutex);
    settings().brandFlag = brandFlag;
}

void CConfigMgr::reset() {
    std::lock_guard<std::mutex> lock(settings().mutex);
    settings().skinType.clear();
    settings().editionFlag = 0;
    settings().brandFlag = 0;
}

}  // namespace vastrel
