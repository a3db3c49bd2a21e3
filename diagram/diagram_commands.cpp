/*
 * Two main-window commands for the diagram. With no open window, each one loads a new window,
 * whose created event draws. Otherwise the menu redraws the diagram and then raises the window,
 * while the toolbar button restores a minimised window, raises it and then redraws.
 */
#include "diagram/diagram_commands.h"

#include "app/state/bench_state.h"
#include "diagram/diagram_window.h"
#include "diagram/driver.h"

namespace quendral {

void onMainWindowDrawCircuitDiagramMenuSelect() {
    WindowHandle window = gDiagramWindowOpen == 0 ? nullptr : circuitDiagramWindow();
    if (!window) {
        loadCircuitDiagramWindow();
        return;
    }
    drawCircuitDiagram();
    // A refused redraw has closed the window: then there is nothing to raise.
    if (window->alive()) window->bringToFront();
}

void onMainWindowToolbarButton6() {
    WindowHandle window = gDiagramWindowOpen == 0 ? nullptr : circuitDiagramWindow();
    if (!window) {
        loadCircuitDiagramWindow();
        return;
    }
    if (window->state() == kWindowMinimised) window->setState(kWindowNormal);
    window->bringToFront();
    drawCircuitDiagram();
}

}  // namespace quendral
