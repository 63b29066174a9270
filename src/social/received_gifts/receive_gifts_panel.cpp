/*
 * Collects the gifts still waiting, fetches each sender's profile and shows a carousel with one
 * page per gift. Rebuild numbers each batch, and the asynchronous steps compare that number so
 * that answers for an older batch are dropped. A batch appears once all its pages are made and the
 * queue grants a turn, which is held until the panel has hidden. The scroll position, from 0 to 1
 * across the pages, drives the dots, header and gift blocks through ChangeSender. While the panel
 * shows, a rebuild is only marked as due.
 */
#include "social/received_gifts/receive_gifts_panel.h"

#include <cmath>
#include <numbers>

#include "account/player/pelmora_player.h"
#include "cloud/pelmora_cloud_methods.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "framework/widgets/animation_curves.h"
#include "social/friends/friend_list_manager.h"
#include "social/gifts/gifting_system.h"
#include "social/mini_profile/mini_profile.h"
#include "social/received_gifts/received_gift.h"

namespace {

constexpr double kVeilAlpha = 0.85;
constexpr double kSnapSeconds = 0.25;
constexpr double kBlockSeconds = 0.2;
constexpr double kBlockRest = -15, kBlockAway = 85, kAfterBlockStart = -85;
constexpr double kHeaderDrop = 75, kBlockDrop = 100;
constexpr double kDotPitch = 20, kDotWidth = 15, kDotHeight = 10, kDotShrink = 5;
constexpr int kFriendRequestSent = 201, kFriendsLimit = 216;

// The page nearest to the carousel's place; halfway between two counts for the lower.
int Nearest(double position, int pages) { return int(std::ceil(position * (pages - 1) - 0.5)); }

}  // namespace

ReceiveGiftsPanel::ReceiveGiftsPanel() : pages_(new ObjectList(this)) {
  PopupId = "ReceiveGiftsPanel";
  // Dragging and tweening both write the scroll position, so this one connection keeps the dots,
  // header and blocks in step with either.
  connect(this, &ReceiveGiftsPanel::scrollPositionChanged, this,
          [this] { ChangeSender(scrollPosition()); });
}

void ReceiveGiftsPanel::OnCreate() {
  SetBackButton(Bind([] { BackManager::Back(); }));
  GiftingSystem::NewGiftReceived.Subscribe(
      this, [this](const std::vector<GiftInfo>& gifts) { PopulateNewGifts(gifts); });
  // Called after subscribing, so gifts announced during the call are already handled. Such a batch
  // raises batch_ above 0, and the fallback below is then skipped.
  GiftingSystem::Instance()->CheckForNewGifts();
  // Gifts seen by an earlier menu, whose turn never came before it was left, still wait.
  if (batch_ == 0) PopulateGifts();
  OnHide.Subscribe(this, [this] {
    // Pages stay inactive while the panel is hidden; ShowGifts switches them on again.
    for (int index = 0; index < pages_->count(); ++index) Page(index)->SetActive(false);
  });
}

void ReceiveGiftsPanel::PopulateNewGifts(const std::vector<GiftInfo>&) {
  if (IsShowing()) {
    needsRefresh_ = true;
    return;
  }
  // The whole list, so that an earlier batch that has not shown yet is not lost beside this one.
  Rebuild();
}

void ReceiveGiftsPanel::PopulateGifts() {
  const auto unopened = [](const ReceivedGift* page) { return page && !page->Opened(); };
  size_t waiting = 0;
  for (const GiftInfo& gift : GiftingSystem::ReceivedGifts)
    waiting += !claimed_.contains(gift.GiftUid);
  // The present batch is kept if each slot has an unopened page and their number equals the gifts
  // still waiting. With three such pages and three gifts nothing happens; an opened page, or a
  // slot whose page is not made yet, leads to a rebuild.
  if (!slots_.empty() && std::ranges::all_of(slots_, unopened) && slots_.size() == waiting) return;
  if (IsShowing()) {
    needsRefresh_ = true;
    return;
  }
  Rebuild();
}

void ReceiveGiftsPanel::Rebuild() {
  // Raised before anything is torn down: late profile answers, the waiting routine and a queued
  // turn all carry the old number and stop when they see that it differs.
  const int batch = ++batch_;
  showing_.Stop();
  // The view lets go of the pages before they, and the tiles that they show, are gone.
  pages_->Clear();
  for (ReceivedGift* page : slots_) {
    if (page) page->Destroy();
  }
  slots_.clear();
  made_ = openedCount_ = 0;
  std::vector<GiftInfo> gifts;
  for (const GiftInfo& gift : GiftingSystem::ReceivedGifts) {
    // A gift opened here stays listed until the statistics say otherwise.
    if (!claimed_.contains(gift.GiftUid)) gifts.push_back(gift);
  }
  currentCount_ = int(gifts.size());
  // The slots and the count are set before the first request, so an answer finds its place however
  // soon it comes. Each answer fills its own slot, which keeps the gifts' order whatever order the
  // profiles arrive in.
  slots_.assign(gifts.size(), nullptr);
  for (size_t slot = 0; slot < gifts.size(); ++slot) {
    // Copied for the callbacks, which can outlive the local list.
    const GiftInfo gift = gifts[slot];
    PelmoraCloudMethods::GetPlayerMiniProfile(
        gift.SenderId, Bind([this, batch, slot, gift](const PlayerMiniProfile& sender) {
          MakePage(batch, slot, gift, &sender);
        }),
        // A sender whose profile cannot be had still gets a page, under a default name.
        Bind([this, batch, slot, gift](const QString&) { MakePage(batch, slot, gift, nullptr); }));
  }
  if (currentCount_ > 0) showing_ = Start(ShowWhenMade(batch, currentCount_));
}

void ReceiveGiftsPanel::MakePage(int batch, size_t slot, const GiftInfo& gift,
                                 const PlayerMiniProfile* sender) {
  // Drops an answer for an older batch, and a second answer for a slot that already has its page,
  // which would otherwise count twice in made_.
  if (batch != batch_ || slot >= slots_.size() || slots_[slot]) return;
  auto* page = AddInactive<ReceivedGift>();
  page->set_GiftUID(gift.GiftUid);
  page->set_UserID(sender ? sender->UserId : gift.SenderId);
  page->set_SenderName(sender ? FixRtlLetters(sender->DisplayName)
                              : Translation::Get("Received-Gifts-Unknown-Sender"));
  page->set_SenderAvatarUrl(sender ? sender->AvatarUrl : QString());
  page->set_IsLiked(sender && sender->Liked);
  // Any status but Default counts here and hides the add button. AddFriend sets the same flag as
  // soon as a request has been sent.
  page->set_IsFriend(sender && sender->FriendshipStatus.Status != FriendStatus::Default);
  page->SetGiftProductId(gift.GiftType == GiftType::Iap ? gift.GiftItemId
                                                        : ReceivedGift::kInGameGift);
  page->NewColor();
  slots_[slot] = page;
  // The view gets the pages only when the last one is made. If three answers arrive for slots 2, 0
  // and 1, the third brings made_ to 3 and the pages are appended as 0, 1, 2.
  if (++made_ < currentCount_) return;
  for (ReceivedGift* made : slots_) pages_->Append(made);
  ShowSender(Page(0));
}

Routine ReceiveGiftsPanel::ShowWhenMade(int batch, int count) {
  // A changed batch number also ends the wait, since the pages of a replaced batch will never be
  // completed.
  co_await Until([this, batch, count] { return batch != batch_ || made_ >= count; });
  if (batch != batch_) co_return;
  QueuingManager::Instance()->EnqueueHeld(Bind([this, batch](Hold turn) {
    // A newer batch queues itself; this turn passes.
    if (batch != batch_ || IsShowing()) return;
    // Keeping the hold keeps the turn for as long as the panel is up; HideGifts releases it.
    turn_ = turn;
    ShowGifts(currentCount_);
  }));
}

void ReceiveGiftsPanel::ShowGifts(int count) {
  if (IsShowing()) return;
  needsRefresh_ = false;
  backTicket_ = BackManager::RegisterBack(Bind([this] { Back(); }));
  set_currentIndex(0);
  set_navigationShown(count > 1);
  set_openBlockShown(count > 0);
  set_openBlockY(kBlockRest);
  set_afterBlockShown(false);
  set_afterBlockY(kAfterBlockStart);
  set_hasGifts(count > 0);
  scrolling_.Kill();
  set_scrollPosition(0);
  // Called directly because the position may already have been 0, in which case no change need be
  // signalled.
  ChangeSender(0);
  // ChangeSender returns early for a single page, so the first sender has to be filled in here.
  ShowSender(Page(0));
  SetButtons(0);
  for (int index = 0; index < pages_->count(); ++index) Page(index)->SetActive(true);
  Show();
}

void ReceiveGiftsPanel::ShowSender(const ReceivedGift* page) {
  if (!page) return;
  set_senderName(page->SenderName());
  set_senderAvatarUrl(page->SenderAvatarUrl());
  set_senderUserId(page->UserID());
  set_addFriendShown(!page->IsFriend());
  set_likeShown(!page->IsLiked());
}

void ReceiveGiftsPanel::ChangeSender(double position) {
  const int count = pages_->count();
  if (count < 2) return;
  // The position in units of pages: with three pages, 0.5 is place 1, the middle page.
  const double place = position * (count - 1);
  QVariantList heights;
  for (int dot = 0; dot < count; ++dot) {
    const double distance = std::abs(dot - place) * kDotPitch / kDotWidth;
    // The height falls from 10 on the centred dot to 5 from three quarters of a page away. Halfway
    // between two pages both their dots are about 6.7 high.
    heights << kDotHeight - kDotShrink * std::min(1.0, distance);
  }
  set_indicatorHeights(heights);

  const int centred = Nearest(position, count);
  const ReceivedGift* page = Page(centred);
  if (!page) return;
  const ReceivedGift* current = CurrentPage();
  // Navigate sets currentIndex before the scroll gets there, so the index alone cannot tell whose
  // details are shown. Until halfway the centred page differs from the index; after that the name
  // comparison brings in the new sender.
  if (centred != currentIndex() || !current || senderName() != current->SenderName()) {
    ShowSender(page);
  }
  // A fade that is 1 on a page and 0 halfway between two. At a quarter of the way it is 0.5, which
  // gives a header offset of 37.5, an alpha of 0.5 and a block position of 35.
  const double f = (std::cos(2 * std::numbers::pi * place) + 1) / 2;
  set_headerY(kHeaderDrop * (1 - f));
  set_headerAlpha(f);
  set_afterBlockShown(page->Opened());
  set_openBlockShown(!page->Opened());
  const double y = kBlockDrop * (1 - f) + kBlockRest;
  if (page->Opened()) {
    set_afterBlockY(y);
  } else {
    set_openBlockY(y);
  }
}

void ReceiveGiftsPanel::SetButtons(int page) {
  set_prevInteractable(page > 0);
  set_nextInteractable(page < pages_->count() - 1);
}

void ReceiveGiftsPanel::Scrolled(double position) { set_scrollPosition(position); }

void ReceiveGiftsPanel::Snap() {
  const int count = pages_->count();
  // With fewer than two pages there is nowhere to scroll, and count - 1 below would divide by
  // zero.
  if (count < 2) return;
  scrolling_.Kill();
  // The clamp covers a drag beyond the ends: with three pages, a position of -0.4 comes out as
  // page -1 and is brought back to 0.
  const int page = std::clamp(Nearest(scrollPosition(), count), 0, count - 1);
  set_currentIndex(page);
  scrolling_ = Tween::To(scrollPosition_property(), double(page) / (count - 1), kSnapSeconds)
                   .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
  SetButtons(page);
}

void ReceiveGiftsPanel::Navigate(int page) {
  const int count = pages_->count();
  if (page < 0 || page >= count || count < 2) return;
  scrolling_.Kill();
  // A scroll still under way is finished at once by jumping to the page it was heading for, so the
  // new one starts from a whole page. From page 1 to 2 of five the tween runs from 0.25 to 0.5.
  set_scrollPosition(double(currentIndex()) / (count - 1));
  scrolling_ = Tween::To(scrollPosition_property(), double(page) / (count - 1), kSnapSeconds)
                   .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
  set_currentIndex(page);
  SetButtons(page);
}

// An unopened page holds the panel open only while the player's statistics still list its gift, so
// a gift that has gone from there cannot keep the player here. An empty batch is done at once, as
// 0 opened reaches a count of 0.
bool ReceiveGiftsPanel::BatchDone() const {
  if (openedCount_ >= currentCount_) return true;
  const std::vector<GiftInfo>& waiting = PelmoraPlayer::Stats().ReceivedGifts;
  for (int index = 0; index < pages_->count(); ++index) {
    const ReceivedGift* page = Page(index);
    const auto same = [page](const GiftInfo& gift) { return gift.GiftUid == page->GiftUID(); };
    if (!page->Opened() && std::ranges::any_of(waiting, same)) return false;
  }
  return true;
}

void ReceiveGiftsPanel::Back() {
  if (BatchDone()) return HideGifts();
  GenericPopUp::KeyedNotice("Claim-All-Gifts")
      .OnSubmit(Translation::Get("Okay"))
      .OnClosed(Bind([this] {
        // The back step that led here has been used, so another is registered for the next press,
        // unless the panel was hidden in the meantime.
        if (IsShowing()) backTicket_ = BackManager::RegisterBack(Bind([this] { Back(); }));
      }))
      .Show();
}

void ReceiveGiftsPanel::HideGifts() {
  BackManager::Unregister(backTicket_);
  // While the panel is still up this only marks a rebuild as due.
  PopulateGifts();
  // The turn is released only after the panel has hidden, so what is queued next does not open
  // over it. By then IsShowing no longer defers the rebuild, and a due one can run.
  Hide(Bind([this] {
    turn_.Release();
    if (needsRefresh_) PopulateGifts();
  }));
}

void ReceiveGiftsPanel::OpenGift() {
  ReceivedGift* page = CurrentPage();
  if (!page || page->Opened()) return;
  GenericPopUp::ShowLoading(kVeilAlpha);
  // The claim is answered later and a rebuild may have destroyed the page by then, hence the weak
  // handle.
  const auto onClaimed = [this, page = Weak(page)](GiftingSystem::ClaimGiftStatus status) {
    GenericPopUp::HideLoading();
    if (status != GiftingSystem::ClaimGiftStatus::Success) {
      FeedbackManager::Instance()->ShowFaliure(
          Feedback::Fail, Translation::Get("General-Error-Occurred-Title"), true);
      return;
    }
    if (page) Opened(page);
  };
  GiftingSystem::ClaimGift(page->GiftUID(), Bind(onClaimed));
}

void ReceiveGiftsPanel::Opened(ReceivedGift* page) {
  // Remembered by id, because the received list can still contain the gift; PopulateGifts and
  // Rebuild leave it out from now on.
  claimed_.insert(page->GiftUID());
  // The blocks change places in two steps of 0.2 seconds: the unopened one moves from -15 to 85,
  // then the opened one, already waiting at 85, comes back to -15.
  set_afterBlockY(kBlockAway);
  set_afterBlockShown(true);
  Tween::To(openBlockY_property(), kBlockAway, kBlockSeconds)
      .Easing(PelmorAnimationCurves::ACCELERATE_EASE)
      .OnComplete([this] {
        Tween::To(afterBlockY_property(), kBlockRest, kBlockSeconds)
            .Easing(PelmorAnimationCurves::ACCELERATE_EASE);
        set_openBlockShown(false);
      });
  page->Open();
  ++openedCount_;
}

void ReceiveGiftsPanel::Like() {
  ReceivedGift* page = CurrentPage();
  if (!page || !likeInteractable()) return;
  // The button stays off until the server answers, so a second tap cannot send another like; both
  // callbacks turn it on again.
  set_likeInteractable(false);
  PelmoraCloudMethods::LikePlayer(page->UserID(), Bind([this, page = Weak(page)](bool) {
                                    if (page) page->set_IsLiked(true);
                                    // The player may have moved to another page meanwhile. The
                                    // like is noted on its own page, but the visible button
                                    // changes only if that page is still the current one.
                                    if (page == CurrentPage()) set_likeShown(false);
                                    set_likeInteractable(true);
                                  }),
                                  Bind([this] { set_likeInteractable(true); }));
}

void ReceiveGiftsPanel::AddFriend() {
  ReceivedGift* page = CurrentPage();
  if (!page || !addFriendInteractable()) return;
  set_addFriendInteractable(false);
  const auto failed = [this](const QString& key) {
    FeedbackManager::Instance()->ShowFaliure(Feedback::Fail, Translation::Get(key), true);
    set_addFriendInteractable(true);
  };
  FriendListManager::AddFriend(
      page->UserID(), Bind([this, failed, page = Weak(page)](int status) {
        // An answered request can still be a refusal, so the status is checked before the page is
        // marked; only 201 counts as sent.
        if (status == kFriendsLimit) return failed("Friends-Limit-Reached");
        if (status != kFriendRequestSent) return failed("General-Error-Occurred-Title");
        if (page) page->set_IsFriend(true);
        if (page == CurrentPage()) set_addFriendShown(false);
        FeedbackManager::Instance()->ShowSuccess(Feedback::Profile,
                                                 Translation::Get("Friend-Request-Sent"));
        set_addFriendInteractable(true);
      }),
      Bind([failed](SocialNetwork::ErrorCode) { failed("General-Error-Occurred-Title"); }));
}

void ReceiveGiftsPanel::GiftBack() {
  if (!CurrentPage()) return;
  // Without a current mini profile popup the tap does nothing. The id comes from the page, so the
  // popup opens for the sender of the gift in view.
  if (MiniProfile* popup = MiniProfile::Current()) popup->ShowGiftsOnly(CurrentPage()->UserID());
}

void ReceiveGiftsPanel::OpenSender() {
  if (!CurrentPage()) return;
  if (MiniProfile* popup = MiniProfile::Current()) popup->Show(CurrentPage()->UserID());
}
