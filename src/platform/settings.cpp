// Stored settings: read leniently, written atomically.
#include "platform/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/small_file.h"
#include "platform/terminal_text.h"

namespace ft {

namespace fs = std::filesystem;

// Keeps integer settings in memory by name and mirrors them in a JSON file inside an optional
// folder. Construction loads the file through reload(); getInt() and setInt() then touch only
// memory, and flush() writes the whole map back. Without a folder nothing is read or written, and
// the values last as long as the object. The free functions at the end choose that folder and
// check that it can be used.
Settings::Settings(fs::path folder) : mFolder(std::move(folder)) { reload(); }

fs::path Settings::filePath() const { return mFolder ? *mFolder / FILE_NAME : fs::path{}; }

void Settings::reload() {
  // Cleared first, so each early return below leaves an empty map and getInt() answers with its
  // callers' defaults.
  mValues.clear();
  if (!mFolder) return;
  const fs::path path = filePath();
  const SmallFileText read = readSmallFile(path, MAX_FILE_BYTES);
  switch (read.mStatus) {
    case SmallFileText::Status::Missing: {
      std::error_code ec;
      // The error_code overloads keep a failing lookup from throwing; the test only picks which
      // message is logged.
      if (fs::exists(*mFolder, ec) && !fs::is_directory(*mFolder, ec))
        logLine("settings: " + mFolder->string() + " is not a folder, using defaults");
      else
        logLine("settings: no " + path.string() + " yet, using defaults");
      return;
    }
    // Here the file is left where it is; only an oversized or damaged one is set aside through
    // refuse().
    case SmallFileText::Status::Unreadable:
      logLine("settings: cannot read " + path.string() + ": " + read.mReason + ", using defaults");
      return;
    case SmallFileText::Status::NotRegular:
      logLine("settings: " + path.string() + " is not a regular file, using defaults");
      return;
    case SmallFileText::Status::TooLarge:
      refuse(path, "is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
      return;
    case SmallFileText::Status::Read:
      break;
  }
  const std::string& text = read.mText;
  // With exceptions off, a syntax error yields a discarded value. Valid JSON that is not an
  // object, such as [1, 2], is refused as well.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    refuse(path, "is damaged");
    return;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const auto& v = it.value();
    // The type is tested before get(), and the range while still in long long, ahead of the
    // narrowing. So 3.0 (a float) and 3000000000 (above the int maximum) are skipped, and the
    // other entries still load.
    if (v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
        v.get<long long>() <= std::numeric_limits<int>::max()) {
      mValues[it.key()] = static_cast<int>(v.get<long long>());
    } else {
      logLine("settings: ignoring \"" + it.key() + "\", not an integer");
    }
  }
}

// Kept aside, so the next write starts a sound file and the bad one stays for a bug report.
void Settings::refuse(const fs::path& path, const std::string& why) {
  // An empty string means the file was kept aside; otherwise it holds the reason for the log.
  const std::string notKept = keepAside(path);
  logLine("settings: " + path.string() + " " + why + ", using defaults" +
          (notKept.empty() ? "; kept as " + asidePathOf(path).string() : " (could not keep it aside: " + notKept + ")"));
}

int Settings::getInt(std::string_view key, int dflt) const {
  auto it = mValues.find(key);
  return it == mValues.end() ? dflt : it->second;
}

void Settings::setInt(std::string_view key, int value) { mValues[std::string(key)] = value; }

bool Settings::flush() {
  // Having no folder counts as success, but the flushed callback is not called.
  if (!mFolder) return true;
  std::error_code ec;
  // The error is not examined here: the result of the write below decides what flush() returns.
  fs::create_directories(*mFolder, ec);
  nlohmann::json doc = nlohmann::json::object();
  // The document is built from the map alone, so entries that reload() ignored are gone from the
  // file after this write.
  for (const auto& [k, v] : mValues) doc[k] = v;
  std::string data = doc.dump(2) + "\n";
  if (const std::string why = writeFileAtomically(filePath(), data); !why.empty()) {
    logLine("settings: " + why);
    return false;
  }
  if (mOnFlushed) mOnFlushed();
  return true;
}

std::optional<fs::path> chooseConfigDir(const std::optional<std::string>& fromOption,
                                        const std::optional<fs::path>& platformDefault) {
  // The option wins over the environment variable, and that over the platform's folder. An empty
  // string counts as not given in the first two.
  if (fromOption && !fromOption->empty()) return fs::path(*fromOption);
  if (const char* env = std::getenv(CONFIG_DIR_ENV); env && *env) return fs::path(env);
  return platformDefault;
}

// Returns an empty string when the folder can be used, otherwise a message ready for the terminal.
std::string prepareSettingsFolder(const fs::path& folder) {
  const std::string shown = escapeForTerminal(folder.string());
  std::error_code ec;
  const fs::file_status st = fs::status(folder, ec);
  // Tested before ec, because status() may set an error code for a path that merely does not
  // exist.
  if (st.type() == fs::file_type::not_found) {
    // create_directories() also returns false when the folder already exists, so only a set ec is
    // a failure.
    if (!fs::create_directories(folder, ec) && ec)
      return "could not create the settings folder " + shown + ": " + ec.message();
    return {};
  }
  if (ec) return "could not use the settings folder " + shown + ": " + ec.message();
  if (st.type() != fs::file_type::directory)
    return "could not use the settings folder " + shown + ": it is not a folder";
  // Creating a file in a folder takes both write and search permission on it.
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "could not use the settings folder " + shown + ": " + std::strerror(errno);
  return {};
}

}  // namespace ft
