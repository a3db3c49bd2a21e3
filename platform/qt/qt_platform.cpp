/*
 * Connects each engine hook to its Qt implementation, covering picture decoding, component
 * pictures, windows, dialogs, opening files, settings and pending events.
 */
#include "platform/qt/qt_platform.h"

#include <QCoreApplication>

#include "platform/events.h"
#include "platform/picture.h"
#include "platform/qt/component_pictures.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_settings.h"
#include "platform/qt/qt_window.h"
#include "platform/settings.h"
#include "platform/window.h"

namespace quendral {

// Installing the settings store also clears any settings held in memory before it.
void installQtPlatform() {
    setPictureDecoder(decodeQtPicture);
    installComponentPictureSource();
    setWindowFactory(QtWindow::create);
    setMessageBoxHandler(qtMessageBox);
    setSaveDialogHandler(qtSaveFileDialog);
    setOpenFileHandler(qtOpenWithAssociatedProgram);
    setSettingsStore(qtSettingsStore());
    // One processEvents pass handles what is queued, without waiting for more.
    setPendingEventsHandler([] { QCoreApplication::processEvents(); });
}

}  // namespace quendral
