// What a layout node's JSON says, read once: the builder applies a reading instead of looking
// every key up again each time a screen is built from the same file.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/vec.h"

namespace ft::layout_detail {

struct NodeReading {
  // One built-in setting of the object, or a mistake, in the order the builder meets them.
  struct Step {
    enum class Kind { Active, Position, Rotation, Scale, Depth, Sprite, Label, Edge, Opacity, HitArea, Mistake };
    Kind mKind;
    Vec3 mA{}, mB{};  // a position, angles, sizes, a centre, an edge
    float mNumber = 0;  // scale, opacity
    int mInteger = 0;   // depth, font size
    bool mFlag = false;  // active, fills the screen
    Color mColor{};
    std::string mText;  // a sprite's name, a label's text, a mistake's "where"
    std::string mWhat;  // a mistake
  };

  // Its "components", "tapNotifier" and "button", when it has them: read as it is built.
  const nlohmann::json* mComponents = nullptr;
  const nlohmann::json* mTapNotifier = nullptr;
  const nlohmann::json* mButton = nullptr;
  bool mNamed = false;  // without a name: only a mistake, no object
  std::string mName, mWhere;
  std::vector<Step> mSteps;
  std::vector<NodeReading> mChildren;
};

// Reads a node met below parentWhere ("" at the top, "@" for templates).
NodeReading readNode(const nlohmann::json& n, const std::string& parentWhere);

// The reading of a node of a document that owner holds, read at the first call and kept while
// the document lives.
std::shared_ptr<const NodeReading> keptReading(const std::shared_ptr<const nlohmann::json>& owner,
                                               const nlohmann::json& n, const std::string& parentWhere);

}  // namespace ft::layout_detail
