// The checked-in crib table and its lookup.
#include "strategy/crib_values.h"

namespace ft {
namespace {

// Made by tools/make_crib_values.cpp; rerun it to refresh the numbers.
constexpr CribValueTable TABLE = {
#include "strategy/crib_values_table.inc"
};

}  // namespace

const CribValueTable& cribValueTable() { return TABLE; }

}  // namespace ft
