// Installs the Qt implementations of the platform services (picture decoding,
// dialogs, settings, opening files).
#pragma once

namespace quendral {

void installQtPlatform();

}  // namespace quendral
