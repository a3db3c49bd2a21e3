/*
 * Shows one component in gPropertyPanel: showPropertyPanel records it as selected, blanks every
 * box, then picks a title, description and caption/value rows by the record's kind. Supplies are
 * handled apart because their title depends on state; other kinds come from a fixed table whose
 * rows read a double field of ComponentRecord through a member pointer. Hidden values show "未知" in
 * disabled boxes.
 */
#include "views/property_panel.h"

#include <string>
#include <vector>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "views/meter_readings.h"

namespace quendral {

PropertyPanel gPropertyPanel;

namespace {

// One caption and the record field it shows, read as record->*field and formatted by formatNumber.
struct ValueRow {
    const char* caption;
    double ComponentRecord::*field;
};

struct KindPanel {
    const char* kind;
    const char* title;
    const char* description;
    std::vector<ValueRow> rows;
};

// Built once, on first call; a kind missing from the table gets an empty title, an empty
// description and no rows.
const std::vector<KindPanel>& kindPanels() {
    static const std::vector<KindPanel> panels = {
        {"开关", "开关", "用选择工具双击可改变开关的开合状态。", {}},
        {"电灯", "电灯", "用选择工具双击可修复已损坏的电灯。",
         {{"额定电压(V)", &ComponentRecord::ratedVoltage},
          {"电阻(Ω)", &ComponentRecord::resistance}}},
        {"电阻", "定值电阻", "阻值固定的电阻。", {{"电阻(Ω)", &ComponentRecord::resistance}}},
        {"电阻箱", "电阻箱", "阻值可以调节的电阻箱。",
         {{"电阻(Ω)", &ComponentRecord::resistance}}},
        {"变阻器", "滑动变阻器", "移动滑片可改变接入电路的电阻。",
         {{"最大电阻(Ω)", &ComponentRecord::resistance}}},
        {"电动机", "电动机", "电压越高转得越快，电流反向时反转。",
         {{"额定电压(V)", &ComponentRecord::ratedVoltage},
          {"电阻(Ω)", &ComponentRecord::resistance}}},
        {"单流计", "灵敏电流计", "零刻度在中央，指针偏向电流流入的一侧。右击可放大表盘。",
         {{"量程(A)", &ComponentRecord::ratedCurrent},
          {"内阻(Ω)", &ComponentRecord::resistance}}},
        {"单流表", "通用电流表", "电流表未连接导线时，用选择工具双击可切换成双量程电流表。",
         {{"量程(A)", &ComponentRecord::ratedCurrent},
          {"内阻(Ω)", &ComponentRecord::resistance}}},
        {"双流表", "双量程电流表",
         "电流表未连接导线时，用选择工具双击可切换成通用电流表。右击可放大表盘。",
         {{"量程(A)", &ComponentRecord::ratedCurrent},
          {"内阻(Ω)", &ComponentRecord::resistance}}},
        {"单压表", "通用电压表", "电压表未连接导线时，用选择工具双击可切换成双量程电压表。",
         {{"量程(V)", &ComponentRecord::ratedVoltage},
          {"内阻(Ω)", &ComponentRecord::resistance}}},
        {"双压表", "双量程电压表",
         "电压表未连接导线时，用选择工具双击可切换成通用电压表。右击可放大表盘。",
         {{"量程(V)", &ComponentRecord::ratedVoltage},
          {"内阻(Ω)", &ComponentRecord::resistance}}},
        {"多用表", "多用电表", "转动选择开关可测电阻、直流电压和电流。", {}},
    };
    return panels;
}

// Every caption and value box is emptied and disabled, so rows from a previously selected
// component with more values never linger.
void clearPanel() {
    gPropertyPanel.name.setText("");
    gPropertyPanel.kindTitle.setText("");
    for (std::size_t row = 0; row < gPropertyPanel.values.size(); ++row) {
        gPropertyPanel.captions[row].setText("");
        gPropertyPanel.values[row].setText("");
        gPropertyPanel.values[row].setEnabled(false);
    }
    gPropertyPanel.description.setText("");
}

}  // namespace

void showPropertyPanel(int32_t index) {
    // The selection is stored even when the index has no record, which leaves the panel blank.
    gSelectedComponent = index;
    clearPanel();
    const ComponentRecord* record = componentAt(index);
    if (!record) return;
    gPropertyPanel.name.setText(record->name);

    std::string title;
    std::string description;
    std::vector<std::pair<std::string, std::string>> rows;  // caption, value
    if (record->kind == "电源") {
        // A non-zero state marks the supply as dry cells rather than the general DC supply.
        const bool cells = record->state != 0;
        title = cells ? "干电池" : "通用直流电源";
        description = cells ? "电源未连接导线时，用选择工具双击可切换成通用直流电源。"
                            : "电源未连接导线时，用选择工具双击可切换成干电池。";
        rows = {{"电动势(V)", formatNumber(record->emf)},
                {"内阻(Ω)", formatNumber(record->resistance)}};
    } else {
        // The loop does not stop at a match, but each kind appears once in the table, so at most
        // one entry sets the title and rows.
        for (const KindPanel& panel : kindPanels()) {
            if (record->kind != panel.kind) continue;
            title = panel.title;
            description = panel.description;
            for (const ValueRow& row : panel.rows) {
                rows.emplace_back(row.caption, formatNumber(record->*row.field));
            }
        }
        // The multimeter's table entry has no value rows, so its selector position, as text, is
        // its only row.
        if (record->kind == "多用表") {
            rows.emplace_back("档位", multimeterPositionText(record->state));
        }
    }
    gPropertyPanel.kindTitle.setText(title);
    const bool hidden = record->valuesHidden != 0;
    // Rows past the three boxes would be dropped; no kind here builds more than two.
    for (std::size_t row = 0; row < rows.size() && row < gPropertyPanel.values.size(); ++row) {
        gPropertyPanel.captions[row].setText(rows[row].first);
        gPropertyPanel.values[row].setText(hidden ? "未知" : rows[row].second);
        gPropertyPanel.values[row].setEnabled(!hidden);
    }
    gPropertyPanel.description.setText(description);
}

}  // namespace quendral
