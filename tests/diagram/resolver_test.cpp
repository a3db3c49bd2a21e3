// Tracing terminals of composites back to real terminals, and the free
// circuits' attachment nodes that rest on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "diagram/free_circuits.h"
#include "diagram/kinds.h"
#include "diagram/resolver.h"

namespace quendral {
namespace {

// Records 1 .. n; only the ones a case names matter.
VirtualComponentList recordsWith(const std::vector<std::pair<int, VirtualComponent>>& placed) {
    // Ten records: the first is named 拟电源1, the rest 拟组件2 to 拟组件10 with the description "none". A
    // placed record replaces entry number-1 and gets its name back, so each name matches its
    // position.
    VirtualComponentList records(10);
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].name = "拟组件" + std::to_string(i + 1);
        records[i].description = "none";
    }
    records[0].name = "拟电源1";
    for (const auto& [number, record] : placed) {
        records[static_cast<std::size_t>(number - 1)] = record;
        records[static_cast<std::size_t>(number - 1)].name = "拟组件" + std::to_string(number);
    }
    return records;
}

// A record with only a description and a tag set; resolveVirtualTerminal reads these two fields.
VirtualComponent record(const std::string& description, const std::string& tag) {
    VirtualComponent r;
    r.description = description;
    r.tag = tag;
    return r;
}

TEST(VirtualTerminalResolver, TracesEveryFamilyOfKinds) {
    const VirtualComponentList records = recordsWith({
        {3, record("电灯1∧-电阻2∨", "-")},
        {4, record("电灯1∨|电阻2∧|", "|")},
        {5, record("拟组件3∨-开关1∧", "-")},
        {6, record("电灯3∧@", "@")},
        {7, record("变阻器1○≡变阻器2●", "≡")},
        {8, record("变阻器1●〓电灯1∧〓变阻器2○", "左+右")},
        {9, record("变阻器1◎α电阻1∨", "右")},
        {10, record("变阻器1◎α电阻1∨", "左")},
    });
    struct Case {
        std::string token;
        std::string resolved;
    };
    // Real terminals and the source pass through unchanged. Composite terminals are traced through
    // their descriptions, recursively: 拟组件5∧ is 拟组件3∨, which is 电阻2∧. Tag "左+右" swaps the ends, so
    // 拟组件8○ gives 变阻器1●. An unknown number, or a mark the kind has no rule for, gives the empty
    // string.
    const std::vector<Case> cases = {
        {"电灯1∧", "电灯1∧"},
        {"变阻器1◎", "变阻器1◎"},
        {"拟电源1∧", "拟电源1∧"},
        {"", ""},
        {"拟组件3∧", "电灯1∧"},
        {"拟组件3∨", "电阻2∧"},
        {"拟组件4∧", "电灯1∨"},
        {"拟组件4∨", "电阻2∨"},
        {"拟组件4◎", ""},
        {"拟组件5∧", "电阻2∧"},
        {"拟组件5∨", "开关1∨"},
        {"拟组件6∧", "电灯3∧"},
        {"拟组件6∨", ""},
        {"拟组件7○", "变阻器1○"},
        {"拟组件7◎", "变阻器1◎"},
        {"拟组件7●", "变阻器1●"},
        {"拟组件8○", "变阻器1●"},
        {"拟组件8●", "变阻器1○"},
        {"拟组件9∧", "变阻器1◎"},
        {"拟组件9∨", "变阻器1●"},
        {"拟组件10∨", "变阻器1○"},
        {"拟组件99∧", ""},
        {"拟组件3○", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolveVirtualTerminal(c.token, records), c.resolved) << c.token;
    }
}

TEST(VirtualTerminalResolver, TagAndSliderRules) {
    struct Case {
        std::string description;
        std::string tag;
        std::string up;
        std::string down;
    };
    // Each case places one record at number 2. "up" is its ∧ terminal and "down" its ∨. The same
    // description can trace differently under "左" and "右".
    const std::vector<Case> cases = {
        {"变阻器1○/变阻器2●", "右", "变阻器1◎", "变阻器1○"},
        {"变阻器1○/变阻器2●", "左", "变阻器1◎", "变阻器1●"},
        {"变阻器1○\\变阻器2●", "左", "变阻器1○", "变阻器1●"},
        {"变阻器1○∴变阻器2○", "右", "变阻器1●", ""},
        {"变阻器1○∴变阻器2○", "左", "变阻器1○", ""},
        {"变阻器1○∵变阻器2●", "左", "变阻器1◎", ""},
        {"变阻器1◎β电灯1∨β电阻1∧", "左", "变阻器1◎", "电灯1∨"},
        {"变阻器1◎η变阻器2◎", "左+右", "变阻器1◎", "变阻器2◎"},
        {"变阻器1◎!电灯1∧", "右", "变阻器1◎", "变阻器1○"},
        {"变阻器1○$电灯1◎", "左", "变阻器1○", "变阻器1●"},
        {"变阻器1◎ε电阻1∨", "左", "变阻器1◎", "变阻器1●"},
        {"变阻器1○γ电阻1∨", "左", "变阻器1○", "变阻器1◎"},
        {"电阻1∨☆变阻器1○☆电灯1∨", "左", "变阻器1○", "电灯1∧"},
        // A tag-dependent rule with a tag other than "左" and "右" gives nothing.
        {"变阻器1◎α电阻1∨", "*", "变阻器1◎", ""},
        // A rule naming a part that the description lacks gives nothing.
        {"变阻器1○┣电灯1∧", "左+左", "变阻器1◎", ""},
    };
    for (const Case& c : cases) {
        const VirtualComponentList records = recordsWith({{2, record(c.description, c.tag)}});
        EXPECT_EQ(resolveVirtualTerminal("拟组件2∧", records), c.up) << c.description;
        EXPECT_EQ(resolveVirtualTerminal("拟组件2∨", records), c.down) << c.description;
    }
}

TEST(VirtualTerminalResolver, KindListsCoverTheInventoryAndEveryKindHasARule) {
    const std::set<std::string> threeTerminal = {"┾", "╆", "┿", "╁", "╉", "╀", "╂", "〓", "≡"};
    const std::set<std::string> oneTerminal = {"&", "@", "^", "~", "∴", "∵"};
    std::set<std::string> inventory;
    for (std::string_view kind : kDiagramKinds) inventory.emplace(kind);
    std::set<std::string> up;
    std::set<std::string> down;
    for (const std::string& kind : resolverKindOrder("∧")) up.insert(kind);
    for (const std::string& kind : resolverKindOrder("∨")) down.insert(kind);
    // The ∧ list holds every kind except "*" and the three-terminal kinds. The ∨ list additionally
    // leaves out the one-terminal kinds. The three rheostat marks list exactly the three-terminal
    // kinds. An unknown mark lists nothing.
    EXPECT_EQ(resolverKindOrder("∧").size(), 171u);
    EXPECT_EQ(resolverKindOrder("∨").size(), 165u);
    for (const std::string& kind : inventory) {
        const bool inUp = threeTerminal.count(kind) == 0 && kind != "*";
        EXPECT_EQ(up.count(kind), inUp ? 1u : 0u) << kind;
        EXPECT_EQ(down.count(kind), inUp && oneTerminal.count(kind) == 0 ? 1u : 0u) << kind;
    }
    for (const char* mark : {"◎", "○", "●"}) {
        const std::vector<std::string> order = resolverKindOrder(mark);
        EXPECT_EQ(std::set<std::string>(order.begin(), order.end()), threeTerminal) << mark;
    }
    EXPECT_TRUE(resolverKindOrder("∫").empty());

    // With enough parts and a side tag, every kind traces both of its terminals.
    for (const std::string& kind : up) {
        // The description starts at 变阻器1○ and joins seven lamps with the kind, so that rules
        // indexing later parts find them. The tag "左" satisfies the tag-dependent rules.
        std::string description = "变阻器1○";
        for (int part = 1; part < 8; ++part) description += kind + "电灯" + std::to_string(part) + "∧";
        const VirtualComponentList records = recordsWith({{2, record(description, "左")}});
        EXPECT_NE(resolveVirtualTerminal("拟组件2∧", records), "") << kind;
        if (down.count(kind) != 0) {
            EXPECT_NE(resolveVirtualTerminal("拟组件2∨", records), "") << kind;
        }
    }
}

TEST(VirtualTerminalResolver, FlipEndMark) {
    // ○ and ● swap. Any other token, and the empty string, give the empty string.
    EXPECT_EQ(flipEndMark("变阻器1○"), "变阻器1●");
    EXPECT_EQ(flipEndMark("变阻器1●"), "变阻器1○");
    EXPECT_EQ(flipEndMark("拟组件6∧"), "");
    EXPECT_EQ(flipEndMark(""), "");
}

TEST(FreeCircuits, ListedInReverseWithTheirAttachmentNodes) {
    const std::vector<FreeCircuitEntry> pruned = {
        {"电灯1∧", 1.0f, 1.0f}, {"拟组件3∧", 1.25f, 2.0f}, {"电阻1∨", 1.0f, 1.0f}};
    std::vector<FreeCircuitEntry> listed;
    // The entries are copied in reverse order with their sizes kept: the last pruned entry is
    // listed first.
    reverseRecordList(pruned, listed);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].token, "电阻1∨");
    EXPECT_EQ(listed[1].token, "拟组件3∧");
    EXPECT_EQ(listed[1].width, 1.25f);
    EXPECT_EQ(listed[2].token, "电灯1∧");

    const VirtualComponentList records = recordsWith({{3, record("电灯2∧&电阻2∧&", "&")}});
    const NodeList prepared = {"", "电源1∧|电灯1∧|", "电阻2∧|电灯2∧|电阻1∨|", "电灯1∨|电源1∨|"};
    NodeList attachments;
    // Each listed entry takes the prepared node that holds its traced terminal. 电阻1∨ is found
    // directly. 拟组件3∧ traces to 电灯2∧ and lands in the same node. 电灯1∧ takes the source's node.
    mapRecordsToNodes(listed, prepared, records, attachments);
    EXPECT_EQ(attachments,
              (NodeList{"电阻2∧|电灯2∧|电阻1∨|", "电阻2∧|电灯2∧|电阻1∨|", "电源1∧|电灯1∧|"}));

    // A terminal in no node adds nothing; an untraceable one takes the first non-empty node.
    NodeList more;
    // 开关9∧ is in no node and adds nothing. 拟组件99∧ traces to nothing and takes the second node,
    // because the first one is empty.
    mapRecordsToNodes({{"开关9∧", 1.0f, 1.0f}, {"拟组件99∧", 1.0f, 1.0f}}, prepared, records, more);
    EXPECT_EQ(more, (NodeList{"电源1∧|电灯1∧|"}));

    std::vector<FreeCircuitEntry> none;
    reverseRecordList({}, none);
    EXPECT_TRUE(none.empty());
}

TEST(FreeCircuits, BareSourceTerminal) {
    // The result is 1 when some node holds a single source terminal on its own. It is 0 when the
    // two terminals share a node, when both have company, or when there are no nodes.
    EXPECT_EQ(hasBareSourceTerminal({"拟电源1∧|", "拟电源1∨|"}), 1);
    EXPECT_EQ(hasBareSourceTerminal({"拟电源1∧|电灯1∧|", "拟电源1∨|"}), 1);
    EXPECT_EQ(hasBareSourceTerminal({"拟电源1∧|拟电源1∨|"}), 0);
    EXPECT_EQ(hasBareSourceTerminal({"拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"}), 0);
    EXPECT_EQ(hasBareSourceTerminal({}), 0);
}

}  // namespace
}  // namespace quendral
