// The main window's commands that open or redraw the circuit diagram.
#pragma once

namespace quendral {

// Menu "画出电路图".
void onMainWindowDrawCircuitDiagramMenuSelect();
// Toolbar button 6.
void onMainWindowToolbarButton6();

}  // namespace quendral
