// The program's two settings. The platform keeps them in the user's
// configuration folder; without a store installed they live in memory.
#pragma once

#include <functional>
#include <string>

namespace quendral {

// Component labels are shown while this setting is non-empty.
inline constexpr const char* kSettingShowLabels = "V3.76XSYJBQ";
// Lamps show the moment before damage while this setting is non-empty.
inline constexpr const char* kSettingLampDamageMode = "V3.76BMNHH";
// The key under which both are kept.
inline constexpr const char* kSettingsKey = "Software\\Velmorix\\qdrlabsys";
// What the program writes to switch a setting on ("" switches it off).
inline constexpr const char* kSettingOn = "Z";

std::string readSetting(const std::string& name);
void writeSetting(const std::string& name, const std::string& value);

struct SettingsStore {
    std::function<std::string(const std::string&)> read;
    std::function<void(const std::string&, const std::string&)> write;
};
// Installs a store; an empty store restores the in-memory one.
void setSettingsStore(SettingsStore store);

}  // namespace quendral
