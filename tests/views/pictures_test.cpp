// The embedded pictures and a painted render of the sample bench.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>
#include <memory>

#include "app/state/bench_state.h"
#include "platform/qt/component_pictures.h"
#include "platform/qt/image_canvas.h"
#include "solver/recompute.h"
#include "tests/support/probe_run.h"
#include "tests/support/testkit.h"
#include "views/bench_events.h"
#include "views/pictures.h"

namespace quendral {
namespace {

// Each test installs the Qt decoder and the embedded picture bytes. Both are removed afterwards so
// the tests that follow run without them.
class EmbeddedPictures : public testing::Test {
protected:
    void SetUp() override {
        setPictureDecoder(decodeQtPicture);
        installComponentPictureSource();
    }
    void TearDown() override {
        setPictureDecoder({});
        setPictureBytesSource({});
    }
};

TEST_F(EmbeddedPictures, EverySlotDecodesAtItsDrawnSize) {
    loadComponentPictures();
    // Slots run from 1 to kPictureCount inclusive. Each must decode to a QtPicture labelled
    // picture<slot> at the size pictureSize gives for that slot.
    for (int slot = 1; slot <= kPictureCount; ++slot) {
        const PictureHandle picture = componentPicture(slot);
        ASSERT_NE(picture, nullptr) << slot;
        EXPECT_NE(dynamic_cast<const QtPicture*>(picture.get()), nullptr) << slot;
        EXPECT_EQ(picture->label(), "picture" + std::to_string(slot));
        EXPECT_EQ(picture->width(), pictureSize(slot).width) << slot;
        EXPECT_EQ(picture->height(), pictureSize(slot).height) << slot;
    }
}

TEST_F(EmbeddedPictures, SampleBenchRendersOntoTheDisplayCanvas) {
    testkit::loadFixture("views-sample.bench");
    const auto display = testkit::paintWithEmbeddedPictures();
    recomputeCircuit();
    // rfind starting at position 0 can only match at the start, so this is a prefix check.
    EXPECT_EQ(gHintBox.text().rfind(" 提示：电路畅通。 ", 0), 0u) << gHintBox.text();
    // The supply's red post, a wire crossing the white bench, the bench itself.
    const int32_t post = display->pixel(22, 314);
    // As kRedLead shows, the red channel is the low byte. The post must be strong in that byte and
    // weak in the next one.
    EXPECT_GT(post & 0xFF, 150) << std::hex << post;
    EXPECT_LT((post >> 8) & 0xFF, 100) << std::hex << post;
    EXPECT_EQ(display->pixel(4, 230), 255);
    EXPECT_EQ(display->pixel(300, 200), kColourWhite);
}

// With the probes on a turning motor's posts, each new frame of the motor
// leaves the probes' tips, handles and leads on top.
TEST_F(EmbeddedPictures, ProbesStayOverATurningMotor) {
    testkit::loadFixture("views-sample.bench");
    const auto display = testkit::paintWithEmbeddedPictures();
    recomputeCircuit();
    ASSERT_EQ(gMotorAnimations.size(), 1u);
    // A positive period is needed, or the ticks below would never turn the motor.
    ASSERT_GT(gMotorAnimations[0].period, 0);
    const MotorAnimation& motor = gMotorAnimations[0];
    // Pixels of each probe's colour over the motor's picture.
    auto probePixels = [&](int32_t colour) {
        int count = 0;
        for (int y = motor.y; y < motor.y + kMotorSize.height; ++y) {
            for (int x = motor.x; x < motor.x + kMotorSize.width; ++x) {
                count += display->pixel(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    };
    constexpr int32_t kRedLead = 0x2020D0, kBlackLead = 0x202020;
    const int red = probePixels(kRedLead), black = probePixels(kBlackLead);
    // More than 40 pixels of each lead colour over the motor show the probes really lie on it
    // before any frame changes.
    EXPECT_GT(red, 40);
    EXPECT_GT(black, 40);
    for (int step = 1; step <= 4; ++step) {
        const int frame = motor.frame;
        // Exactly period ticks make one frame step, and the assertion confirms the frame changed.
        for (int tick = 0; tick < motor.period; ++tick) onMainWindowMotorTimerTick();
        ASSERT_NE(motor.frame, frame);
        // The counts must stay the same. A new frame drawn over the probes would lower them.
        EXPECT_EQ(probePixels(kRedLead), red) << "step " << step;
        EXPECT_EQ(probePixels(kBlackLead), black) << "step " << step;
        // Fixed pixels at the two probe tips keep their lead colours at every step.
        EXPECT_EQ(display->pixel(445, 392), kRedLead) << "step " << step;
        EXPECT_EQ(display->pixel(477, 392), kBlackLead) << "step " << step;
    }
}

using testkit::ProbeRun;
using testkit::runProbe;

TEST(ProbeViews, RenderWritesAPngAndTheHintLine) {
    if (!std::getenv("QUENDRAL_PROBE")) GTEST_SKIP() << "QUENDRAL_PROBE is not set";
    const std::string bench = std::string(QUENDRAL_FIXTURES_DIR) + "/views-sample.bench";
    // googletest's TempDir ends in a path separator. The pid keeps concurrent runs apart.
    const std::string png = testing::TempDir() + "views-sample-" + std::to_string(::getpid()) + ".png";
    // Removed first, so a file left over from an earlier run cannot pass the signature check.
    std::remove(png.c_str());
    const ProbeRun run = runProbe("render " + bench + " --png " + png);
    ASSERT_EQ(run.status, 0);
    // The output starts with the hint line.
    EXPECT_EQ(run.out.rfind("hint:  提示：电路畅通。 电流表1：", 0), 0u) << run.out;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(png.c_str(), "rb"), std::fclose);
    ASSERT_NE(file, nullptr);
    std::array<unsigned char, 8> signature{};
    ASSERT_EQ(std::fread(signature.data(), 1, 8, file.get()), 8u);
    // The eight-byte PNG file signature.
    EXPECT_EQ(signature, (std::array<unsigned char, 8>{0x89, 'P', 'N', 'G', 13, 10, 26, 10}));
    // render without "--png OUT" is a bad command line and exits 2. An unreadable bench exits 1.
    EXPECT_EQ(runProbe("render " + bench).status, 2);
    EXPECT_EQ(runProbe("render /nonexistent.bench --png " + png).status, 1);
}

TEST(ProbeViews, ClickOpensTheSwitchAndReportsTheNewSolve) {
    if (!std::getenv("QUENDRAL_PROBE")) GTEST_SKIP() << "QUENDRAL_PROBE is not set";
    const std::string bench = std::string(QUENDRAL_FIXTURES_DIR) + "/views-sample.bench";
    // Going by the checks below, this point opens 开关1, so it is printed with state=0 and the new
    // solve finds no closed loop.
    const ProbeRun run = runProbe("click " + bench + " 150 380");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("hint:  提示：电源没有形成回路。", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\ntimer: 0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("component 开关1 state=0 "), std::string::npos) << run.out;
    // A non-numeric Y makes this a bad command line.
    EXPECT_EQ(runProbe("click " + bench + " 1 x").status, 2);
}

}  // namespace
}  // namespace quendral
