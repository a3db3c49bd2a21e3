// The two settings in the user's configuration folder (QSettings, user
// scope, organisation "Velmorix", application "qdrlabsys").
#pragma once

#include "platform/settings.h"

namespace quendral {

SettingsStore qtSettingsStore();

}  // namespace quendral
