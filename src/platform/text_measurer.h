// How wide and high a text label's text is: the window back end measures with its font.
#pragma once

#include <string_view>

namespace ft {

struct TextSize {
  float width = 0, height = 0;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // UI units; lines are split at '\n'.
  virtual TextSize measure(std::string_view text, int fontSize) const = 0;
};

// Deterministic metrics for headless runs: every character (UTF-8 code point) is
// half the font size wide, every line 1.25 font sizes high.
class FixedTextMeasurer : public TextMeasurer {
 public:
  TextSize measure(std::string_view text, int fontSize) const override;
};

}  // namespace ft
