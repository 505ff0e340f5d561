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

// Turns a layout node's JSON into a NodeReading, whose steps hold the built-in settings and, among
// them, the mistakes found. readNode checks the name and keys, lets readBuiltIns add the steps,
// then calls itself for the children. keptReading stores the result under the node's address, so a
// held document need not be read again. A reading points into the JSON for its components, tap
// notifier and button, so the document must outlive it and stay unchanged.
const char* const NODE_KEYS[] = {"name",    "active",  "position", "rotation", "scale",
                                 "depth",   "sprite",  "label",    "opacity",  "hitArea",
                                 "button",  "tapNotifier", "components", "children", "keepsToEdge"};

NodeReading::Step step(Kind k) { return NodeReading::Step{k, {}, {}, 0, 0, false, {}, {}, {}}; }

// Stored as a step, not reported at once, so a kept reading still carries its mistakes when it is
// used for another build.
void mistake(NodeReading& r, const std::string& where, std::string what) {
  NodeReading::Step s = step(Kind::Mistake);
  s.mText = where;
  s.mWhat = std::move(what);
  r.mSteps.push_back(std::move(s));
}

// A key of one plain value: read into a step of its kind, or the mistake named when it does not read.
template <class Read>
void readPlain(const json& n, NodeReading& r, const char* key, Kind kind, const char* what, Read read) {
  // An absent key leaves no step at all. The value is read into a local step, so whatever a failed
  // read wrote is dropped with it.
  if (!n.contains(key)) return;
  NodeReading::Step s = step(kind);
  if (read(n[key], s)) r.mSteps.push_back(std::move(s));
  else mistake(r, r.mWhere, what);
}

bool readFlag(const json& j, NodeReading::Step& s) {
  if (!j.is_boolean()) return false;
  s.mFlag = j.get<bool>();
  return true;
}

bool readPoint(const json& j, NodeReading::Step& s) { return readVec3(j, s.mA); }

bool readNumber(const json& j, NodeReading::Step& s) {
  if (!j.is_number()) return false;
  s.mNumber = j.get<float>();
  return true;
}

bool readInteger(const json& j, NodeReading::Step& s) {
  if (!j.is_number_integer()) return false;
  s.mInteger = j.get<int>();
  return true;
}

// The order of the calls here fixes the order of the steps, whatever order the file has its keys
// in. It needs r.mWhere set first, since mistakes are told with it.
void readBuiltIns(const json& n, NodeReading& r) {
  const std::string& where = r.mWhere;
  readPlain(n, r, "active", Kind::Active, "\"active\" must be true or false", readFlag);
  readPlain(n, r, "position", Kind::Position, "\"position\" must be [x, y] or [x, y, z]", readPoint);
  readPlain(n, r, "rotation", Kind::Rotation, "\"rotation\" must be [x, y, z]", readPoint);
  readPlain(n, r, "scale", Kind::Scale, "\"scale\" must be a number", readNumber);
  readPlain(n, r, "depth", Kind::Depth, "\"depth\" must be an integer", readInteger);
  if (n.contains("sprite")) {
    const json& sp = n["sprite"];
    Vec3 size;
    const bool fills = sp.is_object() && sp.contains("fillsScreen");
    // The key count turns away extra keys: "name", "size" and a misspelt "fillScreen" make three
    // where two are expected, so the whole sprite becomes a mistake.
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
    // A label without "fontSize" takes the size a default Label has.
    s.mInteger = ft::Label{}.fontSize;
    bool ok = l.is_object();
    // For a value that is no object the empty iterator is never compared, because ok is tested
    // first.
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
  readPlain(n, r, "keepsToEdge", Kind::Edge, "\"keepsToEdge\" must be [x, y], each -1, 0 or 1",
            [](const json& k, NodeReading::Step& s) {
              // readVec3 also takes three numbers, hence the separate size check; it runs first,
              // so the comparisons see only numbers.
              return readVec3(k, s.mA) && k.size() == 2 && std::abs(s.mA.x) <= 1 && std::abs(s.mA.y) <= 1;
            });
  readPlain(n, r, "opacity", Kind::Opacity, "\"opacity\" must be a number", readNumber);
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
  // A nameless node ends here with mNamed false and a single step, the mistake; its other keys and
  // its children are not read.
  if (!n.is_object() || !n.contains("name") || !n["name"].is_string()) {
    mistake(r, parentWhere.empty() ? "objects" : parentWhere, "an object needs a \"name\"");
    return r;
  }
  r.mNamed = true;
  r.mName = n["name"].get<std::string>();
  // "MainPanel" at the top stays "MainPanel"; the template "Card" below "@" becomes "@Card", and
  // its child "root" becomes "@Card/root".
  r.mWhere = parentWhere.empty() ? r.mName : parentWhere == "@" ? "@" + r.mName : parentWhere + "/" + r.mName;
  for (auto it = n.begin(); it != n.end(); ++it) {
    bool known = false;
    for (const char* k : NODE_KEYS) known = known || it.key() == k;
    // An unknown key does not stop the reading, and its mistake comes before the steps of the
    // built-in keys.
    if (!known) mistake(r, r.mWhere, "unknown key \"" + it.key() + "\"");
  }
  readBuiltIns(n, r);
  const auto found = [&n](const char* key) -> const json* {
    auto it = n.find(key);
    return it == n.end() ? nullptr : &*it;
  };
  // Only pointers are taken; the shape of these three values is not checked here.
  r.mComponents = found("components");
  r.mTapNotifier = found("tapNotifier");
  r.mButton = found("button");
  if (n.contains("children")) {
    if (!n["children"].is_array()) {
      mistake(r, r.mWhere, "\"children\" must be a list");
    } else {
      r.mChildren.reserve(n["children"].size());
      // A child without a name keeps its place in the list, as a reading that holds only its
      // mistake.
      for (const json& c : n["children"]) r.mChildren.push_back(readNode(c, r.mWhere));
    }
  }
  return r;
}

// Only the node asked for gets an entry; its children are stored inside its reading. The lock is
// held during the reading too, so two threads that ask for the same node do not both read it.
// readNode never calls back here, which would lock the mutex twice.
std::shared_ptr<const NodeReading> keptReading(const std::shared_ptr<const json>& owner, const json& n,
                                               const std::string& parentWhere) {
  struct Kept {
    // Weak, so that the cache does not keep a document alive.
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
  // Entries of dead documents are swept only when a reading has to be made; a hit skips this.
  std::erase_if(kept, [](const auto& kv) { return kv.second.mOwner.expired(); });
  auto reading = std::make_shared<const NodeReading>(readNode(n, parentWhere));
  // Replaces an entry made for another owner or parentWhere. Whoever still shares the old reading
  // keeps it alive.
  kept[&n] = Kept{owner, parentWhere, reading};
  return reading;
}

}  // namespace ft::layout_detail
