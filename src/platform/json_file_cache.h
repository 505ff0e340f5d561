// Parsed JSON files kept for reuse: a screen loaded again reads its layout without parsing it.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

namespace ft {

// The file's parsed document, or null when it cannot be read or is not JSON. The file is read
// every time and parsed again whenever its text differs from the text last parsed.
std::shared_ptr<const nlohmann::json> parsedJsonFile(const std::filesystem::path& path);

}  // namespace ft
