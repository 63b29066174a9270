/*
 * Joins the catalogue's offers with the remote schedule and answers whether a joined offer has
 * begun or ended. MergeOffers pairs them by product, drops the scheduled ones that are hidden or
 * over, and has Merge build each result. The end of an offer is computed in EndOf alone, for
 * scheduled and merged offers alike.
 */
#include "store/offers/merged_offer.h"

#include <cstdlib>

#include "base/catalogue/active_window.h"

namespace {

// 64 bits wide because 25 days in milliseconds already exceed a 32-bit int.
constexpr qint64 kDayMs = 86'400'000;

}  // namespace

// Takes the dates, segment and titles from the schedule but the prices from the catalogue. It does
// not check that both name the same product; MergeOffers does so before calling.
MergedOffer MergedOffer::Merge(const Offer& offer,
                               const RemoteLoadedOffers::LoadedOffer& scheduled) {
  MergedOffer merged{.OfferId = scheduled.OfferId,
                     .ProductId = scheduled.ProductId,
                     .OldProductId = offer.OldProductId,
                     .SegmentId = scheduled.SegmentId,
                     .StartTime = scheduled.StartTime,
                     .Duration = scheduled.Duration,
                     .Price = offer.Price,
                     .OldPrice = offer.OldPrice,
                     .TitleStrings = scheduled.TitleStrings,
                     .IsOneTime = OfferSchedule::IsOneTime(scheduled)};
  const auto amount =
      std::ranges::find(offer.Amount, scheduled.SegmentId, &Offer::OfferAmount::Segment);
  // Without an amount for the segment the contents keep their zero defaults, so the offer never
  // counts as started and always as timed out.
  if (amount == offer.Amount.end()) return merged;
  merged.VoiceTicketsAmount = amount->VoiceTicketsAmount;
  merged.CoinsAmount = amount->CoinsAmount;
  merged.GemsAmount = amount->GemsAmount;
  merged.RemovesAds = amount->RemovesAds;
  merged.Items = amount->Items;
  return merged;
}

bool MergedOffer::HasContents() const {
  return CoinsAmount > 0 || VoiceTicketsAmount > 0 || GemsAmount > 0 || !Items.empty();
}

bool MergedOffer::Started(qint64 now) const { return StartTime.value <= now && HasContents(); }

bool MergedOffer::TimedOut(qint64 now) const { return EndTime().value < now || !HasContents(); }

JDateTime MergedOffer::EndTime() const {
  return JDateTime(OfferSchedule::EndOf(StartTime, Duration));
}

namespace OfferSchedule {

bool IsOneTime(const LoadedOffer& offer) { return offer.Duration < 0; }

// The sign only marks a one-time offer: a duration of -3 and one of 3 both end 259,200,000 ms
// after the start.
qint64 EndOf(JDateTime start, int duration) {
  return start.value + qint64(std::abs(duration)) * kDayMs;
}

// Looks at the dates alone, unlike the merged offer's own test, which also treats empty contents
// as timed out.
bool TimedOut(const LoadedOffer& offer, qint64 now) {
  return EndOf(offer.StartTime, offer.Duration) < now;
}

bool Display(const LoadedOffer& offer) {
  return IsAppVersionWithin(offer.MinVersion, offer.MaxVersion);
}

// Two scheduled offers of one product give two entries. Offers that have not begun or have no
// contents are kept as well, so readers must still ask Started.
std::vector<MergedOffer> MergeOffers(const std::vector<Offer>& catalogue,
                                     const RemoteLoadedOffers& schedule, qint64 now) {
  std::vector<MergedOffer> merged;
  for (const Offer& offer : catalogue) {
    for (const LoadedOffer& scheduled : schedule.Offers) {
      if (scheduled.ProductId != offer.ProductId) continue;
      if (!Display(scheduled) || TimedOut(scheduled, now)) continue;
      merged.push_back(MergedOffer::Merge(offer, scheduled));
    }
  }
  return merged;
}

}  // namespace OfferSchedule
