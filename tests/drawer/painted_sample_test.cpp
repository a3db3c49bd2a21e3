// A small circuit painted on a real canvas: the junction dots, wires and
// node numbers land on the pixels the layout gives them. With
// QUENDRAL_DRAWER_SAMPLE=<file.png> the picture is also written out for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/state/bench_state.h"
#include "diagram/drawer/drawer.h"
#include "platform/qt/image_canvas.h"

namespace quendral {
namespace {

VirtualComponent record(const std::string& name, const std::string& description, float width,
                        float height, const std::string& tag) {
    VirtualComponent component;
    component.name = name;
    component.description = description;
    component.width = width;
    component.height = height;
    component.tag = tag;
    return component;
}

ComponentRecord part(const std::string& name, int32_t state) {
    ComponentRecord component;
    component.name = name;
    component.state = state;
    return component;
}

TEST(PaintedSample, SeriesParallelCircuitWithSwitchedSource) {
    auto canvas = std::make_shared<ImageCanvas>("电路图画板", 540, 230);
    gDiagramCanvas = canvas;
    gComponents = {part("电源1", 2), part("开关1", 1)};
    gRheostatConnections = {{"变阻器1", 4}};
    // 开关1 - source; lamp 电灯1, then 电灯2 across (电阻1 - 变阻器1), then the ammeter.
    const VirtualComponentList components = {
        record("拟电源1", "开关1∨*电源1∧*", 2.0f, 1.0f, "*"),
        record("拟组件2", "电阻1∧-变阻器1∧", 2.0f, 1.0f, "-"),
        record("拟组件3", "电灯2∧|拟组件2∧|", 3.0f, 2.0f, "|"),
        record("拟组件4", "电灯1∧-拟组件3∧-电流表1∧", 5.0f, 2.0f, "-"),
    };
    std::vector<std::string> nodes = {"开关1∨|电灯1∧|",          "电灯1∨|电灯2∧|电阻1∧|",
                                      "电阻1∨|变阻器1∧|",        "变阻器1∨|电灯2∨|电流表1∧|",
                                      "电流表1∨|电源1∨|",        "开关1∧|电源1∧|"};
    drawDiagramElement("拟组件4∧", nodes, components, 30, 30, 480.0f, 96.0f);
    drawDiagramElement("拟电源1∧", nodes, components, 30, 146, 480.0f, 48.0f);
    canvas->setPenWidth(0);
    canvas->line(30, 78, 30, 170);
    canvas->line(510, 78, 510, 170);

    if (const char* path = std::getenv("QUENDRAL_DRAWER_SAMPLE")) {
        canvas->image().save(QString::fromUtf8(path));
    }
    for (const auto& node : nodes) EXPECT_EQ(node, "");

    constexpr int32_t kBlack = 0;
    // The parallel sits in 126..414: its dots at the buses, x = 126 + 24 and 414 - 24.
    EXPECT_EQ(canvas->pixel(150, 78), kBlack);
    EXPECT_EQ(canvas->pixel(151, 79), kBlack);  // a dot is five pixels wide
    EXPECT_EQ(canvas->pixel(390, 78), kBlack);
    EXPECT_EQ(canvas->pixel(389, 77), kBlack);
    // A plain wire is one pixel: beside the bus, white.
    EXPECT_EQ(canvas->pixel(152, 60), 0xFFFFFF);
    EXPECT_EQ(canvas->pixel(150, 60), kBlack);
    // Node 1 at the lamp's left tick (x = 30 + 12), silver.
    EXPECT_EQ(canvas->pixel(42, 74), kColourSilver);
    gDiagramCanvas.reset();
}

}  // namespace
}  // namespace quendral
