// Quoting for messages: whatever the bytes, the terminal shows them and does nothing else.
#include "platform/terminal_text.h"

#include <cstdint>
#include <cstdio>

namespace ft {
namespace {

constexpr const char* CUT_MARK = "...";

// Decodes one well-formed UTF-8 sequence at the start of `text`: its length, or 0.
std::size_t decodeUtf8(std::string_view text, std::uint32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[0]);
  struct Form {
    unsigned char mFirst, mLast;  // the lead bytes of this length
    std::size_t mLength;
    std::uint32_t mMin;  // smaller values in this length are overlong
  };
  constexpr Form FORMS[] = {{0xC2, 0xDF, 2, 0x80}, {0xE0, 0xEF, 3, 0x800}, {0xF0, 0xF4, 4, 0x10000}};
  const Form* form = nullptr;
  for (const Form& f : FORMS)
    if (lead >= f.mFirst && lead <= f.mLast) form = &f;
  if (!form) return 0;
  const std::size_t length = form->mLength;
  codePoint = lead & (0x7Fu >> length);
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0u) != 0x80u) return 0;
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < form->mMin || codePoint > 0x10FFFF || surrogate) return 0;
  return length;
}

// Characters a terminal acts on rather than shows: C1 controls (some terminals read 0x9B as
// an escape sequence), the bidirectional marks and overrides, the line and paragraph separators,
// the invisible byte-order mark.
bool isHidden(std::uint32_t c) {
  return (c >= 0x80 && c <= 0x9F) || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// \x1b for a byte, \u202e for a character.
void appendEscape(std::string& out, bool character, std::uint32_t value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, character ? "\\u%04x" : "\\x%02x", static_cast<unsigned>(value));
  out.append(buffer);
}

// Appends at most `limit` characters of `text`, escaped; true when some were left out.
bool appendSafe(std::string& out, std::string_view text, std::size_t limit, bool quoted) {
  std::size_t shown = 0;
  std::size_t pos = 0;
  while (pos < text.size() && shown < limit) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte == '\\' || (quoted && byte == '\'')) {
      out.push_back('\\');
      out.push_back(static_cast<char>(byte));
      ++pos;
    } else if (byte >= 0x20 && byte < 0x7F) {
      out.push_back(static_cast<char>(byte));
      ++pos;
    } else {
      std::uint32_t codePoint = 0;
      const std::size_t length = byte >= 0x80 ? decodeUtf8(text.substr(pos), codePoint) : 0;
      if (length == 0) {
        appendEscape(out, false, byte);
        ++pos;
      } else if (isHidden(codePoint)) {
        appendEscape(out, true, codePoint);
        pos += length;
      } else {
        out.append(text.substr(pos, length));
        pos += length;
      }
    }
    ++shown;
  }
  return pos < text.size();
}

}  // namespace

std::string quoteForTerminal(std::string_view text, std::size_t limit) {
  std::string out(1, '\'');
  const bool cut = appendSafe(out, text, limit, true);
  out.push_back('\'');
  if (cut) out.append(CUT_MARK);
  return out;
}

std::string escapeForTerminal(std::string_view text, std::size_t limit) {
  std::string out;
  if (appendSafe(out, text, limit, false)) out.append(CUT_MARK);
  return out;
}

}  // namespace ft
