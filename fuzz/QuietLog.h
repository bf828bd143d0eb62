#pragma once

// Parse failures log at error level; millions of them would drown the fuzzer's own output. Every
// target's LLVMFuzzerInitialize calls this first.

#include <log4cxx/logger.h>

#include "Fundra/Log.h"

namespace KovrelFuzz {

inline void silenceLog() {
    Fundra::CSingleton<Fundra::details::CLog>::Instance();
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getOff());
}

}  // namespace KovrelFuzz
