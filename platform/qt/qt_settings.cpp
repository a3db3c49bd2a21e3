/*
 * Keeps the program's settings with QSettings in the native format at user scope. Each read and
 * each write opens its own QSettings object. Every write syncs at once, so the value is stored
 * before the call returns. A name never written reads as an empty string.
 */
#include "platform/qt/qt_settings.h"

#include <QSettings>

namespace quendral {

namespace {

constexpr const char* kOrganisation = "Velmorix";
constexpr const char* kApplication = "qdrlabsys";

}  // namespace

SettingsStore qtSettingsStore() {
    SettingsStore store;
    store.read = [](const std::string& name) {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation,
                           kApplication);
        return settings.value(QString::fromStdString(name)).toString().toStdString();
    };
    store.write = [](const std::string& name, const std::string& value) {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation,
                           kApplication);
        settings.setValue(QString::fromStdString(name), QString::fromStdString(value));
        settings.sync();
    };
    return store;
}

}  // namespace quendral
