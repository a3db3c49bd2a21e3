#include "platform/qt/qt_platform.h"

namespace quendral {

void installQtPlatform() {}

}  // namespace quendral
