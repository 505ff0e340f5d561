// Tweens: eased moves, turns and fades, ended exactly by the scheduler.
#include "platform/tweens.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

std::vector<Tweens::Ref>::iterator Tweens::find(std::uint64_t id) {
  const auto at = std::lower_bound(mRunning.begin(), mRunning.end(), id,
                                   [](const Ref& r, std::uint64_t want) { return r.mId < want; });
  return at != mRunning.end() && at->mId == id ? at : mRunning.end();
}

void Tweens::end(std::vector<Ref>::iterator at) {
  Tween& t = mSlots[at->mSlot];
  if (t.mNotifiesEachStep) --mNotifiedEachStep;
  // What the notifications hold goes now, as it would with the tween.
  t.mOnStep = nullptr;
  t.mOnEnd = nullptr;
  t.mId = 0;
  mFreeSlots.push_back(at->mSlot);
  mRunning.erase(at);
}

void Tweens::start(Tween tween) {
  // One tween of a kind per object: the newcomer replaces the running one.
  for (auto it = mRunning.begin(); it != mRunning.end();) {
    const Tween& t = mSlots[it->mSlot];
    if (t.mObject == tween.mObject && t.mKind == tween.mKind) {
      end(it);
      break;
    }
    ++it;
  }
  std::uint64_t id = mNextId++;
  GameTime endAt = tween.mStart + tween.mDuration;
  tween.mId = id;
  tween.mNotifiesEachStep = static_cast<bool>(tween.mOnStep);
  if (tween.mNotifiesEachStep) ++mNotifiedEachStep;
  std::uint32_t slot;
  if (!mFreeSlots.empty()) {
    slot = mFreeSlots.back();
    mFreeSlots.pop_back();
    mSlots[slot] = std::move(tween);
  } else {
    slot = static_cast<std::uint32_t>(mSlots.size());
    mSlots.push_back(std::move(tween));
  }
  mRunning.push_back(Ref{id, slot});
  // An end without notifications only sets the end value: no one looks at the moment.
  const Tween& started = mSlots[slot];
  mScheduler.at(endAt, &Tweens::finishOf, this, id, !(started.mOnStep || started.mOnEnd));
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
  for (auto it = mRunning.begin(); it != mRunning.end(); ++it) {
    const Tween& t = mSlots[it->mSlot];
    if (t.mObject == &obj && t.mKind == Kind::Move) {
      end(it);
      return;
    }
  }
}

bool Tweens::isMoving(const SceneObject& obj) const {
  for (const Ref& r : mRunning) {
    const Tween& t = mSlots[r.mSlot];
    if (t.mObject == &obj && t.mKind == Kind::Move) return true;
  }
  return false;
}

namespace {

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool sameBits(Vec3 a, Vec3 b) { return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z); }

// Out of line: the component lookup's registers would otherwise be saved on every move's set.
[[gnu::noinline]] void putAlpha(SceneObject& obj, float alpha) {
  if (Opacity* op = obj.get<Opacity>()) op->alpha = alpha;
}

}  // namespace

void Tweens::put(Tween& t, Vec3 v) {
  switch (t.mKind) {
    case Kind::Move:
      if (!sameBits(t.mObject->localPosition(), v)) t.mObject->setLocalPosition(v);
      break;
    case Kind::Turn:
      if (!sameBits(t.mObject->eulerAngles(), v)) t.mObject->setEulerAngles(v);
      break;
    case Kind::Fade:
      putAlpha(*t.mObject, v.x);
      break;
  }
}

void Tweens::sample(Tween& t, GameTime elapsed) {
  if (t.mSampledAfter != elapsed) {
    const float progress = static_cast<float>(toSeconds(elapsed) / toSeconds(t.mDuration));
    const float e = applyEase(t.mEase, progress);
    t.mSample = progress >= 1.0f ? t.mTo : lerp(t.mFrom, t.mTo, e);
    t.mSampledAfter = elapsed;
  }
  put(t, t.mSample);
}

void Tweens::stepRunning() {
  GameTime now = mScheduler.now();
  if (mNotifiedEachStep == 0) {
    // Nothing runs between the samples, so nothing can end or start a tween: the running
    // order itself is the list.
    for (const Ref& r : mRunning) {
      Tween& t = mSlots[r.mSlot];
      if (t.mStart >= now || t.mObject->isDestroyed()) continue;
      const GameTime elapsed = now - t.mStart;
      if (elapsed < t.mDuration) sample(t, elapsed);  // else its end item sets the end value
    }
    return;
  }
  // The kept buffer, taken for this step: a notification that steps again gets one of its own.
  std::vector<Ref> refs;
  refs.swap(mStepRefs);
  refs.clear();
  for (const Ref& r : mRunning) {
    const Tween& t = mSlots[r.mSlot];
    if (t.mStart < now && !t.mObject->isDestroyed()) refs.push_back(r);
  }
  for (const Ref& r : refs) {
    // An earlier onStep may have replaced it, or ended them all: its slot then is free, another
    // tween's or gone. Ids are never used again, so a slot still holding the id is this tween.
    if (r.mSlot >= mSlots.size() || mSlots[r.mSlot].mId != r.mId) continue;
    Tween& t = mSlots[r.mSlot];
    GameTime elapsed = now - t.mStart;
    if (elapsed >= t.mDuration) continue;  // its end item sets the end value
    sample(t, elapsed);
    if (t.mOnStep) {
      std::function<void()> f = t.mOnStep;
      f();
    }
  }
  mStepRefs.swap(refs);
}

void Tweens::sampleAtNow() {
  const GameTime now = mScheduler.now();
  for (const Ref& r : mRunning) {
    Tween& t = mSlots[r.mSlot];
    if (t.mKind == Kind::Turn || t.mStart >= now || t.mObject->isDestroyed()) continue;
    const GameTime elapsed = now - t.mStart;
    if (elapsed >= t.mDuration) continue;  // its end item sets the end value
    sample(t, elapsed);
  }
}

void Tweens::finish(std::uint64_t id) {
  const auto it = find(id);
  if (it == mRunning.end()) return;  // replaced or stopped
  Tween& slot = mSlots[it->mSlot];
  // The notifications leave with the tween: they may start tweens that take its slot.
  std::function<void()> onStep = std::move(slot.mOnStep);
  std::function<void()> onEnd = std::move(slot.mOnEnd);
  const bool live = !slot.mObject->isDestroyed();
  if (live) put(slot, slot.mTo);
  end(it);
  if (!live) return;
  if (onStep) onStep();
  if (onEnd) onEnd();
}

void Tweens::dropDestroyed() {
  for (auto it = mRunning.begin(); it != mRunning.end();) {
    if (mSlots[it->mSlot].mObject->isDestroyed()) {
      const std::size_t at = static_cast<std::size_t>(it - mRunning.begin());
      end(it);
      it = mRunning.begin() + static_cast<std::ptrdiff_t>(at);
    } else {
      ++it;
    }
  }
}

}  // namespace ft
