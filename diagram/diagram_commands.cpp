#include "diagram/diagram_commands.h"

namespace quendral {

void onMainWindowDrawCircuitDiagramMenuSelect() {}
void onMainWindowToolbarButton6() {}

}  // namespace quendral
