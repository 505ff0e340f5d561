// The layout builder: JSON nodes to scene objects, components and bound fields.
#include "platform/layout.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/components.h"
#include "platform/json_file_cache.h"
#include "platform/layout_builder.h"

namespace ft {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace layout_detail;

namespace {

const char* const NODE_KEYS[] = {"name",    "active",  "position", "rotation", "scale",
                                 "depth",   "sprite",  "label",    "opacity",  "hitArea",
                                 "button",  "tapNotifier", "components", "children", "keepsToEdge"};

}  // namespace

SceneObject* LayoutBuilder::resolve(std::string_view path, SceneObject* base) const {
  if (path.empty()) return nullptr;
  if (path[0] == '@') {
    std::string_view rest = path.substr(1);
    std::size_t slash = rest.find('/');
    SceneObject* t = mScene.findTemplate(rest.substr(0, slash));
    if (!t || slash == std::string_view::npos) return t;
    return t->find(rest.substr(slash + 1));
  }
  if (base) {
    // Inside a template, a path that opens with the template's name stays inside it.
    std::size_t slash = path.find('/');
    if (path.substr(0, slash) == base->name())
      return slash == std::string_view::npos ? base : base->find(path.substr(slash + 1));
  }
  return mScene.root().find(path);
}

void LayoutBuilder::build(const json& doc) {
  if (!doc.is_object()) {
    error("top", "a layout is a JSON object");
    return;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects" && it.key() != "templates") error("top", "unknown key \"" + it.key() + "\"");
  if (doc.contains("templates")) {
    const json& ts = doc["templates"];
    if (!ts.is_array()) error("templates", "must be a list");
    mTemplateFiles.reserve(ts.is_array() ? ts.size() : 0);
    static const json NONE = json::array();
    for (const json& t : ts.is_array() ? ts : NONE) {
      if (t.is_string()) {
        std::shared_ptr<const json> file = parsedJsonFile(mBaseDir / t.get<std::string>());
        if (!file) {
          error("templates", "cannot read template file \"" + t.get<std::string>() + "\"");
          continue;
        }
        mTemplateFiles.push_back(file);
        node(*file, mScene.templates(), "@", nullptr);
      } else {
        node(t, mScene.templates(), "@", nullptr);
      }
    }
  }
  if (doc.contains("objects")) {
    const json& os = doc["objects"];
    if (os.is_array())
      for (const json& o : os) node(o, mScene.root(), "", nullptr);
    else
      error("objects", "must be a list");
  }
  // Components once every object exists, so that bindings may point forwards.
  for (const Pending& p : mPending) components(p);
  for (const Pending& p : mPending) links(p);
}

void LayoutBuilder::node(const json& n, SceneObject& parent, const std::string& parentWhere,
                         SceneObject* pathBase) {
  if (!n.is_object() || !n.contains("name") || !n["name"].is_string()) {
    error(parentWhere.empty() ? "objects" : parentWhere, "an object needs a \"name\"");
    return;
  }
  std::string name = n["name"].get<std::string>();
  std::string where = parentWhere.empty() ? name
                      : parentWhere == "@" ? "@" + name
                                           : parentWhere + "/" + name;
  SceneObject& obj = mScene.create(name, parent);
  // In a template, paths start at the template's top object.
  SceneObject* base = pathBase ? pathBase : (&parent == &mScene.templates() ? &obj : nullptr);
  for (auto it = n.begin(); it != n.end(); ++it) {
    bool known = false;
    for (const char* k : NODE_KEYS) known = known || it.key() == k;
    if (!known) error(where, "unknown key \"" + it.key() + "\"");
  }
  builtIns(n, obj, where);
  mPending.push_back(Pending{&obj, &n, where, base});
  if (n.contains("children")) {
    if (!n["children"].is_array()) error(where, "\"children\" must be a list");
    else
      for (const json& c : n["children"]) node(c, obj, where, base);
  }
}

void LayoutBuilder::builtIns(const json& n, SceneObject& obj, const std::string& where) {
  Vec3 v;
  if (n.contains("active")) {
    if (n["active"].is_boolean()) obj.setActive(n["active"].get<bool>());
    else error(where, "\"active\" must be true or false");
  }
  if (n.contains("position")) {
    if (readVec3(n["position"], v)) obj.setLocalPosition(v);
    else error(where, "\"position\" must be [x, y] or [x, y, z]");
  }
  if (n.contains("rotation")) {
    if (readVec3(n["rotation"], v)) obj.setEulerAngles(v);
    else error(where, "\"rotation\" must be [x, y, z]");
  }
  if (n.contains("scale")) {
    if (n["scale"].is_number()) obj.setScale(n["scale"].get<float>());
    else error(where, "\"scale\" must be a number");
  }
  if (n.contains("depth")) {
    if (n["depth"].is_number_integer()) obj.setDepth(n["depth"].get<int>());
    else error(where, "\"depth\" must be an integer");
  }
  if (n.contains("sprite")) {
    const json& s = n["sprite"];
    Vec3 size;
    const bool fills = s.is_object() && s.contains("fillsScreen");
    if (s.is_object() && s.contains("name") && s["name"].is_string() && s.contains("size") &&
        readVec3(s["size"], size) && s.size() == (fills ? 3u : 2u) && (!fills || s["fillsScreen"].is_boolean()))
      obj.addComponent<Sprite>(s["name"].get<std::string>(), size.x, size.y).fillsScreen =
          fills && s["fillsScreen"].get<bool>();
    else
      error(where, "\"sprite\" must be {\"name\": ..., \"size\": [w, h]} and may add \"fillsScreen\": true");
  }
  if (n.contains("label")) {
    const json& l = n["label"];
    Label label;
    bool ok = l.is_object();
    for (auto it = ok ? l.begin() : json::const_iterator{}; ok && it != l.end(); ++it) {
      if (it.key() == "text" && it->is_string()) label.text = it->get<std::string>();
      else if (it.key() == "color" && readColor(*it, label.color)) {
      } else if (it.key() == "fontSize" && it->is_number_integer() && it->get<int>() > 0)
        label.fontSize = it->get<int>();
      else
        ok = false;
    }
    if (ok) obj.addComponent<Label>(label.text, label.color, label.fontSize);
    else error(where, "\"label\" takes \"text\", \"color\" [r, g, b, a] and \"fontSize\"");
  }
  if (n.contains("keepsToEdge")) {
    Vec3 e;
    const json& k = n["keepsToEdge"];
    if (readVec3(k, e) && k.size() == 2 && std::abs(e.x) <= 1 && std::abs(e.y) <= 1)
      obj.addComponent<EdgeAnchor>(Vec2{e.x, e.y});
    else
      error(where, "\"keepsToEdge\" must be [x, y], each -1, 0 or 1");
  }
  if (n.contains("opacity")) {
    if (n["opacity"].is_number()) obj.addComponent<Opacity>(n["opacity"].get<float>());
    else error(where, "\"opacity\" must be a number");
  }
  if (n.contains("hitArea")) {
    const json& h = n["hitArea"];
    Vec3 c, s;
    bool ok = h.is_object() && h.contains("size") && readVec3(h["size"], s) &&
              (!h.contains("center") || readVec3(h["center"], c));
    if (ok) obj.addComponent<HitArea>(c, s);
    else error(where, "\"hitArea\" must be {\"center\": [x, y, z], \"size\": [w, h, d]}");
  }
}

void LayoutBuilder::components(const Pending& p) {
  const json& n = *p.mNode;
  if (!n.contains("components")) return;
  if (!n["components"].is_array()) {
    error(p.mWhere, "\"components\" must be a list");
    return;
  }
  for (const json& entry : n["components"]) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      error(p.mWhere, "a component needs a \"type\"");
      continue;
    }
    std::string type = entry["type"].get<std::string>();
    auto it = mTypes.mTypes.find(type);
    if (it == mTypes.mTypes.end()) {
      error(p.mWhere, "unknown component type \"" + type + "\"");
      continue;
    }
    Component& c = it->second.mMake(*p.mObject);
    LayoutBinder binder(*this, entry, p.mWhere + ": " + type, p.mPathBase);
    it->second.mBind(c, binder);
    for (auto f = entry.begin(); f != entry.end(); ++f) {
      if (f.key() == "type") continue;
      bool used = false;
      for (const std::string& u : binder.mUsed) used = used || u == f.key();
      if (!used) error(p.mWhere + ": " + type, "unknown field \"" + f.key() + "\"");
    }
    mMade.push_back(Made{p.mObject, type, std::move(binder.mActions)});
  }
}

void LayoutBuilder::links(const Pending& p) {
  const json& n = *p.mNode;
  if (n.contains("tapNotifier")) {
    const json& t = n["tapNotifier"];
    if (t.is_null()) {
      p.mObject->addComponent<TapNotifier>(nullptr);
    } else if (!t.is_string()) {
      error(p.mWhere, "\"tapNotifier\" must be a path or null");
    } else if (SceneObject* target = resolve(t.get<std::string>(), p.mPathBase)) {
      p.mObject->addComponent<TapNotifier>(target);
    } else {
      error(p.mWhere, "tapNotifier: no object at \"" + t.get<std::string>() + "\"");
    }
  }
  if (n.contains("button")) {
    const json& b = n["button"];
    if (!b.is_object() || !b.contains("target") || !b.contains("component") || !b.contains("action") ||
        !b["target"].is_string() || !b["component"].is_string() || !b["action"].is_string() ||
        b.size() != 3) {
      error(p.mWhere, "\"button\" must be {\"target\": path, \"component\": type, \"action\": name}");
      return;
    }
    std::string path = b["target"].get<std::string>();
    std::string type = b["component"].get<std::string>();
    std::string action = b["action"].get<std::string>();
    SceneObject* target = resolve(path, p.mPathBase);
    if (!target) {
      error(p.mWhere, "button: no object at \"" + path + "\"");
      return;
    }
    for (const Made& m : mMade) {
      if (m.mObject != target || m.mType != type) continue;
      auto a = m.mActions.find(action);
      if (a == m.mActions.end()) {
        error(p.mWhere, "button: " + type + " has no action \"" + action + "\"");
        return;
      }
      p.mObject->addComponent<Button>(a->second);
      return;
    }
    error(p.mWhere, "button: \"" + path + "\" has no " + type);
  }
}

std::string LayoutReport::text() const {
  std::string out;
  for (const std::string& e : mErrors) out += e + "\n";
  return out;
}

LayoutReport buildLayout(Scene& scene, const json& doc, const LayoutTypes& types,
                         const fs::path& baseDir, std::string_view label) {
  LayoutBuilder b(scene, types, baseDir, std::string(label));
  b.build(doc);
  return std::move(b.mReport);
}

LayoutReport buildLayoutText(Scene& scene, std::string_view text, const LayoutTypes& types,
                             const fs::path& baseDir, std::string_view label) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    LayoutReport r;
    r.mErrors.push_back(std::string(label) + ": not valid JSON");
    return r;
  }
  return buildLayout(scene, doc, types, baseDir, label);
}

LayoutReport loadLayout(Scene& scene, std::string_view name, const LayoutTypes& types) {
  fs::path path = layoutsDir() / (std::string(name) + ".json");
  const std::shared_ptr<const json> doc = parsedJsonFile(path);
  if (!doc) {
    LayoutReport r;
    r.mErrors.push_back(std::string(name) + ": cannot read " + path.string());
    return r;
  }
  return buildLayout(scene, *doc, types, layoutsDir(), name);
}

}  // namespace ft
