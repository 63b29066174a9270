#pragma once

#include "engine/object_list.h"
#include "store/bundles/bundle_package_element.h"

class StorePage;

// The bundle cards of the store's loot-box page under their heading, side by side in one row.
class BundleShelf : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The store adds it")
  VIEW_PART(ObjectList, cards)
  // The lines of the fullest card, which all cards make room for.
  VIEW_STATE(int, mostLines)
  VIEW_STATE(int, cardHeight)

 public:
  BundleShelf();

  // Puts the cards of the catalogue's active bundles on the store's page.
  static void AddTo(StorePage& store);
  // Fills every card again, as after a purchase.
  static void RefreshBundles();

  void Fill(const std::vector<BundleData>& bundles);

 private:
  static void FillCard(BundlePackageElement& card, const BundleData& bundle);

  std::vector<BundlePackageElement*> cards_pool_;
};
