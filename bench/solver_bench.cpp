// Cost of one recompute on benches of growing size; the ladders show how the
// cost grows with the part count. The bench canvases are replaced by ones that
// draw nothing, so the figures are the solver's (plus the renderer's
// bookkeeping), not the painting's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/state/bench_state.h"
#include "platform/canvas.h"
#include "solver/recompute.h"
#include "tests/support/testkit.h"

namespace {

using namespace quendral;

class NullCanvas : public Canvas {
public:
    int width() const override { return kBenchWidth; }
    int height() const override { return kBenchHeight; }
    void resize(int, int) override {}
    void clear() override {}
    void clearRect(int, int, int, int) override {}
    void setPenType(int) override {}
    void setPenWidth(int) override {}
    void setPenColour(int32_t) override {}
    void setTextColour(int32_t) override {}
    void setFont(const std::string&, int) override {}
    void line(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void rectangle(int, int, int, int) override {}
    void arc(int, int, int, int, int, int, int, int) override {}
    void text(int, int, const std::string&) override {}
    void picture(const PictureHandle&, int, int, int, int) override {}
    void copyRect(const Canvas&, int, int, int, int, int, int, int) override {}
    std::vector<uint8_t> toBmpBytes() const override { return {}; }
    void setBackgroundPicture(const std::vector<uint8_t>&) override {}
};

void loadBench(const std::string& text) {
    testkit::prepareCleanBench();
    if (auto error = testkit::loadBenchText(text)) {
        std::cerr << "bench text, line " << error->line << ": " << error->message << '\n';
        std::abort();
    }
    gDisplayCanvas = std::make_shared<NullCanvas>();
    gComponentCanvas = std::make_shared<NullCanvas>();
    gWireCanvas = std::make_shared<NullCanvas>();
}

void runRecompute(benchmark::State& state, const std::string& text, const char* expectedHint) {
    loadBench(text);
    recomputeCircuit();
    if (gHintBox.text().rfind(expectedHint, 0) != 0) {
        state.SkipWithError(("unexpected hint: " + gHintBox.text()).c_str());
        return;
    }
    for (auto _ : state) {
        recomputeCircuit();
        benchmark::DoNotOptimize(gComponents.data());
    }
    state.counters["parts"] = static_cast<double>(gComponents.size());
}

const char* const kSolved = " 提示：电路畅通。";

void simpleLamp(benchmark::State& state) {
    runRecompute(state,
                 "component 电源1 电源 emf=6\ncomponent 开关1 开关 state=1\n"
                 "component 电灯1 电灯 resistance=10 ratedVoltage=6\n"
                 "wire 电源1∧ 开关1∧\nwire 开关1∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
                 kSolved);
}
BENCHMARK(simpleLamp);

// Ten parts: source, switch, rheostat, lamp, motor, two resistors in
// parallel, an ideal ammeter, an ideal voltmeter and a real voltmeter.
void seriesParallelWithMeters(benchmark::State& state) {
    runRecompute(state,
                 "component 电源1 电源 emf=6 resistance=0.5\ncomponent 开关1 开关 state=1\n"
                 "component 变阻器1 变阻器 state=30 resistance=20\n"
                 "component 电灯1 电灯 resistance=10 ratedVoltage=6\n"
                 "component 电动机1 电动机 resistance=8 ratedVoltage=6\n"
                 "component 电阻1 电阻 resistance=30\ncomponent 电阻2 电阻 resistance=60\n"
                 "component 理想电流表1 单流表\ncomponent 理想电压表1 单压表\n"
                 "component 电压表1 单压表 resistance=100000\n"
                 "wire 电源1∧ 开关1∧\nwire 开关1∨ 理想电流表1∧\nwire 理想电流表1∨ 变阻器1左∧\n"
                 "wire 变阻器1左∨ 电灯1∧\nwire 电灯1∨ 电阻1∧\nwire 电灯1∨ 电阻2∧\n"
                 "wire 电阻1∨ 电动机1∧\nwire 电阻2∨ 电动机1∧\nwire 电动机1∨ 电源1∨\n"
                 "wire 理想电压表1∧ 电灯1∧\nwire 理想电压表1∨ 电灯1∨\n"
                 "wire 电压表1∧ 电动机1∧\nwire 电压表1∨ 电动机1∨\n",
                 kSolved);
}
BENCHMARK(seriesParallelWithMeters);

// A ladder: a series resistor and a shunt resistor per rung; with meters, an
// ideal ammeter under every shunt resistor and an ideal voltmeter across it.
std::string ladder(int parts, bool meters = false) {
    std::ostringstream text;
    text << "component 电源1 电源 emf=12 resistance=1\n";
    for (int i = 1; i <= parts; ++i) {
        text << "component 电阻" << i << " 电阻 resistance=" << (10 + i % 7) << '\n';
    }
    std::string node = "电源1∧";
    for (int i = 1; i + 1 <= parts; i += 2) {
        text << "wire " << node << " 电阻" << i << "∧\n";
        node = "电阻" + std::to_string(i) + "∨";
        text << "wire " << node << " 电阻" << i + 1 << "∧\n";
        if (!meters) {
            text << "wire 电阻" << i + 1 << "∨ 电源1∨\n";
            continue;
        }
        const std::string rung = std::to_string((i + 1) / 2);
        text << "component 理想电流表" << rung << " 单流表\n"
             << "component 理想电压表" << rung << " 单压表\n"
             << "wire 电阻" << i + 1 << "∨ 理想电流表" << rung << "∧\n"
             << "wire 理想电流表" << rung << "∨ 电源1∨\n"
             << "wire 理想电压表" << rung << "∧ 电阻" << i + 1 << "∧\n"
             << "wire 理想电压表" << rung << "∨ 电源1∨\n";
    }
    return text.str();
}

void ladderNetwork(benchmark::State& state) {
    runRecompute(state, ladder(static_cast<int>(state.range(0))), kSolved);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ladderNetwork)->Arg(10)->Arg(40)->Arg(160)->Arg(320)->Complexity();

// The ladder with a meter pair on every rung: the meter analyses grow with it.
void meteredLadder(benchmark::State& state) {
    runRecompute(state, ladder(static_cast<int>(state.range(0)), true), kSolved);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(meteredLadder)->Arg(40)->Arg(160)->Complexity();

// A bridge between two resistors, measured by the multimeter on an ohm range.
void bridgeOnOhmRange(benchmark::State& state) {
    runRecompute(state,
                 "component 多用表1 多用表 state=4\n"
                 "component 电阻1 电阻 resistance=10\ncomponent 电阻2 电阻 resistance=20\n"
                 "component 电阻3 电阻 resistance=30\ncomponent 电阻4 电阻 resistance=20\n"
                 "component 电阻5 电阻 resistance=10\ncomponent 电阻6 电阻 resistance=5\n"
                 "component 电阻7 电阻 resistance=5\n"
                 "wire 多用表1∧ 电阻6∧\nwire 电阻6∨ 电阻1∧\nwire 电阻6∨ 电阻4∧\n"
                 "wire 电阻1∨ 电阻2∧\nwire 电阻1∨ 电阻3∧\nwire 电阻3∨ 电阻4∨\n"
                 "wire 电阻3∨ 电阻5∧\nwire 电阻2∨ 电阻7∧\nwire 电阻5∨ 电阻7∧\n"
                 "wire 电阻7∨ 多用表1∨\n",
                 "提示：");
    if (gComponents.at(0).resistanceReading > 1e6) state.SkipWithError("no reading");
}
BENCHMARK(bridgeOnOhmRange);

}  // namespace
