// Reads a circuit back from its drawing. The wires and junction dots that a
// recording canvas was given, and the points where the drawn parts meet the
// wiring (the canvas's wiring notes), make nets of terminal tokens:
// - wires that touch end to end or end to interior join; two wires that only
//   cross do not;
// - a junction dot joins every wire through it;
// - a terminal joins the wires that end at or pass through its point;
// - a node number written at a terminal joins every other place where the
//   same number is written (a free circuit joins the node it hangs from).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "circuit_text/records.h"
#include "platform/recording_canvas.h"

namespace quendral::testkit {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Segment {
    Point a;
    Point b;
};

struct NamedPoint {
    std::string name;
    Point at;
};

struct Wiring {
    std::vector<Segment> wires;
    std::vector<Point> dots;
    std::vector<NamedPoint> terminals;  // named by their tokens
    std::vector<NamedPoint> numbers;    // named by the node numbers
};

// How the wiring is read. A wire may end with nothing there at an allowed
// loose end (a stub drawn by design). A wire passing through a declared
// crossing joins nothing there. With `straightLinesCross`, a straight line
// made of two wires that meet on another wire (a "+" without a dot) crosses
// that wire instead of joining it.
struct ReadBackRules {
    double tolerance = 2.0;
    std::vector<Point> allowedLooseEnds;
    std::vector<Point> crossings;
    bool straightLinesCross = false;
};

using Net = std::set<std::string>;
using Nets = std::set<Net>;

double distance(const Point& p, const Point& q);
double distanceToSegment(const Point& p, const Segment& s);
std::string describe(const Point& p);
std::string describe(const Net& net);

// The nets of the terminals; a terminal that nothing joins is a net of one.
// Wire ends that touch nothing are added to `problems` when given.
Nets readNets(const Wiring& wiring, const ReadBackRules& rules,
              std::vector<std::string>* problems = nullptr);

// The wiring drawn on `canvas` from call `firstCall` on: black lines of pen
// width 5 are junction dots, other black lines wires; the calls that draw a
// part's symbol are left out.
Wiring wiringOf(const RecordingCanvas& canvas, std::size_t firstCall = 0);
// The wiring of the last drawing on `canvas`: the calls after its last clear.
Wiring lastDrawingWiring(const RecordingCanvas& canvas);

// The nets of the last drawing on `canvas`, a "+" of wires without a dot
// read as a crossing.
Nets lastDrawingNets(const RecordingCanvas& canvas);

// One line a net, "net" and its tokens sorted, the lines sorted.
std::vector<std::string> netLines(const Nets& nets);

// The differences between the nets of a drawing and the nodes that the
// drawing was made from. Only tokens that some node holds count: a drawn
// terminal that no wire reaches must be a net of its own. Each difference
// names the node and the kinds of the composites that hold its members.
std::vector<std::string> wiringDifferences(const Nets& drawn, const NodeList& nodes,
                                           const VirtualComponentList& records);

// The nodes that a drawing of the bench must join, worked out from its wires
// and components alone, in node list form: wires join terminals into nodes
// (a wire with a free end joins nothing); a rheostat's posts 左∧, 左∨ and 右∨
// are marked ○, ◎ and ●; only the nodes joined to 电源1 through wires and
// parts stay; a rheostat whose three posts are not wired to three different
// nodes becomes a part of the ends ∧ and ∨, or of ∧ alone, by which of its
// posts are wired and which share a node (the end and the slider together
// make ∧, the other end ∨).
NodeList expectedDiagramNodes(const std::vector<WireRecord>& wires,
                              const std::vector<ComponentRecord>& components);

// Draws the loaded bench through "画出电路图" (refusals answered at once).
void drawLoadedBench();

// Draws the loaded bench through "画出电路图" on the headless diagram window
// (refusals answered at once) and checks the drawing's nets against the
// nodes that the bench's own wiring makes (expectedDiagramNodes); nodes that
// the run prepared otherwise are a difference too.
// A bench that makes a composite of a kind without a template yet is not
// compared: the drawing leaves that composite out.
struct DrawnWiringCheck {
    bool refused = false;
    std::string message;             // the refusal
    std::vector<std::string> kinds;  // the kinds of the composites drawn
    std::vector<std::string> kindsWithoutTemplate;
    Nets nets;                       // read back from the drawing
    std::vector<std::string> differences;
};
DrawnWiringCheck checkDrawnWiring();

// A bench of a power source, mostly two to four rheostats (now and then one
// or none) and a few parts of the other kinds that the diagram draws:
// resistors, resistance boxes, lamps, switches and motors, meters of every
// family in both forms numbered 1 or 2 (often an ideal and a plain meter of
// one family and number), now and then the multimeter. Their terminals are
// wired at random into a few nodes (the source's two terminals apart); the
// result is fixture text. The same seed gives the same bench everywhere.
std::string randomRheostatBench(uint32_t seed);

// A part's name without its number: "电流表" for 电流表12.
std::string unnumbered(const std::string& name);
// Whether `names` hold an ideal meter and the plain meter of its name
// without "理想" (理想电流表1 and 电流表1).
bool holdIdealAndPlainMeter(const std::set<std::string>& names);

// The check over the random benches of seeds first .. first + count - 1.
struct RandomWiringSummary {
    int benches = 0;
    int drawn = 0;
    int refused = 0;
    int withoutTemplate = 0;                // made a kind that has no template yet
    std::map<std::string, int> kindsDrawn;  // kind -> benches that drew it
    std::map<std::string, int> kindsWithoutTemplate;
    std::vector<std::string> mismatches;    // "seed S: difference"
    std::vector<uint32_t> mismatchedSeeds;
    std::map<std::string, uint32_t> firstSeedOfKind;  // kind -> first seed that drew it
    // Name without its number ("电流表", "变阻器") -> drawn benches that hold such a part.
    std::map<std::string, int> partsDrawn;
    int twinMetersDrawn = 0;  // drawn benches with an ideal and a plain meter of one name
};
RandomWiringSummary checkRandomBenches(uint32_t first, int count);

}  // namespace quendral::testkit
