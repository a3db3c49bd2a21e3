// An ideal and a plain meter of one number (理想电流表1, 电流表1): every
// question the diagram asks about a node, "does it hold this terminal",
// finds the plain meter's terminals only as whole items, never inside the
// ideal meter's longer ones.
#include <gtest/gtest.h>

#include <functional>

#include "diagram/diagram_functions.h"
#include "diagram/free_circuits.h"
#include "diagram/passes.h"

namespace quendral {
namespace {

using Pass = std::function<int(NodeList&, VirtualComponentList&, int&)>;

struct PassCase {
    const char* what;
    Pass pass;
    NodeList nodes;
    std::vector<std::string> descriptions;  // of the records made
    NodeList after;  // none: the list stays as it was
};

TEST(WholeItems, PassesTellAPlainMetersTerminalsFromTheIdealOnes) {
    const PassCase cases[] = {
        {"only the ideal meter is looped on itself; the plain one keeps its wire",
         reduceSelfLoop,
         {"拟电源1∧|电流表1∧|理想电流表1∧|理想电流表1∨|", "电流表1∨|拟电源1∨|"},
         {"理想电流表1∧@"},
         {"拟电源1∧|电流表1∧|拟组件2∧|", "电流表1∨|拟电源1∨|"}},
        {"the plain meter hangs on the slider, its far end free", reduceHangingOnThreeTerminal,
         {"拟电源1∧|变阻器1○|理想电流表1∧|", "变阻器1●|理想电流表1∨|拟电源1∨|",
          "变阻器1◎|电流表1∧|"},
         {"变阻器1○$电流表1∧"},
         {"拟电源1∧|拟组件2∧|理想电流表1∧|", "拟组件2∨|理想电流表1∨|拟电源1∨|", ""}},
        {"each meter across the terminals it is wired to", reduceAcrossThreeTerminal,
         {"拟电源1∧|变阻器1○|理想电流表1∧|", "变阻器1●|电流表1∨|拟电源1∨|",
          "变阻器1◎|电流表1∧|理想电流表1∨|"},
         {"变阻器1○╀理想电流表1∧╀电流表1∧"},
         {"拟电源1∧|拟组件2○|", "拟组件2●|拟电源1∨|", "拟组件2◎|"}},
        {"no rule takes the plain meter for one wired to the rheostat's slider and far end",
         reduceThreeTerminalRules,
         {"变阻器1●|拟电源1∧|", "电灯1∧|理想电流表1∧|变阻器2○|电灯1∨|拟电源1∨|",
          "变阻器2◎|电流表1∨|", "电流表1∧|变阻器1○|", "", "理想电流表1∨|"},
         {},
         {}},
        {"no pair pattern takes the plain meter for one wired between two rheostats",
         reducePartPairs,
         {"变阻器1●|理想电流表1∨|电灯1∧|拟电源1∧|变阻器1◎|变阻器2○|", "拟电源1∨|",
          "电灯1∨|电流表1∨|", "变阻器1○|变阻器2◎|", "电流表1∧|变阻器2●|", "理想电流表1∧|"},
         {},
         {}},
    };
    for (const PassCase& c : cases) {
        NodeList nodes = c.nodes;
        VirtualComponentList records = {{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"}};
        int count = 1;
        c.pass(nodes, records, count);
        std::vector<std::string> made;
        for (std::size_t k = 1; k < records.size(); ++k) made.push_back(records[k].description);
        EXPECT_EQ(made, c.descriptions) << c.what;
        EXPECT_EQ(nodes, c.after.empty() ? c.nodes : c.after) << c.what;
    }
}

TEST(WholeItems, FreeEndsAndAttachmentNodesOfAPlainMeter) {
    // The plain meter's "∨" is in no node: its "∧" hangs free.
    EXPECT_EQ(classifyTerminal({"理想电流表1∨|电灯1∧|", "电流表1∧|电灯1∨|"}, "电流表1∧"), 1);
    EXPECT_EQ(classifyTerminal({"理想电流表1∨|电流表1∨|"}, "电流表1∧"), 2);

    // A free circuit goes to the node of its own terminal.
    const NodeList nodes = {"理想电流表1∨|电灯1∧|", "电灯1∨|电源1∨|电流表1∨|"};
    NodeList found;
    mapRecordsToNodes({{"电流表1∨", 1.0f, 1.0f}}, nodes, {}, found);
    EXPECT_EQ(found, NodeList{nodes[1]});
}

}  // namespace
}  // namespace quendral
