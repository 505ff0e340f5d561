// A scene holding the game's card template and a deck that makes cards from it, for tests.
#pragma once

#include <gtest/gtest.h>

#include "cards/card_component.h"
#include "presentation/card_layout_types.h"
#include "cards/deck.h"
#include "platform/layout.h"
#include "platform/scene.h"

namespace ft::test {

// Builds assets/layouts/card.json into `scene` and puts a Deck on a "Table" object.
struct CardScene {
  Scene scene;
  Deck* deck = nullptr;
  SceneObject* cards = nullptr;  // the deck's parent for new card objects

  // Labels are measured by `text` when given (a real font), else by the scene's fixed metrics.
  explicit CardScene(const TextMeasurer* text = nullptr) : scene(text) {
    LayoutTypes types;
    addCardLayoutTypes(types);
    const LayoutReport report = buildLayoutText(scene, R"({"templates": ["card.json"]})", types, layoutsDir(), "cards");
    EXPECT_TRUE(report.ok()) << report.text();
    SceneObject& table = scene.create("Table", scene.root());
    cards = &scene.create("Cards", table);
    deck = &table.addComponent<Deck>();
    deck->mCardTemplates = {scene.findTemplate("Card")};
    deck->mDeckParent = cards;
  }

  // A card object for one code, made through the deck's own getCard.
  SceneObject& cardFor(const std::string& code) {
    deck->mDeck = {code};
    deck->mDeckTopPtr = 0;
    SceneObject* card = deck->getCard();
    EXPECT_NE(card, nullptr) << code;
    return *card;
  }
};

}  // namespace ft::test
