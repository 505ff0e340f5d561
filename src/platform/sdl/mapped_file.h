// A file's bytes in memory: mapped where the system can, so that only the pages read count
// as resident and the page cache shares them; read whole elsewhere.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace ft {

class MappedFile {
 public:
  MappedFile() = default;
  explicit MappedFile(const std::filesystem::path& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;

  // Empty for a missing, unreadable or empty file.
  const char* data() const { return mMap ? static_cast<const char*>(mMap) : mRead.data(); }
  std::size_t size() const { return mMap ? mSize : mRead.size(); }
  bool empty() const { return size() == 0; }

 private:
  void release();

  void* mMap = nullptr;
  std::size_t mSize = 0;
  std::string mRead;
};

}  // namespace ft
