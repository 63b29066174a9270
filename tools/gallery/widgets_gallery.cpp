/*
 * Registers pictures of the shared building blocks: buttons, inputs, lists, the generic popups,
 * toasts, and the title and loading screens. Widgets are drawn on sheets made for the purpose,
 * some with a panel or animation object handed in as a property. Popups and toasts are raised by
 * the same calls that the game uses, over a sample home screen that has to be loaded first. Texts
 * are given in both languages, so each scene can be taken in either.
 */
#include "framework/panels/back_manager.h"
#include "framework/panels/level_three_panel.h"
#include "framework/panels/level_two_panel.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/popups/note_message.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "framework/widgets/flip_icon_animation.h"
#include "framework/widgets/moon_phaser.h"
#include "framework/widgets/pelmora_online_color.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

namespace {

// The language is looked up at the call, so it has to be settled before a popup is built.
QString Say(const QString& english, const QString& arabic) {
  return Language::Pick(english, arabic);
}

// A sheet is the panel's view, so the panel itself is put in place without being shown.
template <class Panel>
void ShowSheetAs(Pilot& pilot, const QString& sheet) {
  auto* panel = World::Scene()->Add<Panel>();
  // Marks the panel as fully slid in. It is never shown, so no animation would bring it there, and
  // the sheet would be drawn at the start of the slide.
  panel->set_slide(1);
  Gallery::ShowSheet(pilot, sheet, {{"panel", QVariant::fromValue(panel)}});
}

void ShowBackdrop(Pilot& pilot) { Gallery::ShowSheet(pilot, "ButtonsSheet"); }

// Popups and toasts come up over a screen of the game, as a player meets them.
void ShowHome(Pilot& pilot) {
  UseSampleMenu(7);
  LoadMenu(pilot);
}

}  // namespace

GALLERY(WidgetButtons) { ShowBackdrop(pilot); }

// A segment with a look of its own: teal main buttons, blue second ones and a green wall.
GALLERY(WidgetButtonsSegment) {
  // Scheme holds a function that returns the hues, not the hues themselves. The exchange installs
  // the new one and keeps the old in a single step.
  const auto usual = std::exchange(PelmoraOnlineColor::Scheme, [] {
    return PelmoraOnlineColor::Hues{
        .PrimaryColor = 175, .SecondaryColor = 220, .BackgroundColor = 150};
  });
  ShowBackdrop(pilot);
  // Put back because Scheme is shared: any scene drawn later in the same process would otherwise
  // keep these hues.
  PelmoraOnlineColor::Scheme = usual;
}

GALLERY(WidgetInputs) {
  QVariantList moons;
  // Each moon is an object of its own, fixed at its phase, so that the sheet can show the four
  // side by side.
  for (const int phase : {1, 2, 4, 5}) {
    moons << QVariant::fromValue(World::Scene()->Add<MoonPhaser>(phase));
  }
  auto* flip = World::Scene()->Add<FlipIconAnimation>(QColor("#96193f"), QColor("#12897d"));
  Gallery::ShowSheet(pilot, "InputsSheet", {{"moons", moons}, {"flip", QVariant::fromValue(flip)}});
  pilot.WaitAndTap("Status");
}

GALLERY(WidgetLists) { ShowSheetAs<LevelTwoPanel>(pilot, "ListsSheet"); }

GALLERY(WidgetPopup) {
  ShowHome(pilot);
  ShowSheetAs<LevelThreePanel>(pilot, "PopupSheet");
}

GALLERY(GenericMessage) {
  ShowHome(pilot);
  // The calls only collect the popup's settings; it comes up with the final Show, so that one must
  // stay last.
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Say("Connection lost", "انقطع الاتصال"))
      .SetMessage(Say("We could not reach the table. Check your connection and try again.",
                      "تعذّر الوصول إلى الطاولة. تحقق من اتصالك وحاول مجددًا."))
      .OnSubmit(Say("Close", "إغلاق"))
      .Show();
}

GALLERY(GenericIconMessage) {
  ShowHome(pilot);
  GenericPopUp::IconTextMessagePopUp()
      .SetTitle(Say("Leave the match?", "مغادرة المباراة؟"))
      .SetMessage(Say("A bot will take your seat.", "سيأخذ لاعب آلي مقعدك."))
      .SetIcon("icons/warning")
      .SetType(ButtonType::TwoButtonsRedAccept)
      .OnSubmit(Say("Leave", "مغادرة"))
      .OnCancel(Translation::Get("Cancel"))
      .Show();
}

GALLERY(GenericQuit) {
  ShowHome(pilot);
  // Uses the app's own question, so the picture follows any change to its wording or buttons.
  BackManager::ConfirmQuit();
}

GALLERY(GenericSingleLine) {
  ShowHome(pilot);
  // The empty braces are the submit handler: the button is there, but nothing is done with the
  // name. The limit of 60 leaves ample room for the default text.
  GenericPopUp::SingleLinePopUp()
      .SetTitle(Say("Your name", "اسمك"))
      .SetMessage(Say("This is what other players see.", "هذا ما يراه اللاعبون الآخرون."))
      .SetInputDefaultValue(Say("Sami", "سامي"))
      .SetCharacterLimit(60)
      .OnSubmit(Say("Save", "حفظ"), {})
      .OnCancel(Translation::Get("Cancel"))
      .Show();
}

GALLERY(GenericMultiLine) {
  ShowHome(pilot);
  GenericPopUp::MultiLinePopUp()
      .SetPlaceholderText(Say("Say something about yourself", "اكتب شيئًا عن نفسك"))
      .SetCharacterLimit(120)
      .OnSubmit(Say("Save", "حفظ"), {})
      .OnCancel(Translation::Get("Cancel"))
      .Show();
}

GALLERY(GenericSelectImage) {
  ShowHome(pilot);
  GenericPopUp::SelectImagePopUp()
      .SetTitle(Say("Your picture", "صورتك"))
      .OnSubmit(Say("Upload", "رفع"), {})
      .OnCancel(Translation::Get("Cancel"))
      .Show(false);
  // Picks one picture after the popup is up, so that the mark of a chosen one is seen.
  pilot.WaitAndTap("Avatar8");
}

GALLERY(GenericSessionConflict) {
  ShowHome(pilot);
  // Both sessions are left at their defaults, to show the layout without any account data.
  GenericPopUp::ShowConflictedSessions({}, {});
}

GALLERY(GenericVeil) {
  ShowHome(pilot);
  // Nothing here takes the veil down again, so it still stands when the picture is taken.
  GenericPopUp::ShowLoading();
}

GALLERY(GenericNote) {
  ShowHome(pilot);
  // Takes both languages itself and makes its own choice, so Say is not used.
  NoteMessage::ShowMessage("Your gift is on its way.", "هديتك في الطريق.");
}

GALLERY(ToastSuccess) {
  ShowHome(pilot);
  FeedbackManager::Instance()->ShowSuccess(Feedback::RequestSent,
                                           Say("Friend request sent", "تم إرسال طلب الصداقة"));
  // Raised right after the first toast, without a pause, to show how two of them share the screen.
  FeedbackManager::Instance()->ShowSimpleInfoMessage(Say("Code copied", "تم نسخ الرمز"));
}

GALLERY(ToastFailure) {
  ShowHome(pilot);
  FeedbackManager::Instance()->ShowFaliure(
      Feedback::Warning, Say("This room is full. Ask your friend to open another one.",
                             "هذه الغرفة ممتلئة. اطلب من صديقك أن يفتح غرفة أخرى."));
}

GALLERY(TitleScreen) {
  OverScenesElement::Instance()->PlayStartAnimation();
  pilot.Advance(1);
}

GALLERY(TitleScreenLoading) {
  OverScenesElement::LoadScene(SceneId::Match);
  // The load goes on by itself, so the scene waits for the slider, lets it move for a tenth of a
  // second and takes the picture before the match replaces it.
  pilot.Wait("LoadingSlider");
  pilot.Advance(0.1);
  Gallery::ShootAtOnce();
}
