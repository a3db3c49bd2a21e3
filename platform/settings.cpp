/*
 * Sends reads and writes to the installed store when it has the needed function, and otherwise to
 * a process-wide map in memory. Reads and writes are checked separately.
 */
#include "platform/settings.h"

#include <map>

namespace quendral {

namespace {
SettingsStore& installed() {
    static SettingsStore store;
    return store;
}
std::map<std::string, std::string>& memory() {
    static std::map<std::string, std::string> values;
    return values;
}
}  // namespace

std::string readSetting(const std::string& name) {
    if (installed().read) return installed().read(name);
    auto found = memory().find(name);
    return found == memory().end() ? std::string() : found->second;
}

void writeSetting(const std::string& name, const std::string& value) {
    if (installed().write) {
        installed().write(name, value);
        return;
    }
    memory()[name] = value;
}

void setSettingsStore(SettingsStore store) {
    installed() = std::move(store);
    // Installing any store, even an empty one, throws away the values held in memory.
    memory().clear();
}

}  // namespace quendral
