// Tweens: eased moves, turns and fades, ended exactly by the scheduler.
#include "platform/tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/components.h"
#include "platform/scene_object.h"
#include "platform/scheduler.h"

namespace ft {

float applyEase(Ease e, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
  }
  return t;
}

void Tweens::start(Tween tween) {
  // One tween of a kind per object: the newcomer replaces the running one.
  std::erase_if(mTweens, [&](const auto& kv) {
    return kv.second.mObject == tween.mObject && kv.second.mKind == tween.mKind;
  });
  std::uint64_t id = mNextId++;
  GameTime end = tween.mStart + tween.mDuration;
  mTweens.emplace(id, std::move(tween));
  mScheduler.at(end, [this, id] { finish(id); });
}

void Tweens::moveTo(SceneObject& obj, Vec3 local, GameTime dur, Ease ease,
                    std::function<void()> onEnd) {
  start(Tween{&obj, Kind::Move, obj.localPosition(), local, mScheduler.now(),
              std::max(dur, GameTime{0}), ease, {}, std::move(onEnd)});
}

void Tweens::moveAtSpeed(SceneObject& obj, Vec3 local, float unitsPerSecond, Ease ease,
                         std::function<void()> onEnd) {
  double dist = distance(obj.localPosition(), local);
  GameTime dur = unitsPerSecond > 0 ? seconds(dist / unitsPerSecond) : GameTime{0};
  moveTo(obj, local, dur, ease, std::move(onEnd));
}

void Tweens::turnTo(SceneObject& obj, Vec3 euler, GameTime dur, Ease ease,
                    std::function<void()> onStep, std::function<void()> onEnd) {
  start(Tween{&obj, Kind::Turn, obj.eulerAngles(), euler, mScheduler.now(),
              std::max(dur, GameTime{0}), ease, std::move(onStep), std::move(onEnd)});
}

void Tweens::fadeTo(SceneObject& obj, float alpha, GameTime dur, std::function<void()> onEnd) {
  Opacity* op = obj.get<Opacity>();
  if (!op) op = &obj.addComponent<Opacity>(1.0f);
  start(Tween{&obj, Kind::Fade, Vec3{op->alpha, 0, 0}, Vec3{alpha, 0, 0}, mScheduler.now(),
              std::max(dur, GameTime{0}), Ease::Linear, {}, std::move(onEnd)});
}

void Tweens::stopMove(SceneObject& obj) {
  std::erase_if(mTweens, [&](const auto& kv) {
    return kv.second.mObject == &obj && kv.second.mKind == Kind::Move;
  });
}

bool Tweens::isMoving(const SceneObject& obj) const {
  for (const auto& [id, t] : mTweens)
    if (t.mObject == &obj && t.mKind == Kind::Move) return true;
  return false;
}

void Tweens::apply(Tween& t, float progress) {
  float e = applyEase(t.mEase, progress);
  Vec3 v = progress >= 1.0f ? t.mTo : lerp(t.mFrom, t.mTo, e);
  switch (t.mKind) {
    case Kind::Move:
      t.mObject->setLocalPosition(v);
      break;
    case Kind::Turn:
      t.mObject->setEulerAngles(v);
      break;
    case Kind::Fade:
      if (Opacity* op = t.mObject->get<Opacity>()) op->alpha = v.x;
      break;
  }
}

void Tweens::step() {
  GameTime now = mScheduler.now();
  // The kept buffer, taken for this step: a notification that steps again gets one of its own.
  std::vector<std::uint64_t> ids;
  ids.swap(mStepIds);
  ids.clear();
  for (const auto& [id, t] : mTweens)
    if (t.mStart < now && !t.mObject->isDestroyed()) ids.push_back(id);
  for (std::uint64_t id : ids) {
    auto it = mTweens.find(id);  // an earlier onStep may have replaced it
    if (it == mTweens.end()) continue;
    Tween& t = it->second;
    GameTime elapsed = now - t.mStart;
    if (elapsed >= t.mDuration) continue;  // its end item sets the end value
    apply(t, static_cast<float>(toSeconds(elapsed) / toSeconds(t.mDuration)));
    if (t.mOnStep) {
      std::function<void()> f = t.mOnStep;
      f();
    }
  }
  mStepIds.swap(ids);
}

void Tweens::sampleAtNow() {
  const GameTime now = mScheduler.now();
  for (auto& [id, t] : mTweens) {
    if (t.mKind == Kind::Turn || t.mStart >= now || t.mObject->isDestroyed()) continue;
    const GameTime elapsed = now - t.mStart;
    if (elapsed >= t.mDuration) continue;  // its end item sets the end value
    apply(t, static_cast<float>(toSeconds(elapsed) / toSeconds(t.mDuration)));
  }
}

void Tweens::finish(std::uint64_t id) {
  auto it = mTweens.find(id);
  if (it == mTweens.end()) return;  // replaced or stopped
  Tween t = std::move(it->second);
  mTweens.erase(it);
  if (t.mObject->isDestroyed()) return;
  apply(t, 1.0f);
  if (t.mOnStep) t.mOnStep();
  if (t.mOnEnd) t.mOnEnd();
}

void Tweens::dropDestroyed() {
  std::erase_if(mTweens, [](const auto& kv) { return kv.second.mObject->isDestroyed(); });
}

}  // namespace ft
