// Controller scripts: components that run timed calls and sequences on their own screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/game_time.h"
#include "platform/sequence.h"

namespace ft {

class Screen;
class Scene;
class SceneObject;

class Behaviour : public Component {
 public:
  // Controllers hold screen state and are not copied with templates.
  std::unique_ptr<Component> clone() const override { return nullptr; }

  Screen& screen() const;
  Scene& scene() const;

  // A timed call traced as "<prefix>.<name>" (just "<name>" without a prefix).
  // It is dropped if this component is destroyed before it falls due.
  void invokeLater(std::string_view name, std::function<void()> op, GameTime delay);
  // A sequence under the same naming; it ends if this component is destroyed.
  void startSequenceNamed(std::string_view name, Sequence seq);

 protected:
  // The trace prefix of this controller's timed calls: dialogs return "CribDialog" and the like.
  virtual std::string_view tracePrefix() const { return {}; }
};

}  // namespace ft

// FT_INVOKE(dealCards, 0.75): a timed call of this controller's own member, by its own name;
// a misspelt name fails to compile.
#define FT_INVOKE(op, delaySeconds) \
  this->invokeLater(#op, [this] { this->op(); }, ::ft::seconds(delaySeconds))

// FT_START(readjustCards, mPlayerCards): starts the sequence member under its own name.
#define FT_START(seqOp, ...) this->startSequenceNamed(#seqOp, this->seqOp(__VA_ARGS__))
