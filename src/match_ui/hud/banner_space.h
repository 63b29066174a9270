#pragma once

#include "engine/component.h"

class TableLayout;

// Shows the banner for as long as the match lasts, and keeps the table out of its way.
class BannerSpace : public Component {
 public:
  explicit BannerSpace(TableLayout* layout) : layout_(layout) {}

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void CheckBannerAd(double pixels);

  TableLayout* layout_;
};
