// Checks for typed options, in the words of this command line's other messages:
//   app.add_option("--speed", a.mSpeed, "...")->check(positiveNumber());
// refuses "--speed 0" with "fifteen-two sim: --speed needs a positive number, not '0'".
#pragma once

#include <CLI/CLI.hpp>

namespace ft {

CLI::Validator positiveNumber();
CLI::Validator positiveWholeNumber();

}  // namespace ft
