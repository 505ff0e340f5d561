// The event trace.
#include "platform/trace.h"

#include <cerrno>
#include <cinttypes>

namespace ft {

std::string Trace::formatTime(GameTime t) {
  std::int64_t us = t.count();
  const bool negative = us < 0;
  if (negative) us = -us;
  const std::int64_t centis = (us + 5000) / 10000;
  // By hand rather than printf: a line is written for every event of every match.
  char buf[32];
  char* end = buf + sizeof buf;
  char* p = end;
  std::int64_t whole = centis / 100;
  const int frac = static_cast<int>(centis % 100);
  *--p = static_cast<char>('0' + frac % 10);
  *--p = static_cast<char>('0' + frac / 10);
  *--p = '.';
  do {
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole > 0);
  if (negative) *--p = '-';
  return std::string(p, end);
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
    errno = 0;
    const bool written = std::fputs(line.c_str(), mEcho) != EOF && std::fputc('\n', mEcho) != EOF &&
                         std::fflush(mEcho) == 0;
    if (!written && mEchoFailure == 0) mEchoFailure = errno != 0 ? errno : EIO;
  }
  if (mListener) mListener(line);
  if (mKeeping) mLines.push_back(std::move(line));
}

Trace& trace() {
  static Trace instance;
  return instance;
}

}  // namespace ft
