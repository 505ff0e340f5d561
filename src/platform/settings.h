// Stored integer settings: one small file per user, written atomically.
//
// The file is "settings.json" in the configuration folder, a JSON object of integers,
// e.g. {"sound": 0}. A missing, unreadable, truncated or garbled file reads as
// defaults (and says so in the debug log), as does one that is not a regular file or is
// larger than MAX_FILE_BYTES; a flush writes a temporary file, syncs it
// and renames it over the old one, so a crash mid-write leaves the old file whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ft {

class Settings {
 public:
  // No folder: values live in memory only and flush() does nothing.
  Settings() = default;
  explicit Settings(std::filesystem::path folder);

  int getInt(std::string_view key, int dflt) const;
  void setInt(std::string_view key, int value);
  // Writes every value; false (and a log line) when the file could not be written.
  bool flush();

  // Called after each flush that wrote the file (a browser writes its storage through then).
  void setOnFlushed(std::function<void()> hook) { mOnFlushed = std::move(hook); }
  // For another file written in the settings folder: runs the same hook.
  void notifyFileWritten() const {
    if (mOnFlushed) mOnFlushed();
  }

  // Rereads the file, dropping unflushed values.
  void reload();
  const std::optional<std::filesystem::path>& folder() const { return mFolder; }
  std::filesystem::path filePath() const;

  static constexpr const char* FILE_NAME = "settings.json";
  // A few integers take tens of bytes; anything far larger is not ours and is not read.
  static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;

 private:
  void refuse(const std::filesystem::path& path, const std::string& why);

  std::optional<std::filesystem::path> mFolder;
  std::map<std::string, int, std::less<>> mValues;
  std::function<void()> mOnFlushed;
};

// The settings folder: --config-dir when given, else $FIFTEEN_TWO_CONFIG_DIR, else the
// platform's preference folder (given by the window back end; empty for none).
std::optional<std::filesystem::path> chooseConfigDir(const std::optional<std::string>& fromOption,
                                                     const std::optional<std::filesystem::path>& platformDefault);

inline constexpr const char* CONFIG_DIR_ENV = "FIFTEEN_TWO_CONFIG_DIR";

// Makes `folder` ready to hold the settings file, creating it (and its parents) when missing.
// Empty when it is ready, else why not, as "could not ..." for a message.
std::string prepareSettingsFolder(const std::filesystem::path& folder);

}  // namespace ft
