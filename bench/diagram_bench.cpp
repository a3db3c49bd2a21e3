// One drawing run of the circuit diagram (driver and drawer on the headless
// window's recording canvas) for a two-rheostat bench of 12 parts, for a
// chain of four rheostats with lamps between them, and for series-parallel
// benches of 10, 40 and 160 resistors.
#include <benchmark/benchmark.h>

#include <string>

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

// A switch, an ammeter, two rheostats (one by all three posts, one by its
// ends), lamps, resistors and a motor around one source: 12 parts.
constexpr const char* kTwoRheostatBench = R"(
component 电源1 电源 emf=6 resistance=0.5
component 开关1 开关 state=1
component 电流表1 单流表 resistance=0.1 ratedCurrent=3
component 变阻器1 变阻器 resistance=20
component 变阻器2 变阻器 resistance=50
component 电灯1 电灯 resistance=10 ratedVoltage=2.5
component 电灯2 电灯 resistance=10 ratedVoltage=2.5
component 电灯3 电灯 resistance=10 ratedVoltage=2.5
component 电阻1 电阻 resistance=5
component 电阻2 电阻 resistance=5
component 电阻3 电阻 resistance=5
component 电动机1 电动机 resistance=2 ratedVoltage=3
wire 电源1∧ 开关1∧
wire 开关1∨ 电流表1∧
wire 电流表1∨ 变阻器1左∧
wire 变阻器1右∨ 电源1∨
wire 变阻器1左∨ 电灯1∧
wire 电灯1∨ 变阻器2左∧
wire 变阻器2右∨ 电源1∨
wire 电流表1∨ 电阻1∧
wire 电阻1∨ 电灯2∧
wire 电灯2∨ 电阻2∧
wire 电阻1∨ 电灯3∧
wire 电灯3∨ 电阻2∧
wire 电阻2∨ 电动机1∧
wire 电动机1∨ 电源1∨
wire 电阻2∨ 电阻3∧
wire 电阻3∨ 电源1∨
)";

// Four rheostats in a chain, each used with all three posts: two pairs, each
// joined end to end with a lamp between the sliders, and lamps between the
// pairs and back to the source.
constexpr const char* kRheostatChainBench = R"(
component 电源1 电源 emf=6 resistance=0.5
component 变阻器1 变阻器 resistance=20
component 变阻器2 变阻器 resistance=20
component 变阻器3 变阻器 resistance=20
component 变阻器4 变阻器 resistance=20
component 电灯1 电灯 resistance=10 ratedVoltage=2.5
component 电灯2 电灯 resistance=10 ratedVoltage=2.5
component 电灯3 电灯 resistance=10 ratedVoltage=2.5
component 电灯4 电灯 resistance=10 ratedVoltage=2.5
wire 电源1∧ 变阻器1右∨
wire 变阻器1左∧ 变阻器2左∧
wire 变阻器1左∨ 电灯1∧
wire 电灯1∨ 变阻器2左∨
wire 变阻器2右∨ 电灯2∧
wire 电灯2∨ 变阻器3右∨
wire 变阻器3左∧ 变阻器4左∧
wire 变阻器3左∨ 电灯3∧
wire 电灯3∨ 变阻器4左∨
wire 变阻器4右∨ 电灯4∧
wire 电灯4∨ 电源1∨
)";

// Blocks of five resistors chained in series: one resistor, then two pairs
// in series side by side.
std::string seriesParallelBench(int blocks) {
    std::string text = "component 电源1 电源 emf=6 resistance=0.5\n";
    auto resistor = [](int n) { return "电阻" + std::to_string(n); };
    for (int n = 1; n <= blocks * 5; ++n) {
        text += "component " + resistor(n) + " 电阻 resistance=" + std::to_string(n) + "\n";
    }
    std::string input = "电源1∧";
    for (int block = 0; block < blocks; ++block) {
        const int a = block * 5 + 1;
        const std::string end = block + 1 == blocks ? "电源1∨" : resistor(a + 5) + "∧";
        text += "wire " + input + " " + resistor(a) + "∧\n";
        text += "wire " + resistor(a) + "∨ " + resistor(a + 1) + "∧\n";
        text += "wire " + resistor(a) + "∨ " + resistor(a + 3) + "∧\n";
        text += "wire " + resistor(a + 1) + "∨ " + resistor(a + 2) + "∧\n";
        text += "wire " + resistor(a + 3) + "∨ " + resistor(a + 4) + "∧\n";
        text += "wire " + resistor(a + 2) + "∨ " + resistor(a + 4) + "∨\n";
        text += "wire " + resistor(a + 2) + "∨ " + end + "\n";
        input = end;
    }
    return text;
}

void drawOnce(benchmark::State& state, const std::string& bench) {
    testkit::prepareCleanBench();
    destroyAllWindows();
    setWindowFactory({});
    setMessageBoxHandler([](const std::string&, const std::string&, int) { return kAnswerOk; });
    if (testkit::loadBenchText(bench)) {
        state.SkipWithError("the bench does not load");
        return;
    }
    onMainWindowDrawCircuitDiagramMenuSelect();
    if (!lastDiagramRun().message.empty()) {
        state.SkipWithError("the diagram was refused");
        return;
    }
    for (auto _ : state) {
        // The recording canvas keeps every call; start each run empty.
        if (auto* canvas = dynamic_cast<RecordingCanvas*>(gDiagramCanvas.get())) canvas->forget();
        benchmark::DoNotOptimize(drawCircuitDiagram());
    }
    state.counters["records"] = static_cast<double>(lastDiagramRun().virtualComponents.size());
    destroyAllWindows();
}

void BM_DiagramTwoRheostats(benchmark::State& state) { drawOnce(state, kTwoRheostatBench); }
BENCHMARK(BM_DiagramTwoRheostats)->Unit(benchmark::kMicrosecond);

void BM_DiagramRheostatChain(benchmark::State& state) { drawOnce(state, kRheostatChainBench); }
BENCHMARK(BM_DiagramRheostatChain)->Unit(benchmark::kMicrosecond);

void BM_DiagramSeriesParallel(benchmark::State& state) {
    drawOnce(state, seriesParallelBench(static_cast<int>(state.range(0)) / 5));
}
BENCHMARK(BM_DiagramSeriesParallel)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quendral
