// Message boxes, the save-file dialog and the shell's "open with the
// associated program". The windowing layer installs the real ones; tests
// install scripted answerers, so nothing ever waits for a person.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quendral {

// Message box flags: buttons in the low bits, icon and default button above.
inline constexpr int kMbOk = 0;
inline constexpr int kMbYesNo = 4;
inline constexpr int kMbIconQuestion = 32;
inline constexpr int kMbIconInformation = 64;
inline constexpr int kMbDefaultButton3 = 512;
// Answers.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 5;
inline constexpr int kAnswerNo = 7;

// Shows a message; returns the button chosen. An empty caption shows none.
int messageBox(const std::string& text, const std::string& caption, int flags);

struct SaveDialogRequest {
    std::string title;
    std::string filter;            // "description|pattern|description|pattern"
    std::string defaultExtension;  // added when the chosen name has none
};
// Asks for a file to save to; no value when the user cancelled.
std::optional<std::string> saveFileDialog(const SaveDialogRequest& request);

// Opens a file with the program the desktop associates with it.
void openWithAssociatedProgram(const std::string& path);

using MessageBoxHandler = std::function<int(const std::string&, const std::string&, int)>;
using SaveDialogHandler = std::function<std::optional<std::string>(const SaveDialogRequest&)>;
using OpenFileHandler = std::function<void(const std::string&)>;

// Installing an empty handler restores the default, which answers at once:
// OK for a plain message, No for a question, cancel for the dialog, and
// opens nothing.
void setMessageBoxHandler(MessageBoxHandler handler);
void setSaveDialogHandler(SaveDialogHandler handler);
void setOpenFileHandler(OpenFileHandler handler);

// Adds the default extension to a chosen file name that has none.
std::string withDefaultExtension(const std::string& path, const std::string& extension);

}  // namespace quendral
