#include "tests/support/drawn_nets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <sstream>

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
    const Point& other = distance(s.a, end) <= distance(s.b, end) ? s.b : s.a;
    const double length = distance(other, end);
    if (length <= 0.0) return {};
    return {(other.x - end.x) / length, (other.y - end.y) / length};
}

double dotProduct(const Point& u, const Point& v) { return u.x * v.x + u.y * v.y; }

}  // namespace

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
        if (!rules.straightLinesCross || dotAt(end)) return false;
        const Segment& across = d.wires[j];
        if (distance(across.a, end) <= tol || distance(across.b, end) <= tol) return false;
        const Point along = directionFrom(d.wires[i], end);
        const Point acrossDirection = directionFrom(across, across.a);
        if (std::fabs(dotProduct(along, acrossDirection)) > 0.5) return false;
        for (std::size_t k = 0; k < S; ++k) {
            if (k == i || k == j) continue;
            for (const Point& other : {d.wires[k].a, d.wires[k].b}) {
                if (distance(other, end) > tol) continue;
                if (dotProduct(directionFrom(d.wires[k], other), along) < -0.9) return true;
            }
        }
        return false;
    };

    std::vector<std::size_t> parent(S + T);
    for (std::size_t i = 0; i < parent.size(); ++i) parent[i] = i;
    std::function<std::size_t(std::size_t)> find = [&](std::size_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    auto join = [&](std::size_t a, std::size_t b) { parent[find(a)] = find(b); };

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
            for (const Point& allowed : rules.allowedLooseEnds) {
                if (distance(end, allowed) <= tol) touches = true;
            }
            if (!touches && problems) problems->push_back("loose wire end at " + describe(end));
        }
        for (std::size_t t = 0; t < T; ++t) {
            if (distanceToSegment(points[t]->at, d.wires[i]) <= tol &&
                !passesThroughCrossing(points[t]->at, i)) {
                join(i, S + t);
            }
        }
    }
    // A junction dot joins every wire through it, crossing ones included.
    for (const Point& dot : d.dots) {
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
    for (std::size_t t = 0; t < T; ++t) {
        for (std::size_t u = t + 1; u < T; ++u) {
            if (distance(points[t]->at, points[u]->at) <= tol) join(S + t, S + u);
        }
    }
    // The same node number written twice names one node.
    const std::size_t firstNumber = d.terminals.size();
    for (std::size_t t = firstNumber; t < T; ++t) {
        for (std::size_t u = t + 1; u < T; ++u) {
            if (points[t]->name == points[u]->name) join(S + t, S + u);
        }
    }
    std::map<std::size_t, Net> groups;
    for (std::size_t t = 0; t < firstNumber; ++t) groups[find(S + t)].insert(points[t]->name);
    Nets result;
    for (const auto& [root, names] : groups) result.insert(names);
    return result;
}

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

Wiring lastDrawingWiring(const RecordingCanvas& canvas) {
    const auto& calls = canvas.calls();
    std::size_t first = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i] == "clear") first = i + 1;
    }
    return wiringOf(canvas, first);
}

Nets lastDrawingNets(const RecordingCanvas& canvas) {
    ReadBackRules rules;
    rules.straightLinesCross = true;
    return readNets(lastDrawingWiring(canvas), rules);
}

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
    const int number = drawnKindNumber(description);
    if (number < 0) return {};
    return std::string(kDiagramKinds[static_cast<std::size_t>(number)]);
}

// "拟组件N (K)" for the composite that holds the owner of `token` as a
// member, or "" for a part that no composite holds.
std::string holderOf(const std::string& token, const VirtualComponentList& records) {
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
            netOf[token] = &net;
        }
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

void drawLoadedBench() {
    setMessageBoxHandler([](const std::string&, const std::string&, int) { return kAnswerOk; });
    destroyAllWindows();
    gDiagramWindowOpen = 0;
    onMainWindowDrawCircuitDiagramMenuSelect();
}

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
    check.differences = wiringDifferences(check.nets, run.preparedNodes, run.virtualComponents);
    destroyAllWindows();
    return check;
}

std::string randomRheostatBench(uint32_t seed) {
    std::mt19937 random(seed);
    // Portable draws: the standard distributions differ between libraries.
    auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    auto shuffle = [&below](auto& items) {
        for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[below(i)]);
    };
    const std::size_t rheostats = 2 + below(3);
    const std::size_t lamps = below(3);
    const std::size_t resistors = below(2);
    const std::size_t switches = below(2);
    const std::size_t nodes = 3 + below(4);

    std::ostringstream bench;
    bench << "component 电源1 电源 emf=6 resistance=0.5\n";
    // The terminals of each node; a terminal in no node stays free.
    std::vector<std::vector<std::string>> members(nodes);
    members[0].push_back("电源1∧");
    members[1].push_back("电源1∨");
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
    for (std::size_t k = 1; k <= lamps; ++k) {
        const std::string name = "电灯" + std::to_string(k);
        bench << "component " << name << " 电灯 resistance=10 ratedVoltage=2.5\n";
        for (const char* end : {"∧", "∨"}) place(name + end, 5);
    }
    for (std::size_t k = 1; k <= resistors; ++k) {
        const std::string name = "电阻" + std::to_string(k);
        bench << "component " << name << " 电阻 resistance=5\n";
        for (const char* end : {"∧", "∨"}) place(name + end, 5);
    }
    for (std::size_t k = 1; k <= switches; ++k) {
        const std::string name = "开关" + std::to_string(k);
        bench << "component " << name << " 开关 state=1\n";
        for (const char* end : {"∧", "∨"}) place(name + end, 5);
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
        for (const std::string& difference : check.differences) {
            summary.mismatches.push_back("seed " + std::to_string(seed) + ": " + difference);
        }
        if (!check.differences.empty()) summary.mismatchedSeeds.push_back(seed);
    }
    return summary;
}

}  // namespace quendral::testkit
