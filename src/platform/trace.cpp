// The event trace.
#include "platform/trace.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstring>

namespace ft {

namespace {

// Two digits at a time: a line is written for every event of every match.
constexpr char PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes "12.35" just before `end` and returns where it starts: rounded half up in
// integers, so the text never depends on float printing.
char* writeTime(char* end, GameTime t) {
  const std::int64_t us = t.count();
  const bool negative = us < 0;
  // The size in unsigned arithmetic: the most negative count has no positive twin, and
  // rounding the largest up must not overflow.
  const std::uint64_t size = negative ? 0 - static_cast<std::uint64_t>(us) : static_cast<std::uint64_t>(us);
  const std::uint64_t centis = (size + 5000) / 10000;
  char* p = end;
  std::uint64_t whole = centis / 100;
  const auto pair = [&p](std::uint64_t twoDigits) {
    p -= 2;
    p[0] = PAIRS[twoDigits * 2];
    p[1] = PAIRS[twoDigits * 2 + 1];
  };
  pair(centis % 100);
  *--p = '.';
  while (whole >= 100) {
    pair(whole % 100);
    whole /= 100;
  }
  if (whole >= 10) pair(whole);
  else *--p = static_cast<char>('0' + whole);
  if (negative) *--p = '-';
  return p;
}

void copyOut(char*& to, std::string_view text) {
  if (text.empty()) return;
  std::memcpy(to, text.data(), text.size());
  to += text.size();
}

}  // namespace

std::string Trace::formatTime(GameTime t) {
  char buf[TIME_CHARS];
  char* start = writeTime(buf + sizeof buf, t);
  return std::string(start, buf + sizeof buf);
}

void Trace::setKeepingLast(std::size_t count) {
  lines();  // in order
  if (count != 0 && mLines.size() > count)
    mLines.erase(mLines.begin(), mLines.end() - static_cast<std::ptrdiff_t>(count));
  mKeepLast = count;
}

const std::vector<std::string>& Trace::lines() const {
  if (mNextInRing != 0) {
    std::rotate(mLines.begin(), mLines.begin() + static_cast<std::ptrdiff_t>(mNextInRing), mLines.end());
    mNextInRing = 0;
  }
  return mLines;
}

void Trace::event(std::string_view kind, std::string_view details) {
  eventAt(mTimeSource ? mTimeSource() : GameTime{0}, kind, details);
}

void Trace::eventAt(GameTime t, std::string_view kind, std::string_view details) {
  // A listener that writes a line of its own gets a string of its own.
  std::string own;
  std::string& line = mWriting ? own : mLine;
  const bool outer = !mWriting;
  mWriting = true;
  if (!mHasTimeText || mTimeOf != t) {
    // The time and the space after it, copied as one.
    mTimeText[TIME_CHARS - 1] = ' ';
    mTimeStart = static_cast<std::size_t>(writeTime(mTimeText + TIME_CHARS - 1, t) - mTimeText);
    mTimeOf = t;
    mHasTimeText = true;
  }
  const std::string_view time(mTimeText + mTimeStart, TIME_CHARS - mTimeStart);
  // One resize and a copy of each part: the line's old text (a ring line's memory) needs no clear.
  const std::size_t size = time.size() + kind.size() + (details.empty() ? 0 : 1 + details.size());
  line.resize(size);
  char* p = line.data();
  copyOut(p, time);
  copyOut(p, kind);
  if (!details.empty()) {
    *p++ = ' ';
    copyOut(p, details);
  }
  if (mEcho) {
    errno = 0;
    const bool written = std::fputs(line.c_str(), mEcho) != EOF && std::fputc('\n', mEcho) != EOF &&
                         std::fflush(mEcho) == 0;
    if (!written && mEchoFailure == 0) mEchoFailure = errno != 0 ? errno : EIO;
  }
  if (mListener) mListener(line);
  if (outer) mWriting = false;
  if (!mKeeping) return;
  if (mKeepLast == 0 || mLines.size() < mKeepLast) {
    mLines.push_back(line);
    return;
  }
  // The oldest line's memory takes the next one: what is kept is this line, without a copy.
  mLines[mNextInRing].swap(line);
  if (++mNextInRing == mKeepLast) mNextInRing = 0;
}

Trace& trace() {
  static Trace instance;
  return instance;
}

}  // namespace ft
