#include <gtest/gtest.h>

#include "tests/support/testkit.h"

namespace quendral::testkit {

void loadFixture(const std::string& name) {
    const std::string path = std::string(QUENDRAL_FIXTURES_DIR) + "/" + name;
    auto error = loadBenchFile(path);
    ASSERT_FALSE(error.has_value()) << name << ":" << error->line << ": " << error->message;
}

}  // namespace quendral::testkit
