// The shared list and size functions of the diagram passes.
#include <gtest/gtest.h>

#include "diagram/diagram_functions.h"

namespace quendral {
namespace {

TEST(CollectThreeTerminalNames, OwnersOnceInOrderOfFirstToken) {
    const NodeList nodes = {"变阻器1○|电灯1∧|", "变阻器1◎|拟组件5●|", "变阻器1●|拟组件5○|"};
    std::vector<std::string> names;
    collectThreeTerminalNames(nodes, names);
    EXPECT_EQ(names, (std::vector<std::string>{"变阻器1", "拟组件5"}));

    // A name already in the list stays once; the list is not emptied first.
    std::vector<std::string> seeded = {"拟组件5"};
    collectThreeTerminalNames(nodes, seeded);
    EXPECT_EQ(seeded, (std::vector<std::string>{"拟组件5", "变阻器1"}));

    std::vector<std::string> untouched = {"x"};
    collectThreeTerminalNames({"电灯1∧|电阻1∨|", "", "电灯1∨|"}, untouched);
    EXPECT_EQ(untouched, (std::vector<std::string>{"x"}));
}

TEST(ThirdOfTriple, GivesTheOtherItemOnlyWhenBothAreThere) {
    EXPECT_EQ(thirdOfTriple("电灯1∧", "电阻1∨", {"电阻1∨", "开关1∧", "电灯1∧"}), "开关1∧");
    EXPECT_EQ(thirdOfTriple("电灯1∧", "电阻1∨", {"电阻2∨", "开关1∧", "电灯1∧"}), "");
    EXPECT_EQ(thirdOfTriple("电灯1∧", "电阻1∨", {"电阻1∨", "电灯1∧"}), "");
    EXPECT_EQ(thirdOfTriple("电灯1∧", "电阻1∨", {"电阻1∨", "", "电灯1∧"}), "");
    // With more items the last other one.
    EXPECT_EQ(thirdOfTriple("a∧", "b∧", {"c∧", "a∧", "d∧", "b∧"}), "d∧");
}

TEST(MaxOfFive, RunningMaximumWithMissingValuesAsZero) {
    EXPECT_FLOAT_EQ(maxOfFive(1.0f, 2.5f), 2.5f);
    EXPECT_FLOAT_EQ(maxOfFive(3.0f, 1.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(maxOfFive(-1.0f, -2.0f), 0.0f);
    EXPECT_FLOAT_EQ(maxOfFive(1.0f, 1.5f, 0.5f, 4.25f, 2.0f), 4.25f);
}

TEST(ClassifyTerminal, ThreeTerminalFreeOrConnected) {
    struct Case {
        NodeList nodes;
        std::string token;
        int expected;
    };
    const std::vector<Case> cases = {
        {{"电灯1∧|电阻1∧|", "电灯1∨|"}, "电灯1∧", 1},
        {{"电灯1∧|电阻1∧|", "电灯1∨|电阻1∨|"}, "电灯1∧", 2},
        {{"电灯1∧|电阻1∧|"}, "电灯1∧", 1},
        {{"变阻器1○|电灯1∧|"}, "变阻器1○", 3},
        {{"变阻器1◎|"}, "变阻器1◎", 3},
        {{"拟组件4●|"}, "拟组件4●", 3},
        // The first node that holds the other terminal decides, empty nodes hold nothing.
        {{"", "电灯1∨|", "电灯1∨|电阻1∨|"}, "电灯1∧", 1},
        {{"电灯1∨|开关1∧|", "电灯1∨|"}, "电灯1∧", 2},
        // A one-terminal composite has no "∨" token: it counts as dangling.
        {{"拟组件3∧|电灯1∧|"}, "拟组件3∧", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classifyTerminal(c.nodes, c.token), c.expected) << c.token;
    }
}

}  // namespace
}  // namespace quendral
