/*
 * Encodes QImages to JPEG bytes and decodes JPEG bytes into RGB32 QImages with libjpeg. An error
 * that libjpeg reports jumps back through longjmp to the setjmp in runEncode or runDecode, which
 * then returns false. The public functions destroy the libjpeg object afterwards either way, and
 * return an empty result on failure. Encoding writes into a byte vector that grows as libjpeg
 * fills it.
 */
#include "platform/qt/jpeg_codec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace quendral {

namespace {

// Pictures larger than this many pixels are refused rather than decoded.
constexpr unsigned long long kMaxPixels = 1ULL << 26;

struct ErrorManager {
    // base comes first, so the err pointer that libjpeg hands back can be cast to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    // Replaces libjpeg's default exit, which ends the program, with a jump back into the running
    // encode or decode.
    std::longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr) {}

// Destination that grows a byte vector.
struct VectorDestination {
    jpeg_destination_mgr base;
    std::vector<uint8_t>* bytes;
};

void initDestination(j_compress_ptr info) {
    auto* destination = reinterpret_cast<VectorDestination*>(info->dest);
    // Starts with a 64 KiB buffer; termDestination later trims it to the bytes written.
    destination->bytes->resize(64 * 1024);
    destination->base.next_output_byte = destination->bytes->data();
    destination->base.free_in_buffer = destination->bytes->size();
}

boolean emptyDestination(j_compress_ptr info) {
    auto* destination = reinterpret_cast<VectorDestination*>(info->dest);
    // libjpeg calls this only when the whole buffer is full, so the used count is the vector's
    // size; doubling gives 128 KiB, then 256 KiB and so on, and the next-byte pointer is rebuilt
    // from data() because resizing may move the storage.
    const size_t used = destination->bytes->size();
    destination->bytes->resize(used * 2);
    destination->base.next_output_byte = destination->bytes->data() + used;
    destination->base.free_in_buffer = destination->bytes->size() - used;
    return TRUE;
}

void termDestination(j_compress_ptr info) {
    auto* destination = reinterpret_cast<VectorDestination*>(info->dest);
    // free_in_buffer is the unused tail, so cutting it leaves exactly the compressed bytes.
    destination->bytes->resize(destination->bytes->size() - destination->base.free_in_buffer);
}

// The libjpeg work of one encoding; false when libjpeg reported an error.
// Kept apart so that nothing with a destructor lives between setjmp and a
// possible longjmp.
bool runEncode(jpeg_compress_struct* info, ErrorManager* errors, VectorDestination* destination,
               const QImage* image, int quality, std::vector<uint8_t>* row) {
    // setjmp returns non-zero when onError jumps back here.
    if (setjmp(errors->jump)) return false;
    jpeg_create_compress(info);
    info->dest = &destination->base;
    info->image_width = static_cast<JDIMENSION>(image->width());
    info->image_height = static_cast<JDIMENSION>(image->height());
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
    jpeg_set_defaults(info);
    jpeg_set_quality(info, quality, TRUE);
    jpeg_start_compress(info, TRUE);
    while (info->next_scanline < info->image_height) {
        // The caller sized row at 3 bytes a pixel; each RGB32 pixel is split into red, green and
        // blue bytes in that order, as JCS_RGB expects.
        const auto* pixels =
            reinterpret_cast<const QRgb*>(image->constScanLine(static_cast<int>(info->next_scanline)));
        for (int x = 0; x < image->width(); ++x) {
            (*row)[3 * x] = static_cast<uint8_t>(qRed(pixels[x]));
            (*row)[3 * x + 1] = static_cast<uint8_t>(qGreen(pixels[x]));
            (*row)[3 * x + 2] = static_cast<uint8_t>(qBlue(pixels[x]));
        }
        JSAMPROW rows[1] = {row->data()};
        jpeg_write_scanlines(info, rows, 1);
    }
    jpeg_finish_compress(info);
    return true;
}

bool runDecode(jpeg_decompress_struct* info, ErrorManager* errors,
               const std::vector<uint8_t>* bytes, QImage* image, std::vector<uint8_t>* row) {
    if (setjmp(errors->jump)) return false;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, bytes->data(), static_cast<unsigned long>(bytes->size()));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK) return false;
    // The product is taken in 64 bits, so large header sizes cannot wrap around; more than 2^26
    // pixels is refused before any image is allocated.
    if (static_cast<unsigned long long>(info->image_width) * info->image_height > kMaxPixels) {
        return false;
    }
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    // After asking for JCS_RGB, any output other than three bytes a pixel is refused.
    if (info->output_components != 3) return false;
    *image = QImage(static_cast<int>(info->output_width), static_cast<int>(info->output_height),
                    QImage::Format_RGB32);
    if (image->isNull()) return false;
    row->resize(static_cast<size_t>(info->output_width) * 3);
    while (info->output_scanline < info->output_height) {
        const int y = static_cast<int>(info->output_scanline);
        JSAMPROW rows[1] = {row->data()};
        if (jpeg_read_scanlines(info, rows, 1) != 1) return false;
        auto* pixels = reinterpret_cast<QRgb*>(image->scanLine(y));
        for (int x = 0; x < image->width(); ++x) {
            pixels[x] = qRgb((*row)[3 * x], (*row)[3 * x + 1], (*row)[3 * x + 2]);
        }
    }
    jpeg_finish_decompress(info);
    return true;
}

}  // namespace

bool looksLikeJpeg(const std::vector<uint8_t>& bytes) {
    // JPEG data starts with the start-of-image marker FF D8, followed by the FF of the next
    // marker.
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::vector<uint8_t> encodeJpeg(const QImage& source, int quality) {
    if (source.isNull() || source.width() <= 0 || source.height() <= 0) return {};
    // Converting to RGB32 lets runEncode read each scan line as QRgb words, whatever the source
    // format.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> row(static_cast<size_t>(image.width()) * 3);
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = onMessage;
    VectorDestination destination{};
    destination.base.init_destination = initDestination;
    destination.base.empty_output_buffer = emptyDestination;
    destination.base.term_destination = termDestination;
    destination.bytes = &bytes;
    const bool done =
        runEncode(&info, &errors, &destination, &image, std::clamp(quality, 1, 100), &row);
    // This runs after a failed run too, freeing what libjpeg had allocated.
    jpeg_destroy_compress(&info);
    if (!done) return {};
    return bytes;
}

QImage decodeJpeg(const std::vector<uint8_t>& bytes) {
    if (!looksLikeJpeg(bytes)) return {};
    QImage image;
    std::vector<uint8_t> row;
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = onMessage;
    const bool done = runDecode(&info, &errors, &bytes, &image, &row);
    jpeg_destroy_decompress(&info);
    if (!done) return {};
    return image;
}

}  // namespace quendral
