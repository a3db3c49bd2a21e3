#include <gtest/gtest.h>

#include <memory>

#include "diagram/diagram_commands.h"
#include "platform/dialogs.h"
#include "platform/window.h"
#include "tests/support/testkit.h"

namespace quendral::testkit {

void loadFixture(const std::string& name) {
    const std::string path = std::string(QUENDRAL_FIXTURES_DIR) + "/" + name;
    auto error = loadBenchFile(path);
    ASSERT_FALSE(error.has_value()) << name << ":" << error->line << ": " << error->message;
}

std::vector<std::string> drawFixtureDiagram(const std::string& name) {
    destroyAllWindows();
    setWindowFactory({});
    auto messages = std::make_shared<std::vector<std::string>>();
    setMessageBoxHandler([messages](const std::string& text, const std::string&, int) {
        messages->push_back(text);
        return kAnswerOk;
    });
    loadFixture(name);
    onMainWindowDrawCircuitDiagramMenuSelect();
    return *messages;
}

}  // namespace quendral::testkit
