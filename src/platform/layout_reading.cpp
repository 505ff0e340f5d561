// Layout nodes read into plain steps, and the readings kept for documents read again.
#include "platform/layout_reading.h"

#include <cmath>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/components.h"
#include "platform/layout_builder.h"

namespace ft::layout_detail {

namespace {

using Kind = NodeReading::Step::Kind;

const char* const NODE_KEYS[] = {"name",    "active",  "position", "rotation", "scale",
                                 "depth",   "sprite",  "label",    "opacity",  "hitArea",
                                 "button",  "tapNotifier", "components", "children", "keepsToEdge"};

NodeReading::Step step(Kind k) { return NodeReading::Step{k, {}, {}, 0, 0, false, {}, {}, {}}; }

void mistake(NodeReading& r, const std::string& where, std::string what) {
  NodeReading::Step s = step(Kind::Mistake);
  s.mText = where;
  s.mWhat = std::move(what);
  r.mSteps.push_back(std::move(s));
}

void readBuiltIns(const json& n, NodeReading& r) {
  const std::string& where = r.mWhere;
  Vec3 v;
  if (n.contains("active")) {
    if (n["active"].is_boolean()) {
      NodeReading::Step s = step(Kind::Active);
      s.mFlag = n["active"].get<bool>();
      r.mSteps.push_back(s);
    } else {
      mistake(r, where, "\"active\" must be true or false");
    }
  }
  if (n.contains("position")) {
    if (readVec3(n["position"], v)) {
      NodeReading::Step s = step(Kind::Position);
      s.mA = v;
      r.mSteps.push_back(s);
    } else {
      mistake(r, where, "\"position\" must be [x, y] or [x, y, z]");
    }
  }
  if (n.contains("rotation")) {
    if (readVec3(n["rotation"], v)) {
      NodeReading::Step s = step(Kind::Rotation);
      s.mA = v;
      r.mSteps.push_back(s);
    } else {
      mistake(r, where, "\"rotation\" must be [x, y, z]");
    }
  }
  if (n.contains("scale")) {
    if (n["scale"].is_number()) {
      NodeReading::Step s = step(Kind::Scale);
      s.mNumber = n["scale"].get<float>();
      r.mSteps.push_back(s);
    } else {
      mistake(r, where, "\"scale\" must be a number");
    }
  }
  if (n.contains("depth")) {
    if (n["depth"].is_number_integer()) {
      NodeReading::Step s = step(Kind::Depth);
      s.mInteger = n["depth"].get<int>();
      r.mSteps.push_back(s);
    } else {
      mistake(r, where, "\"depth\" must be an integer");
    }
  }
  if (n.contains("sprite")) {
    const json& sp = n["sprite"];
    Vec3 size;
    const bool fills = sp.is_object() && sp.contains("fillsScreen");
    if (sp.is_object() && sp.contains("name") && sp["name"].is_string() && sp.contains("size") &&
        readVec3(sp["size"], size) && sp.size() == (fills ? 3u : 2u) && (!fills || sp["fillsScreen"].is_boolean())) {
      NodeReading::Step s = step(Kind::Sprite);
      s.mText = sp["name"].get<std::string>();
      s.mA = size;
      s.mFlag = fills && sp["fillsScreen"].get<bool>();
      r.mSteps.push_back(std::move(s));
    } else {
      mistake(r, where, "\"sprite\" must be {\"name\": ..., \"size\": [w, h]} and may add \"fillsScreen\": true");
    }
  }
  if (n.contains("label")) {
    const json& l = n["label"];
    NodeReading::Step s = step(Kind::Label);
    s.mInteger = ft::Label{}.fontSize;
    bool ok = l.is_object();
    for (auto it = ok ? l.begin() : json::const_iterator{}; ok && it != l.end(); ++it) {
      if (it.key() == "text" && it->is_string()) s.mText = it->get<std::string>();
      else if (it.key() == "color" && readColor(*it, s.mColor)) {
      } else if (it.key() == "fontSize" && it->is_number_integer() && it->get<int>() > 0)
        s.mInteger = it->get<int>();
      else
        ok = false;
    }
    if (ok) r.mSteps.push_back(std::move(s));
    else mistake(r, where, "\"label\" takes \"text\", \"color\" [r, g, b, a] and \"fontSize\"");
  }
  if (n.contains("keepsToEdge")) {
    Vec3 e;
    const json& k = n["keepsToEdge"];
    if (readVec3(k, e) && k.size() == 2 && std::abs(e.x) <= 1 && std::abs(e.y) <= 1) {
      NodeReading::Step s = step(Kind::Edge);
      s.mA = e;
      r.mSteps.push_back(s);
    } else {
      mistake(r, where, "\"keepsToEdge\" must be [x, y], each -1, 0 or 1");
    }
  }
  if (n.contains("opacity")) {
    if (n["opacity"].is_number()) {
      NodeReading::Step s = step(Kind::Opacity);
      s.mNumber = n["opacity"].get<float>();
      r.mSteps.push_back(s);
    } else {
      mistake(r, where, "\"opacity\" must be a number");
    }
  }
  if (n.contains("hitArea")) {
    const json& h = n["hitArea"];
    Vec3 c, sz;
    bool ok = h.is_object() && h.contains("size") && readVec3(h["size"], sz) &&
              (!h.contains("center") || readVec3(h["center"], c));
    if (ok) {
      NodeReading::Step s = step(Kind::HitArea);
      s.mA = c;
      s.mB = sz;
      r.mSteps.push_back(s);
    } else {
      mistake(r, where, "\"hitArea\" must be {\"center\": [x, y, z], \"size\": [w, h, d]}");
    }
  }
}

}  // namespace

NodeReading readNode(const json& n, const std::string& parentWhere) {
  NodeReading r;
  if (!n.is_object() || !n.contains("name") || !n["name"].is_string()) {
    mistake(r, parentWhere.empty() ? "objects" : parentWhere, "an object needs a \"name\"");
    return r;
  }
  r.mNamed = true;
  r.mName = n["name"].get<std::string>();
  r.mWhere = parentWhere.empty() ? r.mName : parentWhere == "@" ? "@" + r.mName : parentWhere + "/" + r.mName;
  for (auto it = n.begin(); it != n.end(); ++it) {
    bool known = false;
    for (const char* k : NODE_KEYS) known = known || it.key() == k;
    if (!known) mistake(r, r.mWhere, "unknown key \"" + it.key() + "\"");
  }
  readBuiltIns(n, r);
  const auto found = [&n](const char* key) -> const json* {
    auto it = n.find(key);
    return it == n.end() ? nullptr : &*it;
  };
  r.mComponents = found("components");
  r.mTapNotifier = found("tapNotifier");
  r.mButton = found("button");
  if (n.contains("children")) {
    if (!n["children"].is_array()) {
      mistake(r, r.mWhere, "\"children\" must be a list");
    } else {
      r.mChildren.reserve(n["children"].size());
      for (const json& c : n["children"]) r.mChildren.push_back(readNode(c, r.mWhere));
    }
  }
  return r;
}

std::shared_ptr<const NodeReading> keptReading(const std::shared_ptr<const json>& owner, const json& n,
                                               const std::string& parentWhere) {
  struct Kept {
    std::weak_ptr<const json> mOwner;
    std::string mParentWhere;
    std::shared_ptr<const NodeReading> mReading;
  };
  static std::mutex guard;
  static std::map<const json*, Kept> kept;
  std::lock_guard<std::mutex> lock(guard);
  auto it = kept.find(&n);
  // A node's address names it only while the document that holds it lives.
  if (it != kept.end() && it->second.mOwner.lock() == owner && it->second.mParentWhere == parentWhere)
    return it->second.mReading;
  std::erase_if(kept, [](const auto& kv) { return kv.second.mOwner.expired(); });
  auto reading = std::make_shared<const NodeReading>(readNode(n, parentWhere));
  kept[&n] = Kept{owner, parentWhere, reading};
  return reading;
}

}  // namespace ft::layout_detail
