#pragma once

#include "store/boxes/free_mystery_box.h"
#include "store/boxes/mystery_box_package_element.h"

class StorePage;

// The loot-box page's boxes: the progress towards the free one, and a card for each box of the
// catalogue.
class StoreBoxes : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The store adds it")
  VIEW_PART(FreeMysteryBox, freeBox)

 public:
  StoreBoxes();

  // Adds the progress and the cards to the page, the boxes in the order of their looks.
  void Fill(StorePage& page, const std::vector<MysteryBoxData>& boxes);

 private:
  // Cards are kept for the next page, so that no view ever holds one that is gone.
  std::vector<MysteryBoxPackageElement*> cards_;
};
