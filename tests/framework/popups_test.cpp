/*
 * Tests the popups that the generic popup builders put on one shared GenericPopUpUi, together with
 * the loading veil, the toasts, field warnings and running counters. Showing a popup takes a hold
 * on the back lock and closing it must give that hold back exactly once, whichever way it goes, so
 * many tests end on Locks. A fixture hold keeps the real count above zero, and Note writes the
 * number of other holds after its word: submit1 means that one was held when submit ran. Checks
 * placed between RunFor calls catch states in the middle of a slide.
 */
#include <limits>
#include <set>

#include "engine/device.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/default_avatar_picker.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/popups/pop_up_layers.h"
#include "framework/text/language.h"
#include "framework/widgets/counter_text.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;

class Popups : public EngineTest {
 protected:
  // Notes the word and how many hold the lock at that moment, besides the fixture.
  VoidCallback Note(const QString& word) {
    return {&owner_, [this, word] { notes_ << word + QString::number(Locks()); }};
  }
  static int Locks() { return BackManager::CanBackLocker() - 1; }
  static GenericPopUpUi& ui() { return *GenericPopUpUi::Instance(); }
  static FeedbackManager& feedback() { return *FeedbackManager::Instance(); }

  QObject owner_;
  QStringList notes_;
  // Keeps the lock above 0, where one release too many would go unseen.
  Hold floor_ = BackManager::Lock("Test");
};

TEST_F(Popups, EveryWayOutReleasesTheLockOnceAndAfterItsCallback) {
  struct Case {
    ButtonType type;
    void (GenericPopUpUi::*tap)();
    QStringList notes;
  };
  // The notes show the order: the answer comes while the lock is held, closed after it has been
  // let go. A tap beside the popup counts as cancel with one button but gives no answer with two.
  const Case cases[] = {
      {ButtonType::OneButton, &GenericPopUpUi::Accept, {"submit1", "closed0"}},
      {ButtonType::OneButton, &GenericPopUpUi::TapBackground, {"cancel1", "closed0"}},
      {ButtonType::TwoButtons, &GenericPopUpUi::Accept, {"submit1", "closed0"}},
      {ButtonType::TwoButtons, &GenericPopUpUi::TapBackground, {"closed0"}},
      {ButtonType::TwoButtonsRedAccept, &GenericPopUpUi::Reject, {"cancel1", "closed0"}},
  };
  // Each way is tapped twice in a row; the second tap must add neither a note nor a release.
  for (const Case& one : cases) {
    notes_.clear();
    GenericPopUp::SimpleMessagePopUp()
        .SetType(one.type)
        .OnSubmit("Yes", Note("submit"))
        .OnCancel("No", Note("cancel"))
        .OnClosed(Note("closed"))
        .Show();
    (ui().*one.tap)();
    (ui().*one.tap)();
    RunFor(0.3);
    EXPECT_EQ(notes_, one.notes);
    EXPECT_EQ(Locks(), 0);
    EXPECT_FALSE(ui().shown());
  }
}

TEST_F(Popups, ANoticeHasOneCloseButtonAndGivesItsTurnBackHoweverItGoes) {
  const std::function<void()> ways_out[] = {
      [] { ui().Accept(); },
      [] { ui().TapBackground(); },
      [] { GenericPopUp::SimpleMessagePopUp().SetTitle("Next").Show(); },
  };
  for (const auto& way_out : ways_out) {
    notes_.clear();
    QueuingManager::Instance()->EnqueueHeld(
        {&owner_, [](Hold turn) {
           // The turn is handed to the popup and must come back even with an empty OnClosed, and
           // also when another popup takes its place; next is noted only then.
           GenericPopUp::Notice("Title", "Text").OnClosed({}).HoldTurn(turn).Show();
         }});
    QueuingManager::Instance()->Enqueue(Note("next"));
    RunFor(0.5);
    EXPECT_EQ(ui().title(), "Title");
    EXPECT_EQ(ui().message(), "Text");
    EXPECT_EQ(ui().buttons(), GenericPopUpUi::OneButton);
    EXPECT_EQ(ui().submitText(), Translation::Get("Close"));
    EXPECT_TRUE(notes_.isEmpty());
    way_out();
    RunFor(0.5);
    EXPECT_EQ(notes_.size(), 1);
    ui().Accept();
    RunFor(0.5);
    QueuingManager::Instance()->Dequeue();
  }

  GenericPopUp::Notice<IconTextMessagePopUp>("Coins", "Text").SetIcon("icons/coin").Show();
  RunFor(0.5);
  EXPECT_EQ(ui().content(), GenericPopUpUi::IconMessage);
  EXPECT_EQ(ui().icon(), "icons/coin");
  EXPECT_EQ(ui().buttons(), GenericPopUpUi::OneButton);
}

TEST_F(Popups, BackClosesAMessageWithOneButtonAsATapBesideItDoes) {
  struct Case {
    const char* name;
    ButtonType type;
    bool backable;
    bool veiled;
    QStringList notes;
  };
  // Back counts as cancel, and only where it may: not if the message is set as not backable, not
  // on a question, and not while the veil covers it.
  const Case cases[] = {
      {"a message", ButtonType::OneButton, true, false, {"cancel1", "closed0"}},
      {"one that may not be waved away", ButtonType::OneButton, false, false, {}},
      {"a question", ButtonType::TwoButtons, true, false, {}},
      {"a message under the veil", ButtonType::OneButton, true, true, {}},
  };
  for (const Case& one : cases) {
    notes_.clear();
    GenericPopUp::SimpleMessagePopUp()
        .SetType(one.type)
        .SetBackBackable(one.backable)
        .OnSubmit("Buy", Note("submit"))
        .OnCancel("No", Note("cancel"))
        .OnClosed(Note("closed"))
        .Show();
    if (one.veiled) GenericPopUp::ShowLoading();
    RunFor(0.3);
    Device::BackPressed.Raise();
    RunFor(0.3);
    EXPECT_EQ(notes_, one.notes) << one.name;
    EXPECT_EQ(ui().shown(), !one.notes.contains("closed0")) << one.name;
    GenericPopUp::HideLoading();
    ui().Accept();
    RunFor(0.3);
  }
  EXPECT_EQ(Locks(), 0);
}

TEST_F(Popups, AHideClosesOnlyItsOwnPopup) {
  auto first = GenericPopUp::SimpleMessagePopUp().OnSubmit("OK", Note("first"));
  auto second = GenericPopUp::SimpleMessagePopUp().SetBackBackable(false);
  auto third = GenericPopUp::SimpleMessagePopUp().SetTitle("Third");
  first.Show();
  second.Show();
  // First was already replaced by second, so hiding it must leave second up. The tap beside it is
  // ignored because second is not backable.
  first.Hide();
  ui().TapBackground();
  RunFor(0.3);
  EXPECT_TRUE(second.IsShowing());
  EXPECT_EQ(Locks(), 1);

  GenericPopUp::ShowConflictedSessions({}, {});
  second.Hide(Note("next"));
  RunFor(0.05);
  // Third comes in the middle of second's slide out, and the end of that slide must not take third
  // away. The note next2 counts the hold of the conflict panel beside that of a popup.
  third.Show();
  RunFor(0.5);
  EXPECT_TRUE(ui().shown());
  EXPECT_EQ(ui().slide(), 1);
  ui().Accept();
  RunFor(0.3);
  EXPECT_THAT(notes_, ElementsAre("next2"));
  EXPECT_TRUE(ui().Find<SessionConflictPanel>()->shown());
  GenericPopUp::HideConflictSessions();
  EXPECT_EQ(Locks(), 0);
}

TEST_F(Popups, AnInputThatIsRefusedStaysUpAndKeepsTheLock) {
  auto popup = GenericPopUp::SingleLinePopUp();
  // HideOnSubmit(false) leaves the closing to this check: a pin of any length but four keeps the
  // popup up and its lock held, and four digits hide it.
  const auto check = [this, popup](const QString& pin) {
    Note(pin + ':')();
    if (pin.size() == 4) popup.Hide();
  };
  popup.SetType(ButtonType::OneButton)
      .SetInputContentType(InputField::IntegerNumber)
      .SetCharacterLimit(4)
      .HideOnSubmit(false)
      .OnSubmit("Join", {&owner_, check})
      .Show();
  EXPECT_EQ(ui().buttons(), GenericPopUpUi::TwoButtons);
  // Only Western and Arabic-Indic digits count; the Persian forms do not.
  for (const char* typed : {"1", "1x2", "۱۲ -.3", "١٢٣٤٥"}) {
    ui().singleLineInput()->Edit(typed);
    ui().Accept();
  }
  RunFor(0.3);
  // What arrives is filtered text: 1x2 gives 12, and five Arabic-Indic digits are cut to the limit
  // of four and turned into Western ones.
  EXPECT_THAT(notes_, ElementsAre("1:1", "12:1", "3:1", "1234:1"));
  EXPECT_EQ(Locks(), 0);
}

TEST_F(Popups, TheImagePopupHandsOverWhatWasChosenLast) {
  GenericPopUpUi::GalleryWanted.Subscribe(&owner_, [](LoadTextureCallback answer) {
    answer(QImage(8, 8, QImage::Format_RGB32), "/photos/cat.png");
  });
  const auto note = [this](const QImage& picture, const QString& name) {
    notes_ << name + '/' + QString::number(picture.width());
  };
  GenericPopUp::SelectImagePopUp().HideOnSubmit(false).OnSubmit("Use", {&owner_, note}).Show(true);
  ui().Accept();
  ui().SelectImage();
  ui().Accept();
  ui().defaultAvatarPicker()->Select(7);
  ui().Accept();
  // A gallery picture is given with the bare file name of its path, a built-in avatar as its
  // number with an empty picture.
  EXPECT_THAT(notes_, ElementsAre("cat.png/8", "7/0"));
  EXPECT_EQ(ui().defaultAvatarPicker()->SelectedGuildAvatar, 7);
}

TEST_F(Popups, ARandomAvatarIsAnyBuiltInFaceAndIsNotPreviewed) {
  DefaultAvatarPicker& picker = *ui().defaultAvatarPicker();
  const int marked = picker.marked();
  std::set<int> drawn;
  // Enough draws to meet every face in all likelihood, so that the set has the full size and
  // reaches both 0 and the last index.
  for (int draw = 0; draw < 2'000; ++draw) {
    picker.SetRandom();
    drawn.insert(picker.SelectedAvatar);
  }
  EXPECT_EQ(drawn.size(), DefaultAvatarPicker::DefaultAvatars().size());
  EXPECT_EQ(*drawn.begin(), 0);
  EXPECT_EQ(*drawn.rbegin(), DefaultAvatarPicker::DefaultAvatars().size() - 1);
  EXPECT_EQ(picker.marked(), marked) << "nothing is previewed";
}

struct FakeOffer : Component, ChurnLayer {
  void ShowFirst(Layout chosen) override { layout = chosen; }
  void TurnOff() override { layout.reset(); }
  bool IsUp() const override { return layout.has_value(); }

  std::optional<Layout> layout;
};

TEST_F(Popups, TheVeilIsNotCountedAndOverTheOfferItOpensTheOffersLock) {
  GenericPopUp::ShowLoading();
  GenericPopUp::ShowLoading();
  EXPECT_EQ(Locks(), 1);
  GenericPopUp::HideLoading();
  // The first HideLoading has already let go, so this one must not release anything more.
  GenericPopUp::HideLoading();
  EXPECT_EQ(Locks(), 0);

  auto* offer = ui().Add<FakeOffer>();
  Device::Get().Resize({1536, 2048});
  QueuingManager::Instance()->Enqueue({&owner_, &GenericPopUp::ShowChurnPanel});
  EXPECT_EQ(offer->layout, ChurnLayer::Layout::Tablet);
  GenericPopUp::ShowLoadingOverGenericPanels(0);
  // The offer and the veil over it account for one hold, not two; none is left once both are gone.
  EXPECT_EQ(Locks(), 1);
  GenericPopUp::HideLoadingOverGenericPanels();
  GenericPopUp::HideGenericReward();
  EXPECT_EQ(Locks(), 0);
  EXPECT_FALSE(offer->IsUp());
  EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
}

TEST_F(Popups, EachToastGetsItsFullTime) {
  int haptics = 0;
  FeedbackManager::HapticPlayed.Subscribe(&owner_, [&](Haptic) { ++haptics; });
  feedback().ShowSuccess(Feedback::Success, "first", false);
  RunFor(1);
  feedback().ShowSuccess(Feedback::Profile, "second");
  feedback().ShowSimpleInfoMessage("info");
  RunFor(1.9);
  // This is 2.9 s after first but only 1.9 s after second, which restarted the time. The popup is
  // gone 2.8 s after second, while info keeps the feedback shown a little longer.
  EXPECT_EQ(feedback().successPopUp()->slide(), 1);
  RunFor(0.9);
  EXPECT_FALSE(feedback().successPopUp()->up());
  EXPECT_TRUE(feedback().shown());
  RunFor(0.3);
  EXPECT_FALSE(feedback().shown());
  EXPECT_EQ(haptics, 1);
}

// A warning stays red for most of a second, as an empty field's must to be seen at all.
TEST_F(Popups, ANewWarningGivesTheLastFieldItsColoursBackAndStaysLongEnoughToSee) {
  InputField first, second;
  int flashes = 0;
  QObject::connect(&second, &InputField::warningChanged, [&] { flashes += second.warning(); });
  FeedbackManager::InputFieldWarning(&first);
  FeedbackManager::InputFieldWarning(&second);
  EXPECT_FALSE(first.warning());
  double red = 0;
  // Samples the state every 0.05 s, so 0.9 s of red means at least 18 of about 30 samples.
  for (double time = 0; time < 1.5; time += 0.05) {
    RunFor(0.05);
    red += second.warning() ? 0.05 : 0;
  }
  EXPECT_EQ(flashes, 2);
  EXPECT_GE(red, 0.9);
  EXPECT_FALSE(second.warning());
}

TEST_F(Popups, CountersEndOnTheirTargetHoweverLargeOrNegative) {
  auto* label = scene().Add<CounterText>();
  // A shown text that is no plain number, such as 12.5k, counts as 0, so adding 700 gives 700. The
  // sum of -5 and the smallest qint64 is held at that smallest value instead of wrapping round.
  const std::tuple<QString, qint64, QString> sums[] = {
      {"500", -2000, "-1500"},
      {"12.5k", 700, "700"},
      {"1", 9'000'000'000'000'001, "9000000000000002"},
      {"-5", std::numeric_limits<qint64>::min(), "-9223372036854775808"},
  };
  for (const auto& [shown, added, result] : sums) {
    label->set_text(shown);
    FeedbackManager::UpdateCoins(added, label);
    RunFor(0.1);
    EXPECT_NE(label->text(), result);
    RunFor(1.7);
    EXPECT_EQ(label->text(), result);
  }

  FeedbackManager::UpdateNumbers(0, 5000, label, false);
  // Starts before the first count has run, so that one has to give way and must not write its own
  // target at the end.
  FeedbackManager::UpdateNumbers(0, 1'234'567, label, true);
  RunFor(2);
  EXPECT_EQ(label->text(), "1.23m");
  FeedbackManager::UpdateNumbers(12'495, 12'500, label, false);
  EXPECT_EQ(label->text(), "12.5k");
  // The wallet's count is said in Arabic words on an Arabic screen.
  Language::Set(Language::Arabic);
  FeedbackManager::UpdateNumbers(0, 12'500, label, true);
  RunFor(0.1);
  EXPECT_EQ(label->text(), "\u2067\u206612.5\u2069 ألف\u2069");
  Language::Set(Language::English);
}

}  // namespace
