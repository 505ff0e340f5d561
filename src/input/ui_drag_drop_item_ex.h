// UIDragDropItemEx: a card of the hand pressed, dragged with the finger and let go over the table.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/game_time.h"
#include "platform/pointer_handler.h"

namespace ft {

struct Button;
struct HitArea;
class LayoutTypes;
class Screen;
struct Card;

class UIDragDropItemEx : public PointerHandler {
 public:
  enum class Restriction { None = 0, Horizontal = 1, Vertical = 2, PressAndHold = 3 };

  // The depth a dragged card is drawn at: above every card and control of the table (the
  // buttons, hints and Go bubbles lie at 600), below the dialogs and their backdrop (900 and up).
  static constexpr int DRAG_DEPTH = 800;
  // The hand zone, found by name; the UI's drag-drop root, when a screen has one.
  static constexpr const char* HAND_ZONE_NAME = "dragContainer";
  static constexpr const char* DRAG_DROP_ROOT_NAME = "DragDropRoot";

  // Settings, from the card template.
  Restriction restriction = Restriction::None;
  bool cloneOnDrag = false;
  float pressAndHoldDelay = 1.0f;  // seconds
  bool interactable = true;

  // Run-time state.
  bool mPressed = false;
  bool mDragging = false;
  GameTime mDragStartTime{0};    // real time at which a held press becomes a drag
  std::optional<int> mTouch;     // the touch that pressed this card
  SceneObject* mParent = nullptr;  // the card's parent when the drag began
  SceneObject* mDeckContainer = nullptr;
  SceneObject* mRoot = nullptr;  // the UI root among the card's ancestors

  // Settings travel with a copy; a press or drag under way does not.
  std::unique_ptr<Component> clone() const override;

  void onStart() override { cacheParts(); }
  void onFrame() override;
  void onPress(const PointerEvent& e) override;
  void onRelease(const PointerEvent& e) override;
  void onDragStart(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onDragEnd(const PointerEvent& e) override;

  // Whether the card's box touches the hand zone's (always, without a hand zone).
  bool isCardInPlayingArea();

  static std::optional<Restriction> restrictionNamed(std::string_view name);
  // The type name "UIDragDropItemEx" and its four settings.
  static void registerLayoutType(LayoutTypes& types);

 private:
  bool isGateOpen() const;
  // Back into the frame walk when a held press may turn into a drag.
  void wakeIfHeld();
  Card* record() const;
  void cacheParts();
  void startDragging();
  void startDraggingCopy();
  void dragDropStart();
  void release(SceneObject* surface);
  void setHitTesting(bool on);
  Screen* screenOrNull() const;

  Button* mButton = nullptr;
  HitArea* mHitArea = nullptr;
  bool mPartsCached = false;
  std::weak_ptr<const void> mDeckContainerLife;
  bool mIsCopy = false;  // the dragged copy of a card under cloneOnDrag
};

}  // namespace ft
