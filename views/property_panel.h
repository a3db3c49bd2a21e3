// The property panel beside the bench: read-only boxes that show the
// selected component.
#pragma once

#include <array>
#include <cstdint>

#include "platform/controls.h"

namespace quendral {

struct PropertyPanel {
    TextControl name;        // the component's name
    TextControl kindTitle;   // the kind's title
    std::array<TextControl, 3> captions;  // value captions
    std::array<TextControl, 3> values;    // value boxes ("未知" while values are hidden)
    TextControl description;
};

extern PropertyPanel gPropertyPanel;

// Selects the component at a 1-based index and shows it in the panel.
void showPropertyPanel(int32_t index);

}  // namespace quendral
