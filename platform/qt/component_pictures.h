// The component pictures embedded in the program as Qt resources.
#pragma once

namespace quendral {

// Makes loadComponentPictures read the embedded pictures.
void installComponentPictureSource();

}  // namespace quendral
