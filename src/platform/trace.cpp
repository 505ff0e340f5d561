// The event trace.
#include "platform/trace.h"

#include <cinttypes>

namespace ft {

std::string Trace::formatTime(GameTime t) {
  std::int64_t us = t.count();
  bool negative = us < 0;
  if (negative) us = -us;
  std::int64_t centis = (us + 5000) / 10000;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%s%" PRId64 ".%02" PRId64, negative ? "-" : "", centis / 100,
                centis % 100);
  return buf;
}

void Trace::event(std::string_view kind, std::string_view details) {
  eventAt(mTimeSource ? mTimeSource() : GameTime{0}, kind, details);
}

void Trace::eventAt(GameTime t, std::string_view kind, std::string_view details) {
  std::string line = formatTime(t);
  line += ' ';
  line += kind;
  if (!details.empty()) {
    line += ' ';
    line += details;
  }
  if (mEcho) {
    std::fputs(line.c_str(), mEcho);
    std::fputc('\n', mEcho);
    std::fflush(mEcho);
  }
  if (mKeeping) mLines.push_back(std::move(line));
}

Trace& trace() {
  static Trace instance;
  return instance;
}

}  // namespace ft
