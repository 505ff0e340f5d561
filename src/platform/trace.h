// The event trace: one line per event, "<game time, 2 decimals> <kind> <details>".
//
// Kept in memory for tests and echoed to a stream with --trace. Lines so far:
//   call <operation>            a timed call run (dialogs as <Dialog>.<operation>)
//   seq <name> start            a timed sequence started
//   tap <object>, press <object>, drag <object> start|end    input
//   screen <name>               a screen loaded
//   sound <clip> [cut]          a clip started, or cut off by the next (platform/sound.h)
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_time.h"

namespace ft {

class Trace {
 public:
  // Written with the time of the current time source (the current screen's clock).
  void event(std::string_view kind, std::string_view details);
  void eventAt(GameTime t, std::string_view kind, std::string_view details);

  // The kept lines, oldest first.
  const std::vector<std::string>& lines() const;
  void clear() {
    mLines.clear();
    mNextInRing = 0;
  }

  void setTimeSource(std::function<GameTime()> source) { mTimeSource = std::move(source); }
  // nullptr stops the echo.
  void setEcho(std::FILE* stream) { mEcho = stream; }
  std::FILE* echo() const { return mEcho; }
  // The system's error number of the first echo that could not be written (a full disk, a
  // closed output); 0 while all went well. The run goes on; its command reports it at the end.
  int echoFailure() const { return mEchoFailure; }
  // Called with every line as it is written (a web page keeps them for its tests).
  void setListener(std::function<void(std::string_view line)> listener) { mListener = std::move(listener); }
  // A long session in the window keeps no lines (it would grow without end); tests keep them.
  void setKeeping(bool keep) { mKeeping = keep; }
  // Keeps only the last `count` lines (0: all of them), in lines whose memory is used again:
  // a long headless run that shows only the tail of its trace when something breaks.
  void setKeepingLast(std::size_t count);

  // "12.35": rounded half up in integers, so the text never depends on float printing.
  static std::string formatTime(GameTime t);

 private:
  mutable std::vector<std::string> mLines;  // with mKeepLast, a ring put in order when read
  std::size_t mKeepLast = 0;
  mutable std::size_t mNextInRing = 0;  // the oldest line once the ring is full
  std::string mLine;  // the line being written, its memory used again
  // The last time written and its text with the space after it, at the end of mTimeText: many
  // lines of a step share their time. Room for any time, sign and all.
  static constexpr std::size_t TIME_CHARS = 24;
  GameTime mTimeOf{0};
  char mTimeText[TIME_CHARS] = {};
  std::size_t mTimeStart = TIME_CHARS;
  bool mHasTimeText = false;
  bool mWriting = false;
  std::function<GameTime()> mTimeSource;
  std::FILE* mEcho = nullptr;
  int mEchoFailure = 0;
  std::function<void(std::string_view)> mListener;
  bool mKeeping = true;
};

// The process's trace.
Trace& trace();

}  // namespace ft
