// Preparing the diagram's nodes: rheostat marks, the part joined to the
// source, and the rheostat classification.
#include <gtest/gtest.h>

#include "app/state/bench_state.h"
#include "diagram/preparation.h"

namespace quendral {
namespace {

// Appends a component record of the kind 变阻器 to the global component list, which classifyRheostats
// reads to find which rheostats to look for.
void addRheostat(const std::string& name) {
    ComponentRecord record;
    record.name = name;
    record.kind = "变阻器";
    gComponents.push_back(record);
}

TEST(NodePreparation, RheostatPostsGetTheirDiagramMarks) {
    // 左∧ becomes ○, 左∨ becomes ◎ and 右∨ becomes ●. Other tokens and the empty node are left as
    // they are.
    NodeList nodes = {"电源1∧|变阻器1左∧|", "变阻器1左∨|电灯1∧|变阻器2右∨|", ""};
    abbreviateRheostatTerminals(nodes);
    EXPECT_EQ(nodes, (NodeList{"电源1∧|变阻器1○|", "变阻器1◎|电灯1∧|变阻器2●|", ""}));
}

TEST(NodePreparation, KeepsWhatIsJoinedToTheSourceInTheOrderReached) {
    struct Case {
        NodeList nodes;
        NodeList kept;
    };
    // Nodes not reached from a node naming 电源1 are dropped, and the kept nodes are ordered by when
    // they were reached. In the third case the fill starts at 电源1∨, crosses 电阻1 to 电阻1∨, then
    // crosses 电阻2 to 电阻2∧. 电灯9's node is never reached.
    const std::vector<Case> cases = {
        // No wire at the source.
        {{"电灯1∧|电阻1∧|", "电灯1∨|电阻1∨|"}, {}},
        // A lamp wired by one wire keeps both of its nodes.
        {{"电源1∧|电灯1∧|", "电灯1∨|"}, {"电源1∧|电灯1∧|", "电灯1∨|"}},
        // The fill crosses elements; a later sweep picks up what an earlier one passed.
        {{"电阻2∧|电阻3∧|", "电阻1∨|电阻2∨|", "电源1∨|电阻1∧|", "电灯9∧|电灯9∨|"},
         {"电源1∨|电阻1∧|", "电阻1∨|电阻2∨|", "电阻2∧|电阻3∧|"}},
    };
    for (const Case& c : cases) {
        NodeList nodes = c.nodes;
        keepSourceConnectedNodes(nodes);
        EXPECT_EQ(nodes, c.kept);
    }
}

TEST(NodePreparation, ClassifiesEachRheostatByItsWiring) {
    struct Case {
        const char* what;
        NodeList nodes;
        int code;  // -1: no record
        NodeList rewritten;
    };
    // Code 0 keeps the three marks. Every other code rewrites the rheostat as a two-terminal part
    // with ∧ and ∨, and the cases show which terminal each joined or remaining post becomes.
    const std::vector<Case> cases = {
        {"three posts apart", {"电源1∧|变阻器1○|", "变阻器1◎|电灯1∧|", "变阻器1●|电源1∨|"}, 0,
         {"电源1∧|变阻器1○|", "变阻器1◎|电灯1∧|", "变阻器1●|电源1∨|"}},
        {"all three together", {"电源1∧|变阻器1○|变阻器1◎|变阻器1●|", "电源1∨|"}, 1,
         {"电源1∧|变阻器1∧|", "电源1∨|"}},
        {"slider with the end", {"电源1∧|变阻器1○|变阻器1◎|", "变阻器1●|电源1∨|"}, 2,
         {"电源1∧|变阻器1∧|", "变阻器1∨|电源1∨|"}},
        // Mirrors the case below: the joined pair is the one terminal left.
        {"slider with the end, other end free", {"电源1∧|变阻器1○|变阻器1◎|", "电源1∨|"}, 2,
         {"电源1∧|变阻器1∧|", "电源1∨|"}},
        {"slider with the other end", {"电源1∧|变阻器1○|", "变阻器1◎|变阻器1●|电源1∨|"}, 2,
         {"电源1∧|变阻器1∨|", "变阻器1∧|电源1∨|"}},
        {"slider with the other end, end free", {"变阻器1◎|变阻器1●|电源1∨|"}, 2,
         {"变阻器1∧|电源1∨|"}},
        {"ends together", {"电源1∧|变阻器1○|变阻器1●|", "变阻器1◎|电源1∨|"}, 3,
         {"电源1∧|变阻器1∧|", "变阻器1∨|电源1∨|"}},
        {"ends apart, slider free", {"电源1∧|变阻器1○|", "变阻器1●|电源1∨|"}, 4,
         {"电源1∧|变阻器1∧|", "变阻器1∨|电源1∨|"}},
        {"end and slider apart", {"电源1∧|变阻器1○|", "变阻器1◎|电源1∨|"}, 5,
         {"电源1∧|变阻器1∨|", "变阻器1∧|电源1∨|"}},
        {"slider and other end apart", {"电源1∧|变阻器1◎|", "变阻器1●|电源1∨|"}, 5,
         {"电源1∧|变阻器1∧|", "变阻器1∨|电源1∨|"}},
        {"slider only", {"电源1∧|变阻器1◎|"}, 6, {"电源1∧|变阻器1∧|"}},
        {"end only", {"电源1∧|变阻器1○|"}, 4, {"电源1∧|变阻器1∧|"}},
        {"other end only", {"电源1∧|变阻器1●|"}, 4, {"电源1∧|变阻器1∧|"}},
        {"not mentioned", {"电源1∧|电灯1∧|"}, -1, {"电源1∧|电灯1∧|"}},
    };
    // Registered once for every case. Each case then classifies a fresh copy of its nodes into an
    // empty list.
    addRheostat("变阻器1");
    for (const Case& c : cases) {
        NodeList nodes = c.nodes;
        std::vector<RheostatConnection> connections;
        classifyRheostats(nodes, connections);
        if (c.code < 0) {
            EXPECT_TRUE(connections.empty()) << c.what;
        } else {
            ASSERT_EQ(connections.size(), 1u) << c.what;
            EXPECT_EQ(connections[0].name, "变阻器1") << c.what;
            EXPECT_EQ(connections[0].code, c.code) << c.what;
        }
        EXPECT_EQ(nodes, c.rewritten) << c.what;
    }
}

TEST(NodePreparation, RheostatsAreClassifiedInBenchOrder) {
    addRheostat("变阻器2");
    ComponentRecord lamp;
    lamp.name = "电灯1";
    lamp.kind = "电灯";
    gComponents.push_back(lamp);
    addRheostat("变阻器1");
    NodeList nodes = {"电源1∧|变阻器1○|变阻器2◎|", "变阻器1●|变阻器2●|电源1∨|"};
    // The entry already present stays at index 0, and new records are appended after it.
    std::vector<RheostatConnection> connections = {{"earlier", 9}};
    classifyRheostats(nodes, connections);
    // The order follows the component list, so 变阻器2 is classified before 变阻器1, and the lamp yields
    // no record. ◎ and ● apart give 变阻器2 code 5; ○ and ● apart give 变阻器1 code 4.
    ASSERT_EQ(connections.size(), 3u);
    EXPECT_EQ(connections[1].name, "变阻器2");
    EXPECT_EQ(connections[1].code, 5);
    EXPECT_EQ(connections[2].name, "变阻器1");
    EXPECT_EQ(connections[2].code, 4);
    EXPECT_EQ(nodes, (NodeList{"电源1∧|变阻器1∧|变阻器2∧|", "变阻器1∨|变阻器2∨|电源1∨|"}));
}

}  // namespace
}  // namespace quendral
