// Composites of the pair-block kinds made by hand, the way the pair pass
// writes them: the first and the last member three-terminal (written with
// "○" or "●", the side of the tag's half saying which end lies left), the
// members between them two-terminal, the size that the kind's template
// fills.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "circuit_text/circuit_text.h"
#include "diagram/drawer/rule_templates.h"
#include "tests/hanging/template_geometry.h"

namespace quendral::testing {

struct PairComposite {
    VirtualComponentList records;
    std::string name;               // the composite's
    std::vector<std::string> parts;  // P0, P1, ... as the description writes them
    std::string tag;
    float Wu = 0.0f;
    float Hu = 0.0f;
};

// Members of the given sizes: real elements (rheostats and lamps) when
// `real`, else composites that draw nothing. `tag` is "左+右" and the like.
inline PairComposite makePairComposite(const std::string& kind, const std::vector<float>& widths,
                                       const std::vector<float>& heights, const std::string& tag,
                                       bool real) {
    PairComposite c;
    c.tag = tag;
    c.records.push_back({"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"});
    const std::vector<std::string> halves = splitItems(tag, "+");
    const std::size_t n = widths.size();
    std::string description;
    for (std::size_t k = 0; k < n; ++k) {
        const bool threeTerminal = k == 0 || k + 1 == n;
        std::string owner;
        if (real) {
            owner = threeTerminal ? "变阻器" + std::to_string(k == 0 ? 1 : 2) : "电灯" + std::to_string(k);
        } else {
            owner = "拟组件" + std::to_string(c.records.size() + 1);
            c.records.push_back({owner, "无", 0.0, widths[k], heights[k], "无"});
        }
        std::string token;
        if (threeTerminal) {
            token = owner + (halves[k == 0 ? 0 : 1] == "左" ? "○" : "●");
        } else {
            token = owner + (k % 2 == 0 ? "∨" : "∧");
        }
        c.parts.push_back(token);
        description += (k == 0 ? "" : kind) + token;
    }
    EXPECT_TRUE(templateBox(kind, widths, heights, c.Wu, c.Hu)) << kind;
    c.name = "拟组件" + std::to_string(c.records.size() + 1);
    c.records.push_back({c.name, description, 0.0, c.Wu, c.Hu, tag});
    return c;
}

// A terminal of the "connect" lines as a token: L and R the composite's
// "∧" and "∨" ends, Pk.L / Pk.R the ends of part k in the "∧" layout, Pk.S
// a slider.
inline std::string connectionToken(const PairComposite& c, const std::string& name) {
    if (name == "L") return c.name + "∧";
    if (name == "R") return c.name + "∨";
    const std::size_t k = static_cast<std::size_t>(std::stoi(name.substr(1)));
    const std::string& part = c.parts.at(k);
    const std::string owner = terminalOwner(part);
    const char end = name.back();
    if (isThreeTerminalMark(lastCharacter(part))) {
        if (end == 'S') return owner + "◎";
        const std::string left = lastCharacter(part);  // "○" when its half is "左"
        const std::string right = left == "○" ? "●" : "○";
        return owner + (end == 'L' ? left : right);
    }
    return end == 'L' ? part : oppositeTerminal(part);
}

// The groups a kind's "connect" line names, with every terminal it leaves
// out as a group of its own.
inline std::set<std::set<std::string>> expectedGroups(const PairComposite& c,
                                                      const TemplateInfo& info) {
    std::set<std::set<std::string>> groups;
    std::set<std::string> named;
    for (const auto& group : info.connections) {
        std::set<std::string> tokens;
        for (const std::string& name : group) tokens.insert(connectionToken(c, name));
        named.insert(tokens.begin(), tokens.end());
        groups.insert(tokens);
    }
    std::vector<std::string> all = {c.name + "∧", c.name + "∨"};
    for (const std::string& part : c.parts) {
        const std::string owner = terminalOwner(part);
        if (isThreeTerminalMark(lastCharacter(part))) {
            all.insert(all.end(), {owner + "○", owner + "◎", owner + "●"});
        } else {
            all.insert(all.end(), {owner + "∧", owner + "∨"});
        }
    }
    for (const std::string& token : all)
        if (!named.count(token)) groups.insert({token});
    return groups;
}

inline const TemplateInfo& pairInfo(const std::string& kind) {
    static const std::vector<TemplateInfo> table = checkTemplates(kPairBlockTemplateTable);
    for (const TemplateInfo& info : table)
        if (info.kind == kind) return info;
    ADD_FAILURE() << "no pair template " << kind;
    return table.front();
}

// Draws the composite in the box its size gives, uw × uh pixels a unit.
inline TemplateDrawing drawPair(const PairComposite& c, const std::string& mark, float uw = 96.0f,
                                float uh = 48.0f, int x = 30, int y = 30) {
    return drawWithTemplate(c.records, c.name + mark, x, y, c.Wu * uw, c.Hu * uh, 0, "", 2);
}

}  // namespace quendral::testing
