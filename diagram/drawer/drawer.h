// The circuit-diagram drawer: lays out one element of the reduced circuit in
// a pixel box, recursively, and draws the schematic symbols of real parts.
//
// Everything is drawn on gDiagramCanvas, the diagram window's canvas
// "电路图画板". The window (or a test) installs it before a drawing run; while
// it is null nothing is drawn. The drawer never resizes or clears it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "circuit_text/records.h"
#include "platform/canvas.h"

namespace quendral {

// The canvas that drawDiagramElement and drawComponentSymbol draw on.
extern CanvasHandle gDiagramCanvas;

// Watches the drawing for tests and the probe: when set, it is told of every
// call of drawDiagramElement (after the canvas check, before anything is
// drawn), with the call's arguments.
using DiagramElementObserver =
    std::function<void(const std::string& elem, int32_t x, int32_t y, float w, float h,
                       int32_t labelStyle, int32_t sliderDown, const std::string& side)>;
extern DiagramElementObserver gDiagramElementObserver;

// Node labels of a two-terminal leaf: silver tick, circle and number (0),
// black circle at the box edge and number (1), none (any other value).
inline constexpr int32_t kLabelSilverTick = 0;
inline constexpr int32_t kLabelBlackCircle = 1;

// The silver of the node-number ticks.
inline constexpr int32_t kColourSilver = 0xC0C0C0;

// Draws the element `elem` (a name followed by its terminal mark) in the box
// (x, y, w, h). A real component is drawn as a leaf: wires from the box edges
// to its symbol and the numbers of the nodes of `nodesToNumber` that hold one
// of its terminals (the entry is emptied once numbered; the number is the
// entry's 1-based position). A composite of `virtualComponents` is laid out
// by the template of its kind, which draws its members by calling this again.
// For a two-terminal element the mark names the terminal at the left end of
// the box; a three-terminal element puts its "○" end at the left when `side`
// is "左" and at the right when "右", and its slider at the middle of the top
// edge (`sliderDown` 0) or of the bottom edge (1).
void drawDiagramElement(const std::string& elem, std::vector<std::string>& nodesToNumber,
                        const VirtualComponentList& virtualComponents, int32_t x, int32_t y,
                        float w, float h, int32_t labelStyle = 0, int32_t sliderDown = 0,
                        const std::string& side = "");

// Draws the symbol and label of the real component named by `elem`, centred
// at (cx, cy), its leads meeting the wires at cx - 15 and cx + 15 (and, for a
// rheostat used with three terminals, its slider wire at cy - 10 or cy + 10).
// Leaves pen and text colour black, the font "Arial" (9, or 10 after a meter
// letter) and pen width 0 (3 after a power source, 2 after four cells).
void drawComponentSymbol(const std::string& elem, int32_t cx, int32_t cy, int32_t sliderDown);

// The number of the template that draws a composite of this description:
// the first kind in the drawer's order that the description holds; -1 when
// it holds none.
int drawnKindNumber(std::string_view description);

// "右" for "左", "左" for "右", the empty text for anything else.
std::string toggleSide(const std::string& side);

}  // namespace quendral
