// The checks' readings of a value.
#include "cli/option_checks.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/terminal_text.h"

namespace ft {

namespace {

// Builds the CLI11 validators for numeric options. Each returns an empty string to accept the
// typed text, or a refusal phrase that CLI11 reports as a ValidationError behind the option's
// name.
std::string refusal(const char* wanted, const std::string& value) {
  return std::string("needs ") + wanted + ", not " + quoteForTerminal(value, NAME_LIMIT);
}

}  // namespace

CLI::Validator positiveNumber() {
  return CLI::Validator(
      [](std::string& value) {
        char* end = nullptr;
        errno = 0;
        const double v = std::strtod(value.c_str(), &end);
        // The end test refuses trailing text such as "2x", errno refuses overflow, and isfinite
        // refuses "inf" and "nan", which strtod reads as numbers.
        const bool ok = !value.empty() && end && *end == '\0' && errno == 0 && std::isfinite(v) && v > 0;
        return ok ? std::string() : refusal("a positive number", value);
      },
      "", "positive number");
}

CLI::Validator positiveWholeNumber() {
  return CLI::Validator(
      [](std::string& value) {
        // Nine digits give at most 999999999, which fits even a 32-bit long, so stol below cannot
        // throw.
        const bool digits = !value.empty() && value.size() <= 9 && value.find_first_not_of("0123456789") == std::string::npos;
        return digits && std::stol(value) > 0 ? std::string() : refusal("a positive whole number", value);
      },
      "", "positive whole number");
}

}  // namespace ft
