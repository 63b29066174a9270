/*
 * Slides small messages in and out, and builds the card hint and the option chooser on top of
 * that. `showing` lasts until the slide out ends and `hiding_` marks that last stretch, so `Show`
 * can tell a message that is up from one on its way out. One tween, `sliding_`, is killed before
 * each new slide so that two never pull at `slide` together.
 */
#include "match_ui/popups/pop_up_base.h"

#include "framework/widgets/animation_curves.h"
#include "game/cards/card.h"
#include "game/seats/player.h"

namespace {

constexpr double kSlideSeconds = 0.2;

bool Offers(const Player& seat, int option) {
  return option >= 0 && option < std::ssize(seat.cardOptions) && seat.cardOptions[option];
}

}  // namespace

void PopUpBase::Show(const QString& sprite, const QString& text, double delay) {
  if (showing() && !hiding_) return;
  hiding_ = false;
  set_showing(true);
  set_cardImage(sprite);
  set_title(text);
  sliding_.Kill();
  sliding_ = Tween::To(slide_property(), 1, kSlideSeconds)
                 .Delay(delay)
                 .Easing(PelmorAnimationCurves::ACCELERATE_EASE);
}

void PopUpBase::Hide(VoidCallback callback) {
  // With nothing up the callback runs at once, which lets the first `Hint` open without a wait.
  if (!showing()) return callback();
  hiding_ = true;
  sliding_.Kill();
  // The slide in, played backwards from wherever it has come to.
  sliding_ =
      Tween::Value(this, 0, slide(), kSlideSeconds * slide(), [this](double at) { set_slide(at); })
          .Easing(PelmorAnimationCurves::DECCELERATE_EASE)
          .OnComplete([this, callback] {
            // Must come before the callback, which may call `Show` again; clearing it afterwards
            // would mark the new message as gone.
            set_showing(false);
            callback();
          });
}

void Hint::Show(const QString& sprite, const QString& text) {
  Hide(Bind([=, this] { PopUpBase::Show(sprite, text); }));
}

void Interactable::Show(const OptionChoice& choice) {
  chooser_ = choice.card->owner();
  QVariantList buttons;
  for (int i = 0; i < choice.texts.size(); ++i) {
    buttons << QVariantMap{{"text", choice.texts[i]}, {"enabled", Offers(*chooser_, i)}};
  }
  set_grid(choice.layout == OptionChoice::Layout::Grid);
  set_options(buttons);
  PopUpBase::Show(choice.card->faceUpSpirte(), choice.title);
}

void Interactable::Hide() {
  chooser_ = nullptr;
  PopUpBase::Hide();
}

// Hidden first: the option may open the next choice at once.
void Interactable::Choose(int option) {
  // Copied because `Hide` clears `chooser_`, which also makes a second press during the slide out
  // do nothing.
  Player* seat = chooser_;
  // The option is checked again at the press, as the seat's options can change after the buttons
  // were built.
  if (!seat || !seat->IsChoosingOption() || !Offers(*seat, option)) return;
  Hide();
  seat->PunSelectOption(option);
}
