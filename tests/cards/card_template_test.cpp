// The card template in the layout data: its named parts, its tap notifier and its record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/components.h"
#include "support/card_scene.h"

namespace ft {
namespace {

// Walks the card template from the layout data and checks its parts and components before any card
// is made from it. The paths are gathered depth first, each parent ahead of its children, so the
// comparison covers the order of the parts as well as their names.
void collectPaths(const SceneObject& obj, const std::string& prefix, std::vector<std::string>& out) {
  for (const SceneObject* child : obj.children()) {
    const std::string path = prefix.empty() ? child->name() : prefix + "/" + child->name();
    out.push_back(path);
    collectPaths(*child, path, out);
  }
}

TEST(CardTemplate, HoldsExactlyTheNamedParts) {
  test::CardScene cards;
  // The template itself, not an instance, so what is checked is the layout data and nothing a deck
  // has changed.
  const SceneObject* card = cards.scene.findTemplate("Card");
  ASSERT_NE(card, nullptr);
  std::vector<std::string> paths;
  collectPaths(*card, "", paths);
  std::vector<std::string> expected = {
      "root", "root/face", "root/face/letter_top_left", "root/face/letter_bottom_right",
      "root/face/letter_bottom_left", "root/face/char_normal"};
  // Each court figure adds its group and five parts, six paths in all; they must follow the normal
  // figure and come before the joker's.
  for (const char* court : {"char_jack", "char_queen", "char_king"}) {
    const std::string group = std::string("root/face/") + court;
    expected.push_back(group);
    for (const char* part : {"charB", "charR", "sym1", "sym2", "sym3"}) expected.push_back(group + "/" + part);
  }
  for (const char* part : {"char_joker", "jokerIcon", "colorTint"}) expected.push_back(std::string("root/face/") + part);
  // Last, because the walk finishes everything under the face before it reaches the face's
  // sibling.
  expected.push_back("root/back");
  // Compares whole lists, so a part that is added, renamed or moved in the layout fails here until
  // this list follows.
  EXPECT_EQ(paths, expected);
}

TEST(CardTemplate, CarriesARecordATapNotifierAndAHitArea) {
  test::CardScene cards;
  const SceneObject* card = cards.scene.findTemplate("Card");
  ASSERT_NE(card, nullptr);
  EXPECT_NE(card->get<CardComponent>(), nullptr);
  ASSERT_NE(card->get<TapNotifier>(), nullptr);
  EXPECT_EQ(card->get<TapNotifier>()->target, nullptr);  // the controller aims it
  EXPECT_NE(card->get<HitArea>(), nullptr);
  // Shown as the deck expects to find it: the face, no court figure, no tint, no back.
  EXPECT_TRUE(card->find("root/face")->activeSelf());
  EXPECT_FALSE(card->find("root/back")->activeSelf());
  // Looked up as direct children of the face; a court group that is off hides its parts with it,
  // so those need no check.
  for (const char* hidden : {"char_jack", "char_queen", "char_king", "char_joker", "jokerIcon", "colorTint"}) {
    EXPECT_FALSE(card->find("root/face")->child(hidden)->activeSelf()) << hidden;
  }
  EXPECT_EQ(card->find("root/back")->get<Sprite>()->name, "card-back");
}

}  // namespace
}  // namespace ft
