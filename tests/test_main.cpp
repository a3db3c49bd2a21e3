// Test entry: a headless application object for the tests that paint or
// open windows, and a clean bench before every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "tests/support/testkit.h"

namespace {
class CleanBench : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { quendral::testkit::prepareCleanBench(); }
};
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CleanBench);
    return RUN_ALL_TESTS();
}
