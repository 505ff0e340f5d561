// The layout builder's inner workings, shared by the builder and the binder.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/layout.h"
#include "platform/layout_reading.h"

namespace ft {

namespace layout_detail {

using nlohmann::json;

inline bool readVec3(const json& v, Vec3& out) {
  if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
  for (const auto& e : v)
    if (!e.is_number()) return false;
  out = Vec3{v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
  return true;
}

inline bool readColor(const json& v, Color& out) {
  if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
  int c[4] = {255, 255, 255, 255};
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number_integer() || v[i].get<int>() < 0 || v[i].get<int>() > 255) return false;
    c[i] = v[i].get<int>();
  }
  out = Color{static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
              static_cast<std::uint8_t>(c[2]), static_cast<std::uint8_t>(c[3])};
  return true;
}

}  // namespace layout_detail

class LayoutBuilder {
 public:
  LayoutBuilder(Scene& scene, const LayoutTypes& types, std::filesystem::path baseDir, std::string label)
      : mScene(scene), mTypes(types), mBaseDir(std::move(baseDir)), mLabel(std::move(label)) {}

  void build(const nlohmann::json& doc);
  void error(const std::string& where, const std::string& what) {
    mReport.mErrors.push_back(mLabel + ": " + where + ": " + what);
  }
  SceneObject* resolve(std::string_view path, SceneObject* base) const;

  LayoutReport mReport;
  // The document being built, when it is held: its nodes' readings are kept for the next build.
  std::shared_ptr<const nlohmann::json> mDocOwner;

 private:
  struct Pending {
    SceneObject* mObject;
    const layout_detail::NodeReading* mReading;
    SceneObject* mPathBase;
  };
  struct Made {
    SceneObject* mObject;
    const std::string* mType;  // in the document, which outlives the build
    std::map<std::string, std::function<void()>, std::less<>> mActions;
  };

  // A node below parent, read afresh or (owner given) as read before.
  void node(const nlohmann::json& n, SceneObject& parent, const std::string& parentWhere,
            const std::shared_ptr<const nlohmann::json>& owner);
  void apply(const layout_detail::NodeReading& r, SceneObject& parent, SceneObject* pathBase);
  void components(const Pending& p);
  void links(const Pending& p);

  Scene& mScene;
  const LayoutTypes& mTypes;
  std::filesystem::path mBaseDir;
  std::string mLabel;
  std::vector<Pending> mPending;
  std::vector<Made> mMade;
  std::vector<std::shared_ptr<const nlohmann::json>> mTemplateFiles;  // kept alive: pending entries point into them
  std::vector<std::shared_ptr<const layout_detail::NodeReading>> mReadings;  // the same for the readings
};

}  // namespace ft
