// The virtual source and the switches it takes in.
#include <gtest/gtest.h>

#include "diagram/virtual_source.h"
#include "tests/support/testkit.h"

namespace quendral {
namespace {

// Each case hands makeVirtualSource a node list and checks the single record it adds and how it
// rewrites the list. The width is one plus the switches taken: a switch that shares a two-item
// node with a source terminal moves into the description and its node is emptied. In "a switch at
// each terminal" that gives width 3, with the first and last nodes left as empty strings.
TEST(VirtualSource, WrapsTheSourceAndTheSwitchesWiredAloneToIt) {
    struct Case {
        const char* what;
        NodeList nodes;
        std::string description;
        float width;
        NodeList rewritten;
    };
    const std::vector<Case> cases = {
        {"no switch", {"电源1∧|电灯1∧|", "电灯1∨|电源1∨|"}, "*电源1∧*", 1.0f,
         {"拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"}},
        {"a switch at each terminal",
         {"电源1∧|开关1∧|", "开关1∨|电灯1∧|", "电灯1∨|开关2∧|", "开关2∨|电源1∨|"},
         "开关1∨*电源1∧*开关2∨", 3.0f, {"", "拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|", ""}},
        {"a switch at the ∧ terminal", {"开关1∨|电源1∧|", "开关1∧|电灯1∧|", "电灯1∨|电源1∨|"},
         "开关1∧*电源1∧*", 2.0f, {"", "拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"}},
        {"a switch at the ∨ terminal", {"电源1∧|电灯1∧|", "电灯1∨|开关1∨|", "电源1∨|开关1∧|"},
         "*电源1∧*开关1∧", 2.0f, {"拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|", ""}},
        // Taken on the side whose node comes first; the source's outer terminals meet.
        {"one switch across the source", {"电源1∧|开关1∧|", "开关1∨|电源1∨|"}, "开关1∨*电源1∧*",
         2.0f, {"", "拟电源1∧|拟电源1∨|"}},
        {"one switch across, ∨ node first", {"开关1∨|电源1∨|", "电源1∧|开关1∧|"},
         "*电源1∧*开关1∨", 2.0f, {"", "拟电源1∧|拟电源1∨|"}},
        {"three tokens take no switch", {"电源1∧|开关1∧|电灯2∧|", "开关1∨|电灯1∧|", "电灯1∨|电源1∨|"},
         "*电源1∧*", 1.0f, {"拟电源1∧|开关1∧|电灯2∧|", "开关1∨|电灯1∧|", "电灯1∨|拟电源1∨|"}},
        {"source not wired", {"电灯1∧|电灯1∨|"}, "*电源1∧*", 1.0f, {"电灯1∧|电灯1∨|"}},
    };
    // Every case starts from an empty record list and a count of zero, so the new record is the
    // only one and the count must reach 1, even when the source is in no node and the list comes
    // back unchanged.
    for (const Case& c : cases) {
        NodeList nodes = c.nodes;
        VirtualComponentList records;
        int count = 0;
        makeVirtualSource(nodes, records, count);
        EXPECT_EQ(count, 1) << c.what;
        ASSERT_EQ(records.size(), 1u) << c.what;
        EXPECT_EQ(records[0].name, "拟电源1") << c.what;
        EXPECT_EQ(records[0].description, c.description) << c.what;
        EXPECT_EQ(testkit::number(records[0].width), testkit::number(c.width)) << c.what;
        EXPECT_EQ(testkit::number(records[0].height), "1") << c.what;
        EXPECT_EQ(records[0].tag, "*") << c.what;
        EXPECT_EQ(nodes, c.rewritten) << c.what;
    }
}

}  // namespace
}  // namespace quendral
