// What every stress run shares: its seed and number of events, taken from the environment so
// that a failing interleaving can be run again; each layer thread's own random source; and the
// run itself, the layer threads firing while the GUI thread builds and destroys trees.
#pragma once

#include <QCoreApplication>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/FakeLogicalLayer.h"

namespace KovrelStress {

constexpr int kThreads = 8;
constexpr int kBuilds = 50;

struct StressRun {
    unsigned long seed = 1;
    unsigned long events = 10000;

    // KOVREL_STRESS_SEED and KOVREL_STRESS_EVENTS, where set.
    static StressRun fromEnvironment() {
        StressRun run;
        run.seed = environment("KOVREL_STRESS_SEED", run.seed);
        run.events = environment("KOVREL_STRESS_EVENTS", run.events);
        return run;
    }

    // What to set to run this interleaving again.
    std::string trace() const {
        return "KOVREL_STRESS_SEED=" + std::to_string(seed) +
               " KOVREL_STRESS_EVENTS=" + std::to_string(events);
    }

private:
    static unsigned long environment(const char* name, unsigned long fallback) {
        const char* text = std::getenv(name);
        return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
    }
};

// One layer thread's choices, the same for the same seed and thread.
class CStressRandom {
public:
    CStressRandom(unsigned long seed, int thread)
        : m_random(static_cast<std::mt19937::result_type>(seed * 1000003u + thread)) {}

    // One of `size` places, size > 0.
    std::size_t pick(std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(m_random);
    }
    bool coin() { return m_random() % 2; }

private:
    std::mt19937 m_random;
};

// Lets the layer deliver everything and the GUI thread apply it, until nothing is left.
inline void settle(KovrelTest::CFakeLogicalLayer& layer) {
    for (int round = 0; round < 4; ++round) {
        layer.waitIdle();
        QCoreApplication::sendPostedEvents();
    }
}

// Starts kThreads layer threads, each running fire(layer, thread, seed, events); meanwhile
// calls build(i) kBuilds times on this thread, letting posted events run after each; then waits
// for the threads.
template <class Fire, class Build>
void fireWhileBuilding(KovrelTest::CFakeLogicalLayer& layer, const StressRun& run, Fire fire,
                       Build build) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back(fire, std::ref(layer), t, run.seed, run.events);
    }
    for (int i = 0; i < kBuilds; ++i) {
        build(i);
        QCoreApplication::processEvents();
    }
    for (std::thread& thread : threads) thread.join();
}

}  // namespace KovrelStress
