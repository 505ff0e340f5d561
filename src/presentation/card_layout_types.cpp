// Registers the card and deck components with the layout builder.
#include "presentation/card_layout_types.h"

#include "cards/card_component.h"
#include "cards/deck.h"
#include "input/ui_drag_drop_item_ex.h"
#include "platform/layout.h"

namespace ft {

void addCardLayoutTypes(LayoutTypes& types) {
  types.add<CardComponent>("CardComponent");
  UIDragDropItemEx::registerLayoutType(types);
  types.add<Deck>("Deck", [](Deck& deck, LayoutBinder& b) {
    b.objects("mCardTemplates", deck.mCardTemplates);
    b.object("mDeckParent", deck.mDeckParent);
    b.value("CARD_THEME", deck.CARD_THEME);
    b.value("NUM_OF_DECK", deck.NUM_OF_DECK);
  });
}

}  // namespace ft
