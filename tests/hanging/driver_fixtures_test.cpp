// Benches whose rheostats take the hanging, three-terminal parallel and
// across passes, drawn through the main window's "画出电路图" command: the
// circuit reduces to one element across the source and every part on the
// bench is drawn.
#include <gtest/gtest.h>

#include <set>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "diagram/diagram_commands.h"
#include "diagram/drawer/drawer.h"
#include "diagram/driver.h"
#include "platform/dialogs.h"
#include "platform/window.h"
#include "tests/support/testkit.h"

namespace quendral {
namespace {

struct FixtureCase {
    const char* file;
    // The record that the pass under test makes (record 2, the first after
    // the source), as "description width height tag".
    const char* record;
    std::size_t freeCircuits;
};

void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.file; }

class RheostatDiagrams : public ::testing::TestWithParam<FixtureCase> {
protected:
    void SetUp() override {
        destroyAllWindows();
        setWindowFactory({});
        setMessageBoxHandler([this](const std::string& text, const std::string&, int) {
            messages.push_back(text);
            return kAnswerOk;
        });
        gDiagramElementObserver = [this](const std::string& elem, int32_t, int32_t, float, float,
                                         int32_t, int32_t, const std::string&) {
            drawn.insert(terminalOwner(elem));
        };
    }
    void TearDown() override {
        gDiagramElementObserver = nullptr;
        destroyAllWindows();
    }

    std::vector<std::string> messages;
    std::set<std::string> drawn;
};

TEST_P(RheostatDiagrams, DrawEveryPart) {
    const FixtureCase& c = GetParam();
    testkit::loadFixture(c.file);
    onMainWindowDrawCircuitDiagramMenuSelect();
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0]);

    const DiagramRunRecord& run = lastDiagramRun();
    EXPECT_TRUE(run.message.empty()) << run.message;
    ASSERT_GE(run.virtualComponents.size(), 2u);
    const VirtualComponent& made = run.virtualComponents[1];
    EXPECT_EQ(made.description + " " + testkit::number(made.width) + " " +
                  testkit::number(made.height) + " " + made.tag,
              c.record);
    EXPECT_EQ(run.finalNodes.size(), 2u);
    EXPECT_EQ(run.listedFreeCircuits.size(), c.freeCircuits);
    EXPECT_GT(run.width, 0);
    for (const ComponentRecord& component : gComponents) {
        EXPECT_TRUE(drawn.count(component.name)) << component.name << " is not drawn";
    }
}

const FixtureCase kFixtures[] = {
    {"hanging-slider-lamp.bench", "变阻器1○$电灯1∧ 2.75 2 左", 0},
    {"hanging-end-lamps.bench", "变阻器1◎^电灯1∧^电灯2∧ 2.5 2.125 左", 1},
    {"hanging-parallel-rheostats.bench", "变阻器1○≡变阻器2● 2.5 2.25 ≡", 0},
    {"hanging-parallel-dangling-ends.bench", "变阻器1○/变阻器2○ 2.75 2.375 右", 0},
    {"hanging-across-lamp.bench", "变阻器1○┿电灯1∧ 1.5 2 左", 0},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, RheostatDiagrams, ::testing::ValuesIn(kFixtures));

}  // namespace
}  // namespace quendral
