/*
 * Draws a nine-digit player id out of typed or pasted text, looks it up in the database and shows
 * either the player or a not-found text. Typing starts a search by itself once the digits are
 * complete; submitting or pressing the button searches at once. Each search takes a new number
 * from search_, and Clear raises it as well, so a reply that was overtaken changes nothing.
 */
#include "social/friend_list/friend_search.h"

#include "account/player/pelmora_player.h"
#include "backend/firebase_database_client.h"
#include "base/social/friends.h"
#include "engine/find.h"
#include "engine/json.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "social/profile/profile_panel.h"

FriendSearch::FriendSearch()
    : SearchInputField_(new InputField(this)), ResultElement_(AddInactive<FriendElement>()) {}

void FriendSearch::OnCreate() {
  // No limit of letters: a pasted id keeps its nine digits whatever stands between them.
  SearchInputField()->set_characterLimit(0);
  SearchInputField()->set_contentType(InputField::IntegerNumber);
  SearchInputField()->onValueChanged.Subscribe(this,
                                               [this](const QString& typed) { OnTyped(typed); });
  SearchInputField()->onSubmit.Subscribe(this, [this](const QString& typed) { FindPlayer(typed); });
}

QString FriendSearch::ExtractPlayerId(const QString& text) {
  QString digits;
  for (const QChar letter : text) {
    if (digits.size() == PlayerIdLength) break;
    // Digits of any script have a value here, so an Arabic-Indic three is added as ASCII 3, and
    // 123-456-789 gives 123456789. The category test keeps out signs such as a superscript two,
    // which is a number but no decimal digit.
    const int value = letter.digitValue();
    if (letter.category() == QChar::Number_DecimalDigit && value >= 0) {
      digits += QChar('0' + value);
    }
  }
  return digits;
}

// The field keeps the digits, which its view shows in groups of three; whatever else was typed
// is dropped.
void FriendSearch::OnTyped(const QString& typed) {
  const QString digits = ExtractPlayerId(typed);
  // If writing the text raises onValueChanged, the inner call does the search and sets
  // lastPlayerIdInput_, and the test below then keeps this one from searching again.
  if (digits != typed) SearchInputField()->set_text(digits);
  if (digits.size() == PlayerIdLength && digits != lastPlayerIdInput_) FindPlayer(digits);
  lastPlayerIdInput_ = digits;
}

void FriendSearch::FindPlayer(const QString& text) {
  const QString digits = ExtractPlayerId(text);
  // The player's own id is turned away like an incomplete one, before anything is asked of the
  // database.
  if (digits.size() != PlayerIdLength || digits == PelmoraPlayer::MiniProfile().PlayerId) {
    FeedbackManager::InputFieldWarning(SearchInputField());
    return;
  }
  const int search = ++search_;
  set_Loading(true);
  set_NotFoundText(false);
  set_ResultShown(false);
  ResultElement()->SetActive(false);
  FirebaseDatabaseClient::CheckIfReferenceExists("UniqueIds/" + digits,
                                                 {this,
                                                  [this, search](bool exists, const QString& raw) {
                                                    if (search == search_) OnFound(exists, raw);
                                                  }},
                                                 {this, [this, search] {
                                                    // A lookup that failed looks the same to the player
                                                    // as an id that nobody has.
                                                    if (search == search_) OnFound(false, {});
                                                  }});
}

void FriendSearch::OnFound(bool exists, const QString& rawJson) {
  set_Loading(false);
  const auto profile = exists ? FromJsonText<PlayerMiniProfile>(rawJson) : std::nullopt;
  // A node that does not read as a profile is no player that can be asked.
  if (!profile || profile->UserId.isEmpty() || profile->UserId == "----") {
    set_NotFoundText(true);
    return;
  }
  ResultElement()->SetActive(true);
  ResultElement()->SetFriendElement(profile->DisplayName, *profile, {},
                                    FriendElement::Kind::Result);
  ResultElement()->HideStatusBadge();
  // A friend already is asked for nothing more.
  if (FindBy(KnownFriends::FriendList, &PlayerMiniProfile::UserId, profile->UserId)) {
    // Must follow SetFriendElement, which shows the buttons again on every filling.
    ResultElement()->set_ButtonsShown(false);
  }
  set_ResultShown(true);
}

void FriendSearch::Clear() {
  ++search_;
  set_NotFoundText(false);
  set_ResultShown(false);
  set_Loading(false);
  ResultElement()->SetActive(false);
  SearchInputField()->set_text({});
  // Otherwise typing the same id after coming back would not start a search.
  lastPlayerIdInput_.clear();
}

void FriendSearch::SharePlayerId() {
  if (auto* profile = LevelTwoParent::Get<ProfilePanel>()) profile->ShareIdButton();
}
