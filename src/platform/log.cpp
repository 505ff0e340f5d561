// The debug log.
#include "platform/log.h"

namespace ft {

namespace {
// Lines are dropped unless gVerbose is set; otherwise they go to gStream, or to stderr while that
// is null. The stream is never closed here.
bool gVerbose = false;
std::FILE* gStream = nullptr;
}  // namespace

void logLine(std::string_view line) {
  if (!gVerbose) return;
  std::FILE* out = gStream ? gStream : stderr;
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
}

void setVerbose(bool on) { gVerbose = on; }
bool isVerbose() { return gVerbose; }
void setLogStream(std::FILE* stream) { gStream = stream; }

}  // namespace ft
