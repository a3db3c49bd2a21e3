#include "platform/qt/component_pictures.h"

#include <QFile>
#include <QString>

#include "views/pictures.h"

// The resources live in a static library: registering them by hand keeps the
// linker from leaving them out.
static void registerComponentPictureResources() { Q_INIT_RESOURCE(component_pictures); }

namespace quendral {

void installComponentPictureSource() {
    registerComponentPictureResources();
    setPictureBytesSource([](int slot) -> std::optional<std::vector<uint8_t>> {
        for (const char* extension : {"png", "jpg"}) {
            QFile file(QString(":/pictures/picture%1.%2").arg(slot).arg(extension));
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = file.readAll();
            return std::vector<uint8_t>(bytes.begin(), bytes.end());
        }
        return std::nullopt;
    });
}

}  // namespace quendral
