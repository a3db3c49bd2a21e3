/*
 * Reads bench fixture text line by line into a local Bench and copies it into the global bench
 * state only when every line parsed, so a failed load leaves the previous bench in place.
 * describeBench writes the installed globals back out in the statement forms that parseLine reads.
 * number gives the shortest text that reads back to the same value. prepareCleanBench clears
 * windows, dialog handlers, the settings store and bench state between tests.
 */
#include "tests/support/testkit.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>

#include "circuit_text/circuit_text.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "views/bench_events.h"

namespace quendral::testkit {

namespace {

// Accepts the whole text or nothing: empty text, trailing characters, out-of-range integers and
// infinite or NaN doubles all fail and leave out unchanged.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // The branch is picked at compile time by the field's type, so an integer field refuses "1.5"
    // because parsing stops at the dot and end is not last.
    if constexpr (std::is_integral_v<T>) {
        long long value = 0;
        auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end != last) return false;
        // Integers are parsed as long long and then checked against T, so for an int32_t field
        // "3000000000" parses but is refused here.
        if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(value);
    } else {
        double value = 0;
        auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end != last || !std::isfinite(value)) return false;
        out = value;
    }
    return true;
}

// Field setters of a component, by the field's name.
using FieldSetter = std::function<bool(ComponentRecord&, const std::string&)>;

// Binds a pointer to member, so one lambda shape serves every numeric field, and the field's own
// type selects the parseNumber branch.
template <typename T>
FieldSetter setterFor(T ComponentRecord::*field) {
    return [field](ComponentRecord& record, const std::string& value) {
        return parseNumber(value, record.*field);
    };
}

// Built once on first use; parseLine scans it by name, so a key given twice on a line keeps the
// later value.
const std::vector<std::pair<std::string, FieldSetter>>& componentFields() {
    static const std::vector<std::pair<std::string, FieldSetter>> fields = {
        {"state", setterFor(&ComponentRecord::state)},
        {"auxState", setterFor(&ComponentRecord::auxState)},
        {"x", setterFor(&ComponentRecord::x)},
        {"y", setterFor(&ComponentRecord::y)},
        {"emf", setterFor(&ComponentRecord::emf)},
        {"resistance", setterFor(&ComponentRecord::resistance)},
        {"ratedCurrent", setterFor(&ComponentRecord::ratedCurrent)},
        {"ratedVoltage", setterFor(&ComponentRecord::ratedVoltage)},
        {"ratedPower", setterFor(&ComponentRecord::ratedPower)},
        {"valuesHidden", setterFor(&ComponentRecord::valuesHidden)},
        {"probeAX", setterFor(&ComponentRecord::probeAX)},
        {"probeAY", setterFor(&ComponentRecord::probeAY)},
        {"probeBX", setterFor(&ComponentRecord::probeBX)},
        {"probeBY", setterFor(&ComponentRecord::probeBY)},
        {"current", setterFor(&ComponentRecord::current)},
        {"voltage", setterFor(&ComponentRecord::voltage)},
        {"resistanceReading", setterFor(&ComponentRecord::resistanceReading)},
        {"inCircuit", setterFor(&ComponentRecord::inCircuit)},
    };
    return fields;
}

// Splits on whitespace only; a blank line yields no words, which loadBenchText skips.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> found;
    std::istringstream in(line);
    std::string word;
    while (in >> word) found.push_back(word);
    return found;
}

// Holds a parse in progress; nothing reaches the globals until installBench runs after the last
// line.
struct Bench {
    std::vector<ComponentRecord> components;
    std::vector<WireRecord> wires;
    std::vector<WireRecord> halfWires;
    int32_t lampDamageMode = 0;
    int32_t showLabels = 0;
    int32_t heightCorrection = 0;
};

// Reads "key=value" words into a wire; returns an error message or "".
std::string readWireOptions(const std::vector<std::string>& items, std::size_t from,
                            WireRecord& wire) {
    // A bare word or an unknown key stops at once with a message; a path or colour given twice
    // keeps the later value.
    for (std::size_t i = from; i < items.size(); ++i) {
        const auto equals = items[i].find('=');
        if (equals == std::string::npos) return "expected key=value, found '" + items[i] + "'";
        const std::string key = items[i].substr(0, equals);
        const std::string value = items[i].substr(equals + 1);
        if (key == "path") {
            wire.path = value;
        } else if (key == "colour") {
            if (!parseNumber(value, wire.colour)) return "colour is not an integer: '" + value + "'";
        } else {
            return "unknown wire field '" + key + "'";
        }
    }
    return {};
}

// The words before the key=value words: none of them may hold "=", so a
// missing name, kind or end is not taken from a field.
std::string checkPositional(const std::vector<std::string>& items, std::size_t count,
                            const char* what) {
    // Checks only items 1 to count - 1 that exist; e.g. "component R1 x=3" passes the size check
    // but is refused here because "x=3" stands in the kind's place.
    for (std::size_t i = 1; i < count && i < items.size(); ++i) {
        if (items[i].find('=') != std::string::npos) {
            return std::string(what) + ", found '" + items[i] + "'";
        }
    }
    return {};
}

// items[0] is read without a check; loadBenchText calls this only for lines with at least one
// word.
std::string parseLine(const std::vector<std::string>& items, Bench& bench) {
    const std::string& verb = items[0];
    if (verb == "component") {
        if (items.size() < 3) return "a component needs a name and a kind";
        if (auto error = checkPositional(items, 3, "a component needs a name and a kind");
            !error.empty()) {
            return error;
        }
        ComponentRecord record;
        record.name = items[1];
        record.kind = items[2];
        // Component names must be unique; wires are not checked for repeats.
        for (const auto& existing : bench.components) {
            if (existing.name == record.name) return "component '" + record.name + "' given twice";
        }
        for (std::size_t i = 3; i < items.size(); ++i) {
            const auto equals = items[i].find('=');
            if (equals == std::string::npos) return "expected field=value, found '" + items[i] + "'";
            const std::string key = items[i].substr(0, equals);
            const std::string value = items[i].substr(equals + 1);
            bool known = false;
            for (const auto& [name, setter] : componentFields()) {
                if (name != key) continue;
                known = true;
                // A value that fails to parse refuses the whole line, and the fields already set
                // are dropped with the record.
                if (!setter(record, value)) return "bad value for " + key + ": '" + value + "'";
            }
            if (!known) return "unknown component field '" + key + "'";
        }
        bench.components.push_back(record);
        return {};
    }
    if (verb == "wire") {
        if (items.size() < 3) return "a wire needs two ends";
        if (auto error = checkPositional(items, 3, "a wire needs two ends"); !error.empty()) {
            return error;
        }
        // The two positional words are the ends; the path starts empty and colour at 0 until
        // options change them.
        WireRecord wire{items[1], items[2], "", 0};
        std::string error = readWireOptions(items, 3, wire);
        if (!error.empty()) return error;
        bench.wires.push_back(wire);
        return {};
    }
    if (verb == "halfwire") {
        if (items.size() < 2) return "a half wire needs its end";
        if (auto error = checkPositional(items, 2, "a half wire needs its end"); !error.empty()) {
            return error;
        }
        // A half wire has one end; its second end stays empty, and describeWire leaves it out.
        WireRecord wire{items[1], "", "", 0};
        std::string error = readWireOptions(items, 2, wire);
        if (!error.empty()) return error;
        bench.halfWires.push_back(wire);
        return {};
    }
    if (verb == "set") {
        if (items.size() != 2) return "set takes one key=value";
        const auto equals = items[1].find('=');
        if (equals == std::string::npos) return "expected key=value, found '" + items[1] + "'";
        const std::string key = items[1].substr(0, equals);
        const std::string value = items[1].substr(equals + 1);
        // Only these three settings exist; each is an int32_t of the bench, so parseNumber also
        // refuses values outside that range.
        int32_t* target = key == "lampDamageMode"     ? &bench.lampDamageMode
                          : key == "showLabels"       ? &bench.showLabels
                          : key == "heightCorrection" ? &bench.heightCorrection
                                                      : nullptr;
        if (!target) return "unknown setting '" + key + "'";
        if (!parseNumber(value, *target)) return "bad value for " + key + ": '" + value + "'";
        return {};
    }
    return "unknown statement '" + verb + "'";
}

// Moves the parsed lists into the globals, then works out state from them: the source emf and
// resistance from 电源1, the multimeter index as position plus one (多用表1 third in the list gives 3,
// 0 meaning none), and one motor animation per 电动机. These are reset first so a bench without such
// parts does not keep the previous bench's values.
void installBench(Bench& bench) {
    gComponents = std::move(bench.components);
    gWires = std::move(bench.wires);
    gHalfWires = std::move(bench.halfWires);
    gMotorAnimations.clear();
    gSourceEmf = 0.0;
    gSourceResistance = 0.0;
    gMultimeterIndex = 0;
    for (std::size_t i = 0; i < gComponents.size(); ++i) {
        const ComponentRecord& record = gComponents[i];
        if (record.name == "电源1") {
            gSourceEmf = record.emf;
            gSourceResistance = record.resistance;
        }
        if (record.name == "多用表1") gMultimeterIndex = static_cast<int32_t>(i + 1);
        if (record.kind == "电动机") {
            MotorAnimation motor;
            motor.name = record.name;
            motor.x = record.x;
            motor.y = record.y;
            gMotorAnimations.push_back(motor);
        }
    }
    gLampDamageMode = bench.lampDamageMode;
    gShowLabels = bench.showLabels;
    gHeightCorrection = bench.heightCorrection;
}

template <typename T>
std::string shortest(T value) {
    // std::to_chars with no format writes the shortest text that reads back to the same value; 64
    // bytes holds any such text of a double.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "?";
    return std::string(buffer, end);
}

// Writes the same statement form that parseLine reads; the path is written only when set, the
// colour always.
void describeWire(std::ostringstream& out, const char* verb, const WireRecord& wire, bool half) {
    out << verb << ' ' << wire.endA;
    if (!half) out << ' ' << wire.endB;
    if (!wire.path.empty()) out << " path=" << wire.path;
    out << " colour=" << wire.colour << '\n';
}

}  // namespace

// Stops at the first bad line and returns its one-based number with the message, installing
// nothing. Blank and comment lines still count toward the number.
std::optional<BenchLoadError> loadBenchText(const std::string& text) {
    Bench bench;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto items = words(line);
        // Only a first word beginning with # makes a comment; a # later on the line is an ordinary
        // word.
        if (items.empty() || items[0][0] == '#') continue;
        std::string error = parseLine(items, bench);
        if (!error.empty()) return BenchLoadError{number, error};
    }
    installBench(bench);
    return std::nullopt;
}

std::optional<BenchLoadError> loadBenchFile(const std::string& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return BenchLoadError{0, "cannot read " + path};
    return loadBenchText(std::string(bytes->begin(), bytes->end()));
}

// Floating values go through number(), so they print in shortest form and parse back to the same
// value.
std::string describeBench() {
    std::ostringstream out;
    for (const ComponentRecord& c : gComponents) {
        out << "component " << c.name << ' ' << c.kind << " state=" << c.state
            << " auxState=" << c.auxState << " x=" << c.x << " y=" << c.y
            << " emf=" << number(c.emf) << " resistance=" << number(c.resistance)
            << " ratedCurrent=" << number(c.ratedCurrent)
            << " ratedVoltage=" << number(c.ratedVoltage) << " ratedPower=" << number(c.ratedPower)
            << " valuesHidden=" << c.valuesHidden << " probeAX=" << c.probeAX
            << " probeAY=" << c.probeAY << " probeBX=" << c.probeBX << " probeBY=" << c.probeBY
            << " current=" << number(c.current) << " voltage=" << number(c.voltage)
            << " resistanceReading=" << number(c.resistanceReading)
            << " inCircuit=" << c.inCircuit << '\n';
    }
    for (const WireRecord& wire : gWires) describeWire(out, "wire", wire, false);
    for (const WireRecord& wire : gHalfWires) describeWire(out, "halfwire", wire, true);
    // The settings that a fixture may give, when they are not at their start value.
    const std::pair<const char*, int32_t> settings[] = {{"lampDamageMode", gLampDamageMode},
                                                        {"showLabels", gShowLabels},
                                                        {"heightCorrection", gHeightCorrection}};
    for (const auto& [key, value] : settings) {
        // Zero is what a new Bench starts with, so leaving such settings out changes nothing when
        // the text is loaded again.
        if (value != 0) out << "set " << key << '=' << value << '\n';
    }
    return out.str();
}

std::string number(double value) { return shortest(value); }
// A float prints at float precision, e.g. 0.1f as "0.1" rather than the longer expansion of its
// double value.
std::string number(float value) { return shortest(value); }

// Resets every hook that this kit's helpers install, such as the message box handler set by
// drawFixtureDiagram, so one test's handler cannot answer dialogs in the next.
void prepareCleanBench() {
    destroyAllWindows();
    setWindowFactory({});
    resetBenchState();
    setMessageBoxHandler({});
    setSaveDialogHandler({});
    setOpenFileHandler({});
    setSettingsStore({});
}

}  // namespace quendral::testkit
