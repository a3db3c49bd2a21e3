// Helpers for the solver tests: load a bench text, solve it, look up results.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/state/bench_state.h"
#include "solver/analyses.h"
#include "solver/recompute.h"
#include "tests/support/testkit.h"

namespace quendral::solvertest {

inline void solveBench(const std::string& text) {
    const auto error = testkit::loadBenchText(text);
    ASSERT_FALSE(error.has_value()) << error->line << ": " << error->message;
    recomputeCircuit();
}

inline const ComponentRecord& component(const std::string& name) {
    static const ComponentRecord missing;
    for (const ComponentRecord& record : gComponents) {
        if (record.name == name) return record;
    }
    ADD_FAILURE() << "no component " << name;
    return missing;
}

inline const ResultRecord* result(const std::string& name, int32_t fromOhmmeter = 0) {
    for (const ResultRecord& record : lastSourceResults()) {
        if (record.name == name && record.fromOhmmeter == fromOhmmeter) return &record;
    }
    return nullptr;
}

// Nothing that the bench shows may be a NaN or an infinity.
inline void expectAllFinite() {
    for (const ComponentRecord& c : gComponents) {
        EXPECT_TRUE(std::isfinite(c.current)) << c.name;
        EXPECT_TRUE(std::isfinite(c.voltage)) << c.name;
        EXPECT_TRUE(std::isfinite(c.resistanceReading)) << c.name;
    }
    for (const ResultRecord& r : lastSourceResults()) {
        EXPECT_TRUE(std::isfinite(r.potentialA) && std::isfinite(r.potentialB) &&
                    std::isfinite(r.current))
            << r.name;
    }
    for (const char* word : {"nan", "NaN", "NAN", "inf", "INF"}) {
        EXPECT_EQ(gHintBox.text().find(word), std::string::npos) << gHintBox.text();
    }
}

// The hint line starts with the solver's own text (the meters' messages follow it).
inline bool hintStartsWith(const char* text) { return gHintBox.text().rfind(text, 0) == 0; }

}  // namespace quendral::solvertest
