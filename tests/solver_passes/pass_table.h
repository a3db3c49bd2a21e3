// Helpers for the pass tables: node lists written as their node texts
// separated by " ; " ("()" for an empty node), parts on the bench, and
// checks of the records a pass appends.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "circuit_text/records.h"

namespace quendral::pass_table {

inline NodeList nodesOf(std::string_view text) {
    NodeList nodes;
    if (text.empty()) return nodes;
    for (std::string node : splitItems(text, " ; ")) {
        nodes.push_back(node == "()" ? std::string() : node);
    }
    return nodes;
}

inline std::string textOf(const NodeList& nodes) {
    std::string text;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i > 0) text += " ; ";
        text += nodes[i].empty() ? std::string("()") : nodes[i];
    }
    return text;
}

// Puts parts of the given resistance on the bench, in this order.
inline void placeParts(const std::vector<std::pair<std::string, double>>& parts) {
    for (const auto& [name, resistance] : parts) {
        ComponentRecord record;
        record.name = name;
        record.kind = "电阻";
        record.resistance = resistance;
        gComponents.push_back(record);
    }
}

inline void placeHundredOhmResistors(int how_many) {
    for (int n = 1; n <= how_many; ++n) placeParts({{"电阻" + std::to_string(n), 100.0}});
}

// A composite as a pass should have made it. Sizes are compared exactly,
// resistances to the last few bits.
struct Record {
    std::string name;
    std::string description;
    double resistance = 0.0;
    float width = 0.0f;
    float height = 0.0f;
    std::string tag;
};

inline void expectRecords(const VirtualComponentList& list, std::size_t from,
                          const std::vector<Record>& expected) {
    ASSERT_EQ(list.size(), from + expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const VirtualComponent& got = list[from + k];
        const Record& want = expected[k];
        SCOPED_TRACE("record " + want.name);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.description, want.description);
        if (std::isinf(want.resistance)) {
            EXPECT_EQ(got.resistance, want.resistance);
        } else {
            EXPECT_NEAR(got.resistance, want.resistance, 1e-12 * (1.0 + std::fabs(want.resistance)));
        }
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
        EXPECT_EQ(got.tag, want.tag);
    }
}

// The diagram's virtual source, always the first record in layout mode.
inline VirtualComponentList withVirtualSource() {
    VirtualComponent source;
    source.name = "拟电源1";
    source.width = 1.0f;
    source.height = 1.0f;
    return {source};
}

}  // namespace quendral::pass_table
