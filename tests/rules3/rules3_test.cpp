/*
 * Checks the three-terminal rule pass, which finds rheostat shapes in a node list, appends a
 * composite record for each one it reduces, and rewrites the nodes to use the composite's two
 * tokens. Node lists are written as text, with nodes split by ";" and each item closed by "|".
 * nodesOf and joined convert between text and list. Most cases start from the single source record
 * with count 1, so the first composite is 拟组件2. circuitFromGuard turns each table rule's guard
 * into a shape on which that rule must be the match found. The table tests check kinds, tags and
 * the loader's errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "circuit_text/circuit_text.h"
#include "diagram/passes.h"
#include "diagram/rules3/three_terminal_rules.h"
#include "tests/support/testkit.h"

namespace quendral {
namespace {

using rules::Rule;

// "a|b|;c|" style: nodes separated by ";" (each node written with its bars).
NodeList nodesOf(const std::string& text) {
    // Empty nodes are kept: ";a|" gives ["", "a|"], a trailing ";" adds an empty last node, and ""
    // gives one empty node rather than none.
    NodeList nodes;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(';', start);
        nodes.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return nodes;
        start = end + 1;
    }
}

// Inverse of nodesOf, so a whole node list can be compared as one string. An empty list and a list
// of one empty node both give "".
std::string joined(const NodeList& nodes) {
    std::string text;
    for (std::size_t i = 0; i < nodes.size(); ++i) text += (i ? ";" : "") + nodes[i];
    return text;
}

std::string describe(const VirtualComponent& record) {
    return record.name + " " + record.description + " " + testkit::number(record.width) + " " +
           testkit::number(record.height) + " " + record.tag;
}

VirtualComponentList sourceOnly() {
    // The only record the worked examples start from. Its tokens, such as 拟电源1∧, are not taken as
    // partners in the cases below.
    return {VirtualComponent{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"}};
}

// The worked examples: node list in, records and node list out.
TEST(ThreeTerminalRules, WorkedExamples) {
    struct Case {
        const char* name;
        const char* nodes;
        std::vector<std::string> records;  // the records made, in order
        // nullptr means the node list must come back exactly as given.
        const char* after;
    };
    // In the first case the ○ node holds only 变阻器1○ and 电阻1∧, so 电阻1 is the ○ partner. Rule 1
    // makes 变阻器1◎α电阻1∧ at 2.75 × 1.25. The ○ node empties, and 拟组件2∧ and 拟组件2∨ take the places of
    // the ◎ and ● terminals.
    const Case cases[] = {
        {"rule 1 at the third node, the source is no partner",
         "变阻器1○|电阻1∧|;变阻器1◎|拟电源1∧|;变阻器1●|电阻1∨|拟电源1∨|",
         {"拟组件2 变阻器1◎α电阻1∧ 2.75 1.25 右"}, ";拟组件2∧|拟电源1∧|;拟组件2∨|拟电源1∨|"},
        {"rule 2 at the first node beats rule 1 at a later one",
         "变阻器1○|电阻1∧|;变阻器1●|电阻1∨|;变阻器1◎|拟电源1∧|",
         {"拟组件2 变阻器1◎α电阻1∨ 2.75 1.25 左"}, "拟组件2∨|;;拟组件2∧|拟电源1∧|"},
        {"the same with the first two nodes exchanged: rule 1",
         "变阻器1●|电阻1∨|;变阻器1○|电阻1∧|;变阻器1◎|拟电源1∧|",
         {"拟组件2 变阻器1◎α电阻1∧ 2.75 1.25 右"}, "拟组件2∨|;;拟组件2∧|拟电源1∧|"},
        {"rule 4 at the second node",
         "变阻器1◎|电阻1∧|;变阻器1○|电阻1∨|拟电源1∧|;变阻器1●|拟电源1∨|",
         {"拟组件2 变阻器1●ε电阻1∧ 2.5 2 右"}, ";拟组件2∨|拟电源1∧|;拟组件2∧|拟电源1∨|"},
        {"rule 10 on the slider's node",
         "变阻器1◎|电阻1∧|电阻2∧|;变阻器1○|电阻1∨|拟电源1∧|;变阻器1●|电阻2∨|拟电源1∨|",
         {"拟组件2 变阻器1○☆电阻1∨☆电阻2∧ 3.5 2 左"}, ";拟组件2∧|拟电源1∧|;拟组件2∨|拟电源1∨|"},
        {"rule 11 with the section node's parts the other way round",
         "变阻器1◎|电阻2∧|电阻1∧|;变阻器1○|电阻1∨|拟电源1∧|;变阻器1●|电阻2∨|拟电源1∨|",
         {"拟组件2 变阻器1○☆电阻1∨☆电阻2∧ 3.5 2 左"}, ";拟组件2∧|拟电源1∧|;拟组件2∨|拟电源1∨|"},
        {"rule 26 on the ○ end's node",
         "变阻器1○|电阻1∧|电阻2∧|;变阻器1◎|电阻1∨|拟电源1∧|;变阻器1●|电阻2∨|拟电源1∨|",
         {"拟组件2 变阻器1●≮电阻2∨≮电阻1∧ 2.5 2.125 右"}, ";拟组件2∨|拟电源1∧|;拟组件2∧|拟电源1∨|"},
        {"rule 42, the mirror of rule 26",
         "变阻器1●|电阻1∧|电阻2∧|;变阻器1◎|电阻1∨|拟电源1∧|;变阻器1○|电阻2∨|拟电源1∨|",
         {"拟组件2 变阻器1○≮电阻2∨≮电阻1∧ 2.5 2.125 左"}, ";拟组件2∨|拟电源1∧|;拟组件2∧|拟电源1∨|"},
        {"rule 12 at the second node wins over rule 1 at the third",
         "变阻器1○|电阻3∧|;变阻器1◎|电阻1∧|电阻2∧|;变阻器1●|电阻1∨|电阻2∨|电阻3∨|拟电源1∧|",
         {"拟组件2 变阻器1○△电阻3∨△电阻1∨△电阻2∧ 3.5 2 左"}, ";;拟组件2∧|拟组件2∨|拟电源1∧|"},
        {"two rheostats apart: both reduced in one call",
         "变阻器1○|电阻1∧|;变阻器1◎|拟电源1∧|;变阻器1●|电阻1∨|电灯1∧|;"
         "变阻器2○|电阻2∧|;变阻器2◎|电灯1∨|;变阻器2●|电阻2∨|拟电源1∨|",
         {"拟组件2 变阻器1◎α电阻1∧ 2.75 1.25 右", "拟组件3 变阻器2◎α电阻2∧ 2.75 1.25 右"},
         ";拟组件2∧|拟电源1∧|;拟组件2∨|电灯1∧|;;拟组件3∧|电灯1∨|;拟组件3∨|拟电源1∨|"},
        {"a node with the section token and three more items is no section node",
         "变阻器1◎|电阻1∧|电阻2∧|电阻3∧|;变阻器1○|电阻1∨|电阻3∨|拟电源1∧|;变阻器1●|电阻2∨|拟电源1∨|",
         {}, nullptr},
        {"a source token in the section node ends the section at its head",
         "变阻器1◎|电阻1∧|拟电源1∧|;变阻器1○|电阻1∨|电灯1∧|电灯1∨|;变阻器1●|拟电源1∨|电灯2∧|",
         {}, nullptr},
        {"no three-terminal element", "电阻1∧|拟电源1∧|;电阻1∨|拟电源1∨|", {}, nullptr},
        {"both parts' far ends in the node of both ends: rule 10 before rule 11",
         "变阻器1◎|电阻1∧|电阻2∧|;变阻器1○|变阻器1●|电阻1∨|电阻2∨|拟电源1∧|;拟电源1∨|",
         {"拟组件2 变阻器1○☆电阻1∨☆电阻2∧ 3.5 2 左"}, ";拟组件2∧|拟组件2∨|拟电源1∧|;拟电源1∨|"},
        {"two parts leave the ○ end's partner: rule 34",
         "变阻器1○|电阻3∧|;电阻3∨|电阻1∧|电阻2∧|;变阻器1◎|电阻1∨|电灯1∧|;"
         "变阻器1●|电阻2∨|拟电源1∨|;电灯1∨|拟电源1∧|",
         {"拟组件2 变阻器1●≯电阻3∨≯电阻2∨≯电阻1∧ 3.5 3.125 右"},
         ";;拟组件2∨|电灯1∧|;拟组件2∧|拟电源1∨|;电灯1∨|拟电源1∧|"},
        {"a third token at the ○ end leaves no partner there, so that section never opens",
         "变阻器1○|电阻3∧|拟电源1∧|;电阻3∨|电阻1∧|电阻2∧|;变阻器1◎|电阻1∨|电灯1∧|;"
         "变阻器1●|电阻2∨|拟电源1∨|;电灯1∨|",
         {}, nullptr},
        {"a source token alone at the slider is no partner",
         "变阻器1◎|拟电源1∧|;变阻器1○|拟电源1∨|电阻1∧|;变阻器1●|电阻1∨|电灯1∧|;电灯1∨|",
         {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NodeList nodes = nodesOf(c.nodes);
        VirtualComponentList records = sourceOnly();
        int count = 1;
        const int result = reduceThreeTerminalRules(nodes, records, count);
        // The result is 1 whenever any record was made, even for the two-rheostat case, so it
        // flags a change rather than counting records.
        EXPECT_EQ(result, c.records.empty() ? 0 : 1);
        // count grows by one per record and supplies its name: starting from 1, the records are
        // 拟组件2 and then 拟组件3.
        EXPECT_EQ(count, 1 + static_cast<int>(c.records.size()));
        ASSERT_EQ(records.size(), 1 + c.records.size());
        for (std::size_t i = 0; i < c.records.size(); ++i) {
            EXPECT_EQ(describe(records[i + 1]), c.records[i]);
            EXPECT_EQ(records[i + 1].resistance, 0.0);
        }
        EXPECT_EQ(joined(nodes), c.after ? c.after : c.nodes);
    }
}

// A partner that is itself a composite brings its own size into the formulas.
TEST(ThreeTerminalRules, CompositeMembersBringTheirSizes) {
    NodeList nodes = nodesOf("变阻器1○|拟组件2∧|;变阻器1◎|拟电源1∧|;变阻器1●|拟组件2∨|拟电源1∨|");
    VirtualComponentList records = sourceOnly();
    records.push_back({"拟组件2", "电阻1∧-电阻2∧", 0.0, 2.5f, 2.0f, "-"});
    // count 2 already accounts for 拟组件2, so the new record is named 拟组件3.
    int count = 2;
    ASSERT_EQ(reduceThreeTerminalRules(nodes, records, count), 1);
    ASSERT_EQ(records.size(), 3u);
    // Rule 1: w(p○) + w(m) + 0.75 and max(h(p○), h(m)) + 0.25.
    EXPECT_EQ(describe(records[2]), "拟组件3 变阻器1◎α拟组件2∧ 4.25 2.25 右");
    EXPECT_EQ(joined(nodes), ";拟组件3∧|拟电源1∧|;拟组件3∨|拟电源1∨|");
}

TEST(ThreeTerminalRules, OtherOfPair) {
    // otherOfPair gives the pair item that differs from the given one. When both items match, it
    // returns that same value.
    EXPECT_EQ(otherOfPair("a", {"a", "b"}), "b");
    EXPECT_EQ(otherOfPair("b", {"a", "b"}), "a");
    EXPECT_EQ(otherOfPair("a", {"a", "a"}), "a");
}

// Builds a small node list from a rule's own guard: partners in two-nodes, the
// section node, and every far terminal that the guard asks for put where the
// guard wants it. Ends left with fewer than three items get a source token,
// so that no unintended partner appears.
NodeList circuitFromGuard(const Rule& rule) {
    const auto& names = threeTerminalVocabulary().tokens;
    // Unlisted vocabulary tokens read as "" through operator[]. Partners stay "" until the loop
    // below finds that the rule needs them.
    std::map<std::string, std::string> value = {
        {"m○", "变阻器1○"}, {"m◎", "变阻器1◎"}, {"m●", "变阻器1●"}, {"P○", ""}, {"P◎", ""},
        {"P●", ""},         {"X", "电阻4∧"},    {"Y", "电阻5∧"},    {"N∧", ""}, {"N∨", ""}};
    const char* partnerNames[3] = {"电阻1∧", "电阻2∧", "电阻3∧"};
    const std::string marks[3] = {"○", "◎", "●"};
    // Section 1..6 sits on: ◎, P◎, ○, P○, ●, P●.
    const int sectionMark[7] = {-1, 1, 1, 0, 0, 2, 2};
    std::vector<std::vector<std::string>> nodes;
    auto nodeHolding = [&](const std::string& token) -> int {
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (std::find(nodes[i].begin(), nodes[i].end(), token) != nodes[i].end())
                return static_cast<int>(i);
        return -1;
    };
    // An end gets a partner when its P token appears in the guard, or when an even section group
    // sits on it. The partner is a two-item node {terminal, part}, using 电阻1∧, 电阻2∧ or 电阻3∧ for ○,
    // ◎ or ●.
    for (int t = 0; t < 3; ++t) {
        const std::string partner = "P" + marks[t];
        const auto variable = std::find(names.begin(), names.end(), partner) - names.begin();
        const bool sectionPartner = rule.group > 0 && rule.group % 2 == 0 && sectionMark[rule.group] == t;
        if (rule.usesToken[static_cast<std::size_t>(variable)] || sectionPartner) {
            value[partner] = partnerNames[t];
            nodes.push_back({value["m" + marks[t]], value[partner]});
        }
    }
    // Tokens are passed in vocabulary order from the current value map, so an unset partner
    // evaluates to "".
    auto evaluate = [&](const rules::TokenExpr& expr) {
        rules::RuleContext context;
        for (const auto& name : names) context.tokens.push_back(value[name]);
        return rules::evaluateToken(expr, context);
    };
    if (rule.group > 0) {
        const int t = sectionMark[rule.group];
        // The section node always has three items. For group 4 these are the opposite terminal of
        // 电阻1∧ together with 电阻4∧ and 电阻5∧.
        const std::string section =
            rule.group % 2 == 1 ? value["m" + marks[t]] : oppositeTerminal(value["P" + marks[t]]);
        nodes.push_back({section, value["X"], value["Y"]});
    }
    std::vector<std::string> nodeJ;
    // Only the guard's first alternative is used. Its predicate-0 atoms put their tokens together
    // in one extra node.
    for (const auto& atom : rule.alternatives.front()) {
        if (atom.predicate == 0) nodeJ.push_back(evaluate(atom.arguments[0]));
    }
    if (!nodeJ.empty()) nodes.push_back(nodeJ);
    // Each predicate-1 atom puts the opposite terminal of its first argument into the node holding
    // its second. If no node holds the second yet, a new one is opened for it.
    for (const auto& atom : rule.alternatives.front()) {
        if (atom.predicate != 1) continue;
        const std::string far = oppositeTerminal(evaluate(atom.arguments[0]));
        const std::string target = evaluate(atom.arguments[1]);
        int at = nodeHolding(target);
        if (at < 0) {
            nodes.push_back({target});
            at = static_cast<int>(nodes.size()) - 1;
        }
        nodes[static_cast<std::size_t>(at)].push_back(far);
    }
    // Any rheostat terminal, or partner far end, that the guard did not place gets a node of its
    // own.
    for (int t = 0; t < 3; ++t) {
        if (nodeHolding(value["m" + marks[t]]) < 0) nodes.push_back({value["m" + marks[t]]});
        const std::string partner = value["P" + marks[t]];
        if (!partner.empty() && nodeHolding(oppositeTerminal(partner)) < 0)
            nodes.push_back({oppositeTerminal(partner)});
    }
    const char* padding[] = {"拟电源1∧", "拟电源1∨", "电灯8∧", "电灯8∨"};
    std::size_t used = 0;
    // A rheostat node that is not a partner node and has fewer than three items gets one padding
    // token. For example, {变阻器1●} becomes {变阻器1●, 拟电源1∧}, so it is not read as a partner node.
    // Padding is taken in list order: source tokens first, then 电灯8.
    for (auto& node : nodes) {
        const bool holdsM = std::any_of(node.begin(), node.end(),
                                        [](const std::string& t) { return holds(t, "变阻器1"); });
        const bool partnerNode = node.size() == 2 && holdsM && holds(node[1], "电阻") &&
                                 std::find(std::begin(partnerNames), std::end(partnerNames), node[1]) !=
                                     std::end(partnerNames);
        if (holdsM && !partnerNode && node.size() < 3) node.push_back(padding[used++]);
    }
    NodeList list;
    for (const auto& node : nodes) {
        std::string text;
        for (const auto& token : node) text += token + "|";
        list.push_back(text);
    }
    return list;
}

// The size of each kind when every member is a real part.
const std::map<std::string, std::pair<float, float>> kAllRealSizes = {
    {"α", {2.75f, 1.25f}}, {"ε", {2.5f, 2.0f}},   {"γ", {2.25f, 1.25f}}, {"β", {3.75f, 1.25f}},
    {"ζ", {2.5f, 2.0f}},   {"☆", {3.5f, 2.0f}},   {"△", {3.5f, 2.0f}},   {"◇", {3.5f, 2.0f}},
    {"★", {4.5f, 3.0f}},   {"▲", {4.5f, 3.0f}},   {"◆", {4.5f, 3.0f}},   {"≮", {2.5f, 2.125f}},
    {"∝", {2.5f, 3.0f}},   {"∪", {3.5f, 2.125f}}, {"≌", {3.5f, 3.0f}},   {"≯", {3.5f, 3.125f}},
    {"∞", {3.5f, 4.0f}},   {"∩", {3.5f, 3.125f}}, {"∽", {3.5f, 4.0f}},
};

// Each rule fires first on a node list built from its own guard; afterwards
// only the new component's two tokens are left, in different nodes.
TEST(ThreeTerminalRules, EveryRuleFiresOnItsOwnShape) {
    const auto& table = threeTerminalRules();
    ASSERT_EQ(table.size(), 57u);
    for (const Rule& rule : table) {
        SCOPED_TRACE("rule " + std::to_string(rule.number));
        NodeList nodes = circuitFromGuard(rule);
        SCOPED_TRACE(joined(nodes));
        VirtualComponentList records = sourceOnly();
        // The match must be this very rule, so the shape built from its guard cannot be taken by
        // another rule first.
        const auto match = findThreeTerminalMatch(nodes, records);
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(match->rule, rule.number);
        int count = 1;
        ASSERT_EQ(reduceThreeTerminalRules(nodes, records, count), 1);
        ASSERT_EQ(records.size(), 2u);
        const VirtualComponent& made = records[1];
        EXPECT_TRUE(holds(made.description, rule.kind));
        EXPECT_EQ(made.tag, rule.tag);
        // Every member here is a real part, so the size must equal the kind's entry in
        // kAllRealSizes, for example 2.75 × 1.25 for α.
        EXPECT_EQ(made.width, kAllRealSizes.at(rule.kind).first);
        EXPECT_EQ(made.height, kAllRealSizes.at(rule.kind).second);
        int newA = -1;
        int newB = -1;
        // After the reduction, 拟组件2∧ and 拟组件2∨ each appear once, in different nodes. Every other
        // item must be padding, so the rheostat, its partners, X and Y have all left the list.
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            for (const std::string& item : splitItems(nodes[k])) {
                if (item == "拟组件2∧") {
                    EXPECT_EQ(newA, -1);
                    newA = static_cast<int>(k);
                } else if (item == "拟组件2∨") {
                    EXPECT_EQ(newB, -1);
                    newB = static_cast<int>(k);
                } else {
                    EXPECT_TRUE(holds(item, "拟电源1") || holds(item, "电灯8")) << item;
                }
            }
        }
        EXPECT_GE(newA, 0);
        EXPECT_GE(newB, 0);
        EXPECT_NE(newA, newB);
    }
}

// Which rule numbers make which kinds, and their tags.
TEST(ThreeTerminalRuleTable, KindsAndTagsByNumber) {
    std::string kinds;
    std::string tags;
    // Table order gives one glyph and one letter per rule. Rules 42 to 57 repeat the kinds of
    // rules 26 to 41 in the same order, but with tag 左 where those have 右. For example, rule 26
    // and its mirror rule 42 both make ≮.
    for (const Rule& rule : threeTerminalRules()) {
        kinds += rule.kind;
        tags += rule.tag == "左" ? "L" : "R";
    }
    EXPECT_EQ(kinds,
              "ααεεγγβζζ☆☆△△△△◇◇★★▲▲▲▲◆◆≮≮∝∝∪∪≌≌≯≯∞∞∩∩∽∽≮≮∝∝∪∪≌≌≯≯∞∞∩∩∽∽");
    EXPECT_EQ(tags, "RLLRRLLRLLLLLRRLLLLLLRRLLRRRRRRRRRRRRRRRRLLLLLLLLLLLLLLLL");
}

// A bad row is an error when the table is loaded, never a rule that cannot fire.
TEST(ThreeTerminalRuleTable, MalformedRowsAreRejected) {
    // The row has seven " ; " cells: number, kind and section; guard; description; width; height;
    // tag; and the terminal rewrites.
    const std::string good =
        "1 α 0 ; P○ ≠ \"\" and holds(oe(P○)) and holds(m●) ; m + \"◎α\" + P○ ; w(p○) + w(m) + "
        "0.75 ; max(h(p○), h(m)) + 0.25 ; 右 ; m◎ → N∧, m● → N∨, m○ → \"\" | P○, oe(P○) → \"\"";
    EXPECT_EQ(loadThreeTerminalRules(good.c_str()).size(), 1u);
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    // Each case replaces the first occurrence of from in the good row, so exactly one edit is
    // tested at a time. For example, "1 α 7" asks for section 7, which the loader refuses.
    const Case cases[] = {
        {"holds(m●)", "holds(m⊙)", "unknown token"},
        {"holds(m●)", "hold(m●)", "unknown predicate"},
        {"holds(m●)", "holds(m●, m○)", "takes 1 arguments"},
        {"w(p○)", "w(q○)", "unknown element"},
        {"0.75", "0.7x5", "bad number"},
        {" ; 右 ; ", " ; 中 ; ", "tag"},
        {"1 α 0", "2 α 0", "expected rule 1"},
        {"1 α 0", "1 ω 0", "unknown kind"},
        {"1 α 0", "1 α 7", "section"},
        {"\"◎α\"", "\"◎β\"", "mark and the kind"},
        {"m + ", "", "description"},
        {"P○ ≠ \"\" and", "X ≠ \"\" and", "no section tokens"},
        {"m○ → \"\" |", "N∨ → \"\" |", "every terminal of m"},
        {"m◎ → N∧, m● → N∨, m○ → \"\"", "m◎ → N∧, m● → N∨, m○ → \"\", X → \"\"",
         "at most three"},
        {" ; 右 ; ", " ; 右 ", "7 cells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string row = good;
        const auto at = row.find(c.from);
        // A from text missing from the good row stops the case here, instead of testing an
        // unedited row.
        ASSERT_NE(at, std::string::npos);
        row.replace(at, std::string(c.from).size(), c.to);
        // Only RuleTableError is caught, and its text need only contain the case's fragment. For
        // example, dropping the separator after 右 leaves six cells and gives "7 cells".
        try {
            loadThreeTerminalRules(row.c_str());
            ADD_FAILURE() << "accepted";
        } catch (const rules::RuleTableError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace quendral
