// The layout builder: JSON nodes to scene objects, components and bound fields.
#include "platform/layout.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/components.h"
#include "platform/json_file_cache.h"
#include "platform/layout_builder.h"
#include "platform/layout_reading.h"

namespace ft {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace layout_detail;


// Builds scene objects from a JSON layout in passes. Each node is first read into a NodeReading;
// apply then creates the object tree with its simple parts and queues every object in mPending.
// Once the tree stands, components makes and binds the registered types and records their actions
// in mMade, and links attaches tap notifiers and buttons, finding targets through resolve and
// actions in mMade. That order lets paths and buttons refer to objects written later in the
// layout. A mistake is passed to error and building goes on with what remains.
SceneObject* LayoutBuilder::resolve(std::string_view path, SceneObject* base) const {
  if (path.empty()) return nullptr;
  // "@card/icon" looks up the template "card" and then "icon" below it; "@card" alone is the
  // template's top object.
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
    // With a base named "card", "card/icon" becomes "icon" below the base and "card" is the base
    // itself. Once the first name matches, a failed search gives null and does not fall back to
    // the scene; any other first name is searched from the scene's root.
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
    // Stands in for a value that is not a list, so the loop runs zero times after the error.
    static const json NONE = json::array();
    for (const json& t : ts.is_array() ? ts : NONE) {
      if (t.is_string()) {
        std::shared_ptr<const json> file = parsedJsonFile(mBaseDir / t.get<std::string>());
        if (!file) {
          error("templates", "cannot read template file \"" + t.get<std::string>() + "\"");
          continue;
        }
        // Keeps the document alive past this loop turn: readings point into its JSON, and
        // components and links follow those pointers at the end of the build.
        mTemplateFiles.push_back(file);
        node(*file, mScene.templates(), "@", file);
      } else {
        node(t, mScene.templates(), "@", mDocOwner);
      }
    }
  }
  if (doc.contains("objects")) {
    const json& os = doc["objects"];
    if (os.is_array())
      for (const json& o : os) node(o, mScene.root(), "", mDocOwner);
    else
      error("objects", "must be a list");
  }
  // Components once every object exists, so that bindings may point forwards.
  for (const Pending& p : mPending) components(p);
  // A separate loop, because a button may name a component of a later object, so mMade must be
  // complete first.
  for (const Pending& p : mPending) links(p);
}

void LayoutBuilder::node(const json& n, SceneObject& parent, const std::string& parentWhere,
                         const std::shared_ptr<const json>& owner) {
  // Without an owner nothing guarantees that the JSON outlasts the build, so the node is read
  // afresh. Either way mReadings holds the reading, which mPending points into until the build
  // ends.
  mReadings.push_back(owner ? keptReading(owner, n, parentWhere)
                            : std::make_shared<const NodeReading>(readNode(n, parentWhere)));
  apply(*mReadings.back(), parent, nullptr);
}

void LayoutBuilder::apply(const NodeReading& r, SceneObject& parent, SceneObject* pathBase) {
  using Kind = NodeReading::Step::Kind;
  // A node without a usable name makes no object; its steps are all reported as errors, and its
  // children are not built.
  if (!r.mNamed) {
    for (const NodeReading::Step& s : r.mSteps) error(s.mText, s.mWhat);
    return;
  }
  SceneObject& obj = mScene.create(r.mName, parent);
  // In a template, paths start at the template's top object.
  SceneObject* base = pathBase ? pathBase : (&parent == &mScene.templates() ? &obj : nullptr);
  for (const NodeReading::Step& s : r.mSteps) {
    switch (s.mKind) {
      case Kind::Active:
        obj.setActive(s.mFlag);
        break;
      case Kind::Position:
        obj.setLocalPosition(s.mA);
        break;
      case Kind::Rotation:
        obj.setEulerAngles(s.mA);
        break;
      case Kind::Scale:
        obj.setScale(s.mNumber);
        break;
      case Kind::Depth:
        obj.setDepth(s.mInteger);
        break;
      case Kind::Sprite:
        obj.addComponent<Sprite>(s.mText, s.mA.x, s.mA.y).fillsScreen = s.mFlag;
        break;
      case Kind::Label:
        obj.addComponent<Label>(s.mText, s.mColor, s.mInteger);
        break;
      case Kind::Edge:
        obj.addComponent<EdgeAnchor>(Vec2{s.mA.x, s.mA.y});
        break;
      case Kind::Opacity:
        obj.addComponent<Opacity>(s.mNumber);
        break;
      case Kind::HitArea:
        obj.addComponent<HitArea>(s.mA, s.mB);
        break;
      case Kind::Mistake:
        error(s.mText, s.mWhat);
        break;
    }
  }
  // Queued before the children, so the later passes meet a parent ahead of its descendants.
  mPending.push_back(Pending{&obj, &r, base});
  // Descendants inherit the base: in a template "card", paths written in a nested "icon" also
  // start at "card".
  for (const NodeReading& c : r.mChildren) apply(c, obj, base);
}

void LayoutBuilder::components(const Pending& p) {
  const std::string& where = p.mReading->mWhere;
  const json* list = p.mReading->mComponents;
  if (!list) return;
  if (!list->is_array()) {
    error(where, "\"components\" must be a list");
    return;
  }
  for (const json& entry : *list) {
    // An entry that is not an object yields end() as well, so one test below covers both a wrong
    // entry and a missing type.
    const auto t = entry.is_object() ? entry.find("type") : entry.end();
    if (t == entry.end() || !t->is_string()) {
      error(where, "a component needs a \"type\"");
      continue;
    }
    const std::string& type = t->get_ref<const std::string&>();
    auto it = mTypes.mTypes.find(type);
    if (it == mTypes.mTypes.end()) {
      error(where, "unknown component type \"" + type + "\"");
      continue;
    }
    Component& c = it->second.mMake(*p.mObject);
    // The component is already on its object when its fields are bound. The binder notes which
    // keys were asked for, which the check below relies on.
    LayoutBinder binder(*this, entry, where, type, p.mPathBase);
    it->second.mBind(c, binder);
    for (auto f = entry.begin(); f != entry.end(); ++f) {
      // "type" was read here and not through the binder, so it would otherwise be reported as
      // unknown.
      if (f == t) continue;
      bool used = false;
      // Keys are compared by address, not by text: mUsed must point at the key strings inside this
      // very entry, not at copies.
      for (const std::string* u : binder.mUsed) used = used || u == &f.key();
      if (!used) error(where + ": " + type, "unknown field \"" + f.key() + "\"");
    }
    // The type is kept as a pointer into the JSON, which must outlive the links pass; the actions
    // are moved out because the binder ends with this turn.
    mMade.push_back(Made{p.mObject, &type, std::move(binder.mActions)});
  }
}

void LayoutBuilder::links(const Pending& p) {
  const std::string& where = p.mReading->mWhere;
  if (const json* tp = p.mReading->mTapNotifier) {
    const json& t = *tp;
    // An explicit null still adds a notifier, one without a target, and Input passes over it on a
    // tap.
    if (t.is_null()) {
      p.mObject->addComponent<TapNotifier>(nullptr);
    } else if (!t.is_string()) {
      error(where, "\"tapNotifier\" must be a path or null");
    } else if (SceneObject* target = resolve(t.get_ref<const std::string&>(), p.mPathBase)) {
      p.mObject->addComponent<TapNotifier>(target);
    } else {
      error(where, "tapNotifier: no object at \"" + t.get_ref<const std::string&>() + "\"");
    }
  }
  if (const json* bp = p.mReading->mButton) {
    const json& b = *bp;
    // Presence is tested before indexing, since operator[] on a const json must not be given a
    // missing key. With the three keys present, a size of 3 rules out extras.
    if (!b.is_object() || !b.contains("target") || !b.contains("component") || !b.contains("action") ||
        !b["target"].is_string() || !b["component"].is_string() || !b["action"].is_string() ||
        b.size() != 3) {
      error(where, "\"button\" must be {\"target\": path, \"component\": type, \"action\": name}");
      return;
    }
    const std::string& path = b["target"].get_ref<const std::string&>();
    const std::string& type = b["component"].get_ref<const std::string&>();
    const std::string& action = b["action"].get_ref<const std::string&>();
    SceneObject* target = resolve(path, p.mPathBase);
    if (!target) {
      error(where, "button: no object at \"" + path + "\"");
      return;
    }
    // The first component of the type on the target decides: if it lacks the action, that is an
    // error, even when a second one of the same type has it.
    for (const Made& m : mMade) {
      if (m.mObject != target || *m.mType != type) continue;
      auto a = m.mActions.find(action);
      if (a == m.mActions.end()) {
        error(where, "button: " + type + " has no action \"" + action + "\"");
        return;
      }
      p.mObject->addComponent<Button>(a->second);
      return;
    }
    error(where, "button: \"" + path + "\" has no " + type);
  }
}

std::string LayoutReport::text() const {
  std::string out;
  for (const std::string& e : mErrors) out += e + "\n";
  return out;
}

LayoutReport buildLayout(Scene& scene, const json& doc, const LayoutTypes& types,
                         const fs::path& baseDir, std::string_view label) {
  // mDocOwner is not set here, so the caller's document need only live until this call returns.
  LayoutBuilder b(scene, types, baseDir, std::string(label));
  b.build(doc);
  // A member of a local is not moved on return by itself; without std::move the report would be
  // copied.
  return std::move(b.mReport);
}

LayoutReport buildLayoutText(Scene& scene, std::string_view text, const LayoutTypes& types,
                             const fs::path& baseDir, std::string_view label) {
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
  // turns into a report.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    LayoutReport r;
    r.mErrors.push_back(std::string(label) + ": not valid JSON");
    return r;
  }
  return buildLayout(scene, doc, types, baseDir, label);
}

LayoutReport buildHeldLayout(Scene& scene, const std::shared_ptr<const json>& doc, const LayoutTypes& types,
                             const fs::path& baseDir, std::string_view label) {
  LayoutBuilder b(scene, types, baseDir, std::string(label));
  // Must be set before build, which hands it to node as the owner of nodes written directly in
  // this document.
  b.mDocOwner = doc;
  b.build(*doc);
  return std::move(b.mReport);
}

LayoutReport loadLayout(Scene& scene, std::string_view name, const LayoutTypes& types) {
  const fs::path dir = layoutsDir();  // looked up once: it searches the asset roots
  fs::path path = dir / (std::string(name) + ".json");
  const std::shared_ptr<const json> doc = parsedJsonFile(path);
  if (!doc) {
    LayoutReport r;
    r.mErrors.push_back(std::string(name) + ": cannot read " + path.string());
    return r;
  }
  // The layouts directory is also the base for the template file names inside the document.
  return buildHeldLayout(scene, doc, types, dir, name);
}

}  // namespace ft
