// Screens built from layout files (JSON in assets/layouts/), bound to the controllers' fields.
//
// A layout file:
//   {
//     "objects":   [ node, ... ],              // below the scene's root, in order
//     "templates": [ node or "file.json", ... ] // copied by Scene::instantiate, never shown
//   }
// A node (every key but "name" optional):
//   { "name": "PlayArea", "active": true, "position": [x, y, z], "rotation": [x, y, z],
//     "scale": 1, "depth": 100,
//     "sprite": {"name": "card-back", "size": [w, h]},
//     "label": {"text": "0", "color": [r, g, b, a], "fontSize": 40},
//     "opacity": 0.5,
//     "hitArea": {"center": [x, y, z], "size": [w, h, d]},
//     "button": {"target": "Dialogs", "component": "CribDialog", "action": "onOK"},
//     "tapNotifier": "MainPanel",
//     "components": [ {"type": "GamePlayScript", "mPlayArea": "MainPanel/PlayArea", ...} ],
//     "children": [ node, ... ] }
// Paths are child names from the scene's root ("MainPanel/PlayArea"); "@Card" names a
// template, "@Card/root/face" a part of it. Inside a template, a path that opens with
// the template's own name ("Card/root/face") stays inside the template.
// A component entry's other keys are its fields, read by the binder its type was
// registered with. Every mistake is reported, none is skipped quietly: an unknown key
// or type, a field the binder needs that the entry lacks, a path that leads nowhere,
// an object without the component a field needs, an action nobody offers.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_search.h"
#include "platform/scene.h"
#include "platform/sound.h"

namespace ft {

class LayoutBuilder;

class LayoutBinder {
 public:
  // A required object, by path.
  void object(std::string_view field, SceneObject*& out);
  // Like object, but leaves out alone when the entry does not name the field.
  void optionalObject(std::string_view field, SceneObject*& out);
  // A required component on the object at the path.
  template <class C>
  void component(std::string_view field, C*& out) {
    SceneObject* obj = nullptr;
    object(field, obj);
    if (!obj) return;
    out = obj->get<C>();
    if (!out) error(field, "object \"" + obj->name() + "\" lacks the component");
  }
  void objects(std::string_view field, std::vector<SceneObject*>& out);
  void clips(std::string_view field, std::vector<ClipId>& out);
  // Optional plain values: left as they are when the entry does not name them.
  void value(std::string_view field, bool& out);
  void value(std::string_view field, int& out);
  void value(std::string_view field, float& out);
  void value(std::string_view field, std::string& out);
  void value(std::string_view field, Vec3& out);
  // An operation that the layout's buttons may name.
  void action(std::string_view name, std::function<void()> op);

  void error(std::string_view field, const std::string& what);

 private:
  friend class LayoutBuilder;
  LayoutBinder(LayoutBuilder& b, const nlohmann::json& entry, const std::string& nodeWhere, std::string_view type,
               SceneObject* pathBase);
  const nlohmann::json* take(std::string_view field);
  void objectAt(std::string_view field, const nlohmann::json& v, SceneObject*& out);

  LayoutBuilder& mBuilder;
  const nlohmann::json& mEntry;
  const std::string& mNodeWhere;  // mistakes are told as "<node>: <type>.<field>"
  std::string_view mType;
  SceneObject* mPathBase;
  std::vector<const std::string*> mUsed;  // the entry's own keys that a field was taken from
  std::map<std::string, std::function<void()>, std::less<>> mActions;
};

// The component types a layout may name, each with the binder of its fields.
class LayoutTypes {
 public:
  template <class C>
  void add(std::string name) {
    add<C>(std::move(name), [](C&, LayoutBinder&) {});
  }
  template <class C, class F>
  void add(std::string name, F bind) {
    mTypes[std::move(name)] = Type{
        [](SceneObject& o) -> Component& { return o.addComponent<C>(); },
        [bind](Component& c, LayoutBinder& b) { bind(static_cast<C&>(c), b); }};
  }
  bool has(std::string_view name) const { return mTypes.find(name) != mTypes.end(); }

 private:
  friend class LayoutBuilder;
  struct Type {
    std::function<Component&(SceneObject&)> mMake;
    std::function<void(Component&, LayoutBinder&)> mBind;
  };
  std::map<std::string, Type, std::less<>> mTypes;
};

struct LayoutReport {
  std::vector<std::string> mErrors;
  bool ok() const { return mErrors.empty(); }
  std::string text() const;
};

// Builds the layout into the scene. baseDir is where template files are looked up.
LayoutReport buildLayout(Scene& scene, const nlohmann::json& doc, const LayoutTypes& types,
                         const std::filesystem::path& baseDir = {}, std::string_view label = "layout");
LayoutReport buildLayoutText(Scene& scene, std::string_view json, const LayoutTypes& types,
                             const std::filesystem::path& baseDir = {}, std::string_view label = "layout");
// Like buildLayout, for a document held by the caller (as parsed files are): what its nodes say
// is read once and kept while the document lives (it must not change meanwhile), so a screen
// built again skips the reading.
LayoutReport buildHeldLayout(Scene& scene, const std::shared_ptr<const nlohmann::json>& doc, const LayoutTypes& types,
                             const std::filesystem::path& baseDir = {}, std::string_view label = "layout");
// Reads <assets>/layouts/<name>.json.
LayoutReport loadLayout(Scene& scene, std::string_view name, const LayoutTypes& types);


}  // namespace ft
