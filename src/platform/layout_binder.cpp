// The binder that layout entries fill controllers' fields through.
#include "platform/layout_builder.h"

namespace ft {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace layout_detail;

// Each field method looks its key up in one component entry, checks the JSON's type and fills the
// caller's variable. A wrong value is reported to the builder and binding goes on, so one build
// can report several mistakes. Paths are resolved by the builder against mPathBase. The binder
// holds references to the builder, entry and node path and a view of the type name, so all of them
// must outlive it.
LayoutBinder::LayoutBinder(LayoutBuilder& b, const json& entry, const std::string& nodeWhere, std::string_view type,
                           SceneObject* base)
    : mBuilder(b), mEntry(entry), mNodeWhere(nodeWhere), mType(type), mPathBase(base) {}

void LayoutBinder::error(std::string_view field, const std::string& what) {
  std::string where;
  where.reserve(mNodeWhere.size() + mType.size() + field.size() + 3);
  where.append(mNodeWhere).append(": ").append(mType).append(".").append(field);
  mBuilder.error(where, what);
}

const json* LayoutBinder::take(std::string_view field) {
  auto it = mEntry.find(field);
  if (it == mEntry.end()) return nullptr;
  // Noted before the value is checked, so a key with a wrong value still counts as used. The
  // pointer is to the entry's own key and lives only as long as that.
  mUsed.push_back(&it.key());
  return &*it;
}

void LayoutBinder::object(std::string_view field, SceneObject*& out) {
  const json* v = take(field);
  if (!v) {
    error(field, "not bound");
    return;
  }
  objectAt(field, *v, out);
}

void LayoutBinder::optionalObject(std::string_view field, SceneObject*& out) {
  // An absent key is no mistake here, but one that is present with null or a dead path is reported
  // as in object.
  if (const json* v = take(field)) objectAt(field, *v, out);
}

void LayoutBinder::objectAt(std::string_view field, const json& v, SceneObject*& out) {
  if (!v.is_string()) {
    error(field, "must be a path");
    return;
  }
  const std::string& path = v.get_ref<const std::string&>();
  SceneObject* obj = mBuilder.resolve(path, mPathBase);
  if (!obj) error(field, "no object at \"" + path + "\"");
  else out = obj;
}

void LayoutBinder::objects(std::string_view field, std::vector<SceneObject*>& out) {
  const json* v = take(field);
  if (!v) {
    error(field, "not bound");
    return;
  }
  if (!v->is_array()) {
    error(field, "must be a list of paths");
    return;
  }
  // Cleared only once the value is known to be a list, so a missing field keeps the old contents.
  // Paths that fail are left out: of three with a bad second, the third lands at index 1.
  out.clear();
  for (const json& p : *v) {
    SceneObject* obj = p.is_string() ? mBuilder.resolve(p.get_ref<const std::string&>(), mPathBase) : nullptr;
    if (!obj) error(field, "no object at " + p.dump());
    else out.push_back(obj);
  }
}

void LayoutBinder::clips(std::string_view field, std::vector<ClipId>& out) {
  const json* v = take(field);
  if (!v) {
    error(field, "not bound");
    return;
  }
  if (!v->is_array()) {
    error(field, "must be a list of clip names");
    return;
  }
  out.clear();
  for (const json& c : *v) {
    if (c.is_string()) out.push_back(c.get<std::string>());
    else error(field, "clip names are strings");
  }
}

void LayoutBinder::value(std::string_view field, bool& out) {
  if (const json* v = take(field)) {
    if (v->is_boolean()) out = v->get<bool>();
    else error(field, "must be true or false");
  }
}

void LayoutBinder::value(std::string_view field, int& out) {
  if (const json* v = take(field)) {
    if (v->is_number_integer()) out = v->get<int>();
    else error(field, "must be an integer");
  }
}

void LayoutBinder::value(std::string_view field, float& out) {
  if (const json* v = take(field)) {
    if (v->is_number()) out = v->get<float>();
    else error(field, "must be a number");
  }
}

void LayoutBinder::value(std::string_view field, std::string& out) {
  if (const json* v = take(field)) {
    if (v->is_string()) out = v->get<std::string>();
    else error(field, "must be text");
  }
}

void LayoutBinder::value(std::string_view field, Vec3& out) {
  if (const json* v = take(field)) {
    // Two numbers set z to 0 instead of keeping its old value; a failed read leaves out untouched.
    if (!readVec3(*v, out)) error(field, "must be [x, y] or [x, y, z]");
  }
}

void LayoutBinder::action(std::string_view name, std::function<void()> op) {
  // A repeated name replaces the earlier operation.
  mActions[std::string(name)] = std::move(op);
}

}  // namespace ft
