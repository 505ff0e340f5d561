// Text the user gave, made safe to print in a message on a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ft {

// Enough of a word to recognise it; more would push the message off the line.
inline constexpr std::size_t QUOTE_LIMIT = 20;
// Options, commands, screen and object names: typed on purpose, and some are long paths.
inline constexpr std::size_t NAME_LIMIT = 60;

// `text` between single quotes, at most `limit` characters of it, then "..." when cut.
// Printable ASCII and well-formed UTF-8 pass through; control bytes, stray or malformed
// UTF-8 bytes, C1 controls and the characters that reorder or break a line are escaped
// (\x1b, \u202e), and so are the backslash and the quote, so the message reads unambiguously.
std::string quoteForTerminal(std::string_view text, std::size_t limit = QUOTE_LIMIT);

// A path or a longer text shown as it stands, without quotes, escaped the same way (the
// backslash too) and cut the same way; paths are kept whole up to PATH_SHOWN_LIMIT.
inline constexpr std::size_t PATH_SHOWN_LIMIT = 300;
std::string escapeForTerminal(std::string_view text, std::size_t limit = PATH_SHOWN_LIMIT);

}  // namespace ft
