// Fixed-metric text measure.
#include "platform/text_measurer.h"

#include <algorithm>

namespace ft {

TextSize FixedTextMeasurer::measure(std::string_view text, int fontSize) const {
  if (text.empty()) return {};
  int lines = 1, widest = 0, current = 0;
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (c == '\n') {
      ++lines;
      current = 0;
    } else if ((c & 0xC0) != 0x80) {
      // Only bytes that begin a code point get here, so a two-byte letter counts once.
      widest = std::max(widest, ++current);
    }
  }
  // At size 20, "ab\ncde" has 2 lines, the widest 3 characters: 30 wide, 50 high.
  return TextSize{static_cast<float>(widest) * static_cast<float>(fontSize) * 0.5f,
                  static_cast<float>(lines) * static_cast<float>(fontSize) * 1.25f};
}

}  // namespace ft
