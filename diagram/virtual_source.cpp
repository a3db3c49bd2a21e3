/*
 * Builds the record "拟电源1" from the source "电源1" and any switch sharing a two-item node with
 * either source terminal. It then rewrites the nodes so "拟电源1∧" and "拟电源1∨" stand where the
 * outermost terminals were. The source's own tokens and the inner switch terminals are removed.
 */
#include "diagram/virtual_source.h"

#include <string>

#include "circuit_text/circuit_text.h"

namespace quendral {

namespace {

constexpr std::string_view kSourceUp = "电源1∧";
constexpr std::string_view kSourceDown = "电源1∨";
constexpr std::string_view kVirtualUp = "拟电源1∧";
constexpr std::string_view kVirtualDown = "拟电源1∨";

// A switch token is any token starting with "开关".
bool isSwitch(const std::string& token) { return token.rfind("开关", 0) == 0; }

void rewriteAll(NodeList& nodes, std::string_view old1, std::string_view new1,
                std::string_view old2, std::string_view new2) {
    for (std::string& node : nodes) node = replaceListItems(node, old1, new1, old2, new2);
}

}  // namespace

void makeVirtualSource(NodeList& nodes, VirtualComponentList& virtualComponents, int& count) {
    // far: the switch's terminal away from the source's "∧" terminal;
    // near: the switch's terminal at the source's "∨" terminal. One switch
    // wired across both source terminals is taken on one side only.
    std::string far;
    std::string near;
    int taken = 0;
    for (const std::string& node : nodes) {
        const std::vector<std::string> tokens = splitItems(node);
        // Only two-item nodes count, where a source terminal and a switch terminal meet alone.
        if (tokens.size() != 2) continue;
        const std::string& t1 = tokens[0];
        const std::string& t2 = tokens[1];
        if (t1 == kSourceUp && isSwitch(t2) && terminalOwner(t2) != terminalOwner(near)) {
            far = oppositeTerminal(t2);
            ++taken;
        } else if (t2 == kSourceUp && isSwitch(t1) && terminalOwner(t1) != terminalOwner(near)) {
            far = oppositeTerminal(t1);
            ++taken;
        } else if (t1 == kSourceDown && isSwitch(t2) && terminalOwner(t2) != terminalOwner(far)) {
            near = t2;
            ++taken;
        } else if (t2 == kSourceDown && isSwitch(t1) && terminalOwner(t1) != terminalOwner(far)) {
            near = t1;
            ++taken;
        }
    }

    ++count;
    VirtualComponent record;
    record.name = "拟电源1";
    // With switch terminals "开关1∨" as far and "开关2∧" as near the description is "开关1∨*电源1∧*开关2∧";
    // with none it is "*电源1∧*". The width is 1 plus each switch taken, e.g. 3 for two.
    record.description = far + "*电源1∧*" + near;
    record.width = 1.0f + static_cast<float>(taken);
    record.height = 1.0f;
    record.tag = "*";
    virtualComponents.push_back(record);

    // oppositeTerminal is called only on a found terminal.
    const std::string farOther = far.empty() ? std::string() : oppositeTerminal(far);
    const std::string nearOther = near.empty() ? std::string() : oppositeTerminal(near);
    // A switch found on a side gives its outer terminal the virtual name and drops its inner one.
    // A side without a switch renames the source token itself. When both switches are found, the
    // source tokens are dropped.
    if (!far.empty() && !near.empty()) {
        rewriteAll(nodes, far, kVirtualUp, farOther, "");
        rewriteAll(nodes, nearOther, kVirtualDown, near, "");
        rewriteAll(nodes, kSourceUp, "", kSourceDown, "");
    } else if (!far.empty()) {
        rewriteAll(nodes, far, kVirtualUp, farOther, "");
        rewriteAll(nodes, kSourceDown, kVirtualDown, kSourceUp, "");
    } else if (!near.empty()) {
        rewriteAll(nodes, kSourceUp, kVirtualUp, kSourceDown, "");
        rewriteAll(nodes, nearOther, kVirtualDown, near, "");
    } else {
        rewriteAll(nodes, kSourceUp, kVirtualUp, kSourceDown, kVirtualDown);
    }
}

}  // namespace quendral
