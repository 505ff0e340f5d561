// The reasons map of the show: reason text to the points of its latest score in a count.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace ft {

using ReasonsMap = std::map<std::string, std::int32_t>;

}  // namespace ft
