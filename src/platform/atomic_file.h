// Small files written so that a crash mid-write leaves the old file whole.
#pragma once

#include <filesystem>
#include <string>

namespace ft {

// Writes `data` to a temporary file beside `path`, syncs it, renames it over `path` and
// syncs the folder. Empty when done, else why not ("cannot write <file>: <reason>").
std::string writeFileAtomically(const std::filesystem::path& path, const std::string& data);

}  // namespace ft
