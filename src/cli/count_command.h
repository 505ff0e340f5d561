// The "count" subcommand: scores a hand, a crib or the card just laid on a pile, as a player checks one.
#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

namespace ft {

inline constexpr int COUNT_OK = 0;
inline constexpr int COUNT_FAILED = 1;  // standard input could not be read
inline constexpr int COUNT_BAD_INPUT = 2;

//   count [--crib] C1 C2 C3 C4 STARTER   one line per award, "<points> <reason> <cards>", then "total <n>"
//   count --batch [--crib]               per input line of five cards, its total ("error" for a bad line)
//   count --play C1 ... Cn               the awards of Cn laid on the pile C1..Cn, then "total <n>"
// Bad input is named on `err` and gives COUNT_BAD_INPUT; batch mode goes on to the end first,
// naming the first 100 bad lines and then how many more there were. Words from the input are
// quoted safely: control bytes escaped, cut after 20 characters.
int runCountCommand(const std::vector<std::string_view>& args, std::istream& in, std::ostream& out,
                    std::ostream& err);

}  // namespace ft
