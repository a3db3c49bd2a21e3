// Plain stand-ins for the controls that the engine writes. The windowing
// layer attaches listeners to show their values; tests read them directly.
#pragma once

#include <functional>
#include <string>

namespace quendral {

// An edit box, label or hint line: a text and whether it is enabled.
class TextControl {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) {
        text_ = std::move(text);
        if (onChange) onChange();
    }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) {
        enabled_ = enabled;
        if (onChange) onChange();
    }
    std::function<void()> onChange;

private:
    std::string text_;
    bool enabled_ = true;
};

// A radio button or check mark.
class CheckControl {
public:
    bool checked() const { return checked_; }
    void setChecked(bool checked) {
        checked_ = checked;
        if (onChange) onChange();
    }
    std::function<void()> onChange;

private:
    bool checked_ = false;
};

// A timer: a period in milliseconds, 0 stopped. Setting the period it
// already has does not restart the countdown.
class TimerControl {
public:
    int period() const { return period_; }
    void setPeriod(int milliseconds) {
        if (milliseconds < 0) milliseconds = 0;
        if (milliseconds == period_) return;
        period_ = milliseconds;
        if (onPeriodChange) onPeriodChange();
    }
    std::function<void()> onPeriodChange;

private:
    int period_ = 0;
};

}  // namespace quendral
