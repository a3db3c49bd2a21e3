// Application of results: lamp levels, motor animations and the readings of
// the real meters from the records of one solve.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "solver/analyses.h"

namespace quendral {

namespace {

// a <= b and a > b with the solver's tolerance.
bool atMost(double a, double b) { return a - b <= kTolerance; }
bool above(double a, double b) { return a - b > kTolerance; }

bool isAmmeterKind(const std::string& kind) {
    return kind == "单流计" || kind == "单流表" || kind == "双流表";
}
bool isVoltmeterKind(const std::string& kind) { return kind == "单压表" || kind == "双压表"; }
// Any name containing "理想" counts as ideal; such meters are skipped here, and analyseAmmeters
// writes the ideal current meters' readings.
bool isIdeal(const ComponentRecord& component) { return holds(component.name, "理想"); }

}  // namespace

int32_t lampLevel(double ratedVoltage, double potentialA, double potentialB, int32_t level) {
    // A burnt lamp stays at 4 while gLampDamageMode is 0; otherwise it is graded again from the
    // voltage.
    if (gLampDamageMode == 0 && level == 4) return 4;
    const double d = std::fabs(potentialA - potentialB);
    // A voltage that is no number is an accident of the arithmetic, never a
    // reason to burn the lamp.
    if (!std::isfinite(d)) return 0;
    // Example: rating 8 gives a quarter of 2; a difference of 1.5 is level 0, 3 is 1, 5 is 2, 9 is
    // 3 (up to 9.6) and 10 burns it at 4.
    const double quarter = ratedVoltage / 4.0;
    if (atMost(d, quarter)) return 0;
    if (atMost(d, quarter * 2.0)) return 1;
    if (atMost(d, quarter * 3.0)) return 2;
    if (atMost(d, ratedVoltage * 1.2)) return 3;
    return 4;
}

void updateMotor(const std::string& name, int32_t x, int32_t y, double ratedVoltage,
                 double potentialA, double potentialB) {
    MotorAnimation* motor = nullptr;
    for (MotorAnimation& animation : gMotorAnimations) {
        if (animation.name == name) {
            motor = &animation;
            break;
        }
    }
    // A motor without an animation entry is left alone; otherwise its tick restarts and its
    // position is copied before the speed is set.
    if (!motor) return;
    motor->tick = 0;
    motor->x = x;
    motor->y = y;
    const double difference = potentialA - potentialB;
    if (!std::isfinite(difference)) {
        motor->forward = 0;
        motor->period = 0;
        return;
    }
    // Forward only when A exceeds B by more than kTolerance. Example: rating 9 gives a third of 3;
    // a difference of 2 sets period 6, 5 sets 3 and 7 sets 1, while one within tolerance of 0
    // stops the motor.
    motor->forward = above(difference, 0.0) ? 1 : 0;
    const double d = std::fabs(difference);
    const double third = ratedVoltage / 3.0;
    if (atMost(d, 0.0)) {
        motor->period = 0;
    } else if (atMost(d, third)) {
        motor->period = 6;
    } else if (atMost(d, third * 2.0)) {
        motor->period = 3;
    } else {
        motor->period = 1;
    }
}

void updateMotorTimer() {
    for (const MotorAnimation& motor : gMotorAnimations) {
        if (motor.period > 0) {
            gMotorTimer.setPeriod(100);
            return;
        }
    }
    gMotorTimer.setPeriod(0);
}

void applyResults(const ResultList& results) {
    // With no records nothing changes, not even the components at rest.
    if (results.empty()) return;
    // Several records of one name are applied in record order: the last sets a meter's reading,
    // and each lamp grading starts from the state the previous one left.
    const auto apply = [](ComponentRecord& component, const ResultRecord& record) {
        component.inCircuit = 1;
        if (component.kind == "电灯") {
            component.state = lampLevel(component.ratedVoltage, record.potentialA,
                                        record.potentialB, component.state);
        } else if (component.kind == "电动机") {
            updateMotor(component.name, component.x, component.y, component.ratedVoltage,
                        record.potentialA, record.potentialB);
        } else if (isAmmeterKind(component.kind) && !isIdeal(component)) {
            component.current = std::isfinite(record.current) ? record.current : 0.0;
        } else if (isVoltmeterKind(component.kind) && !isIdeal(component)) {
            const double voltage = record.potentialA - record.potentialB;
            component.voltage = std::isfinite(voltage) ? voltage : 0.0;
        }
    };
    // Every record goes to each component of its name, in list order; on a
    // large bench those are found in a list of the names sorted once.
    constexpr std::size_t kScanLimit = 16;
    if (gComponents.size() <= kScanLimit) {
        for (const ResultRecord& record : results) {
            for (ComponentRecord& component : gComponents) {
                if (component.name == record.name) apply(component, record);
            }
        }
    } else {
        std::vector<std::pair<std::string_view, std::size_t>> byName;
        byName.reserve(gComponents.size());
        for (std::size_t i = 0; i < gComponents.size(); ++i) {
            byName.emplace_back(gComponents[i].name, i);
        }
        // Pairs sort by name, then index, so lower_bound with index 0 lands on the first of equal
        // names and they are applied in list order, as in the small-bench scan.
        std::sort(byName.begin(), byName.end());
        for (const ResultRecord& record : results) {
            auto at = std::lower_bound(byName.begin(), byName.end(),
                                       std::pair<std::string_view, std::size_t>(record.name, 0));
            for (; at != byName.end() && at->first == record.name; ++at) {
                apply(gComponents[at->second], record);
            }
        }
    }
    // Components whose inCircuit is not 1 get the values of zero voltage: lamps graded at 0 V (a
    // burnt lamp under damage mode 0 stays 4), motors stopped, real meters zeroed.
    for (ComponentRecord& component : gComponents) {
        if (component.inCircuit == 1) continue;
        if (component.kind == "电灯") {
            component.state = lampLevel(component.ratedVoltage, 0.0, 0.0, component.state);
        } else if (component.kind == "电动机") {
            updateMotor(component.name, component.x, component.y, component.ratedVoltage, 0.0,
                        0.0);
        } else if (isAmmeterKind(component.kind) && !isIdeal(component)) {
            component.current = 0.0;
        } else if (isVoltmeterKind(component.kind) && !isIdeal(component)) {
            component.voltage = 0.0;
        }
    }
}

bool burnOverdrivenLamps(const ResultList& results) {
    bool lampBurnt = false;
    for (ComponentRecord& lamp : gComponents) {
        // Lamps already burnt are skipped; one record of its name above 1.2 times the rating by
        // more than kTolerance is enough. A difference that is no number never compares above, so
        // it never burns a lamp.
        if (lamp.kind != "电灯" || lamp.state == 4) continue;
        for (const ResultRecord& record : results) {
            if (record.name != lamp.name) continue;
            if (std::fabs(record.potentialA - record.potentialB) - 1.2 * lamp.ratedVoltage >
                kTolerance) {
                lamp.state = 4;
                lampBurnt = true;
                break;
            }
        }
    }
    return lampBurnt;
}

}  // namespace quendral
