/*
 * Holds one installable handler for each of three desktop services and forwards each call to it;
 * with no handler installed each call returns a fixed answer at once, so nothing waits.
 */
#include "platform/dialogs.h"

#include <filesystem>

namespace quendral {

namespace {
MessageBoxHandler& messageHandler() {
    static MessageBoxHandler handler;
    return handler;
}
SaveDialogHandler& saveHandler() {
    static SaveDialogHandler handler;
    return handler;
}
OpenFileHandler& openHandler() {
    static OpenFileHandler handler;
    return handler;
}
}  // namespace

int messageBox(const std::string& text, const std::string& caption, int flags) {
    if (messageHandler()) return messageHandler()(text, caption, flags);
    // The low four bits hold the buttons: kMbYesNo | kMbIconQuestion is 36, and 36 & 0xF is 4, so
    // the default answers No; any other button set gets OK.
    return (flags & 0xF) == kMbYesNo ? kAnswerNo : kAnswerOk;
}

std::optional<std::string> saveFileDialog(const SaveDialogRequest& request) {
    if (saveHandler()) return saveHandler()(request);
    return std::nullopt;
}

void openWithAssociatedProgram(const std::string& path) {
    if (openHandler()) openHandler()(path);
}

void setMessageBoxHandler(MessageBoxHandler handler) { messageHandler() = std::move(handler); }
void setSaveDialogHandler(SaveDialogHandler handler) { saveHandler() = std::move(handler); }
void setOpenFileHandler(OpenFileHandler handler) { openHandler() = std::move(handler); }

// Worked: ("out", "bmp") and ("out", ".bmp") both give "out.bmp", "out.txt" keeps its own
// extension, and an empty path or extension returns the path unchanged.
std::string withDefaultExtension(const std::string& path, const std::string& extension) {
    if (extension.empty() || path.empty()) return path;
    if (std::filesystem::path(path).has_extension()) return path;
    return extension.front() == '.' ? path + extension : path + "." + extension;
}

}  // namespace quendral
