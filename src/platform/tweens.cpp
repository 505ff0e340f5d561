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

void Tweens::end(Slot& slot) {
  slot.mLive = false;
  // What the notifications hold goes now, as it would with the tween.
  slot.mTween.mOnStep = nullptr;
  slot.mTween.mOnEnd = nullptr;
  --mRunning;
  ++mEnded;
}

void Tweens::dropEnded() {
  if (mStepping != 0 || mEnded == 0) return;
  mTweens.erase(std::remove_if(mTweens.begin(), mTweens.end(), [](const Slot& s) { return !s.mLive; }),
                mTweens.end());
  mEnded = 0;
}

void Tweens::start(Tween tween) {
  // One tween of a kind per object: the newcomer replaces the running one.
  for (Slot& s : mTweens)
    if (s.mLive && s.mTween.mObject == tween.mObject && s.mTween.mKind == tween.mKind) end(s);
  std::uint64_t id = mNextId++;
  GameTime endAt = tween.mStart + tween.mDuration;
  mTweens.push_back(Slot{id, std::move(tween), true});
  ++mRunning;
  mScheduler.at(endAt, [this, id] { finish(id); });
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
  for (Slot& s : mTweens)
    if (s.mLive && s.mTween.mObject == &obj && s.mTween.mKind == Kind::Move) end(s);
}

bool Tweens::isMoving(const SceneObject& obj) const {
  for (const Slot& s : mTweens)
    if (s.mLive && s.mTween.mObject == &obj && s.mTween.mKind == Kind::Move) return true;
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
  dropEnded();
  ++mStepping;
  // The kept buffer, taken for this step: a notification that steps again gets one of its own.
  std::vector<std::pair<std::size_t, std::uint64_t>> due;
  due.swap(mStepIds);
  due.clear();
  for (std::size_t i = 0; i < mTweens.size(); ++i) {
    const Slot& s = mTweens[i];
    if (s.mLive && s.mTween.mStart < now && !s.mTween.mObject->isDestroyed()) due.emplace_back(i, s.mId);
  }
  for (const auto& [index, id] : due) {
    // An earlier onStep may have replaced it; slots stay put while a step walks them.
    if (index >= mTweens.size() || mTweens[index].mId != id || !mTweens[index].mLive) continue;
    Tween& t = mTweens[index].mTween;
    GameTime elapsed = now - t.mStart;
    if (elapsed >= t.mDuration) continue;  // its end item sets the end value
    apply(t, static_cast<float>(toSeconds(elapsed) / toSeconds(t.mDuration)));
    if (t.mOnStep) {
      std::function<void()> f = t.mOnStep;
      f();
    }
  }
  mStepIds.swap(due);
  --mStepping;
}

void Tweens::sampleAtNow() {
  const GameTime now = mScheduler.now();
  for (Slot& s : mTweens) {
    Tween& t = s.mTween;
    if (!s.mLive || t.mKind == Kind::Turn || t.mStart >= now || t.mObject->isDestroyed()) continue;
    const GameTime elapsed = now - t.mStart;
    if (elapsed >= t.mDuration) continue;  // its end item sets the end value
    apply(t, static_cast<float>(toSeconds(elapsed) / toSeconds(t.mDuration)));
  }
}

void Tweens::finish(std::uint64_t id) {
  const auto at = std::lower_bound(mTweens.begin(), mTweens.end(), id,
                                   [](const Slot& s, std::uint64_t want) { return s.mId < want; });
  if (at == mTweens.end() || at->mId != id || !at->mLive) return;  // replaced or stopped
  Tween t = std::move(at->mTween);
  end(*at);
  if (t.mObject->isDestroyed()) return;
  apply(t, 1.0f);
  if (t.mOnStep) t.mOnStep();
  if (t.mOnEnd) t.mOnEnd();
}

void Tweens::dropDestroyed() {
  for (Slot& s : mTweens)
    if (s.mLive && s.mTween.mObject->isDestroyed()) end(s);
  dropEnded();
}

}  // namespace ft
