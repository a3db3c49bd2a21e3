// The parallel pass: two or more admitted two-terminal elements between the
// same two nodes become one composite of the parallel kind "|". The earlier
// node becomes the composite's "∧" end, the later its "∨" end; the first
// member's tokens turn into the composite's, the others leave the nodes.
// After every group the scan starts again from the first node.
#include "circuit_text/circuit_text.h"
#include "solver/pass_support.h"
#include "solver/passes.h"

namespace quendral {

namespace {

bool admitted(const std::string& token, int mode, int multimeterIsAmmeter) {
    switch (mode) {
        case kModeSource:
        case kModeOhmmeter:
            return terminalOwner(token) != pass_support::exemptName(mode);
        case kModeAmmeter:
            return isAmmeterLike(token, multimeterIsAmmeter);
        case kModeLayout:
            return terminalOwner(token) != pass_support::exemptName(mode) &&
                   !pass_support::hasThreeTerminalMark(token);
        default:
            return false;
    }
}

struct Member {
    std::string atFirst;   // its token in the earlier node
    std::string atSecond;  // its token in the later node
};

std::vector<Member> groupBetween(const std::vector<std::string>& first,
                                 const std::vector<std::string>& second, int mode,
                                 int multimeterIsAmmeter) {
    std::vector<Member> members;
    for (const std::string& a : first) {
        if (a.empty()) continue;
        for (const std::string& b : second) {
            if (b.empty()) continue;
            if (!admitted(a, mode, multimeterIsAmmeter) || oppositeTerminal(a) != b) continue;
            // A token that stands twice in a node list (which the node builder never
            // makes) joins one member only, so that every group takes tokens away.
            bool repeated = false;
            for (const Member& earlier : members) {
                repeated = repeated || a == earlier.atFirst || a == earlier.atSecond ||
                           b == earlier.atFirst || b == earlier.atSecond;
            }
            if (!repeated) members.push_back({a, b});
        }
    }
    return members;
}

void reduceGroup(NodeList& nodes, std::size_t i, std::size_t j, const std::vector<Member>& members,
                 int mode, VirtualComponentList& virtualComponents, int& count) {
    const std::string name = "拟组件" + std::to_string(count + 1);
    std::string description;
    float width = 0.0f;
    float height = 0.0f;
    for (std::size_t k = 0; k < members.size(); ++k) {
        const Member& member = members[k];
        description = member.atFirst + "|" + description;
        if (mode == kModeLayout) {
            const std::string owner = terminalOwner(member.atFirst);
            width = pass_support::addSizes(maxFloat(blockWidth(owner, virtualComponents), width),
                                           0.5);
            height = pass_support::addSizes(height, blockHeight(owner, virtualComponents));
        }
        const std::string up = k == 0 ? name + "∧" : std::string();
        const std::string down = k == 0 ? name + "∨" : std::string();
        nodes[i] = replaceListItems(nodes[i], member.atFirst, up, member.atSecond, down);
        nodes[j] = replaceListItems(nodes[j], member.atFirst, up, member.atSecond, down);
    }
    pass_support::appendComposite(virtualComponents, count, mode, description, width, height, "|");
}

}  // namespace

int reduceParallel(NodeList& nodes, int mode, int multimeterIsAmmeter,
                   VirtualComponentList& virtualComponents, int& count) {
    int changed = 0;
    bool found = true;
    while (found) {
        found = false;
        for (std::size_t i = 0; i < nodes.size() && !found; ++i) {
            const std::vector<std::string> first = splitItems(nodes[i]);
            if (first.size() <= 2) continue;
            for (std::size_t j = i + 1; j < nodes.size(); ++j) {
                const std::vector<std::string> second = splitItems(nodes[j]);
                if (second.size() <= 2) continue;
                const std::vector<Member> members =
                    groupBetween(first, second, mode, multimeterIsAmmeter);
                if (members.size() < 2) continue;
                reduceGroup(nodes, i, j, members, mode, virtualComponents, count);
                found = true;
                changed = 1;
                break;
            }
        }
    }
    return changed;
}

}  // namespace quendral
