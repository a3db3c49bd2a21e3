// The drawing proves its wiring: the nets read back from the lines of a
// circuit diagram equal the bench's own wiring.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "diagram/drawer/drawer.h"
#include "diagram/driver.h"
#include "diagram/kinds.h"
#include "platform/recording_canvas.h"
#include "platform/window.h"
#include "tests/support/drawn_nets.h"
#include "tests/support/testkit.h"

namespace quendral {
namespace {

using testkit::Nets;
using testkit::Point;
using testkit::ReadBackRules;
using testkit::Segment;
using testkit::Wiring;
using ::testing::ElementsAre;

struct ReadBackCase {
    const char* name;
    Wiring wiring;
    bool straightLinesCross;
    Nets nets;
};

TEST(ReadBack, JoinsWhatTouchesAndNotWhatCrosses) {
    // across runs from (0,0) to (10,0) and down from (5,-5) to (5,5), so they meet only at (5,0),
    // which is the middle of each: a crossing, not a touch at an end.
    const Segment across{{0, 0}, {10, 0}};
    const Segment down{{5, -5}, {5, 5}};
    // The two halves cover the same line as across, but their shared end at (5,0) lies on down's
    // middle; whether that point joins or crosses is what straightLinesCross decides in the cases
    // below.
    const Segment leftHalf{{0, 0}, {5, 0}};
    const Segment rightHalf{{5, 0}, {10, 0}};
    // a and c sit at the ends of the horizontal line and b at the lower end of down, so b lands in
    // the net of a and c only when the reading joins at (5,0).
    const std::vector<testkit::NamedPoint> ends = {{"a", {0, 0}}, {"b", {5, 5}}, {"c", {10, 0}}};
    // In "a bend on a wire's middle" no wire reaches (10,0), so c stays alone. In the node number
    // cases, leftHalf ends at (5,0) and the far wire starts at (20,0); only the same number at
    // both points joins a to d.
    const ReadBackCase cases[] = {
        {"an end on a wire's middle", {{across, {{5, 0}, {5, 5}}}, {}, ends, {}}, false,
         {{"a", "b", "c"}}},
        {"two wires that cross", {{across, down}, {}, ends, {}}, false, {{"a", "c"}, {"b"}}},
        {"a dot where they cross", {{across, down}, {{5, 0}}, ends, {}}, false,
         {{"a", "b", "c"}}},
        {"a straight line of two wires across a third, read as touching",
         {{leftHalf, rightHalf, down}, {}, ends, {}}, false, {{"a", "b", "c"}}},
        {"a straight line of two wires across a third, read as crossing",
         {{leftHalf, rightHalf, down}, {}, ends, {}}, true, {{"a", "c"}, {"b"}}},
        {"a straight line across a third with a dot",
         {{leftHalf, rightHalf, down}, {{5, 0}}, ends, {}}, true, {{"a", "b", "c"}}},
        {"a bend on a wire's middle", {{leftHalf, {{5, 0}, {5, 5}}, down}, {}, ends, {}}, true,
         {{"a", "b"}, {"c"}}},
        {"a terminal on a wire's middle", {{across}, {}, {{"a", {4, 0}}, {"c", {10, 0}}}, {}},
         false, {{"a", "c"}}},
        {"one node number in two places",
         {{leftHalf, {{20, 0}, {30, 0}}}, {}, {{"a", {0, 0}}, {"d", {30, 0}}},
          {{"1", {5, 0}}, {"1", {20, 0}}}},
         false, {{"a", "d"}}},
        {"two node numbers",
         {{leftHalf, {{20, 0}, {30, 0}}}, {}, {{"a", {0, 0}}, {"d", {30, 0}}},
          {{"1", {5, 0}}, {"2", {20, 0}}}},
         false, {{"a"}, {"d"}}},
    };
    // Each case starts from default rules with only straightLinesCross changed. The case name goes
    // with any failure so the failing row can be told apart.
    for (const ReadBackCase& c : cases) {
        ReadBackRules rules;
        rules.straightLinesCross = c.straightLinesCross;
        EXPECT_EQ(testkit::readNets(c.wiring, rules), c.nets) << c.name;
    }
    // down alone has b only at its lower end, so its upper end (5,-5) reaches nothing. The reading
    // reports this through the optional problems vector as text that carries the point.
    std::vector<std::string> problems;
    testkit::readNets({{down}, {}, {{"b", {5, 5}}}, {}}, {}, &problems);
    EXPECT_THAT(problems, ElementsAre("loose wire end at (5,-5)"));
}

TEST(ReadBack, NamesTheNodeAndTheKindsOfEveryDifference) {
    // Two records whose descriptions join terminals with "-" and "α". Each expected difference
    // ends by naming every record with that mark in parentheses.
    VirtualComponentList records(2);
    records[0].name = "拟组件2";
    records[0].description = "电灯1∧-电灯2∧";
    records[1].name = "拟组件3";
    records[1].description = "变阻器1○α电阻1∧";
    // Each node is a run of terminals, each ending in "|": here a node of three terminals and a
    // node of two.
    const NodeList nodes = {"电源1∧|电灯1∧|变阻器1○|", "电灯2∨|电阻1∨|"};
    struct Case {
        Nets drawn;
        std::vector<std::string> differences;
    };
    // The rows show that a split node is reported once as "drawn as", listing its pieces, and a
    // merge is reported once per node it swallows. A missing terminal is "not drawn". A lone net
    // holding 电灯1∨ gives no difference, but the same terminal inside a joined net is reported as
    // joining unreached terminals. Members inside braces appear in the order the strings sort.
    const Case cases[] = {
        {{{"电源1∧", "电灯1∧", "变阻器1○"}, {"电灯2∨", "电阻1∨"}, {"电灯1∨"}}, {}},
        {{{"电源1∧", "电灯1∧"}, {"变阻器1○"}, {"电灯2∨", "电阻1∨"}},
         {"node {变阻器1○ 电源1∧ 电灯1∧} is drawn as {变阻器1○} {电源1∧ 电灯1∧}, in 拟组件2 (-), "
          "拟组件3 (α)"}},
        {{{"电源1∧", "电灯1∧", "变阻器1○", "电灯2∨", "电阻1∨"}},
         {"node {变阻器1○ 电源1∧ 电灯1∧} is drawn as {变阻器1○ 电源1∧ 电灯1∧ 电灯2∨ 电阻1∨}, in "
          "拟组件2 (-), 拟组件3 (α)",
          "node {电灯2∨ 电阻1∨} is drawn as {变阻器1○ 电源1∧ 电灯1∧ 电灯2∨ 电阻1∨}, in 拟组件2 "
          "(-), 拟组件3 (α)"}},
        {{{"电源1∧", "电灯1∧", "变阻器1○"}, {"电灯2∨"}},
         {"node {电灯2∨ 电阻1∨}: {电阻1∨} not drawn, in 拟组件2 (-), 拟组件3 (α)"}},
        {{{"电源1∧", "电灯1∧", "变阻器1○", "电灯1∨"}, {"电灯2∨", "电阻1∨"}},
         {"drawn net {变阻器1○ 电源1∧ 电灯1∧ 电灯1∨} joins terminals that no wire reaches, in "
          "拟组件2 (-), 拟组件3 (α)"}},
    };
    // The first line of the drawn nets labels the failing row, since this Case has no name.
    for (const Case& c : cases) {
        EXPECT_EQ(testkit::wiringDifferences(c.drawn, nodes, records), c.differences)
            << testkit::netLines(c.drawn).front();
    }
}

// The nodes a drawing must join follow from the wires alone, as the diagram
// prepares them.
TEST(ExpectedNodes, FollowTheWiresTheSourceAndTheWayEachRheostatIsWired) {
    // Each row gives wires as pairs of terminal names and the nodes expected back, as sets of
    // items.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> wires;
        Nets nodes;
    };
    // The rows show how a rheostat's posts are renamed. With both ends and the slider leading
    // apart, the node items use ○, ◎ and ●. Otherwise they fold into ∧ and ∨, with the sides
    // swapped when the slider sits on the other end. An empty name is a free wire end that joins
    // nothing.
    const Case cases[] = {
        {"parts join the nodes of their terminals; what the source does not reach goes",
         {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电阻1∧"}, {"电阻1∨", "电阻箱1∧"},
          {"电动机1∧", "电动机2∨"}},
         {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电阻1∧"}, {"电阻1∨", "电阻箱1∧"}}},
        {"a wire with a free end joins nothing", {{"电源1∧", ""}, {"电源1∧", "电灯1∧"}},
         {{"电源1∧", "电灯1∧"}}},
        {"an ideal and a plain meter of one number stay apart",
         {{"电源1∧", "理想电流表1∧"}, {"理想电流表1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"},
          {"电灯1∨", "电流表1∨"}},
         {{"电源1∧", "理想电流表1∧"}, {"理想电流表1∨", "电灯1∧"}, {"电灯1∨", "电源1∨", "电流表1∨"}}},
        {"three posts apart",
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∨", "电灯1∧"}, {"变阻器1右∨", "电源1∨"}},
         {{"电源1∧", "变阻器1○"}, {"变阻器1◎", "电灯1∧"}, {"变阻器1●", "电源1∨"}}},
        {"the two ends, the slider free",
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}},
         {{"电源1∧", "变阻器1∧"}, {"变阻器1∨", "电源1∨"}}},
        {"the slider on the end",
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∧", "变阻器1左∨"}, {"变阻器1右∨", "电源1∨"}},
         {{"电源1∧", "变阻器1∧"}, {"变阻器1∨", "电源1∨"}}},
        {"the slider on the other end",
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∨", "变阻器1右∨"}, {"变阻器1右∨", "电源1∨"}},
         {{"电源1∧", "变阻器1∨"}, {"变阻器1∧", "电源1∨"}}},
        {"the ends together, the slider elsewhere",
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∧", "变阻器1右∨"}, {"变阻器1左∨", "电源1∨"}},
         {{"电源1∧", "变阻器1∧"}, {"变阻器1∨", "电源1∨"}}},
        {"all three together",
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∧", "变阻器1左∨"}, {"变阻器1左∨", "变阻器1右∨"}},
         {{"电源1∧", "变阻器1∧"}}},
        {"the end and the slider apart, the other end free",
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∨", "电源1∨"}},
         {{"电源1∧", "变阻器1∨"}, {"变阻器1∧", "电源1∨"}}},
        {"the slider and the other end apart, the end free",
         {{"电源1∧", "变阻器1左∨"}, {"变阻器1右∨", "电源1∨"}},
         {{"电源1∧", "变阻器1∧"}, {"变阻器1∨", "电源1∨"}}},
        {"the end and the slider together, the other end free",
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∧", "变阻器1左∨"}}, {{"电源1∧", "变阻器1∧"}}},
        {"the slider alone", {{"电源1∧", "变阻器1左∨"}}, {{"电源1∧", "变阻器1∧"}}},
        {"the other end alone, reached through a lamp",
         {{"电源1∧", "电灯1∧"}, {"电灯1∨", "变阻器1右∨"}},
         {{"电源1∧", "电灯1∧"}, {"电灯1∨", "变阻器1∧"}}},
        {"two rheostats, each by its own posts",
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "变阻器2左∨"}, {"变阻器2右∨", "电源1∨"},
          {"变阻器1左∨", "电灯1∧"}},
         {{"电源1∧", "变阻器1○"}, {"变阻器1◎", "电灯1∧"}, {"变阻器1●", "变阻器2∧"},
          {"变阻器2∨", "电源1∨"}}},
    };
    // Both rheostats and the lamp are listed with their kinds. The two-rheostat row depends on
    // telling 变阻器1 and 变阻器2 apart, each by its own posts.
    std::vector<ComponentRecord> components(3);
    components[0].name = "变阻器1";
    components[0].kind = "变阻器";
    components[1].name = "电灯1";
    components[1].kind = "电灯";
    components[2].name = "变阻器2";
    components[2].kind = "变阻器";
    for (const Case& c : cases) {
        std::vector<WireRecord> wires;
        // Each pair becomes a WireRecord whose third field is empty and fourth is zero. Only the
        // two ends vary between rows.
        for (const auto& [a, b] : c.wires) wires.push_back({a, b, "", 0});
        Nets nodes;
        // Each node string is split into items and stored as a set, so the comparison ignores
        // order both within a node and between nodes.
        for (const std::string& node : testkit::expectedDiagramNodes(wires, components)) {
            const std::vector<std::string> items = splitItems(node);
            nodes.insert(testkit::Net(items.begin(), items.end()));
        }
        EXPECT_EQ(nodes, c.nodes) << c.name;
    }
}

// Draws one element onto a 400 by 300 recording canvas, installed as the global diagram canvas,
// then reads terminals, numbers and nets back from what the canvas recorded.
class DrawnLeaf : public ::testing::Test {
protected:
    void SetUp() override {
        // The bench is cleaned before the canvas is installed, so the canvas's drawing starts from
        // a fresh bench.
        testkit::prepareCleanBench();
        canvas_ = std::make_shared<RecordingCanvas>("电路图画板", 400, 300);
        gDiagramCanvas = canvas_;
    }
    // Both globals are set by these tests. Clearing them keeps one test's canvas and rheostat
    // connections out of the next test.
    void TearDown() override {
        gDiagramCanvas = nullptr;
        gRheostatConnections.clear();
    }
    // Each terminal is formatted as "name (x,y)", in the order wiringOf lists them, which the
    // ElementsAre checks depend on.
    std::vector<std::string> terminals() const {
        std::vector<std::string> found;
        for (const auto& t : testkit::wiringOf(*canvas_).terminals) {
            found.push_back(t.name + " " + testkit::describe(t.at));
        }
        return found;
    }
    // Reads the nets with default rules.
    Nets nets() const { return testkit::readNets(testkit::wiringOf(*canvas_), {}); }

    std::shared_ptr<RecordingCanvas> canvas_;
    // Starts empty and is passed to every draw. Only PutsItsNodeNumbersAtItsTerminals fills it.
    std::vector<std::string> nodes_;
};

TEST_F(DrawnLeaf, NamesTheTerminalAtEachEndOfItsSymbol) {
    // Drawn at (30,30) in a 96 by 48 box, both terminals sit on y = 54, which is 30 + 48/2.
    drawDiagramElement("电灯1∨", nodes_, {}, 30, 30, 96.0f, 48.0f);
    EXPECT_THAT(terminals(), ElementsAre("电灯1∨ (63,54)", "电灯1∧ (93,54)"));
    // Each terminal is its own net: the lines of the symbol itself never join its two ends.
    EXPECT_EQ(nets(), (Nets{{"电灯1∧"}, {"电灯1∨"}}));
}

TEST_F(DrawnLeaf, NamesTheSliderAndTheEndsByTheSide) {
    // With 变阻器1 mapped to 0 and side "右", ● is at the left end and ○ at the right, and the slider
    // ◎ sits at (78,64). That x is halfway between 63 and 93, and the point lies below the
    // midline.
    gRheostatConnections = {{"变阻器1", 0}};
    drawDiagramElement("变阻器1○", nodes_, {}, 30, 30, 96.0f, 48.0f, 0, 1, "右");
    EXPECT_THAT(terminals(),
                ElementsAre("变阻器1● (63,54)", "变阻器1○ (93,54)", "变阻器1◎ (78,64)"));
    EXPECT_EQ(nets(), (Nets{{"变阻器1○"}, {"变阻器1◎"}, {"变阻器1●"}}));

    // forget drops what the canvas recorded, so the next read sees only the new drawing.
    canvas_->forget();
    // With side "左" the ends swap places, and the slider moves above the midline to (78,44).
    drawDiagramElement("变阻器1○", nodes_, {}, 30, 30, 96.0f, 48.0f, 0, 0, "左");
    EXPECT_THAT(terminals(),
                ElementsAre("变阻器1○ (63,54)", "变阻器1● (93,54)", "变阻器1◎ (78,44)"));

    // Without a side the ends cannot be told apart.
    canvas_->forget();
    drawDiagramElement("变阻器1○", nodes_, {}, 30, 30, 96.0f, 48.0f);
    EXPECT_THAT(terminals(),
                ElementsAre("变阻器1? (63,54)", "变阻器1? (93,54)", "变阻器1◎ (78,44)"));
}

TEST_F(DrawnLeaf, LeavesTheLinesOfItsSymbolOutOfTheWiring) {
    // All three posts together: the symbol draws a line over both ends.
    gRheostatConnections = {{"变阻器1", 1}};
    drawDiagramElement("变阻器1∧", nodes_, {}, 30, 30, 96.0f, 48.0f);
    // The ends stay in separate nets although the symbol draws a line over both. The wiring keeps
    // exactly two wires, checked next.
    EXPECT_EQ(nets(), (Nets{{"变阻器1∧"}, {"变阻器1∨"}}));
    EXPECT_THAT(testkit::wiringOf(*canvas_).wires, ::testing::SizeIs(2));
}

TEST_F(DrawnLeaf, PutsItsNodeNumbersAtItsTerminals) {
    // Each terminal is its own "|"-terminated node. Here 电灯1∨ comes first in nodes_ and its number
    // 1 is put at its terminal (63,54), with 2 at (93,54).
    nodes_ = {"电灯1∨|", "电灯1∧|"};
    drawDiagramElement("电灯1∨", nodes_, {}, 30, 30, 96.0f, 48.0f);
    std::vector<std::string> numbers;
    for (const auto& n : testkit::wiringOf(*canvas_).numbers) {
        numbers.push_back(n.name + " " + testkit::describe(n.at));
    }
    EXPECT_THAT(numbers, ElementsAre("1 (63,54)", "2 (93,54)"));
}

// Loads a bench, draws it and reports how the drawing's nets differ from its
// wiring; a refused bench reports nothing and counts as refused.
class DrawnBenches : public ::testing::Test {
protected:
    // A fresh bench and an empty window factory before each load.
    void SetUp() override {
        testkit::prepareCleanBench();
        setWindowFactory({});
    }
    // Destroying every window at teardown keeps windows from one test out of the next.
    void TearDown() override { destroyAllWindows(); }
};

TEST_F(DrawnBenches, EveryDrawnFixtureJoinsWhatItsWiresJoin) {
    std::vector<std::string> files;
    // Only .bench files directly in the fixtures folder are taken. Sorting gives a fixed order, so
    // failures read the same on every platform.
    for (const auto& entry : std::filesystem::directory_iterator(QUENDRAL_FIXTURES_DIR)) {
        if (entry.path().extension() == ".bench") files.push_back(entry.path().filename());
    }
    std::sort(files.begin(), files.end());
    int drawn = 0;
    for (const std::string& file : files) {
        testkit::loadFixture(file);
        const testkit::DrawnWiringCheck check = testkit::checkDrawnWiring();
        // A refused bench or one with a kind that lacks a template is skipped rather than failed.
        // The minimum below keeps the test from passing by skipping everything.
        if (check.refused || !check.kindsWithoutTemplate.empty()) continue;
        ++drawn;
        for (const std::string& difference : check.differences) {
            ADD_FAILURE() << file << ": " << difference;
        }
    }
    // At least 20 benches must actually be drawn and compared.
    EXPECT_GE(drawn, 20);
}

// Benches of rheostats wired to each other, one or more for every group of
// pair kinds, each drawn through the kind it was made for.
TEST_F(DrawnBenches, PairFixturesDrawTheirKinds) {
    // Each fixture is paired with one kind that its drawing must use.
    const struct {
        const char* file;
        const char* kind;
    } cases[] = {
        {"pairs-series.bench", "θ"},
        {"pairs-parallel.bench", "η"},
        {"pairs-slider-on-end.bench", "κ"},
        {"pairs-two-between.bench", "σ"},
        {"pairtemplates-random-186.bench", "б"},
        {"pairtemplates-random-165.bench", "м"},
        {"pairtemplates-random-454.bench", "ц"},
        {"pairtemplates-random-3298.bench", "ㄅ"},
        {"pairtemplates-random-77.bench", "ㄊ"},
        {"pairtemplates-random-4.bench", "ㄑ"},
        {"pairtemplates-random-143.bench", "ω"},
        {"pairblocks-joined-ends.bench", "ㄍ"},
        {"pairblocks-element-between-ends.bench", "ㄘ"},
        {"pairtemplates-lamps-cross-to-sliders.bench", "ㄠ"},
        {"pairblocks-tied-ends.bench", "ㄙ"},
        {"pairblocks-lamp-between-left-ends.bench", "┍"},
        {"pairblocks-side-by-side.bench", "┐"},
        {"pairblocks-slider-at-lamp.bench", "┤"},
        {"pairblocks-slider-through-lamp.bench", "┦"},
        {"pairtemplates-three-way-nodes.bench", "┠"},
        {"pairblocks-sliders-together.bench", "┴"},
        {"pairblocks-sliders-crossed.bench", "┹"},
        {"pairblocks-triple-join.bench", "〓"},
    };
    for (const auto& c : cases) {
        testkit::loadFixture(c.file);
        const testkit::DrawnWiringCheck check = testkit::checkDrawnWiring();
        // ASSERT ends the test at the first refused bench, since its kinds and differences would
        // mean nothing.
        ASSERT_FALSE(check.refused) << c.file << ": " << check.message;
        // The kind must appear among those the drawing used, with no kind left without a template.
        EXPECT_THAT(check.kinds, ::testing::Contains(c.kind)) << c.file;
        EXPECT_TRUE(check.kindsWithoutTemplate.empty()) << c.file;
        for (const std::string& difference : check.differences) {
            ADD_FAILURE() << c.file << ": " << difference;
        }
    }
}

// Benches whose drawings once joined two nodes that the bench keeps apart:
// a part's wire drawn at its box's edge met a wire that the enclosing drawing
// runs along that edge; or split one node: the wire stopped short of it. Each
// is drawn through the kinds that met.
TEST_F(DrawnBenches, WiresAtTheEdgesOfNeighbouringPartsStayApart) {
    const struct {
        const char* file;
        std::vector<const char*> kinds;
    } cases[] = {
        {"joined-rheostats-hanging-from-loop.bench", {"∴", "@", "&"}},
        {"joined-sliders-under-loop.bench", {"\\", "@", "&"}},
        {"joined-loop-hanging-under-reversed-rheostat.bench", {"!", "@"}},
        {"joined-rheostat-across-group.bench", {"┿", "α"}},
        // The right end of a member that ends a series inside a series inside
        // a parallel still meets the parallel's right bus: the rheostat's own
        // wire, and the slider's wire of a reversed "α"; and the slider led
        // down from a rheostat at the bottom of nested groups meets the wire
        // under them.
        {"slider-end-at-rail-of-nested-series.bench", {"γ", "-", "|"}},
        {"slider-wire-at-rail-of-nested-series.bench", {"α", "-", "|"}},
        {"slider-down-at-wire-of-nested-rheostats.bench", {"┿", "ㄒ", "β"}},
    };
    for (const auto& c : cases) {
        testkit::loadFixture(c.file);
        const testkit::DrawnWiringCheck check = testkit::checkDrawnWiring();
        ASSERT_FALSE(check.refused) << c.file << ": " << check.message;
        // Every kind named for the fixture must be among those the drawing used.
        for (const char* kind : c.kinds) {
            EXPECT_THAT(check.kinds, ::testing::Contains(kind)) << c.file;
        }
        EXPECT_TRUE(check.kindsWithoutTemplate.empty()) << c.file;
        for (const std::string& difference : check.differences) {
            ADD_FAILURE() << c.file << ": " << difference;
        }
    }
}

// The random benches, saved with their seeds, whose drawings joined nodes
// that the bench keeps apart.
TEST_F(DrawnBenches, SavedBenchesThatJoinedSeparateNodesJoinWhatTheirWiresJoin) {
    // These fixtures live in their own subfolder and are loaded by a path relative to the fixtures
    // folder.
    const std::string folder = "joined-nodes";
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(QUENDRAL_FIXTURES_DIR) + "/" + folder)) {
        if (entry.path().extension() == ".bench") files.push_back(entry.path().filename());
    }
    std::sort(files.begin(), files.end());
    // An exact count, so a file that goes missing or is added shows up as a failure.
    EXPECT_EQ(files.size(), 45u);
    for (const std::string& file : files) {
        testkit::loadFixture(folder + "/" + file);
        const testkit::DrawnWiringCheck check = testkit::checkDrawnWiring();
        // Unlike the whole-folder test, none of these may be refused or lack a template.
        ASSERT_FALSE(check.refused) << file << ": " << check.message;
        EXPECT_TRUE(check.kindsWithoutTemplate.empty()) << file;
        for (const std::string& difference : check.differences) {
            ADD_FAILURE() << file << ": " << difference;
        }
    }
}

// The names of the parts, without their numbers, that the random benches
// put on the bench.
const std::set<std::string> kRandomParts = {
    "电源",   "变阻器",   "电阻",       "电阻箱", "电灯",       "开关",   "电动机", "多用表",
    "理想电流表", "电流表", "理想电压表", "电压表", "理想电流计", "电流计"};

TEST_F(DrawnBenches, RandomBenchesOfEveryPartJoinWhatTheirWiresJoin) {
    // Asks for 300 random benches starting from 1. The summary counts each bench as exactly one of
    // drawn, refused or without a template, as the sum check requires.
    const testkit::RandomWiringSummary summary = testkit::checkRandomBenches(1, 300);
    EXPECT_EQ(summary.benches, 300);
    EXPECT_EQ(summary.drawn + summary.refused + summary.withoutTemplate, 300);
    // Each mismatch is a separate failure, so all of them are reported, not just the first.
    for (const std::string& mismatch : summary.mismatches) ADD_FAILURE() << mismatch;
    EXPECT_GE(summary.drawn, 200);
    // Every part is drawn, and an ideal and a plain meter of one name together.
    for (const std::string& part : kRandomParts) {
        // count guards the lookup, so a part never drawn counts as 0 instead of throwing from at.
        EXPECT_GE(summary.partsDrawn.count(part) ? summary.partsDrawn.at(part) : 0, 10) << part;
    }
    EXPECT_GE(summary.twinMetersDrawn, 30);
    // Enough of them are drawn through the rheostat kinds that the passes
    // make today.
    EXPECT_GE(summary.kindsDrawn.size(), 8u);
    // The benches reach the pair kinds, drawn or still waiting for a template.
    std::set<std::string> pairKinds;
    // Pair kinds are those whose number lies from kFirstPairKind up to, but not including,
    // kFirstAcrossKind. Both drawn kinds and kinds still waiting for a template count.
    for (const auto* kinds : {&summary.kindsDrawn, &summary.kindsWithoutTemplate}) {
        for (const auto& [kind, benches] : *kinds) {
            const int number = diagramKindNumber(kind);
            if (number >= static_cast<int>(kFirstPairKind) &&
                number < static_cast<int>(kFirstAcrossKind)) {
                pairKinds.insert(kind);
            }
        }
    }
    EXPECT_GE(pairKinds.size(), 10u);
}

TEST(RandomBenches, AreTheSameForTheSameSeedAndHoldEveryPartAndRheostatsWiredToEachOther) {
    // The same seed must give the same text and a different seed different text.
    EXPECT_EQ(testkit::randomRheostatBench(7), testkit::randomRheostatBench(7));
    EXPECT_NE(testkit::randomRheostatBench(7), testkit::randomRheostatBench(8));
    int rheostatToRheostat = 0;
    int sliders = 0;
    int twinMeters = 0;
    std::map<std::string, int> benchesWithPart;
    // One hundred seeds, each parsed line by line. A "component" line holds a name followed by the
    // rest of its line. Any other line holds two wire ends.
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        const std::string bench = testkit::randomRheostatBench(seed);
        bool direct = false;
        std::set<std::string> names;
        std::set<std::string> parts;
        std::istringstream lines(bench);
        std::string verb, a, b;
        while (lines >> verb >> a) {
            if (verb == "component") {
                names.insert(a);
                parts.insert(testkit::unnumbered(a));
                // Consumes the rest of the component line, so the next read starts on a fresh
                // line.
                std::getline(lines, b);
                continue;
            }
            lines >> b;
            // A rheostat post is its name, "左" or "右", and a mark.
            const auto owner = [](const std::string& post) {
                // If a name has neither "左" nor "右", both finds give npos and substr keeps the
                // whole string. So a plain name owns itself.
                const std::size_t side = std::min(post.find("左"), post.find("右"));
                return post.substr(0, side);
            };
            // Counts only wires between two different rheostats. For "变阻器1右∨" to "变阻器2左∨" the
            // owners are 变阻器1 and 变阻器2, which differ. A wire between two posts of one rheostat is
            // not counted.
            direct = direct || (a.rfind("变阻器", 0) == 0 && b.rfind("变阻器", 0) == 0 &&
                                owner(a) != owner(b));
        }
        rheostatToRheostat += direct ? 1 : 0;
        // A bench counts once if "左∨" appears anywhere in its text, however many times it appears.
        sliders += bench.find("左∨") != std::string::npos ? 1 : 0;
        // parts is a set, so each part is counted once per bench, not once per copy.
        for (const std::string& part : parts) ++benchesWithPart[part];
        twinMeters += testkit::holdIdealAndPlainMeter(names) ? 1 : 0;
    }
    EXPECT_GE(rheostatToRheostat, 50);
    EXPECT_GE(sliders, 70);
    EXPECT_GE(twinMeters, 15);
    // operator[] yields 0 for a part no bench held, so a missing part fails with its name.
    for (const std::string& part : kRandomParts) EXPECT_GE(benchesWithPart[part], 10) << part;
}

}  // namespace
}  // namespace quendral
