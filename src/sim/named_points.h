// Names for --locate and a web page's locate() beyond object names: "card:CODE" is the
// card of that code (e.g. "card:10D") in the person's hand, at a point where a tap
// reaches that card and not one lying over it.
//
// Limits: only the hand of the table on screen; none while no table is shown or the
// card is not in the hand.
#pragma once

#include <optional>
#include <string>

#include "platform/vec.h"

namespace ft {

class App;

// The point in UI units, or none for a name it does not know or a card not in the hand.
std::optional<Vec2> findNamedPoint(App& app, const std::string& name);

}  // namespace ft
