/*
 * Randomized tests of the passes and of buildNodes. The first test drives the passes through a
 * fixed loop and order, then checks the counter and the record names. The second checks that any
 * groups and wires leave each token in a single node, with both ends of every wire in the same
 * node.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "solver/passes.h"
#include "tests/solver_passes/pass_table.h"

namespace quendral {
namespace {

// Random node lists, well formed or not (empty nodes and items, bare names,
// three-terminal marks, tokens twice), run through the passes in every mode
// the way the callers' loops do. Nothing may crash, every loop must end, and
// the composites must be numbered by the counter.
TEST(PassLoops, EndOnAnyNodeListInEveryMode) {
    // Zero and negative members feed composite resistance computations, which must still yield
    // finite numbers.
    pass_table::placeParts({{"电阻1", 100.0}, {"电阻2", 0.0}, {"电灯1", 10.0}, {"电阻3", -5.0}});
    const std::vector<std::string> pieces = {
        "电源1∧", "电源1∨", "多用表1∧", "多用表1∨", "拟电源1∧", "拟电源1∨", "电阻1∧",
        "电阻1∨", "电阻2∧", "电阻2∨", "电阻3∧", "电阻3∨", "电灯1∧", "电灯1∨", "理想电流表1∧",
        "理想电流表1∨", "变阻器1左∧", "变阻器1左∨", "变阻器1右∧", "变阻器1右∨", "变阻器2○",
        "变阻器2◎", "变阻器2●", "拟组件1∧", "拟组件9∨", "x", "", "∧", "-", "#"};
    std::mt19937 random(99);
    for (int trial = 0; trial < 2000; ++trial) {
        NodeList nodes(random() % 8);
        for (std::string& node : nodes) {
            const int items = static_cast<int>(random() % 5);
            for (int k = 0; k < items; ++k) node += pieces[random() % pieces.size()] + "|";
        }
        // trial % 4 cycles through modes 1 to 4, so each mode gets 500 lists.
        const int mode = 1 + trial % 4;
        const int meter = static_cast<int>(random() % 2);
        SCOPED_TRACE(std::to_string(mode) + ": " + pass_table::textOf(nodes));
        VirtualComponentList list;
        if (mode == kModeLayout) list = pass_table::withVirtualSource();
        int count = static_cast<int>(list.size());
        std::vector<FreeCircuitEntry> freeCircuits;
        int turns = 0;
        // Each turn ends the loop on a reported short, then tries series and parallel reductions.
        // A bridge is tried only when those changed nothing and never in the ammeter analysis, and
        // pruning only when nothing else changed. The loop stops on the first turn without a
        // change; the 200-turn cap makes a loop that never settles fail instead of hang.
        for (int changed = 1; changed == 1 && turns < 200; ++turns) {
            changed = 0;
            if (mode != kModeLayout && findShortedParts(nodes, mode, meter, changed) == 1) break;
            if (reduceSeries(nodes, mode, meter, list, count) == 1) changed = 1;
            if (reduceParallel(nodes, mode, meter, list, count) == 1) changed = 1;
            if (changed == 0 && mode != kModeAmmeter &&
                reduceBridge(nodes, mode, meter, list, count) == 1) {
                changed = 1;
            }
            if (changed == 0 &&
                pruneDanglingParts(nodes, mode, meter, list, count, &freeCircuits) == 1) {
                changed = 1;
            }
        }
        EXPECT_LT(turns, 200);
        ASSERT_EQ(count, static_cast<int>(list.size()));
        // Index n holds 拟组件n+1; layout starts checking at 1 because index 0 is the virtual source.
        for (std::size_t n = mode == kModeLayout ? 1 : 0; n < list.size(); ++n) {
            EXPECT_EQ(list[n].name, "拟组件" + std::to_string(n + 1));
            EXPECT_FALSE(std::isnan(list[n].resistance));
            EXPECT_FALSE(std::isinf(list[n].resistance));
        }
        if (mode != kModeLayout) {
            EXPECT_TRUE(freeCircuits.empty());
        }
    }
}

TEST(BuildNodes, AnyGroupsAndWiresGiveEachTokenOnce) {
    std::mt19937 random(5);
    const std::vector<std::string> tokens = {"a", "b", "c", "d", "e", "f", "g", ""};
    for (int trial = 0; trial < 300; ++trial) {
        NodeList nodes(random() % 4);
        for (std::string& group : nodes) {
            const int items = static_cast<int>(random() % 4);
            for (int k = 0; k < items; ++k) group += tokens[random() % tokens.size()] + "|";
        }
        std::vector<WireRecord> wires(random() % 6);
        for (WireRecord& wire : wires) {
            // Wire ends come from every token but the last, empty one, while groups may hold it;
            // empty items are skipped in the uniqueness check above.
            wire.endA = tokens[random() % (tokens.size() - 1)];
            wire.endB = tokens[random() % (tokens.size() - 1)];
        }
        SCOPED_TRACE(pass_table::textOf(nodes));
        buildNodes(wires, nodes);
        std::vector<std::string> seen;
        for (const std::string& node : nodes) {
            for (const std::string& item : splitItems(node)) {
                if (item.empty()) continue;
                EXPECT_EQ(std::count(seen.begin(), seen.end(), item), 0) << item;
                seen.push_back(item);
            }
        }
        for (const WireRecord& wire : wires) {
            // With each token in only one node, the last holder found is the only holder; both
            // ends must be placed and must share it.
            int holderA = -1, holderB = -1;
            for (std::size_t n = 0; n < nodes.size(); ++n) {
                if (nodeHoldsItem(nodes[n], wire.endA)) holderA = static_cast<int>(n);
                if (nodeHoldsItem(nodes[n], wire.endB)) holderB = static_cast<int>(n);
            }
            EXPECT_GE(holderA, 0);
            EXPECT_EQ(holderA, holderB);
        }
    }
}

}  // namespace
}  // namespace quendral
