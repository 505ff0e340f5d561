// The component types of cards and the deck that screen layouts may name.
#pragma once

namespace ft {

class LayoutTypes;

// "CardComponent" and "UIDragDropItemEx" (on the card template) and "Deck" with its fields mCardTemplates,
// mDeckParent, CARD_THEME and NUM_OF_DECK.
void addCardLayoutTypes(LayoutTypes& types);

}  // namespace ft
