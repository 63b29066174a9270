#pragma once

#include <QStringList>
#include <vector>

#include "backend/remote_config_records.h"
#include "base/catalogue/products.h"

// What the offer screens sell: a catalogue offer's contents for one segment, on the dates of
// the scheduled offer that names its product. Built by the home screen, then only read.
struct MergedOffer {
  QString OfferId;
  QString ProductId;
  QString OldProductId;
  QString SegmentId;
  JDateTime StartTime;
  int Duration = 0;
  int VoiceTicketsAmount = 0;
  qint64 CoinsAmount = 0;
  qint64 GemsAmount = 0;
  bool RemovesAds = false;
  int Price = 0;
  int OldPrice = 0;
  std::vector<RewardItem> Items;
  QStringList TitleStrings;
  bool IsOneTime = false;

  // The contents are those of the first amount of the scheduled offer's segment, or none.
  static MergedOffer Merge(const Offer& offer, const RemoteLoadedOffers::LoadedOffer& scheduled);

  // Removing the ads alone is no contents.
  bool HasContents() const;
  bool Started(qint64 now) const;
  bool TimedOut(qint64 now) const;
  JDateTime EndTime() const;
};

// The rules of the scheduled offers of the remote configuration.
namespace OfferSchedule {

using LoadedOffer = RemoteLoadedOffers::LoadedOffer;

bool IsOneTime(const LoadedOffer& offer);
// A day is exactly 24 hours. A one-time offer, whose length is negative, runs for as many days
// as its length counts.
qint64 EndOf(JDateTime start, int duration);
// Still open at the very millisecond of its end.
bool TimedOut(const LoadedOffer& offer, qint64 now);
// Whether this version of the app shows it; an unreadable version shows nothing.
bool Display(const LoadedOffer& offer);

// Each catalogue offer, in catalogue order, with each scheduled offer of its product that this
// version displays and that has not timed out.
std::vector<MergedOffer> MergeOffers(const std::vector<Offer>& catalogue,
                                     const RemoteLoadedOffers& schedule, qint64 now);

}  // namespace OfferSchedule
