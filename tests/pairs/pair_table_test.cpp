// The pair-pattern rows: the checks made when they are loaded, and the parts
// of the shared rule language that the block rows use.
#include <gtest/gtest.h>

#include "circuit_text/circuit_text.h"
#include "diagram/pairs/pair_patterns.h"
#include "tests/support/table_refusals.h"

namespace quendral {
namespace {

using rules::Rule;

TEST(PairTable, LoadsEveryExplicitRowInOrder) {
    const auto& patterns = pairPatterns();
    ASSERT_GE(patterns.size(), 257u);
    for (std::size_t p = 0; p < 257; ++p) {
        EXPECT_EQ(patterns[p].number, static_cast<int>(p) + 1);
        EXPECT_EQ(patterns[p].group, 1);
    }
    // The rows with alternatives carry one tag for each.
    for (int number : {1, 10, 11, 12, 13}) {
        EXPECT_EQ(patterns[static_cast<std::size_t>(number - 1)].alternatives.size(), 2u);
        EXPECT_EQ(patterns[static_cast<std::size_t>(number - 1)].tags.size(), 2u);
    }
}

const char* const kGoodRow =
    "1 μ 1 ; P(i◎,j◎) and nb(i○) ≠ \"\" and nb(i○) = oe(nb(j○)) ; i + \"●μ\" + nb(i○) + \"μ\" + j + \"●\" ; "
    "w(i) + w(j) + w(own(nb(i○))) ; max(max(h(i), h(own(nb(i○)))), h(j)) + 0.125 ; 右+左 ; "
    "i● → N∧, i○, i◎ → \"\" | j● → N∨, j○, j◎ → \"\" | own(nb(i○))∧, own(nb(i○))∨ → \"\"";

TEST(PairTable, RejectsBadRows) {
    const testkit::LineChange cases[] = {
        {"P(i◎,j◎)", "P(i◎,k◎)", "unknown predicate or flag"},
        {"P(i◎,j◎)", "Q(i◎,j◎)", "unknown predicate or flag"},
        {"nb(i○) ≠", "nb(i⊙) ≠", "unknown token"},
        {"oe(nb(j○))", "oe(nb(j○)", "expected \")\""},
        {"nb(i○) ≠ \"\"", "nb(i○) ≠ j○", "compares with \"\" only"},
        {"w(own(nb(i○)))", "w(own(nb(i○))∧)", "expected \")\""},
        {"w(i)", "w(k)", "unknown element"},
        {"0.125", "0.1x25", "bad number"},
        // A number is a finite decimal literal.
        {"0.125", "inf", "rule 1 height: bad number \"inf\""},
        {"0.125", "nan", "rule 1 height: bad number \"nan\""},
        {"0.125", "0x10", "rule 1 height: bad number \"0x10\""},
        {"0.125", "1e999", "rule 1 height: bad number \"1e999\""},
        {"0.125", "1e-999", "rule 1 height: bad number \"1e-999\""},
        {"0.125", ".125", "rule 1 height: bad number \".125\""},
        {"0.125", "-0.125", "rule 1 height: bad number \"-0.125\""},
        {"1 μ 1", "+1 μ 1", "bad rule number \"+1\""},
        {"1 μ 1", "1 μ 0x1", "bad group \"0x1\""},
        {"h(j)) + 0.125", "h(j), h(j), h(j), h(j), h(j)) + 0.125", "max takes two to five"},
        {"1 μ 1", "2 μ 1", "expected pattern 1"},
        {"1 μ 1", "1 α 1", "unknown pair kind"},
        {"1 μ 1", "1 μ 0", "at least one block"},
        {"\"μ\" + j", "\"ν\" + j", "is not in its place"},
        {"\"●\" ;", "\"●μ\" ;", "is not in its place"},
        {"\"●μ\"", "\"μ\"", "is not in its place"},
        {"1 μ 1", "1 μ x", "bad group"},
        {"右+左", "右", "not a pair tag"},
        {"右+左", "左+左", "first member written with ● takes 右"},
        {"右+左", "右+右", "last member written with ● takes 左"},
        {"右+左", "右+左 / 右+左", "one tag per guard alternative"},
        {"i● → N∧,", "i● → N∨,", "renames exactly one token to N∧"},
        {"own(nb(i○))∧, own", "own(nb(i○))∧ → N∧, own", "renames exactly one token to N∧"},
        {"j● → N∨, j○, j◎ → \"\"", "j● → N∨, j○, j◎, i◎ → \"\"", "at most three"},
        {"\"\" | own", "\"\", \"\" → N∧ | own", "empty token cannot be replaced"},
        {" ; 右+左 ; ", " ; 右+左 ", "7 cells"},
    };
    testkit::expectRefusals([](const std::string& row) { loadPairPatterns(row, ""); }, kGoodRow,
                            cases);
    // Numbering runs on from the explicit rows into the block rows.
    std::string second = kGoodRow;
    second.replace(0, 1, "2");
    EXPECT_NO_THROW(loadPairPatterns(kGoodRow, second));
    second.replace(0, 1, "3");
    EXPECT_THROW(loadPairPatterns(kGoodRow, second), rules::RuleTableError);
}

// max of three to five values takes the values given and no others: with
// every size below zero, the largest of them.
TEST(PairTable, MaxOfMoreThanTwoTakesOnlyTheValuesGiven) {
    rules::Vocabulary vocabulary;
    vocabulary.tokens = {"t"};
    vocabulary.elements = {"a", "b", "c"};
    vocabulary.flags = {"F"};
    const auto table = rules::parseRuleTable(
        "1 κ 0 ; F ; a ; max(w(a), w(b), w(c)) ; max(h(a), h(b), h(c), h(a), 1e-7) + 0 ; 左 ; t → \"\"\n"
        "2 κ 0 ; F ; a ; max(w(a), w(b)) ; max(w(b), w(c), w(b)) ; 左 ; t → \"\"",
        vocabulary);
    ASSERT_EQ(table.size(), 2u);
    const VirtualComponentList records{
        {"拟组件1", "无", 0.0, -2.0f, -3.0f, "无"},
        {"拟组件2", "无", 0.0, -1.5f, -1.0f, "无"},
        {"拟组件3", "无", 0.0, -4.0f, -2.0f, "无"}};
    rules::RuleContext context;
    context.elements = {"拟组件1", "拟组件2", "拟组件3"};
    context.virtualComponents = &records;
    EXPECT_EQ(rules::evaluateSize(table[0].width, context), -1.5);
    EXPECT_EQ(rules::evaluateSize(table[0].height, context), static_cast<double>(1e-7f));
    EXPECT_EQ(rules::evaluateSize(table[1].width, context), -1.5);
    EXPECT_EQ(rules::evaluateSize(table[1].height, context), -1.5);
}

// What the block rows write: negated flags, third tokens (with spaces after
// commas), members as token pieces, max of up to five sums, the sizes of
// owned elements, and the three new terminals of a three-terminal result.
TEST(PairTable, ReadsTheBlockRowForms) {
    const std::string rows =
        "1 ㄍ 4 ; not P(i○,j○) and T(i○, oe(nb(j●))) ≠ \"\" and oe(T(i○,oe(nb(j●)))) = nb(i◎) ; "
        "i○ + \"ㄍ\" + oe(nb(i○)) + \"ㄍ\" + j● ; max(w(i), w(j), w(own(nb(i◎))) + 0.5) + 0.5 ; "
        "max(h(i), h(j), h(i), h(j), 4) ; 左+左 ; i○ → N∧, j● → N∨, i◎ → \"\"\n"
        "2 〓 4 ; N(i○,j○) ; i○ + \"〓\" + j● ; max(w(i), w(j)) + 0.75 ; h(i) + h(j) + 0.375 ; 左+左 ; "
        "i○ → N○, i● → N●, i◎ → N◎ | j○, j●, j◎ → \"\"\n";
    const auto table = loadPairPatterns(rows, "");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].group, 4);

    PairClassification c;
    // i○ and oe(nb(j●)) share a node of three with 电阻7∨, whose far end is
    // the lone neighbour of i◎.
    const NodeList nodes = {"变阻器1○|电阻2∨|电阻7∨|", "变阻器2●|电阻2∧|", "变阻器1◎|电阻7∧|",
                            "变阻器1●|拟电源1∧|", "变阻器2○|拟电源1∨|", "变阻器2◎|拟组件2∧|"};
    VirtualComponentList records{{"拟电源1", "*", 0.0, 1.0f, 1.0f, "*"}, {"拟组件2", "无", 0.0, 2.5f, 3.0f, "无"}};
    classifyPair(nodes, "变阻器1", "变阻器2", c);
    c.context.virtualComponents = &records;
    EXPECT_EQ(rules::matchingAlternative(table[0], c.context), 0);
    EXPECT_EQ(rules::evaluateSize(table[0].width, c.context), 2.0);   // max(1, 1, 1.5) + 0.5
    EXPECT_EQ(rules::evaluateSize(table[0].height, c.context), 4.0);  // max of five
    // The same wiring with i○ and j○ alone together fails the negated flag.
    NodeList joined = nodes;
    joined.push_back("变阻器1○|变阻器2○|");
    classifyPair(joined, "变阻器1", "变阻器2", c);
    EXPECT_EQ(rules::matchingAlternative(table[0], c.context), -1);

    // A three-terminal result must rename all three and nothing to N∧ / N∨.
    std::string bad = rows;
    bad.replace(bad.find("i◎ → N◎"), std::string("i◎ → N◎").size(), "i◎ → N∧");
    EXPECT_THROW(loadPairPatterns(bad, ""), rules::RuleTableError);
    // Members written as token pieces obey the tag rule too.
    bad = rows;
    bad.replace(bad.find("左+左 ; i○ → N∧"), std::string("左+左").size(), "右+左");
    EXPECT_THROW(loadPairPatterns(bad, ""), rules::RuleTableError);
}

}  // namespace
}  // namespace quendral
