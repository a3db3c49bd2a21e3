#include "views/property_panel.h"

#include "app/state/bench_state.h"

namespace quendral {

PropertyPanel gPropertyPanel;

void showPropertyPanel(int32_t index) {
    gSelectedComponent = index;
    const ComponentRecord* record = componentAt(index);
    gPropertyPanel.name.setText(record ? record->name : std::string());
}

}  // namespace quendral
