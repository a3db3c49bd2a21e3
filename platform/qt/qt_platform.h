// Installs the Qt implementations of the platform services: picture
// decoding, windows, dialogs, settings, pending events and opening files.
#pragma once

namespace quendral {

// Needs a QApplication. Tests install only what they test and keep the
// scripted dialogs.
void installQtPlatform();

}  // namespace quendral
