/*
 * Helpers that read node lists of "|" items: they find three-terminal elements by their marks,
 * pick the leftover item of a triple, filter absorbable tokens and classify how an element's other
 * terminal is wired.
 */
#include "diagram/diagram_functions.h"

#include <algorithm>

#include "circuit_text/circuit_text.h"

namespace quendral {

namespace {

bool endsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           std::string_view(text).substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

void collectThreeTerminalNames(const NodeList& nodes, std::vector<std::string>& names) {
    for (const std::string& node : nodes) {
        for (const std::string& token : splitItems(node)) {
            // A mark anywhere in the token counts here, whereas classifyTerminal looks only at the
            // token's end.
            if (!holds(token, "○") && !holds(token, "●") && !holds(token, "◎")) continue;
            std::string owner = terminalOwner(token);
            if (std::find(names.begin(), names.end(), owner) == names.end()) {
                names.push_back(std::move(owner));
            }
        }
    }
}

std::string thirdOfTriple(const std::string& a, const std::string& b,
                          const std::vector<std::string>& items) {
    bool foundA = false;
    bool foundB = false;
    bool foundOther = false;
    std::string other;
    for (const std::string& item : items) {
        if (item == a) {
            foundA = true;
        } else if (item == b) {
            foundB = true;
        } else if (!item.empty()) {
            other = item;
            foundOther = true;
        }
    }
    // An item equal to both a and b (a == b) counts for both.
    if (a == b && foundA) foundB = true;
    return foundA && foundB && foundOther ? other : std::string();
}

float maxOfFive(float a, float b, float c, float d, float e) {
    float m = a;
    for (float value : {b, c, d, e}) {
        if (value > m) m = value;
    }
    return m;
}

bool absorbableToken(const std::string& token) {
    return terminalOwner(token) != "拟电源1" && !holds(token, "◎") && !holds(token, "○") &&
           !holds(token, "●");
}

int classifyTerminal(const NodeList& nodes, const std::string& token) {
    if (endsWith(token, "○") || endsWith(token, "◎") || endsWith(token, "●")) return 3;
    const std::string other = oppositeTerminal(token);
    for (const std::string& node : nodes) {
        if (!nodeHoldsToken(node, other)) continue;
        // A node that is exactly the other token and its separator, such as "X∨|" for "X∧", means
        // that terminal is alone, so the result is 1.
        return node == other + "|" ? 1 : 2;
    }
    // Reached when no node holds the other terminal, which includes a token without a two-terminal
    // mark, whose opposite is kNoToken.
    return 1;
}

}  // namespace quendral
