/*
 * Prepares the node list for the diagram in steps that must run in order. Rheostat posts are first
 * shortened to the single marks "○", "◎" and "●", and only nodes reachable from the source are
 * kept. Each bench rheostat is then classified from those marks: findPosts looks for name + mark,
 * so abbreviation has to come first. findPosts reduces where a rheostat's posts sit to the flags
 * of a PostWiring. classificationRows maps those flags to a code and a PostRewrite, and
 * classifyRheostats records the code and rewrites the post tokens in every node.
 */
#include "diagram/preparation.h"

#include <algorithm>
#include <functional>
#include <string>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"

namespace quendral {

namespace {

// Replaces every occurrence of from and resumes the search after the inserted text, so a
// replacement that contains from is not matched again. For example, from "ab" and to "xab" turn
// "abab" into "xabxab".
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// How one rheostat's posts are wired.
struct PostWiring {
    // A has flag records that a post occurs in any node scanned. The joined flags are set per node
    // by an else-if chain in findPosts, so a node holding all three posts sets only allJoined.
    bool hasEnd = false;       // "○" is in some node
    bool hasSlider = false;    // "◎"
    bool hasOtherEnd = false;  // "●"
    bool allJoined = false;          // one node holds all three
    bool endSliderJoined = false;    // "○" and "◎" share a node, "●" elsewhere or absent
    bool endsJoined = false;         // "○" and "●" share a node, "◎" elsewhere or absent
    bool sliderOtherJoined = false;  // "◎" and "●" share a node, "○" elsewhere or absent
};

// What becomes of each post: its new token's mark ("" drops the post).
struct PostRewrite {
    // When rewrites is false, the row leaves every token of the rheostat as it is and only its
    // code is recorded.
    bool rewrites = false;
    std::string_view end;
    std::string_view slider;
    std::string_view otherEnd;
};

// A row pairs a test on the wiring with the connection code to record and the rewrite to apply to
// the posts' tokens.
struct ClassificationRow {
    std::function<bool(const PostWiring&)> applies;
    int code;
    PostRewrite rewrite;
};

// The first row that applies decides. A rheostat whose end and slider share
// a node while its other end is free is classified as its mirror image (the
// slider with the other end, the end free) is: with the joined pair as its
// one terminal, so that it is drawn as a free circuit instead of vanishing.
const std::vector<ClassificationRow>& classificationRows() {
    static const std::vector<ClassificationRow> rows = {
        {[](const PostWiring& p) {
             // Code 0: all three posts are present, none sharing a node with another, and the
             // tokens stay unchanged.
             return p.hasEnd && p.hasSlider && p.hasOtherEnd && !p.allJoined &&
                    !p.endSliderJoined && !p.endsJoined && !p.sliderOtherJoined;
         },
         0, {false, "", "", ""}},
        {[](const PostWiring& p) { return p.allJoined; }, 1, {true, "∧", "", ""}},
        {[](const PostWiring& p) { return p.endSliderJoined; }, 2, {true, "∧", "", "∨"}},
        {[](const PostWiring& p) { return p.sliderOtherJoined; }, 2, {true, "∨", "", "∧"}},
        {[](const PostWiring& p) { return p.endsJoined; }, 3, {true, "∧", "∨", ""}},
        {[](const PostWiring& p) {
             // Both ends are present in separate nodes and the slider is absent: the end becomes ∧
             // and the other end ∨.
             return p.hasEnd && !p.hasSlider && p.hasOtherEnd && !p.endsJoined;
         },
         4, {true, "∧", "", "∨"}},
        {[](const PostWiring& p) {
             // End and slider are in separate nodes and the other end is absent: the end becomes ∨
             // and the slider ∧.
             return p.hasEnd && p.hasSlider && !p.hasOtherEnd && !p.endSliderJoined;
         },
         5, {true, "∨", "∧", ""}},
        {[](const PostWiring& p) {
             // Slider and other end are in separate nodes and the end is absent: the slider
             // becomes ∧ and the other end ∨.
             return !p.hasEnd && p.hasSlider && p.hasOtherEnd && !p.sliderOtherJoined;
         },
         5, {true, "", "∧", "∨"}},
        {[](const PostWiring& p) { return !p.hasEnd && p.hasSlider && !p.hasOtherEnd; }, 6,
         {true, "", "∧", ""}},
        {[](const PostWiring& p) { return p.hasEnd && !p.hasSlider && !p.hasOtherEnd; }, 4,
         {true, "∧", "", ""}},
        {[](const PostWiring& p) { return !p.hasEnd && !p.hasSlider && p.hasOtherEnd; }, 4,
         {true, "", "", "∧"}},
    };
    return rows;
}

PostWiring findPosts(const NodeList& nodes, const std::string& end, const std::string& slider,
                     const std::string& otherEnd) {
    PostWiring wiring;
    for (const std::string& node : nodes) {
        // Once all three posts have been seen the scan stops, so the joined flags come only from
        // the nodes read up to that point.
        if (wiring.hasEnd && wiring.hasSlider && wiring.hasOtherEnd) break;
        const bool nodeEnd = nodeHoldsToken(node, end);
        const bool nodeSlider = nodeHoldsToken(node, slider);
        const bool nodeOtherEnd = nodeHoldsToken(node, otherEnd);
        wiring.hasEnd = wiring.hasEnd || nodeEnd;
        wiring.hasSlider = wiring.hasSlider || nodeSlider;
        wiring.hasOtherEnd = wiring.hasOtherEnd || nodeOtherEnd;
        // Because of the else-if order, a node with all three posts counts only as allJoined and
        // never also as a joined pair.
        if (nodeEnd && nodeSlider && nodeOtherEnd) {
            wiring.allJoined = true;
        } else if (nodeEnd && nodeSlider) {
            wiring.endSliderJoined = true;
        } else if (nodeEnd && nodeOtherEnd) {
            wiring.endsJoined = true;
        } else if (nodeSlider && nodeOtherEnd) {
            wiring.sliderOtherJoined = true;
        }
    }
    return wiring;
}

// The new token of a post: the name with the row's mark, "" when dropped.
std::string rewritten(const std::string& name, std::string_view mark) {
    // For example, name "R1" with mark "∧" gives "R1∧", and an empty mark gives an empty token.
    return mark.empty() ? std::string() : name + std::string(mark);
}

}  // namespace

void abbreviateRheostatTerminals(NodeList& nodes) {
    for (std::string& node : nodes) {
        // The three source texts are distinct and each result is a single mark, so the order of
        // these replacements does not change the result.
        node = replaceAll(node, "左∧", "○");
        node = replaceAll(node, "左∨", "◎");
        node = replaceAll(node, "右∨", "●");
    }
}

void keepSourceConnectedNodes(NodeList& nodes) {
    // Grows a set of owner names starting from "电源1". Each sweep moves every node that holds a
    // token owned by a known name from remaining to kept, and adds every owner in that node to
    // names. Sweeps repeat until one takes nothing.
    NodeList remaining = nodes;
    std::vector<std::string> names = {"电源1"};
    NodeList kept;
    bool taken = true;
    // Names added during a sweep already count for later nodes in the same sweep. For example,
    // nodes [n1 joining X and Y, n2 joining 电源1 and X] take n2 in the first sweep and n1 in the
    // second, so kept becomes [n2, n1].
    while (taken) {
        taken = false;
        NodeList rest;
        for (const std::string& node : remaining) {
            const std::vector<std::string> tokens = splitItems(node);
            const bool joined = std::any_of(tokens.begin(), tokens.end(), [&](const std::string& t) {
                return std::find(names.begin(), names.end(), terminalOwner(t)) != names.end();
            });
            if (!joined) {
                rest.push_back(node);
                continue;
            }
            kept.push_back(node);
            for (const std::string& token : tokens) {
                std::string owner = terminalOwner(token);
                if (std::find(names.begin(), names.end(), owner) == names.end()) {
                    names.push_back(std::move(owner));
                }
            }
            taken = true;
        }
        remaining = std::move(rest);
    }
    // Nodes never reached are dropped. If no node holds a token owned by "电源1", the list ends up
    // empty.
    nodes = std::move(kept);
}

void classifyRheostats(NodeList& nodes, std::vector<RheostatConnection>& connections) {
    // Rheostats are handled in bench order, and each one's rewrite is already in the nodes when
    // the next one is classified.
    for (const ComponentRecord& component : gComponents) {
        if (component.kind != "变阻器") continue;
        const std::string& name = component.name;
        const std::string end = name + "○";
        const std::string slider = name + "◎";
        const std::string otherEnd = name + "●";
        const PostWiring wiring = findPosts(nodes, end, slider, otherEnd);
        // The first row that applies decides. A wiring that matches no row, such as a rheostat
        // with no post in any node, gets no connection record.
        for (const ClassificationRow& row : classificationRows()) {
            if (!row.applies(wiring)) continue;
            connections.push_back(RheostatConnection{name, row.code});
            // For example, when end and slider are joined (code 2), R1○ becomes R1∧, R1◎ is given
            // an empty token and R1● becomes R1∨.
            if (row.rewrite.rewrites) {
                const std::string newEnd = rewritten(name, row.rewrite.end);
                const std::string newSlider = rewritten(name, row.rewrite.slider);
                const std::string newOtherEnd = rewritten(name, row.rewrite.otherEnd);
                for (std::string& node : nodes) {
                    node = replaceListItems(node, end, newEnd, slider, newSlider, otherEnd,
                                            newOtherEnd);
                }
            }
            // Only one row is applied per rheostat.
            break;
        }
    }
}

}  // namespace quendral
