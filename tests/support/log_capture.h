// Captures the debug log while alive, for tests that check a fault is explained.
#pragma once

#include <cstdio>
#include <string>

#include "platform/log.h"

namespace ft::test {

// Turns verbose logging on and sends it to a temporary file, then puts the earlier verbosity back
// on destruction.
class LogCapture {
 public:
  LogCapture() : mFile(std::tmpfile()) {
    mWasVerbose = isVerbose();
    setVerbose(true);
    setLogStream(mFile);
  }
  ~LogCapture() {
    setVerbose(mWasVerbose);
    // Detached before the close, so the log is not left holding a closed FILE.
    setLogStream(nullptr);
    if (mFile) std::fclose(mFile);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::string text() const {
    std::string out;
    if (!mFile) return out;
    std::fflush(mFile);
    std::rewind(mFile);
    // Reading through to EOF leaves the position at the end, so later log writes append.
    for (int c; (c = std::fgetc(mFile)) != EOF;) out += static_cast<char>(c);
    return out;
  }
  bool has(const std::string& words) const { return text().find(words) != std::string::npos; }

 private:
  std::FILE* mFile;
  bool mWasVerbose = false;
};

}  // namespace ft::test
