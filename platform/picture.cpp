/*
 * Keeps the installed decoder and routes every loadPicture call to it; without one, empty bytes
 * give null and any other bytes give a 0×0 placeholder that carries the label.
 */
#include "platform/picture.h"

namespace quendral {

namespace {
PictureDecoder& decoder() {
    static PictureDecoder installed;
    return installed;
}
}  // namespace

void setPictureDecoder(PictureDecoder newDecoder) { decoder() = std::move(newDecoder); }

PictureHandle loadPicture(const std::vector<uint8_t>& bytes, const std::string& label) {
    if (decoder()) return decoder()(bytes, label);
    if (bytes.empty()) return nullptr;
    return std::make_shared<PlaceholderPicture>(label, 0, 0);
}

}  // namespace quendral
