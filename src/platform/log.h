// The debug log: plain progress lines, quiet unless --verbose.
#pragma once

#include <cstdio>
#include <string_view>

namespace ft {

void logLine(std::string_view line);
void setVerbose(bool on);
bool isVerbose();
// Where lines go when verbose (stderr by default).
void setLogStream(std::FILE* stream);

}  // namespace ft
