/*
 * Reads and writes whole files as byte vectors through standard streams, and checks for a regular
 * file without throwing.
 */
#include "platform/files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace quendral {

bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Closing flushes the data, so a failed write or flush shows in the stream state only after
    // close.
    return static_cast<bool>(out);
}

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    // Reaching the end of the file is normal here; only bad() marks a read that failed part way.
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace quendral
