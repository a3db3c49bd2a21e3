/*
 * Turns the platform's dialog requests into Qt dialogs. Bar-separated filter strings become Qt
 * name filters, message-box flag words become a QMessageBox with a matching icon and buttons, and
 * save requests go through QFileDialog. Each dialog is parented to the active window, if there is
 * one, and runs modally, so every function returns only after the user answers.
 */
#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>
#include <algorithm>

namespace quendral {

namespace {

// Splits at every '|' and keeps empty pieces: "a||b" gives "a", "", "b"; text with no bar gives
// one item, itself; text ending in '|' gives a final empty item.
std::vector<std::string> splitAtBars(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        items.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return items;
}

}  // namespace

// Items pair up as description then pattern, and a trailing description without a pattern gets
// "*". Example: "Pictures|*.bmp;*.jpg|All|*.*" becomes "Pictures (*.bmp *.jpg);;All (*.*)".
std::string toQtFilter(const std::string& filter) {
    if (filter.empty()) return {};
    const std::vector<std::string> items = splitAtBars(filter);
    std::string result;
    for (size_t i = 0; i < items.size(); i += 2) {
        std::string pattern = i + 1 < items.size() ? items[i + 1] : std::string("*");
        std::replace(pattern.begin(), pattern.end(), ';', ' ');
        if (!result.empty()) result += ";;";
        result += items[i] + " (" + pattern + ")";
    }
    return result;
}

int qtMessageBox(const std::string& text, const std::string& caption, int flags) {
    QMessageBox box(QApplication::activeWindow());
    box.setText(QString::fromStdString(text));
    box.setWindowTitle(QString::fromStdString(caption));
    // Bits 0x70 choose the icon and bits 0xF the buttons. Any other icon value leaves the box
    // without an icon, and any button set other than yes/no gets a single OK.
    const int icon = flags & 0x70;
    if (icon == kMbIconQuestion) box.setIcon(QMessageBox::Question);
    if (icon == kMbIconInformation) box.setIcon(QMessageBox::Information);
    if ((flags & 0xF) == kMbYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // With two buttons there is no third to make the default; Yes is.
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        // Closing with Escape counts as No, because No is the escape button.
        return box.exec() == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return kAnswerOk;
}

std::optional<std::string> qtSaveFileDialog(const SaveDialogRequest& request) {
    const QString chosen = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), QString::fromStdString(request.title), QString(),
        QString::fromStdString(toQtFilter(request.filter)));
    // An empty name means the user cancelled.
    if (chosen.isEmpty()) return std::nullopt;
    return withDefaultExtension(chosen.toStdString(), request.defaultExtension);
}

void qtOpenWithAssociatedProgram(const std::string& path) {
    // The path is handed over as a file URL, never through a shell.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace quendral
