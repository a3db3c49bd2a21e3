#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "diagram/pairs/third_tokens.h"

namespace quendral {
namespace {

const std::string kI = "变阻器1";
const std::string kJ = "变阻器2";

// The entries that are not empty, as "name=value".
std::set<std::string> filled(const ThirdTokenTexts& tokens) {
    std::set<std::string> result;
    for (int k = 0; k < kThirdTokenCount; ++k)
        if (!tokens[k].empty()) result.insert(std::string(thirdTokenName(k)) + "=" + tokens[k]);
    return result;
}

TEST(ThirdTokens, NamesAreTheThirtySixEntries) {
    std::set<std::string> names;
    for (int k = 0; k < kThirdTokenCount; ++k) {
        names.insert(std::string(thirdTokenName(k)));
        EXPECT_EQ(thirdTokenIndex(thirdTokenName(k)), k);
    }
    EXPECT_EQ(names.size(), 36u);
    EXPECT_EQ(thirdTokenIndex("T(i○, oe(nb(j●)))"), thirdTokenIndex("T(i○,oe(nb(j●)))"));
    EXPECT_GE(thirdTokenIndex("T(j◎,oe(nb(i◎)))"), 0);
    EXPECT_GE(thirdTokenIndex("T(oe(nb(i◎)),oe(nb(j○)))"), 0);
    // Only the forms of the table: i's terminal first, j's before i's far end.
    EXPECT_EQ(thirdTokenIndex("T(j○,i○)"), -1);
    EXPECT_EQ(thirdTokenIndex("T(oe(nb(i○)),j○)"), -1);
    EXPECT_EQ(thirdTokenIndex("T(i○,nb(j○))"), -1);
    EXPECT_EQ(thirdTokenName(36), "");
}

TEST(ThirdTokens, OnlyNodesOfExactlyThreeItemsWithAnAbsorbableThirdCount) {
    const LoneNeighbourTexts none;
    struct Case {
        const char* what;
        NodeList nodes;
        std::set<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"three items, any order", {"电灯1∧|变阻器2○|变阻器1○|"}, {"T(i○,j○)=电灯1∧"}},
        {"a virtual two-terminal third", {"变阻器1○|变阻器2●|拟组件4∨|"}, {"T(i○,j●)=拟组件4∨"}},
        {"two items", {"变阻器1○|变阻器2○|"}, {}},
        {"four items", {"变阻器1○|变阻器2○|电灯1∧|开关3∧|"}, {}},
        {"empty node", {""}, {}},
        {"a three-terminal third", {"变阻器1○|变阻器2○|变阻器2◎|"}, {}},
        {"a third of the source", {"变阻器1○|变阻器2○|拟电源1∨|"}, {}},
        {"one token twice", {"变阻器1○|变阻器1○|变阻器2○|"}, {}},
        {"the last passing node wins",
         {"变阻器1○|变阻器2○|电灯1∧|", "变阻器1○|变阻器2○|电灯2∨|"},
         {"T(i○,j○)=电灯2∨"}},
        {"a later failing node clears nothing",
         {"变阻器1○|变阻器2○|电灯1∧|", "变阻器1○|变阻器2○|拟电源1∧|", "变阻器1○|变阻器2○|"},
         {"T(i○,j○)=电灯1∧"}},
        {"slider entries", {"变阻器1◎|变阻器2◎|电灯1∨|", "变阻器1●|变阻器2◎|电阻1∧|"},
         {"T(i◎,j◎)=电灯1∨", "T(i●,j◎)=电阻1∧"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filled(computeThirdTokens(c.nodes, kI, kJ, none)), c.expected) << c.what;
}

TEST(ThirdTokens, FarEndsOfLoneNeighboursStandForTheirTerminals) {
    // i○ has 电灯2 alone, j● has 电阻2 alone, i◎ has 开关1 alone.
    LoneNeighbourTexts neighbours;
    neighbours[0] = "开关1∧";  // i◎
    neighbours[1] = "电灯2∧";  // i○
    neighbours[5] = "电阻2∨";  // j●
    const NodeList nodes = {
        "变阻器1○|电灯2∧|",        "电灯2∨|变阻器2○|电灯1∧|", "变阻器2●|电阻2∨|",
        "电阻2∧|电灯2∨|电灯3∨|",   "开关1∨|电阻2∧|电灯4∧|",   "变阻器1●|电阻2∧|电灯5∧|",
    };
    EXPECT_EQ(filled(computeThirdTokens(nodes, kI, kJ, neighbours)),
              (std::set<std::string>{"T(j○,oe(nb(i○)))=电灯1∧", "T(oe(nb(i○)),oe(nb(j●)))=电灯3∨",
                                     "T(oe(nb(i◎)),oe(nb(j●)))=电灯4∧", "T(i●,oe(nb(j●)))=电灯5∧"}));
}

TEST(ThirdTokens, AnEmptyLoneNeighbourLeavesItsEntriesEmpty) {
    // With nb(j○) empty its far end would read "※§※"; a node holding that text
    // still gives none of the entries built on nb(j○).
    const LoneNeighbourTexts none;
    const NodeList nodes = {"变阻器1○|※§※|电灯1∧|", "※§※|变阻器2◎|电灯2∧|"};
    EXPECT_EQ(filled(computeThirdTokens(nodes, kI, kJ, none)), std::set<std::string>{});
}

TEST(ThirdTokens, EveryCallStartsEmpty) {
    const LoneNeighbourTexts none;
    EXPECT_FALSE(filled(computeThirdTokens({"变阻器1○|变阻器2○|电灯1∧|"}, kI, kJ, none)).empty());
    // The same elements as the other member of the pair see nothing of the first turn.
    EXPECT_EQ(filled(computeThirdTokens({"变阻器1○|变阻器2●|"}, kJ, kI, none)), std::set<std::string>{});
    EXPECT_EQ(filled(computeThirdTokens({"变阻器1○|变阻器2○|电灯1∧|"}, kJ, kI, none)),
              std::set<std::string>{"T(i○,j○)=电灯1∧"});
}

}  // namespace
}  // namespace quendral
