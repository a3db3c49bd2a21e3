// The diagram driver: turns the wires on the bench into the circuit diagram
// on the canvas of the circuit-diagram window.
#pragma once

#include <string>
#include <vector>

#include "circuit_text/records.h"

namespace quendral {

// Draws the diagram into the open circuit-diagram window. Returns 0 when the
// canvas keeps a drawing, 1 when the circuit was refused with a message and
// the window destroyed.
int drawCircuitDiagram();

// The refusals.
inline constexpr std::string_view kNoSourceMessage =
    "没有元件与电源相连，与电源相连的电路，程序才画出电路图。";
inline constexpr std::string_view kBeyondDrawingMessage =
    "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。";

// Runs the reduction passes over the nodes until none of them changes
// anything; the prune pass records the free circuits it takes out.
void reduceDiagramNodes(NodeList& nodes, VirtualComponentList& virtualComponents, int& count,
                        std::vector<FreeCircuitEntry>& freeCircuits);

// What the last drawing run found, for the probe tool and the tests.
struct DiagramRunRecord {
    std::string message;  // the refusal shown, "" when the run drew
    NodeList preparedNodes;
    VirtualComponentList virtualComponents;
    NodeList finalNodes;
    std::vector<FreeCircuitEntry> listedFreeCircuits;
    NodeList attachmentNodes;  // as found, before the drawing numbered them
    int width = 0;             // the drawing's size in pixels (0 when refused)
    int height = 0;
};
const DiagramRunRecord& lastDiagramRun();

}  // namespace quendral
