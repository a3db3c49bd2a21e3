/*
 * Checks a drawn circuit diagram against the bench wiring it was drawn from. wiringOf replays the
 * calls a RecordingCanvas recorded, from the last clear on, into wire segments, junction dots,
 * terminal positions and node-number positions. readNets then joins these, with a union-find over
 * wires and points, into nets of terminal names. expectedDiagramNodes derives the nodes the
 * diagram should show from the bench's wire and component records, and wiringDifferences and
 * preparationDifference explain where the two disagree. checkDrawnWiring draws the loaded bench
 * and runs these steps once, and checkRandomBenches repeats that over seeded benches from
 * randomRheostatBench and tallies the outcomes.
 */
#include "tests/support/drawn_nets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "diagram/diagram_commands.h"
#include "diagram/drawer/drawer.h"
#include "diagram/drawer/templates.h"
#include "diagram/driver.h"
#include "diagram/kinds.h"
#include "platform/dialogs.h"
#include "platform/window.h"
#include "tests/support/testkit.h"

namespace quendral::testkit {

double distance(const Point& p, const Point& q) {
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
}

// Projects p onto the segment and clamps the parameter to [0, 1], so a point beyond an end is
// measured to that end. A zero-length segment keeps t at 0 and measures to a.
double distanceToSegment(const Point& p, const Segment& s) {
    const double dx = s.b.x - s.a.x;
    const double dy = s.b.y - s.a.y;
    const double length2 = dx * dx + dy * dy;
    double t = 0.0;
    if (length2 > 0.0) t = ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / length2;
    t = std::max(0.0, std::min(1.0, t));
    const double qx = s.a.x + t * dx - p.x;
    const double qy = s.a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

std::string describe(const Point& p) {
    std::ostringstream out;
    out << '(' << p.x << ',' << p.y << ')';
    return out.str();
}

// Tokens in the net's own order, separated by spaces inside braces, as {a b}; an empty net gives
// {}.
std::string describe(const Net& net) {
    std::string text = "{";
    for (const std::string& token : net) {
        if (text.size() > 1) text += ' ';
        text += token;
    }
    return text + "}";
}

namespace {

// The direction of wire `s` leaving its end `end`, as a unit vector; (0, 0)
// for a wire of no length.
Point directionFrom(const Segment& s, const Point& end) {
    // The end nearer to `end` is taken as the one the wire leaves from, so the vector points
    // toward the far end.
    const Point& other = distance(s.a, end) <= distance(s.b, end) ? s.b : s.a;
    const double length = distance(other, end);
    if (length <= 0.0) return {};
    return {(other.x - end.x) / length, (other.y - end.y) / length};
}

double dotProduct(const Point& u, const Point& v) { return u.x * v.x + u.y * v.y; }

}  // namespace

// Wires take indices 0..S-1 and named points take S..S+T-1, terminals before node numbers, in one
// union-find. Only terminals feed the result: node numbers just bridge the groups they touch. A
// terminal that touches nothing still comes back as a net holding only its own name.
Nets readNets(const Wiring& d, const ReadBackRules& rules, std::vector<std::string>* problems) {
    const double tol = rules.tolerance;
    const std::size_t S = d.wires.size();
    std::vector<const NamedPoint*> points;
    for (const NamedPoint& t : d.terminals) points.push_back(&t);
    for (const NamedPoint& n : d.numbers) points.push_back(&n);
    const std::size_t T = points.size();

    // Whether `p` lies at a declared crossing that wire `i` passes through
    // without ending there.
    auto passesThroughCrossing = [&](const Point& p, std::size_t i) {
        for (const Point& crossing : rules.crossings) {
            if (distance(p, crossing) > tol) continue;
            // A wire that ends at the crossing still joins there; only a wire passing through it
            // is kept apart.
            if (distance(d.wires[i].a, crossing) > tol && distance(d.wires[i].b, crossing) > tol) {
                return true;
            }
        }
        return false;
    };
    auto dotAt = [&](const Point& p) {
        for (const Point& dot : d.dots) {
            if (distance(dot, p) <= tol) return true;
        }
        return false;
    };
    // Whether wire i, ending at `end` inside wire j, goes on straight across
    // j as another wire that ends there from the other side, with no dot.
    auto straightAcross = [&](std::size_t i, const Point& end, std::size_t j) {
        // A dot at the end always makes a junction, and an end that meets j at one of j's own ends
        // is a corner, not a crossing.
        if (!rules.straightLinesCross || dotAt(end)) return false;
        const Segment& across = d.wires[j];
        if (distance(across.a, end) <= tol || distance(across.b, end) <= tol) return false;
        const Point along = directionFrom(d.wires[i], end);
        const Point acrossDirection = directionFrom(across, across.a);
        // |cos| above 0.5 means the two wires meet at less than 60 degrees, too shallow to read as
        // a crossing.
        if (std::fabs(dotProduct(along, acrossDirection)) > 0.5) return false;
        // A third wire must leave the same point almost straight on (cos below -0.9). It ends
        // there, so the corner test lets i join it while j stays apart, and i and k read as one
        // straight wire across j.
        for (std::size_t k = 0; k < S; ++k) {
            if (k == i || k == j) continue;
            for (const Point& other : {d.wires[k].a, d.wires[k].b}) {
                if (distance(other, end) > tol) continue;
                if (dotProduct(directionFrom(d.wires[k], other), along) < -0.9) return true;
            }
        }
        return false;
    };

    // parent[x] == x marks a root. find halves the path as it climbs, and join hangs a's root
    // under b's.
    std::vector<std::size_t> parent(S + T);
    for (std::size_t i = 0; i < parent.size(); ++i) parent[i] = i;
    std::function<std::size_t(std::size_t)> find = [&](std::size_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    auto join = [&](std::size_t a, std::size_t b) { parent[find(a)] = find(b); };

    // Each end joins every wire that passes within tol of it, which covers ends that meet end to
    // end and ends landing on a wire's body. A declared crossing or a straight crossing is
    // excluded.
    for (std::size_t i = 0; i < S; ++i) {
        for (const Point& end : {d.wires[i].a, d.wires[i].b}) {
            bool touches = false;
            for (std::size_t j = 0; j < S; ++j) {
                if (j != i && distanceToSegment(end, d.wires[j]) <= tol &&
                    !passesThroughCrossing(end, j) && !straightAcross(i, end, j)) {
                    join(i, j);
                    touches = true;
                }
            }
            for (std::size_t t = 0; t < T; ++t) {
                if (distance(end, points[t]->at) <= tol) {
                    join(i, S + t);
                    touches = true;
                }
            }
            // Allowed loose ends only silence the report; they join nothing.
            for (const Point& allowed : rules.allowedLooseEnds) {
                if (distance(end, allowed) <= tol) touches = true;
            }
            // problems is optional; without it, loose ends are dropped silently.
            if (!touches && problems) problems->push_back("loose wire end at " + describe(end));
        }
        // A terminal or number that lies anywhere on a wire's body belongs to that wire, not only
        // when it sits at an end.
        for (std::size_t t = 0; t < T; ++t) {
            if (distanceToSegment(points[t]->at, d.wires[i]) <= tol &&
                !passesThroughCrossing(points[t]->at, i)) {
                join(i, S + t);
            }
        }
    }
    // A junction dot joins every wire through it, crossing ones included.
    for (const Point& dot : d.dots) {
        // S + T stands for "no wire yet"; each later wire through the dot joins the first one
        // found.
        std::size_t first = S + T;
        for (std::size_t i = 0; i < S; ++i) {
            if (distanceToSegment(dot, d.wires[i]) > tol) continue;
            if (first == S + T) {
                first = i;
            } else {
                join(i, first);
            }
        }
    }
    // Points at one spot form one connection even with no wire between them.
    for (std::size_t t = 0; t < T; ++t) {
        for (std::size_t u = t + 1; u < T; ++u) {
            if (distance(points[t]->at, points[u]->at) <= tol) join(S + t, S + u);
        }
    }
    // The same node number written twice names one node.
    const std::size_t firstNumber = d.terminals.size();
    // Only node numbers are matched by name; terminals run from 0 to firstNumber and are left out.
    for (std::size_t t = firstNumber; t < T; ++t) {
        for (std::size_t u = t + 1; u < T; ++u) {
            if (points[t]->name == points[u]->name) join(S + t, S + u);
        }
    }
    // Groups are keyed by root, so each terminal's name lands in its group's set.
    std::map<std::size_t, Net> groups;
    for (std::size_t t = 0; t < firstNumber; ++t) groups[find(S + t)].insert(points[t]->name);
    Nets result;
    for (const auto& [root, names] : groups) result.insert(names);
    return result;
}

// A note's callsBefore counts the calls recorded ahead of it, so a note with callsBefore <= i is
// applied before call i. The loop runs one step past the last call so that trailing notes still
// count. Part depth, pen width and colour are tracked from call 0, so state set before firstCall
// still holds, but only items from firstCall on are collected. A line counts as wiring only
// outside a part's own drawing and in colour 0, and a width-5 line stands for a junction dot at
// its start point.
Wiring wiringOf(const RecordingCanvas& canvas, std::size_t firstCall) {
    Wiring wiring;
    const auto& calls = canvas.calls();
    const auto& notes = canvas.wiringNotes();
    std::size_t nextNote = 0;
    int partDepth = 0;
    int penWidth = 0;
    long long penColour = 0;
    auto takeNote = [&](const WiringNote& note, bool collect) {
        switch (note.kind) {
            case WiringNote::PartBegins:
                ++partDepth;
                break;
            case WiringNote::PartEnds:
                // An unmatched end never drives the depth below 0.
                partDepth = std::max(0, partDepth - 1);
                break;
            case WiringNote::Terminal:
                if (collect) wiring.terminals.push_back({note.name, {1.0 * note.x, 1.0 * note.y}});
                break;
            case WiringNote::NodeNumber:
                if (collect) wiring.numbers.push_back({note.name, {1.0 * note.x, 1.0 * note.y}});
                break;
        }
    };
    for (std::size_t i = 0; i <= calls.size(); ++i) {
        while (nextNote < notes.size() && notes[nextNote].callsBefore <= i) {
            takeNote(notes[nextNote].note, i >= firstCall);
            ++nextNote;
        }
        if (i == calls.size()) break;
        std::istringstream words(calls[i]);
        std::string verb;
        words >> verb;
        if (verb == "penWidth") {
            words >> penWidth;
        } else if (verb == "penColour") {
            words >> penColour;
        } else if (verb == "line" && i >= firstCall && partDepth == 0 && penColour == 0) {
            Segment s;
            words >> s.a.x >> s.a.y >> s.b.x >> s.b.y;
            if (penWidth == 5) {
                wiring.dots.push_back(s.a);
            } else {
                wiring.wires.push_back(s);
            }
        }
    }
    return wiring;
}

// Everything up to and including the last "clear" belongs to earlier drawings; with no clear the
// whole record is read.
Wiring lastDrawingWiring(const RecordingCanvas& canvas) {
    const auto& calls = canvas.calls();
    std::size_t first = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i] == "clear") first = i + 1;
    }
    return wiringOf(canvas, first);
}

// Straight lines through a wire read as crossings here, and loose ends go unreported because no
// problem list is passed.
Nets lastDrawingNets(const RecordingCanvas& canvas) {
    ReadBackRules rules;
    rules.straightLinesCross = true;
    return readNets(lastDrawingWiring(canvas), rules);
}

// One "net a b" line per net, sorted so that two sets of nets compare as line lists whatever order
// they came in.
std::vector<std::string> netLines(const Nets& nets) {
    std::vector<std::string> lines;
    for (const Net& net : nets) {
        std::string line = "net";
        for (const std::string& token : net) line += " " + token;
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

namespace {

// The kind symbol by which the drawer draws a description, or "".
std::string drawnKind(const std::string& description) {
    // A negative number means the description has no kind the drawer knows.
    const int number = drawnKindNumber(description);
    if (number < 0) return {};
    return std::string(kDiagramKinds[static_cast<std::size_t>(number)]);
}

// "拟组件N (K)" for the composite that holds the owner of `token` as a
// member, or "" for a part that no composite holds.
std::string holderOf(const std::string& token, const VirtualComponentList& records) {
    // Only composites whose description has a drawn kind are searched, split on that kind's
    // symbol. Members are compared by owning part, so any terminal of a part finds its holder, and
    // the first matching composite in the list wins.
    const std::string owner = terminalOwner(token);
    for (const VirtualComponent& record : records) {
        const std::string kind = drawnKind(record.description);
        if (kind.empty()) continue;
        for (const std::string& part : splitItems(record.description, kind)) {
            if (!part.empty() && terminalOwner(part) == owner) {
                return record.name + " (" + kind + ")";
            }
        }
    }
    return {};
}

// The set sorts the holders and removes repeats, and "no composite" stands in when no token has a
// holder.
std::string holdersOf(const Net& tokens, const VirtualComponentList& records) {
    std::set<std::string> holders;
    for (const std::string& token : tokens) {
        const std::string holder = holderOf(token, records);
        if (!holder.empty()) holders.insert(holder);
    }
    std::string text;
    for (const std::string& holder : holders) text += (text.empty() ? "" : ", ") + holder;
    return text.empty() ? std::string("no composite") : text;
}

}  // namespace

// Expected nets come from the node strings, and wired is every token some node names. A drawn net
// made only of tokens outside wired, such as an unconnected terminal drawn alone, is ignored. Each
// node is checked twice: for tokens absent from every drawn net, and for whether its tokens' drawn
// nets, cut down to wired tokens, equal its drawn tokens. For node {a b c} drawn as {a b} and {c
// d} with d wired, found holds two nets and the node is reported as split.
std::vector<std::string> wiringDifferences(const Nets& drawn, const NodeList& nodes,
                                           const VirtualComponentList& records) {
    std::vector<std::string> differences;
    std::set<std::string> wired;
    std::vector<Net> expected;
    for (const std::string& node : nodes) {
        Net net;
        for (const std::string& token : splitItems(node)) {
            if (!token.empty()) net.insert(token);
        }
        if (net.empty()) continue;
        wired.insert(net.begin(), net.end());
        expected.push_back(net);
    }
    // Each drawn net as far as the wiring knows its tokens.
    std::map<std::string, const Net*> netOf;
    for (const Net& net : drawn) {
        Net known;
        for (const std::string& token : net) {
            if (wired.count(token)) known.insert(token);
            if (netOf.count(token)) {
                differences.push_back("terminal " + token + " is drawn twice, in " +
                                      holdersOf({token}, records));
            }
            // A token drawn twice is reported, and netOf keeps the later net.
            netOf[token] = &net;
        }
        // A net that mixes wired tokens with tokens no node names is reported.
        if (!known.empty() && known.size() != net.size()) {
            differences.push_back("drawn net " + describe(net) +
                                  " joins terminals that no wire reaches, in " +
                                  holdersOf(net, records));
        }
    }
    for (const Net& net : expected) {
        Nets found;
        Net missing;
        for (const std::string& token : net) {
            const auto at = netOf.find(token);
            if (at == netOf.end()) {
                missing.insert(token);
                continue;
            }
            Net known;
            for (const std::string& t : *at->second) {
                if (wired.count(t)) known.insert(t);
            }
            found.insert(known);
        }
        if (!missing.empty()) {
            differences.push_back("node " + describe(net) + ": " + describe(missing) +
                                  " not drawn, in " + holdersOf(net, records));
        }
        Net drawnPart;
        std::set_difference(net.begin(), net.end(), missing.begin(), missing.end(),
                            std::inserter(drawnPart, drawnPart.end()));
        // Two or more found nets mean the node is split; one net larger than the drawn tokens
        // means it is merged with another node's tokens.
        if (found.size() > 1 || (found.size() == 1 && *found.begin() != drawnPart)) {
            std::string drawnAs;
            Net involved = net;
            for (const Net& part : found) {
                drawnAs += (drawnAs.empty() ? "" : " ") + describe(part);
                involved.insert(part.begin(), part.end());
            }
            differences.push_back("node " + describe(net) + " is drawn as " + drawnAs + ", in " +
                                  holdersOf(involved, records));
        }
    }
    return differences;
}

namespace {

// The name of the part that a terminal token belongs to: the token without
// its mark, the last character.
std::string ownerOf(const std::string& token) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte of the last character,
    // then cuts before it, so "A∧" gives "A". An ASCII last character is cut as one byte, and an
    // empty token gives "".
    std::size_t cut = token.size();
    while (cut > 0 && (static_cast<unsigned char>(token[cut - 1]) & 0xC0) == 0x80) --cut;
    return token.substr(0, cut == 0 ? 0 : cut - 1);
}

bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What a rheostat's wiring makes of its end "○", slider "◎" and other end
// "●": the mark each post is drawn with, "" for a post that is dropped. The
// first row whose wiring matches decides; a rheostat whose three posts are
// wired to three different nodes keeps its marks.
struct RheostatRow {
    // Given the node of each post, kUnwired for a post that no wire reaches.
    bool (*matches)(int end, int slider, int otherEnd);
    const char* end;
    const char* slider;
    const char* otherEnd;
};

// -1 can never be a node index, so wired() can tell it from a real node.
constexpr int kUnwired = -1;

// A rheostat's posts on the bench and the marks they are drawn with.
constexpr std::pair<std::string_view, std::string_view> kPostMarks[] = {
    {"左∧", "○"}, {"左∨", "◎"}, {"右∨", "●"}};

bool wired(int post) { return post != kUnwired; }

// Rows are tried in order, so a later row sees only what earlier rows missed. Row six needs the
// end and the other end on different nodes, because both on one node with a free slider already
// matches row five, where -1 differs from the end. Row two collapses all three posts on one node
// to a single ∧ at the end. No row matches when no post is wired, and then nothing is rewritten.
constexpr RheostatRow kRheostatRows[] = {
    {[](int e, int s, int o) {
         return wired(e) && wired(s) && wired(o) && e != s && e != o && s != o;
     },
     "○", "◎", "●"},
    {[](int e, int s, int o) { return wired(e) && e == s && s == o; }, "∧", "", ""},
    // The end and the slider together, the other end elsewhere or free.
    {[](int e, int s, int) { return wired(e) && e == s; }, "∧", "", "∨"},
    {[](int e, int s, int o) { return wired(s) && s == o && e != s; }, "∨", "", "∧"},
    {[](int e, int s, int o) { return wired(e) && e == o && s != e; }, "∧", "∨", ""},
    {[](int e, int s, int o) { return wired(e) && !wired(s) && wired(o); }, "∧", "", "∨"},
    {[](int e, int s, int o) { return wired(e) && wired(s) && !wired(o); }, "∨", "∧", ""},
    {[](int e, int s, int o) { return !wired(e) && wired(s) && wired(o); }, "", "∧", "∨"},
    {[](int e, int s, int o) { return !wired(e) && wired(s) && !wired(o); }, "", "∧", ""},
    {[](int e, int s, int o) { return wired(e) && !wired(s) && !wired(o); }, "∧", "", ""},
    {[](int e, int s, int o) { return !wired(e) && !wired(s) && wired(o); }, "", "", "∧"},
};

}  // namespace

// A wire's two terminals are joined in a union-find whose lower index always becomes the root.
// Each node is therefore rooted at its first-seen token, and nodes come out in order of first
// appearance. The nodes reachable from 电源1 are kept, rheostat posts are re-marked by their wiring,
// and each node is written as "a|b|".
NodeList expectedDiagramNodes(const std::vector<WireRecord>& wires,
                              const std::vector<ComponentRecord>& components) {
    // The terminals that wires join, each in the node of its first wire.
    std::map<std::string, std::size_t> index;
    std::vector<std::string> tokens;
    std::vector<std::size_t> parent;
    auto indexOf = [&](const std::string& token) {
        const auto [at, added] = index.emplace(token, tokens.size());
        if (added) {
            tokens.push_back(token);
            parent.push_back(parent.size());
        }
        return at->second;
    };
    auto root = [&](std::size_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    for (const WireRecord& wire : wires) {
        // A wire with an empty end joins nothing and adds no token.
        if (wire.endA.empty() || wire.endB.empty()) continue;
        const std::size_t a = root(indexOf(wire.endA));
        const std::size_t b = root(indexOf(wire.endB));
        parent[std::max(a, b)] = std::min(a, b);
    }
    std::vector<std::vector<std::string>> nodes;
    std::map<std::size_t, std::size_t> nodeOfRoot;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const auto [at, added] = nodeOfRoot.emplace(root(i), nodes.size());
        if (added) nodes.emplace_back();
        // A rheostat's posts by their marks in the drawing.
        std::string token = tokens[i];
        // For example, 变阻器1左∨ becomes 变阻器1◎, the slider mark.
        for (const auto& [post, mark] : kPostMarks) {
            if (endsWith(token, post)) {
                token = token.substr(0, token.size() - post.size()) + std::string(mark);
            }
        }
        nodes[at->second].push_back(token);
    }

    // Only the nodes joined to the source through wires and parts stay: a
    // part with one terminal in a kept node brings the nodes of the others.
    std::set<std::string> joinedParts = {"电源1"};
    std::vector<bool> kept(nodes.size(), false);
    // Sweeps repeatedly until a sweep keeps no new node. Reach passes through any part with a
    // terminal in a kept node, whatever that part is or does.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            if (kept[n]) continue;
            const bool joined = std::any_of(nodes[n].begin(), nodes[n].end(), [&](const auto& t) {
                return joinedParts.count(ownerOf(t)) > 0;
            });
            if (!joined) continue;
            kept[n] = true;
            grew = true;
            for (const std::string& token : nodes[n]) joinedParts.insert(ownerOf(token));
        }
    }
    std::vector<std::vector<std::string>> keptNodes;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        if (kept[n]) keptNodes.push_back(std::move(nodes[n]));
    }

    // Each rheostat is drawn as its posts' wiring makes it.
    for (const ComponentRecord& component : components) {
        if (component.kind != "变阻器") continue;
        const std::string& name = component.name;
        const std::string posts[3] = {name + "○", name + "◎", name + "●"};
        int nodeOfPost[3] = {kUnwired, kUnwired, kUnwired};
        // Only kept nodes are searched, so a post in a dropped node counts as unwired here.
        for (std::size_t n = 0; n < keptNodes.size(); ++n) {
            for (int p = 0; p < 3; ++p) {
                const auto& node = keptNodes[n];
                if (std::find(node.begin(), node.end(), posts[p]) != node.end()) {
                    nodeOfPost[p] = static_cast<int>(n);
                }
            }
        }
        for (const RheostatRow& row : kRheostatRows) {
            if (!row.matches(nodeOfPost[0], nodeOfPost[1], nodeOfPost[2])) continue;
            const char* marks[3] = {row.end, row.slider, row.otherEnd};
            // Every kept node is rewritten; a post whose row mark is empty is removed from its
            // node.
            for (auto& node : keptNodes) {
                std::vector<std::string> rewritten;
                for (const std::string& token : node) {
                    const auto* post = std::find(std::begin(posts), std::end(posts), token);
                    if (post == std::end(posts)) {
                        rewritten.push_back(token);
                    } else if (*marks[post - posts] != '\0') {
                        rewritten.push_back(name + marks[post - posts]);
                    }
                }
                node = std::move(rewritten);
            }
            // Only the first matching row applies.
            break;
        }
    }

    NodeList result;
    for (const auto& node : keptNodes) {
        // A node that lost all its tokens to dropped posts is left out.
        if (node.empty()) continue;
        std::string text;
        for (const std::string& token : node) text += token + "|";
        result.push_back(text);
    }
    return result;
}

namespace {

Nets netsOf(const NodeList& nodes) {
    Nets nets;
    for (const std::string& node : nodes) {
        Net net;
        for (const std::string& token : splitItems(node)) {
            if (!token.empty()) net.insert(token);
        }
        if (!net.empty()) nets.insert(net);
    }
    return nets;
}

// "" when the diagram prepared the nodes that the wiring makes, else the
// nodes that only one side has.
std::string preparationDifference(const NodeList& prepared, const NodeList& expected) {
    // Both sides are compared as sets of nets, so neither node order nor token order counts.
    const Nets made = netsOf(prepared);
    const Nets wanted = netsOf(expected);
    if (made == wanted) return {};
    std::string onlyMade;
    std::string onlyWanted;
    for (const Net& net : made) {
        if (!wanted.count(net)) onlyMade += " " + describe(net);
    }
    for (const Net& net : wanted) {
        if (!made.count(net)) onlyWanted += " " + describe(net);
    }
    return "prepared nodes" + onlyMade + " where the wiring makes" + onlyWanted;
}

}  // namespace

void drawLoadedBench() {
    // Every message box answers OK at once, so no dialog can wait for input. Windows are destroyed
    // and the diagram flag cleared before the menu action runs, so it starts with no diagram
    // window open.
    setMessageBoxHandler([](const std::string&, const std::string&, int) { return kAnswerOk; });
    destroyAllWindows();
    gDiagramWindowOpen = 0;
    onMainWindowDrawCircuitDiagramMenuSelect();
}

// Every return destroys the windows. A run that left a message counts as refused. A drawn kind
// without a template stops the check before comparison, and so does a canvas that is not a
// RecordingCanvas. Otherwise differences holds the wiring mismatches, followed by one preparation
// mismatch if the prepared nodes differ.
DrawnWiringCheck checkDrawnWiring() {
    DrawnWiringCheck check;
    drawLoadedBench();
    const DiagramRunRecord& run = lastDiagramRun();
    if (!run.message.empty()) {
        check.refused = true;
        check.message = run.message;
        destroyAllWindows();
        return check;
    }
    for (const VirtualComponent& record : run.virtualComponents) {
        const std::string kind = drawnKind(record.description);
        if (kind.empty()) continue;
        check.kinds.push_back(kind);
        if (findTemplate(kind) == nullptr) check.kindsWithoutTemplate.push_back(kind);
    }
    if (!check.kindsWithoutTemplate.empty()) {
        destroyAllWindows();
        return check;
    }
    const auto* canvas = dynamic_cast<const RecordingCanvas*>(gDiagramCanvas.get());
    if (canvas == nullptr) {
        check.differences.push_back("no recording canvas to read the drawing from");
        destroyAllWindows();
        return check;
    }
    check.nets = lastDrawingNets(*canvas);
    const NodeList expected = expectedDiagramNodes(gWires, gComponents);
    check.differences = wiringDifferences(check.nets, expected, run.virtualComponents);
    if (const std::string prepared = preparationDifference(run.preparedNodes, expected);
        !prepared.empty()) {
        check.differences.push_back(prepared);
    }
    destroyAllWindows();
    return check;
}

namespace {

// A part that the random benches put on the bench: its name without the
// number, its kind and its fields.
struct RandomPart {
    const char* prefix;
    const char* kind;
    const char* fields;
};

// The two-terminal parts other than meters.
constexpr RandomPart kPlainParts[] = {
    {"电阻", "电阻", "resistance=5"},
    {"电阻箱", "电阻箱", "resistance=47"},
    {"电灯", "电灯", "resistance=10 ratedVoltage=2.5"},
    {"开关", "开关", "state=1"},
    {"电动机", "电动机", "resistance=8 ratedVoltage=6"},
};

// The meter families, each in its ideal and its plain form.
constexpr RandomPart kMeters[][2] = {
    {{"理想电流表", "单流表", ""}, {"电流表", "单流表", "resistance=0.1 ratedCurrent=0.6"}},
    {{"理想电压表", "单压表", ""}, {"电压表", "单压表", "resistance=100000 ratedVoltage=15"}},
    {{"理想电流计", "单流计", ""}, {"电流计", "单流计", "resistance=100"}},
};

}  // namespace

// Writes a bench text: a source, rheostats, a few plain parts and meters, sometimes a multimeter,
// then the wires. below and shuffle use only raw mt19937 output, so a seed gives the same bench
// with any standard library.
std::string randomRheostatBench(uint32_t seed) {
    std::mt19937 random(seed);
    // Portable draws: the standard distributions differ between libraries.
    auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    auto shuffle = [&below](auto& items) {
        for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[below(i)]);
    };
    const std::size_t rheostatDraw = below(100);
    // Draws 0-11 give no rheostat, 12-23 give one, and the other 76 of 100 give two to four.
    const std::size_t rheostats = rheostatDraw < 12 ? 0 : rheostatDraw < 24 ? 1 : 2 + below(3);
    // Three to six nodes; nodes 0 and 1 take the source's two terminals.
    const std::size_t nodes = 3 + below(4);

    std::ostringstream bench;
    bench << "component 电源1 电源 emf=6 resistance=0.5\n";
    // The terminals of each node; a terminal in no node stays free.
    std::vector<std::vector<std::string>> members(nodes);
    members[0].push_back("电源1∧");
    members[1].push_back("电源1∨");
    // freeChance is a percentage: with 5, a terminal stays free on draws 0-4 of 100.
    auto place = [&](const std::string& terminal, std::size_t freeChance) {
        if (below(100) >= freeChance) members[below(nodes)].push_back(terminal);
    };
    for (std::size_t k = 1; k <= rheostats; ++k) {
        const std::string name = "变阻器" + std::to_string(k);
        bench << "component " << name << " 变阻器 resistance=20\n";
        // Mostly its three posts on three different nodes, so that the
        // rheostat stays a three-terminal part.
        std::vector<std::size_t> order(nodes);
        for (std::size_t n = 0; n < nodes; ++n) order[n] = n;
        shuffle(order);
        // In 70 of 100 benches a rheostat's posts take distinct nodes from the shuffled order, and
        // there are always at least three. A skipped post, 10% of the time, still advances next,
        // so the others stay apart. Otherwise each post goes to a random node or stays free 12% of
        // the time.
        const bool apart = below(100) < 70;
        std::size_t next = 0;
        for (const char* post : {"左∧", "左∨", "右∨"}) {
            if (!apart) {
                place(name + post, 12);
            } else if (below(100) >= 10) {
                members[order[next++]].push_back(name + post);
            } else {
                ++next;
            }
        }
    }
    std::set<std::string> names;
    auto addPart = [&](const RandomPart& part, int number) {
        const std::string name = part.prefix + std::to_string(number);
        // A repeated name adds nothing, so the meter loop below keeps drawing until enough
        // distinct names exist.
        if (!names.insert(name).second) return;
        bench << "component " << name << ' ' << part.kind;
        if (*part.fields != '\0') bench << ' ' << part.fields;
        bench << '\n';
        for (const char* end : {"∧", "∨"}) place(name + end, 5);
    };
    // Parts of one kind are numbered 1, 2, ..., now and then 11, 12, ... so
    // that one name starts another.
    int plainNumbers[std::size(kPlainParts)] = {};
    // Numbers stay at 3 or below, so 11-13 never clash with 1-3 and every plain part's name is
    // distinct.
    const std::size_t plainParts = below(4);
    for (std::size_t p = 0; p < plainParts; ++p) {
        const std::size_t k = below(std::size(kPlainParts));
        const int number = ++plainNumbers[k];
        addPart(kPlainParts[k], below(8) == 0 ? 10 + number : number);
    }
    // Meters of the numbers 1 and 2 in every family and form, often an ideal
    // and a plain meter of one family and number together.
    const std::size_t meters = below(4);
    if (meters >= 2 && below(2) == 0) {
        const auto& family = kMeters[below(std::size(kMeters))];
        const int number = 1 + static_cast<int>(below(2));
        addPart(family[0], number);
        addPart(family[1], number);
    }
    // Plain names are all distinct, so this adds meters until there are `meters` distinct ones,
    // counting any pair added above.
    while (names.size() < plainParts + meters) {
        addPart(kMeters[below(std::size(kMeters))][below(2)], 1 + static_cast<int>(below(2)));
    }
    if (below(5) == 0) {
        bench << "component 多用表1 多用表 state=" << (below(2) == 0 ? 15 : 18) << '\n';
        for (const char* end : {"∧", "∨"}) place(std::string("多用表1") + end, 5);
    }
    // Each node is a chain of wires through its terminals, in a shuffled order.
    for (auto& node : members) {
        shuffle(node);
        for (std::size_t i = 1; i < node.size(); ++i) {
            bench << "wire " << node[i - 1] << ' ' << node[i] << '\n';
        }
    }
    return bench.str();
}

// Drops trailing digits, so "电阻12" gives "电阻". An all-digit name gives "", because npos + 1 wraps
// to 0.
std::string unnumbered(const std::string& name) {
    return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

// True when some name is "理想" followed by another name in the set, for example 理想电流表1 together
// with 电流表1.
bool holdIdealAndPlainMeter(const std::set<std::string>& names) {
    const std::string ideal = "理想";
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return name.rfind(ideal, 0) == 0 && names.count(name.substr(ideal.size())) > 0;
    });
}

// Seeds run upward from first and wrap in uint32. A bench that fails to load counts as a mismatch.
// Refused benches and those with a kind lacking a template are counted but not compared. Kinds and
// parts count once per bench, and firstSeedOfKind keeps the earliest seed for each kind.
RandomWiringSummary checkRandomBenches(uint32_t first, int count) {
    RandomWiringSummary summary;
    for (int i = 0; i < count; ++i) {
        const uint32_t seed = first + static_cast<uint32_t>(i);
        ++summary.benches;
        if (const auto error = loadBenchText(randomRheostatBench(seed))) {
            summary.mismatches.push_back("seed " + std::to_string(seed) +
                                         ": the bench does not load: " + error->message);
            summary.mismatchedSeeds.push_back(seed);
            continue;
        }
        const DrawnWiringCheck check = checkDrawnWiring();
        if (check.refused) {
            ++summary.refused;
            continue;
        }
        if (!check.kindsWithoutTemplate.empty()) {
            ++summary.withoutTemplate;
            const std::set<std::string> kinds(check.kindsWithoutTemplate.begin(),
                                              check.kindsWithoutTemplate.end());
            for (const std::string& kind : kinds) ++summary.kindsWithoutTemplate[kind];
            continue;
        }
        ++summary.drawn;
        const std::set<std::string> kinds(check.kinds.begin(), check.kinds.end());
        for (const std::string& kind : kinds) {
            ++summary.kindsDrawn[kind];
            summary.firstSeedOfKind.emplace(kind, seed);
        }
        std::set<std::string> names;
        std::set<std::string> parts;
        for (const ComponentRecord& component : gComponents) {
            names.insert(component.name);
            // Parts are tallied without their numbers, so 电阻1 and 电阻11 count once together as 电阻.
            parts.insert(unnumbered(component.name));
        }
        for (const std::string& part : parts) ++summary.partsDrawn[part];
        if (holdIdealAndPlainMeter(names)) ++summary.twinMetersDrawn;
        for (const std::string& difference : check.differences) {
            summary.mismatches.push_back("seed " + std::to_string(seed) + ": " + difference);
        }
        if (!check.differences.empty()) summary.mismatchedSeeds.push_back(seed);
    }
    return summary;
}

}  // namespace quendral::testkit
