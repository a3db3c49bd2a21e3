// The diagram driver on bench fixtures, through the main window's command and
// the headless diagram window.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/state/bench_state.h"
#include "diagram/diagram_commands.h"
#include "diagram/diagram_window.h"
#include "diagram/drawer/drawer.h"
#include "diagram/driver.h"
#include "platform/dialogs.h"
#include "platform/recording_canvas.h"
#include "platform/window.h"
#include "tests/support/testkit.h"

namespace quendral {
namespace {

struct Message {
    std::string text;
    std::string caption;
    int flags = 0;
};

class DiagramDriver : public testing::Test {
protected:
    void SetUp() override {
        destroyAllWindows();
        setWindowFactory({});
        setMessageBoxHandler([this](const std::string& text, const std::string& caption,
                                    int flags) {
            messages.push_back({text, caption, flags});
            return kAnswerOk;
        });
    }
    void TearDown() override { destroyAllWindows(); }

    // Loads a fixture and chooses "画出电路图".
    void drawFixture(const std::string& name) {
        testkit::loadFixture(name);
        onMainWindowDrawCircuitDiagramMenuSelect();
    }

    RecordingCanvas* canvas() const { return dynamic_cast<RecordingCanvas*>(gDiagramCanvas.get()); }
    // The calls of the last drawing run: those after the last clear.
    std::vector<std::string> calls() const {
        if (!canvas()) return {};
        const auto& all = canvas()->calls();
        const auto clear = std::find(all.rbegin(), all.rend(), "clear");
        return std::vector<std::string>(clear.base(), all.end());
    }
    bool drew(const std::string& call) const {
        const auto all = calls();
        return std::find(all.begin(), all.end(), call) != all.end();
    }

    std::vector<Message> messages;
};

std::vector<std::string> descriptions(const VirtualComponentList& records) {
    std::vector<std::string> result;
    for (const VirtualComponent& record : records) result.push_back(record.description);
    return result;
}

TEST_F(DiagramDriver, BenchWithoutSourceIsRefusedAndNoWindowStays) {
    gRheostatConnections = {{"变阻器9", 3}};
    drawFixture("diagram-no-source.bench");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "没有元件与电源相连，与电源相连的电路，程序才画出电路图。");
    EXPECT_EQ(messages[0].caption, "提示：");
    EXPECT_EQ(messages[0].flags, 64);
    EXPECT_EQ(circuitDiagramWindow(), nullptr);
    EXPECT_EQ(gDiagramWindowOpen, 0);
    EXPECT_TRUE(gDiagramPicture.empty());
    // The previous run's rheostat records stay.
    ASSERT_EQ(gRheostatConnections.size(), 1u);
    EXPECT_EQ(gRheostatConnections[0].name, "变阻器9");
}

TEST_F(DiagramDriver, SingleLampLaysOutAsTheWorkedExample) {
    drawFixture("diagram-lamp.bench");
    ASSERT_TRUE(messages.empty());
    WindowHandle window = circuitDiagramWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(gDiagramWindowOpen, 1);
    EXPECT_TRUE(window->visible());
    EXPECT_EQ(window->title(), "电路图");
    EXPECT_EQ(window->width(), 363);
    EXPECT_EQ(window->height(), 277);
    ASSERT_NE(canvas(), nullptr);
    EXPECT_EQ(canvas()->width(), 348);
    EXPECT_EQ(canvas()->height(), 200);
    // The lamp in (30, 30, 288, 48), the side wires, the source in (30, 98, 288, 48).
    for (const char* call : {"line 30 54 159 54", "line 189 54 319 54", "line 30 54 30 122",
                             "line 318 54 318 122", "line 30 122 159 122",
                             "line 189 122 319 122", "text 159 30 电灯1", "text 159 98 电源1"}) {
        EXPECT_TRUE(drew(call)) << call;
    }
    // No free circuits: nothing is numbered and no list is written.
    EXPECT_EQ(canvas()->callsNamed("ellipse").size(), 1u);  // the lamp's own circle
    EXPECT_FALSE(drew("penColour 12632256"));
    EXPECT_FALSE(drew("text 30 90 相关编号游离电路："));
    EXPECT_FALSE(gDiagramPicture.empty());
    EXPECT_EQ(gDiagramPicture, canvas()->toBmpBytes());
    // The buttons 8 pixels below the canvas, around the middle.
    EXPECT_EQ(window->controlGeometry("刷新按钮").y, 212);
    EXPECT_EQ(window->controlGeometry("刷新按钮").x, 65);
    EXPECT_EQ(window->controlGeometry("保存按钮").x, 149);
    EXPECT_EQ(window->controlGeometry("退出按钮").x, 233);
    EXPECT_EQ(window->buttonCaption("保存按钮"), "保 存");
}

TEST_F(DiagramDriver, ReducesFixturesToTheirFinalNodesAndSizes) {
    struct Case {
        std::string fixture;
        std::vector<std::string> descriptions;
        NodeList finalNodes;
        int width;
        int height;
    };
    const std::vector<Case> cases = {
        {"diagram-series.bench",
         {"开关1∨*电源1∧*开关2∨", "电灯1∧-电阻1∧-电动机1∧"},
         {"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"},
         348, 200},
        {"diagram-parallel.bench",
         {"*电源1∧*", "电灯2∧|电灯1∧|"},
         {"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"},
         348, 224},
        {"diagram-bridge.bench",
         {"*电源1∧*", "电阻1∧#电阻4∧#电阻3∧#电阻2∧#电阻5∧"},
         {"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"},
         444, 272},
        {"diagram-switch-across.bench", {"开关1∨*电源1∧*"}, {"拟电源1∧|拟电源1∨|"}, 348, 200},
        {"diagram-source-alone.bench", {"*电源1∧*"}, {}, 348, 200},
        {"diagram-rheostats.bench",
         {"*电源1∧*", "变阻器1∧-变阻器2∧-变阻器3∧-变阻器4∨-电灯1∧",
          "变阻器5∧&变阻器6∧&变阻器7∧&变阻器8∧&"},
         {"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"},
         540, 388},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        messages.clear();
        drawFixture(c.fixture);
        EXPECT_TRUE(messages.empty());
        const DiagramRunRecord& run = lastDiagramRun();
        EXPECT_EQ(descriptions(run.virtualComponents), c.descriptions);
        EXPECT_EQ(run.finalNodes, c.finalNodes);
        ASSERT_NE(canvas(), nullptr);
        EXPECT_EQ(canvas()->width(), c.width);
        EXPECT_EQ(canvas()->height(), c.height);
        ASSERT_NE(circuitDiagramWindow(), nullptr);
        EXPECT_EQ(circuitDiagramWindow()->width(), c.width + 15);
        EXPECT_EQ(circuitDiagramWindow()->height(), c.height + 77);
    }
}

TEST_F(DiagramDriver, RheostatsAreRecordedByConnectionCode) {
    drawFixture("diagram-rheostats.bench");
    std::vector<std::pair<std::string, int>> codes;
    for (const RheostatConnection& connection : gRheostatConnections) {
        codes.emplace_back(connection.name, connection.code);
    }
    EXPECT_EQ(codes, (std::vector<std::pair<std::string, int>>{{"变阻器1", 4},
                                                                {"变阻器2", 2},
                                                                {"变阻器3", 3},
                                                                {"变阻器4", 5},
                                                                {"变阻器5", 6},
                                                                {"变阻器6", 1},
                                                                {"变阻器7", 4},
                                                                {"变阻器8", 2}}));
    // The rheostat whose end and slider share a node, other end free, is listed
    // with the free circuits instead of vanishing.
    ASSERT_EQ(lastDiagramRun().listedFreeCircuits.size(), 1u);
    bool labelled = false;
    for (const std::string& call : canvas()->callsNamed("text")) {
        if (call.ends_with(" 变阻器8")) labelled = true;
    }
    EXPECT_TRUE(labelled);

    // A rheostat by all three posts keeps them and its code 0.
    drawFixture("diagram-potentiometer.bench");
    ASSERT_EQ(gRheostatConnections.size(), 1u);
    EXPECT_EQ(gRheostatConnections[0].code, 0);
    EXPECT_EQ(lastDiagramRun().preparedNodes,
              (NodeList{"电源1∧|变阻器1○|", "变阻器1●|电源1∨|电灯1∨|", "变阻器1◎|电灯1∧|"}));
}

TEST_F(DiagramDriver, FreeCircuitsAreListedAndTheirNodesNumbered) {
    drawFixture("diagram-free.bench");
    const DiagramRunRecord& run = lastDiagramRun();
    ASSERT_EQ(run.listedFreeCircuits.size(), 2u);
    EXPECT_EQ(run.listedFreeCircuits[0].token, "拟组件4∧");
    EXPECT_EQ(run.listedFreeCircuits[1].token, "拟组件3∧");
    EXPECT_EQ(run.attachmentNodes,
              (NodeList{"电灯1∨|电源1∨|电阻1∧|电阻2∧|", "电源1∧|电灯1∧|电灯2∧|电灯3∧|电灯3∨|"}));
    EXPECT_EQ(canvas()->width(), 348);
    EXPECT_EQ(canvas()->height(), 414);
    // The root lamp numbers both of its nodes in silver: 2 at its left, 1 at its right.
    for (const char* call : {"text 64 30 2", "line 66 54 66 44", "ellipse 64 41 69 46",
                             "text 280 30 1", "text 30 138 相关编号游离电路：", "text 30 205 1",
                             "ellipse 36 209 41 214", "text 30 324 2", "ellipse 36 328 41 333"}) {
        EXPECT_TRUE(drew(call)) << call;
    }
}

TEST_F(DiagramDriver, RootAndSourceBoxesFollowTheRootsHeight) {
    // Two lamps in parallel: the root two units high, the side wires down to
    // the source beneath it.
    drawFixture("diagram-parallel.bench");
    EXPECT_EQ(circuitDiagramWindow()->height(), 301);
    for (const char* call : {"line 30 78 30 170", "line 318 78 318 170", "line 30 170 159 170",
                             "line 189 170 319 170", "text 159 146 电源1"}) {
        EXPECT_TRUE(drew(call)) << call;
    }

    // A lamp across the source and one hanging from its "∧" terminal: the
    // hanging lamp is free circuit 1, numbered at the root lamp's left end.
    drawFixture("diagram-hanging-lamp.bench");
    const DiagramRunRecord& run = lastDiagramRun();
    ASSERT_EQ(run.listedFreeCircuits.size(), 1u);
    EXPECT_EQ(run.listedFreeCircuits[0].token, "电灯2∧");
    EXPECT_EQ(run.attachmentNodes, (NodeList{"电源1∧|电灯1∧|电灯2∧|"}));
    EXPECT_EQ(canvas()->width(), 348);
    EXPECT_EQ(canvas()->height(), 244);
    for (const char* call : {"line 66 54 66 44", "ellipse 64 41 69 46", "text 64 30 1",
                             "text 30 138 相关编号游离电路：", "text 30 181 1",
                             "ellipse 36 185 41 190", "line 40 187 73 187",
                             "line 103 187 137 187"}) {
        EXPECT_TRUE(drew(call)) << call;
    }
}

TEST_F(DiagramDriver, SourceOnlyDrawings) {
    // Both source terminals lead only to dangling lamps: the source alone with
    // black numbered terminals, the lamps listed below.
    drawFixture("diagram-bare-source.bench");
    EXPECT_EQ(lastDiagramRun().finalNodes, (NodeList{"拟电源1∧|", "拟电源1∨|"}));
    EXPECT_EQ(canvas()->width(), 348);
    EXPECT_EQ(canvas()->height(), 244);
    for (const char* call : {"ellipse 316 52 321 57", "text 316 40 1", "ellipse 28 52 33 57",
                             "text 28 40 2", "text 30 90 相关编号游离电路：", "text 30 133 1",
                             "ellipse 36 137 41 142", "text 30 201 2", "ellipse 36 205 41 210"}) {
        EXPECT_TRUE(drew(call)) << call;
    }

    // A switch across the source, or one wire joining its terminals: the
    // source drawn shorted.
    for (const char* fixture : {"diagram-switch-across.bench", "diagram-source-shorted.bench"}) {
        SCOPED_TRACE(fixture);
        drawFixture(fixture);
        EXPECT_EQ(lastDiagramRun().finalNodes, (NodeList{"拟电源1∧|拟电源1∨|"}));
        for (const char* call :
             {"line 30 54 30 74", "line 318 54 318 74", "line 30 74 318 74"}) {
            EXPECT_TRUE(drew(call)) << call;
        }
        EXPECT_FALSE(drew("text 30 90 相关编号游离电路："));
    }

    // A source with no wires: alone on the smallest canvas.
    drawFixture("diagram-source-alone.bench");
    EXPECT_EQ(canvas()->width(), 348);
    EXPECT_EQ(canvas()->height(), 200);
    EXPECT_TRUE(drew("text 159 30 电源1"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(DiagramDriver, CircuitsBeyondTheDiagramAreRefused) {
    // Three nodes left; and two nodes that are not two tokens each, which
    // would otherwise leave a blank canvas.
    for (const char* fixture : {"diagram-refused.bench", "diagram-open-ended.bench"}) {
        SCOPED_TRACE(fixture);
        messages.clear();
        drawFixture(fixture);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。");
        EXPECT_EQ(messages[0].caption, "提示");
        EXPECT_EQ(messages[0].flags, 64);
        EXPECT_EQ(circuitDiagramWindow(), nullptr);
        EXPECT_EQ(gDiagramWindowOpen, 0);
        EXPECT_TRUE(gDiagramPicture.empty());
    }
}

}  // namespace
}  // namespace quendral
