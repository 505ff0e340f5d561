// Maps with mmap on POSIX systems; reads with a stream elsewhere (the browser build).
#include "platform/sdl/mapped_file.h"

#include <fstream>
#include <utility>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
// Loads a regular file either as a private read-only mapping or, where that is not possible, into
// a string. A non-null mMap tells which of the two holds the bytes, and on failure both stay
// empty.
#define FT_MAPS_FILES 1
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ft {

MappedFile::MappedFile(const std::filesystem::path& path) {
  // A folder opens as a stream on some systems and reports a size it cannot give.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return;
#ifdef FT_MAPS_FILES
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  // A length of zero cannot be mapped, so an empty file skips mmap.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    void* map = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (map != MAP_FAILED) {
      mMap = map;
      mSize = static_cast<std::size_t>(st.st_size);
    }
  }
  ::close(fd);
  // The mapping stays valid after its descriptor is closed. If mapping failed, the stream below
  // still gets a try.
  if (mMap) return;
#endif
  // Opened at the end so that tellg gives the size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
  if (size > 0 && in.seekg(0)) {
    mRead.resize(static_cast<std::size_t>(size));
    // A short read leaves the object empty, never partly filled.
    if (!in.read(mRead.data(), size)) mRead.clear();
  }
}

MappedFile::~MappedFile() { release(); }

// The source's pointer is nulled so that its destructor does not unmap the memory taken over here.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : mMap(std::exchange(other.mMap, nullptr)), mSize(std::exchange(other.mSize, 0)), mRead(std::move(other.mRead)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    release();
    mMap = std::exchange(other.mMap, nullptr);
    mSize = std::exchange(other.mSize, 0);
    mRead = std::move(other.mRead);
  }
  return *this;
}

void MappedFile::release() {
#ifdef FT_MAPS_FILES
  // munmap needs the mapped length, so mSize is reset only afterwards.
  if (mMap) ::munmap(mMap, mSize);
#endif
  mMap = nullptr;
  mSize = 0;
  mRead.clear();
}

}  // namespace ft
