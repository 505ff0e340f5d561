// Quoting what the user gave for a message on a terminal: shown, never obeyed.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal_text.h"

namespace ft {
namespace {

TEST(TerminalText, QuotesWhatIsSafeAndEscapesWhatATerminalWouldObey) {
  struct Case {
    std::string given;
    const char* shown;
  };
  const Case cases[] = {
      {"5H", "'5H'"},
      {"", "''"},
      {"5\x1b[31mH", "'5\\x1b[31mH'"},                           // an escape sequence
      {std::string("a\0b", 3), "'a\\x00b'"},                      // a zero byte
      {"\t\r\n\x7f", "'\\x09\\x0d\\x0a\\x7f'"},                   // blanks other than space, DEL
      {"it's \\n", "'it\\'s \\\\n'"},                              // the quote and the backslash
      {"5\u2665 J\u2663 caf\u00e9 \u6f22", "'5\u2665 J\u2663 caf\u00e9 \u6f22'"},  // well-formed UTF-8
      {"\xff\xfe", "'\\xff\\xfe'"},                               // bytes that are never UTF-8
      {"5\xe2\x99", "'5\\xe2\\x99'"},                             // a sign cut short
      {"\xe2\x99x", "'\\xe2\\x99x'"},                             // a sign broken off
      {"\xc0\xaf", "'\\xc0\\xaf'"},                               // an overlong slash
      {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},                      // a lone surrogate
      {"\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},             // past the last code point
      {"\xc2\x9b" "2J", "'\\u009b2J'"},                           // C1: an escape to some terminals
      {"abc\u202e" "fed", "'abc\\u202efed'"},                     // right-to-left override
      {"a\u2028" "b\u2066", "'a\\u2028b\\u2066'"},                // a line separator, an isolate
      {"\ufeff" "5H", "'\\ufeff5H'"},                             // an invisible byte-order mark
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(quoteForTerminal(c.given), c.shown);
  }
}

TEST(TerminalText, CutsAfterTheLimitInCharactersNotBytes) {
  struct Case {
    std::string given;
    std::size_t limit;
    const char* shown;
  };
  const Case cases[] = {
      {std::string(20, 'x'), QUOTE_LIMIT, "'xxxxxxxxxxxxxxxxxxxx'"},
      {std::string(21, 'x'), QUOTE_LIMIT, "'xxxxxxxxxxxxxxxxxxxx'..."},
      {std::string(100000, 'x'), 3, "'xxx'..."},
      {"\u2665\u2665\u2665\u2665", 3, "'\u2665\u2665\u2665'..."},  // a sign is one character
      {"\x1b\x1b\x1b", 2, "'\\x1b\\x1b'..."},                   // so is an escaped byte
      {"ab\xe2\x99", 3, "'ab\\xe2'..."},                          // a broken sign is bytes
      {"abc", 0, "''..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(quoteForTerminal(c.given, c.limit), c.shown);
  }
}

TEST(TerminalText, PathsAreEscapedWithoutQuotes) {
  EXPECT_EQ(escapeForTerminal("/tmp/it's here/x.png"), "/tmp/it's here/x.png");
  EXPECT_EQ(escapeForTerminal("C:\\dir\x1b]0;t\x07"), "C:\\\\dir\\x1b]0;t\\x07");
  const std::string longPath = "/" + std::string(PATH_SHOWN_LIMIT + 10, 'd');
  EXPECT_EQ(escapeForTerminal(longPath), longPath.substr(0, PATH_SHOWN_LIMIT) + "...");
}

}  // namespace
}  // namespace ft
