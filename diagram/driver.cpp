/*
 * Turns the bench wires into the circuit diagram on the diagram window's canvas. It refuses at
 * once when the source EMF is within kTolerance of zero. Otherwise it builds node lists from
 * gWires, adds the virtual source, and repeats the reduction passes until none changes anything.
 * The final node list decides the drawing: a main drawing with the root element above the source,
 * a source-only drawing, or a refusal with a message and the window destroyed. Free circuits
 * removed by the prune pass are listed and numbered below the drawing, and each run resets and
 * refills the one DiagramRunRecord that lastDiagramRun returns.
 */
#include "diagram/driver.h"

#include <algorithm>
#include <cmath>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "diagram/diagram_window.h"
#include "diagram/drawer/drawer.h"
#include "diagram/free_circuits.h"
#include "diagram/passes.h"
#include "diagram/preparation.h"
#include "diagram/virtual_source.h"
#include "platform/dialogs.h"
#include "platform/window.h"
#include "solver/passes.h"

namespace quendral {

namespace {

// A function-local static, so one record lives for the whole program and is built on first use;
// drawCircuitDiagram overwrites it with an empty record at the start of each run.
DiagramRunRecord& runRecord() {
    static DiagramRunRecord record;
    return record;
}

// Grid units in pixels, and the margin around the drawing.
constexpr double kUnitWidth = 96.0;
constexpr double kUnitHeight = 48.0;
// Floors for the window's drawing size: however small the reduced elements are, the drawing is at
// least 348 by 200 pixels.
constexpr int kMinimumWidth = 348;
constexpr int kMinimumHeight = 200;

using PassFunction = int (*)(NodeList&, VirtualComponentList&, int&,
                             std::vector<FreeCircuitEntry>&);

// The adapters below give every pass one signature, so the table can hold all of them; only
// prunePass uses the free-circuit list.
struct ReductionStep {
    PassFunction run;
    // Runs only in an iteration in which no earlier pass changed anything.
    bool onlyWhenSettled;
};

// Adapts a pass that takes no mode and no free-circuit list; the list argument is ignored.
template <int (*Pass)(NodeList&, VirtualComponentList&, int&)>
int diagramPass(NodeList& nodes, VirtualComponentList& records, int& count,
                std::vector<FreeCircuitEntry>&) {
    return Pass(nodes, records, count);
}

// Adapts passes that also take a mode and an integer, fixing them to kModeLayout and 0.
template <int (*Pass)(NodeList&, int, int, VirtualComponentList&, int&)>
int layoutPass(NodeList& nodes, VirtualComponentList& records, int& count,
               std::vector<FreeCircuitEntry>&) {
    return Pass(nodes, kModeLayout, 0, records, count);
}

// The one step that reaches the free-circuit list; pruneDanglingParts gets its address so it can
// append what it removes.
int prunePass(NodeList& nodes, VirtualComponentList& records, int& count,
              std::vector<FreeCircuitEntry>& freeCircuits) {
    return pruneDanglingParts(nodes, kModeLayout, 0, records, count, &freeCircuits);
}

// The passes in the order in which every iteration runs them.
constexpr ReductionStep kReductionSteps[] = {
    {layoutPass<reduceSeries>, false},
    {layoutPass<reduceParallel>, false},
    {diagramPass<reduceParallelThreeTerminals>, false},
    {diagramPass<reduceThreeTerminalRules>, false},
    {diagramPass<reducePartPairs>, false},
    {diagramPass<reduceSelfLoop>, false},
    {diagramPass<reduceDanglingBundle>, false},
    {diagramPass<reduceHangingOnThreeTerminal>, false},
    {diagramPass<growHangingComponents>, false},
    {prunePass, true},
    {diagramPass<reduceAcrossThreeTerminal>, true},
    {layoutPass<reduceBridge>, true},
};

// Rounds down, a value less than 1e-12 below an integer counting as that integer.
int floorSize(double value) { return static_cast<int>(std::floor(value + 1e-12)); }

// Coordinates are truncated to int; with no canvas nothing is drawn, but the sizes computed around
// the call are still used.
void drawLine(Canvas* canvas, double x1, double y1, double x2, double y2) {
    if (canvas) {
        canvas->line(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                     static_cast<int>(y2));
    }
}

// Gives up the run: no picture, the message, the window closed.
int refuse(std::string_view message, std::string_view caption, bool hideFirst) {
    // Clearing the picture first means a refused run never leaves the previous run's bitmap
    // behind.
    gDiagramPicture.clear();
    WindowHandle window = circuitDiagramWindow();
    // The no-source refusal passes true and hides the window before the message box; the
    // beyond-drawing refusal leaves it visible while the box is up.
    if (hideFirst && window) window->setVisible(false);
    // Width and height stay 0 because the record was reset at the start of the run.
    runRecord().message = std::string(message);
    messageBox(std::string(message), std::string(caption), kMbIconInformation);
    // The window goes last: nothing of it is touched after this.
    if (window) window->destroy();
    // drawCircuitDiagram returns this 1 unchanged as its own result.
    return 1;
}

// The record keeps the drawing size; the window's outer size adds 15 to the width and
// gHeightCorrection plus 77 to the height.
void sizeWindow(int width, int height) {
    runRecord().width = width;
    runRecord().height = height;
    if (WindowHandle window = circuitDiagramWindow()) {
        window->setSize(width + 15, height + gHeightCorrection + 77);
    }
}

// The free circuits below the drawing: a title, then each circuit numbered.
void drawFreeCircuitList(const std::vector<FreeCircuitEntry>& listed, NodeList& attachmentNodes,
                         const VirtualComponentList& records, int titleY, int firstTop) {
    Canvas* canvas = gDiagramCanvas.get();
    if (canvas) {
        canvas->setTextColour(kColourBlack);
        canvas->text(30, titleY, "相关编号游离电路：");
    }
    int top = firstTop;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const FreeCircuitEntry& entry = listed[i];
        // The vertical middle of this circuit's block; for example top 211 and height 1 give 211 +
        // 48 / 2 = 235.
        const double centre = top + static_cast<double>(entry.height) * kUnitHeight / 2.0;
        if (canvas) {
            // The number sits at centre - 6, with a small dot drawn just right of it at x 36 to
            // 41.
            canvas->text(30, static_cast<int>(centre - 6), std::to_string(i + 1));
            canvas->setPenWidth(0);
            canvas->ellipse(36, static_cast<int>(centre - 2), 41, static_cast<int>(centre + 3));
            // The circuit hangs from the node of this number by its left end.
            canvas->noteWiring({WiringNote::NodeNumber, 40, static_cast<int>(centre),
                                std::to_string(i + 1)});
        }
        // Called even without a canvas; each circuit is drawn at x 40 in its own grid size times
        // the unit sizes.
        drawDiagramElement(entry.token, attachmentNodes, records, 40, top,
                           static_cast<float>(entry.width * kUnitWidth),
                           static_cast<float>(entry.height * kUnitHeight));
        // Each block is followed by a 20-pixel gap: top 211 with height 1 gives the next top 211 +
        // 48 + 20 = 279.
        top = static_cast<int>(top + static_cast<double>(entry.height) * kUnitHeight + 20.0);
    }
}

}  // namespace

const DiagramRunRecord& lastDiagramRun() { return runRecord(); }

// Iterations repeat until one of them ends with no pass returning 1. The loop ends only when the
// passes stop reporting changes.
void reduceDiagramNodes(NodeList& nodes, VirtualComponentList& virtualComponents, int& count,
                        std::vector<FreeCircuitEntry>& freeCircuits) {
    bool anyChange = true;
    while (anyChange) {
        anyChange = false;
        for (const ReductionStep& step : kReductionSteps) {
            // A settled step is skipped once anything in this iteration changed. This also holds
            // for earlier settled steps, so a prune that changes something makes the across and
            // bridge steps wait for a later quiet iteration.
            if (step.onlyWhenSettled && anyChange) continue;
            // Only a return of exactly 1 counts as a change.
            if (step.run(nodes, virtualComponents, count, freeCircuits) == 1) anyChange = true;
        }
    }
}

int drawCircuitDiagram() {
    DiagramRunRecord& record = runRecord();
    // Resetting before the EMF check means a refused run also shows an empty record apart from its
    // message.
    record = DiagramRunRecord{};

    // A source with EMF within kTolerance of zero, either sign, is treated as no source.
    if (std::fabs(gSourceEmf) <= kTolerance) {
        return refuse(kNoSourceMessage, "提示：", true);
    }

    NodeList preparedNodes;
    // Preparation order: build the nodes from the wires, abbreviate rheostat terminals, keep the
    // source-connected nodes, then classify rheostats into gRheostatConnections, which is cleared
    // first so nothing from a previous run stays.
    buildNodes(gWires, preparedNodes);
    abbreviateRheostatTerminals(preparedNodes);
    keepSourceConnectedNodes(preparedNodes);
    gRheostatConnections.clear();
    classifyRheostats(preparedNodes, gRheostatConnections);
    record.preparedNodes = preparedNodes;

    // The passes work on a copy; preparedNodes stays unreduced so that free circuits can be mapped
    // back to the original nodes later.
    NodeList workNodes = preparedNodes;
    VirtualComponentList virtualComponents;
    int count = 0;
    // count numbers the virtual components, and the passes keep incrementing the same counter.
    makeVirtualSource(workNodes, virtualComponents, count);
    std::vector<FreeCircuitEntry> freeCircuits;
    reduceDiagramNodes(workNodes, virtualComponents, count, freeCircuits);

    const NodeList finalNodes = workNodes;
    record.virtualComponents = virtualComponents;
    record.finalNodes = finalNodes;
    // Source-only when some node is a bare source terminal or when there are not exactly two
    // nodes; zero or one node therefore also gives a source-only drawing.
    const bool sourceOnly = hasBareSourceTerminal(finalNodes) == 1 || finalNodes.size() != 2;
    // Two nodes of two tokens each, one of them the source's "∧" terminal,
    // is the one shape that the main drawing can show; anything else that is
    // not a source-only drawing is beyond the diagram.
    std::string root;
    // The root is the token that shares a two-token node with the source's "∧" terminal; the first
    // node is searched before the second.
    if (!sourceOnly) {
        const std::vector<std::string> first = splitItems(finalNodes[0]);
        const std::vector<std::string> second = splitItems(finalNodes[1]);
        if (first.size() == 2 && second.size() == 2) {
            if (first[0] == "拟电源1∧") {
                root = first[1];
            } else if (first[1] == "拟电源1∧") {
                root = first[0];
            } else if (second[0] == "拟电源1∧") {
                root = second[1];
            } else if (second[1] == "拟电源1∧") {
                root = second[0];
            }
        }
    }
    // More than two nodes is always refused; two nodes without the root shape is refused unless a
    // bare source terminal made the run source-only.
    if (finalNodes.size() > 2 || (!sourceOnly && root.empty())) {
        return refuse(kBeyondDrawingMessage, "提示", false);
    }

    std::vector<FreeCircuitEntry> listed;
    // Reversed so the part pruned last is numbered 1.
    reverseRecordList(freeCircuits, listed);
    NodeList attachmentNodes;
    // Matched against the prepared nodes, not the reduced ones; an entry whose terminal is in no
    // node adds nothing, so attachmentNodes can be shorter than listed.
    mapRecordsToNodes(listed, preparedNodes, virtualComponents, attachmentNodes);
    record.listedFreeCircuits = listed;
    record.attachmentNodes = attachmentNodes;
    const double freeCount = static_cast<double>(listed.size());
    float widestFree = 0.0f;
    float freeHeights = 0.0f;
    for (const FreeCircuitEntry& entry : listed) {
        if (entry.width > widestFree) widestFree = entry.width;
        freeHeights += entry.height;
    }

    Canvas* canvas = gDiagramCanvas.get();
    if (canvas) canvas->clear();

    if (!sourceOnly) {
        const std::string owner = terminalOwner(root);
        const float rootWidth = blockWidth(owner, virtualComponents);
        const float rootHeight = blockHeight(owner, virtualComponents);
        // For example, root width 3 and widest free circuit 2 give 3 * 96 + 60 = 348, which equals
        // the floor of 348.
        const int width = std::max(
            floorSize(static_cast<double>(maxFloat(rootWidth, widestFree)) * kUnitWidth + 60.0),
            kMinimumWidth);
        // One row is added for the source. Root height 2, free heights totalling 1 and one free
        // circuit give (2 + 1 + 1) * 48 + 20 + 80 = 292.
        const int height = std::max(
            floorSize((static_cast<double>(rootHeight) + static_cast<double>(freeHeights) + 1.0) *
                          kUnitHeight +
                      freeCount * 20.0 + 80.0),
            kMinimumHeight);
        sizeWindow(width, height);
        // The canvas is read again after sizing, and the rest of the drawing uses this pointer.
        canvas = gDiagramCanvas.get();

        // The root's height in pixels, truncated; for example root height 2 gives 96.
        const int h48 = static_cast<int>(static_cast<double>(rootHeight) * kUnitHeight);
        drawDiagramElement(root, attachmentNodes, virtualComponents, 30, 30,
                           static_cast<float>(width - 60), static_cast<float>(h48));
        if (canvas) canvas->setPenWidth(0);
        // The side wires run from the root block's middle (30 + h48 / 2) down to h48 + 74, the
        // middle of the 48-pixel source block drawn at h48 + 50.
        drawLine(canvas, 30, 30 + h48 / 2.0, 30, h48 + 74);
        drawLine(canvas, width - 30, 30 + h48 / 2.0, width - 30, h48 + 74);
        drawDiagramElement("拟电源1∧", attachmentNodes, virtualComponents, 30, h48 + 50,
                           static_cast<float>(width - 60), 48.0f);
        if (!listed.empty()) {
            // The title goes 40 pixels below the source block's top, and the first circuit starts
            // 25 pixels below the title.
            drawFreeCircuitList(listed, attachmentNodes, virtualComponents, 90 + h48, h48 + 115);
        }
    } else {
        // The same sizing as the main drawing without the root, and with 60 instead of 80 pixels
        // of margin.
        const int width = std::max(
            floorSize(static_cast<double>(widestFree) * kUnitWidth + 60.0), kMinimumWidth);
        const int height = std::max(
            floorSize((static_cast<double>(freeHeights) + 1.0) * kUnitHeight + freeCount * 20.0 +
                      60.0),
            kMinimumHeight);
        sizeWindow(width, height);
        canvas = gDiagramCanvas.get();

        // Shorted when the first node holds just the two source terminals, in either order.
        const bool shorted = !finalNodes.empty() && (finalNodes[0] == "拟电源1∧|拟电源1∨|" ||
                                                     finalNodes[0] == "拟电源1∨|拟电源1∧|");
        if (shorted) {
            // The source alone at the top; the three lines then join its two ends along y 74, 20
            // pixels below its middle at y 54.
            drawDiagramElement("拟电源1∧", attachmentNodes, virtualComponents, 30, 30,
                               static_cast<float>(width - 60), 48.0f, kLabelSilverTick);
            if (canvas) canvas->setPenWidth(0);
            drawLine(canvas, 30, 54, 30, 74);
            drawLine(canvas, width - 30, 54, width - 30, 74);
            drawLine(canvas, 30, 74, width - 30, 74);
        } else {
            drawDiagramElement("拟电源1∧", attachmentNodes, virtualComponents, 30, 30,
                               static_cast<float>(width - 60), 48.0f, kLabelBlackCircle);
        }
        if (!listed.empty()) {
            // Without a main drawing the free-circuit title and list start at fixed heights 90 and
            // 115.
            drawFreeCircuitList(listed, attachmentNodes, virtualComponents, 90, 115);
        }
    }

    // Without a canvas the picture is empty, but the window is still shown and the run still
    // counts as drawn.
    gDiagramPicture = canvas ? canvas->toBmpBytes() : std::vector<uint8_t>();
    if (WindowHandle window = circuitDiagramWindow()) window->setVisible(true);
    return 0;
}

}  // namespace quendral
