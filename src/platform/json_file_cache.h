// Parsed JSON files kept for reuse: a screen loaded again reads its layout without parsing it.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

namespace ft {

// The file's parsed document, or null when it cannot be read or is not JSON. A file whose
// identity, size and change times are those of a file read well after its last change is taken
// as unchanged without reading it; any other is read and parsed again whenever its text differs
// from the text last parsed.
std::shared_ptr<const nlohmann::json> parsedJsonFile(const std::filesystem::path& path);

namespace json_file_cache_detail {
// As parsedJsonFile, with the clock's reading given: tests set it far ahead to have a file
// taken as settled at once.
std::shared_ptr<const nlohmann::json> parsedJsonFileAt(const std::filesystem::path& path,
                                                       std::chrono::system_clock::time_point now);
}  // namespace json_file_cache_detail

}  // namespace ft
