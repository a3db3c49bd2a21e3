// Message boxes, the save dialog and opening files, on Qt.
#pragma once

#include <optional>
#include <string>

#include "platform/dialogs.h"

namespace quendral {

// A "description|pattern|description|pattern" filter in Qt's form,
// "description (pattern);;description (pattern)", with the ";" between
// patterns written as spaces.
std::string toQtFilter(const std::string& filter);

int qtMessageBox(const std::string& text, const std::string& caption, int flags);
std::optional<std::string> qtSaveFileDialog(const SaveDialogRequest& request);
void qtOpenWithAssociatedProgram(const std::string& path);

}  // namespace quendral
