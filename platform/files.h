// Whole-file reading and writing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quendral {

// Writes the bytes, replacing the file; false when the file could not be written.
bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path);
bool fileExists(const std::string& path);

}  // namespace quendral
