/*
 * Sorts the catalogue's boxes by look and puts the free-box progress, then one card per box, on
 * the page, reusing the cards of earlier calls.
 */
#include "store/boxes/store_boxes.h"

#include <algorithm>

#include "store/store_page.h"

StoreBoxes::StoreBoxes() : freeBox_(Add<FreeMysteryBox>()) {}

void StoreBoxes::Fill(StorePage& page, const std::vector<MysteryBoxData>& boxes) {
  std::vector<const MysteryBoxData*> sorted;
  for (const MysteryBoxData& box : boxes) {
    // A box without an id could not be bought.
    if (!box.Id.isEmpty()) sorted.push_back(&box);
  }
  // With no box to sell, the progress is left off the page too.
  if (sorted.empty()) return;
  // Stable, so boxes with the same look keep the catalogue's order.
  std::ranges::stable_sort(sorted, {}, &MysteryBoxData::GraphicIndex);
  freeBox_->UpdateFreeMysteryBoxUI();
  page.AddPart(freeBox_);
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (i == cards_.size()) cards_.push_back(Add<MysteryBoxPackageElement>());
    cards_[i]->SetData(*sorted[i]);
    page.AddPart(cards_[i]);
  }
}
