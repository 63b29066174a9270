/*
 * Shows the mail as a list and one letter over it, rebuilding the list on each delivery while
 * enabled. Opening a letter marks it opened on the device, previews its rewards and asks the
 * server to mark it read. What is then revealed comes from the server's reply, not from the
 * letter, so the preview itself grants nothing.
 */
#include "social/mail/system_mail_popup.h"

#include "base/catalogue/reward_item.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/reveal/generic_reward_item.h"
#include "economy/rewards.h"
#include "engine/text.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "social/mail/system_mail_element.h"
#include "social/mail/system_mail_handler.h"

namespace {

constexpr double kVeilAlpha = 0.85;

std::vector<RewardItem> AsItems(const std::vector<Pelmora_RewardItemData>& data) {
  std::vector<RewardItem> items;
  for (const auto& line : data) items.push_back({line.Id, line.Amount});
  return items;
}

// The view lets go of the rows before they go.
void DestroyRows(ObjectList* list) {
  // The rows are collected first because clearing the list removes the only way used here to reach
  // them.
  std::vector<Component*> rows;
  for (int i = 0; i < list->count(); ++i) rows.push_back(list->At<Component>(i));
  list->Clear();
  for (Component* row : rows) row->Destroy();
}

}  // namespace

SystemMailPopup::SystemMailPopup()
    : mailList_(new ObjectList(this)), rewards_(new ObjectList(this)) {}

void SystemMailPopup::Show() {
  // Closes a letter left from the last opening, so the popup starts at the list.
  ShowList();
  Open();
  RefreshMessages(SystemMailHandler::GetMessages());
}

void SystemMailPopup::OnEnable() {
  SystemMailHandler::OnMessagesUpdated.Subscribe(
      this, [this](const std::optional<SystemMailBox>& mail) { RefreshMessages(mail); });
}

void SystemMailPopup::OnDisable() { SystemMailHandler::OnMessagesUpdated.Unsubscribe(this); }

// Null and empty mail both show the label, and the old rows go before the null check so that none
// stay behind.
void SystemMailPopup::RefreshMessages(const std::optional<SystemMailBox>& messages) {
  set_noMailLabel(!messages || messages->empty());
  DestroyRows(mailList());
  if (!messages) return;
  for (const auto& [id, mail] : *messages) {
    auto* row = Add<SystemMailElement>();
    row->Set(id, mail, [this](const QString& messageId, const SystemMail& message) {
      ShowMessage(messageId, message);
    });
    row->setObjectName(id);
    mailList()->Append(row);
  }
}

void SystemMailPopup::ShowList() {
  set_messageViewObject(false);
  DestroyRows(rewards());
}

void SystemMailPopup::ShowMessage(const QString& messageId, const SystemMail& message) {
  // Back then returns from the letter to the list.
  BackManager::RegisterBack(Bind([this] { ShowList(); }));
  // Done before the server is asked, so the letter stays opened on this device even if that call
  // fails.
  SystemMailHandler::MarkOpened(messageId);
  set_messageViewObject(true);
  set_messageViewTitleText(message.subject);
  set_messageViewBodyText(message.body);
  set_rewardsParent(message.HasReward());
  // Clears the cells of a letter shown before, even when this one has no reward.
  DestroyRows(rewards());
  if (message.HasReward()) {
    for (const Reward& reward : ReadOfferRewards(AsItems(*message.rewards))) {
      auto* cell = Add<GenericRewardItem>();
      cell->SetItemForPreview(reward);
      rewards()->Append(cell);
    }
  }
  GenericPopUp::ShowLoading(kVeilAlpha);
  PelmoraCloudMethods::MarkSystemMailAsRead(
      messageId,
      {this, [this, message](const RewardItemsInfo* reply) { OnMarkedRead(message, reply); }},
      {this, [](const QString&) {
         GenericPopUp::HideLoading();
         FeedbackManager::Instance()->ShowFaliure(Feedback::FeedbackType::Fail,
                                                  Translation::Get("General-Error-Occurred-Title"));
       }});
}

void SystemMailPopup::OnMarkedRead(const SystemMail& message, const RewardItemsInfo* reply) {
  GenericPopUp::HideLoading();
  // A missing or empty reply ends quietly with the veil lowered, and no rewards are consumed.
  if (!reply || reply->Items.empty()) return;
  // The subject may be in the other script than the reveal around it.
  GenericPopUp::ShowGenericReward(IsolateName(message.subject), ConsumeRewardItems(*reply));
}
