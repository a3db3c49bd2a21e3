#include "views/render.h"

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"

namespace quendral {

void applyHintPrefix() {
    if (!gStatusText.empty() && !holds(gStatusText, "提示：") && !holds(gStatusText, "错误：")) {
        gStatusText = "提示：" + gStatusText;
    }
}

void renderExperiment(int32_t /*showReadings*/) {
    applyHintPrefix();
    gHintBox.setText(gStatusText);
}

}  // namespace quendral
