/*
 * Loads a named bench fixture from the fixtures directory, then draws its circuit diagram on a
 * fresh window setup and returns the text of every message box shown along the way.
 */
#include <gtest/gtest.h>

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
    std::vector<std::string> messages;
    // Records each message and answers OK at once, so a refusal during drawing does not wait for a
    // reply; the handler is cleared again once drawing ends.
    setMessageBoxHandler([&](const std::string& text, const std::string&, int) {
        messages.push_back(text);
        return kAnswerOk;
    });
    loadFixture(name);
    onMainWindowDrawCircuitDiagramMenuSelect();
    setMessageBoxHandler({});
    return messages;
}

}  // namespace quendral::testkit
