/*
 * Shows that panels can be opened and closed in any order without leaving a lock, a back handler
 * or a queue entry behind. A Wanderer with a seeded random source opens sections, popups and
 * messages, at once or through the queue, and closes them by whatever a finger could reach. The
 * test then closes until nothing shows and looks at the shared state. A second test operates the
 * controls of a sample section, first from left to right and then mirrored.
 */
#include "engine/random.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_three_panel.h"
#include "framework/panels/level_two_panel.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/text/language.h"
#include "tests/journeys/journey.h"

// Adds nothing of its own, so the tests meet the plain behaviour of the base class. Q_OBJECT gives
// it its own meta-object, which is why the moc output is included at the end.
class SampleSection : public LevelTwoPanel {
  Q_OBJECT
};

class SamplePopup : public LevelThreePanel {
  Q_OBJECT
};

namespace {

// Opens every kind of panel, directly and through the queue, and closes them as a player would.
class Wanderer {
 public:
  // Needs a running pilot, because scene_ is taken from the world before this body runs. There are
  // two of each kind, so that one can open while the other is still up.
  Wanderer(Pilot& pilot, quint64 seed) : pilot_(pilot), random_(seed) {
    for (int i = 0; i < 2; ++i) {
      sections_.push_back(scene_->AddInactive<SampleSection>());
      popups_.push_back(scene_->Add<SamplePopup>());
    }
  }

  void Open() {
    // The upper bound is excluded: this draws 0 or 1, and kind below is 0 to 7. Kind 0 opens a
    // section, 1 and 2 a popup, and 3 to 7 a generic one.
    const bool queued = random_.Range(0, 2) == 1;
    // Kind and which are drawn now and kept, even if the queue runs the callback much later.
    const VoidCallback open =
        scene_->Bind([this, queued, kind = random_.Range(0, 8), which = random_.Range(0, 2)] {
          if (kind == 0) return OpenSection(*sections_[which], queued);
          if (kind <= 2) return popups_[which]->Open(queued);
          // A generic popup does not know the queue, so a queued one gets a callback that ends its
          // turn when it closes. Sections and popups are told that they are queued instead.
          OpenGeneric(kind, queued ? scene_->Bind([] { Queue().Dequeue(); }) : nullptr);
        });
    queued ? Queue().Enqueue(open) : open();
  }

  void Close() {
    QStringList ways{"Back", "Corner"};
    for (const char* button : {"BackButton", "CloseButton", "SingleButton", "AcceptButton",
                               "RedAcceptButton", "RejectButton"}) {
      // An empty reason means that a finger could tap the button now, so only the buttons within
      // reach join the draw. Back and the corner are there even when no button is.
      if (pilot_.WhyNotTappable(button).isEmpty()) ways << button;
    }
    const QString way = ways[random_.Range(0, int(ways.size()))];
    if (way == "Back") return pilot_.Back();
    if (way == "Corner") return pilot_.Tap(QPointF(5, 1000));
    pilot_.Tap(way);
  }

  // Often shorter than a slide, so that the next step meets a panel on its way.
  void Pause() { pilot_.Advance(random_.Range(0.02, 0.45)); }

  // The closing loop stops by this, so every kind of panel that Open can bring up has to be
  // counted here, the loading veil included.
  bool AnythingShows() const {
    return GenericPopUpUi::Instance()->shown() || GenericPopUp::IsLoading() ||
           std::ranges::any_of(sections_, &Screen::shown) ||
           std::ranges::any_of(popups_, &Screen::shown);
  }

  static QueuingManager& Queue() { return *QueuingManager::Instance(); }

 private:
  static void OpenSection(SampleSection& section, bool queued) {
    // The section may already be up when its turn comes. The turn is then given back at once, or
    // the queue would wait for an opening that did not happen.
    if (queued && section.shown()) return Queue().Dequeue();
    section.Show({}, queued);
  }

  void OpenGeneric(int kind, VoidCallback closed) {
    const auto type = static_cast<ButtonType>(random_.Range(0, 3));
    if (kind == 3) {
      GenericPopUp::SimpleMessagePopUp().SetType(type).OnCancel("No").OnClosed(closed).Show();
    } else if (kind == 4) {
      GenericPopUp::IconTextMessagePopUp().SetType(type).OnClosed(closed).Show();
    } else if (kind == 5) {
      GenericPopUp::SingleLinePopUp().HideOnSubmit(false).OnClosed(closed).Show();
    } else if (kind == 6) {
      GenericPopUp::SelectImagePopUp().SetBackBackable(false).OnClosed(closed).Show(false);
    } else {
      GenericPopUp::ShowLoading();
      // Nothing on the veil can be tapped away, so it is lifted by a timer, which also ends the
      // queued turn.
      scene_->After(0.3, [closed] {
        GenericPopUp::HideLoading();
        closed();
      });
    }
  }

  Pilot& pilot_;
  Random random_;
  Component* scene_ = World::Scene();
  std::vector<SampleSection*> sections_;
  std::vector<SamplePopup*> popups_;
};

TEST(PanelsJourney, AnyOrderOfOpeningAndClosingEndsWithTheLockOpenAndTheQueueEmpty) {
  Pilot pilot(TestOptions());
  for (const quint64 seed : {1, 2, 3, 4, 5, 6}) {
    // Names the seed in a failure, so that the same run can be repeated.
    SCOPED_TRACE(seed);
    Wanderer wanderer(pilot, seed);
    Random dice(seed);
    for (int step = 0; step < 80; ++step) {
      // Two draws in five open and three close, so panels pile up now and then but not without
      // end.
      dice.Range(0, 5) < 2 ? wanderer.Open() : wanderer.Close();
      wanderer.Pause();
    }
    // The limit turns a panel that cannot be closed into a failed assertion and not an endless
    // loop. Closing can also let the next queued panel in, so many more steps are allowed than one
    // panel needs.
    for (int step = 0; step < 400 && wanderer.AnythingShows(); ++step) {
      wanderer.Close();
      wanderer.Pause();
    }
    ASSERT_FALSE(wanderer.AnythingShows());
    ASSERT_EQ(BackManager::CanBackLocker(), 0);
    ASSERT_EQ(BackManager::HandlerCount(), 0);
    ASSERT_FALSE(Wanderer::Queue().IsShowing());
  }
}

TEST(PanelsJourney, ControlsAnswerAFingerAndMirrorInArabic) {
  Pilot pilot(TestOptions());
  World::Scene()->AddInactive<SampleSection>()->Show();
  pilot.WaitAndTap("Toggle");
  pilot.Tap("Tab2");
  // The slider follows the finger: from the middle, 0.5, a drag of 50 to the right ends at 0.75.
  pilot.Drag("Slider", {50, 0});
  EXPECT_EQ(pilot.Text("Values"), "0.75,true,2");

  const double one_line = pilot.Box("Box").height();
  pilot.Tap("Box");
  pilot.Type(QString("<b>wide</b> ").repeated(8));
  // One piece is 12 characters with its tags and space, so eight make 96 and the box keeps the
  // first 80. The tags are counted and shown like any other text.
  EXPECT_EQ(pilot.Text("Box"), QString("<b>wide</b> ").repeated(8).left(80));
  EXPECT_EQ(pilot.Text("Box/CharacterCounter"), "80/80");
  EXPECT_GT(pilot.Box("Box").height(), one_line);

  Language::Set(1);
  pilot.Advance(0.1);
  pilot.Drag("Slider", {50, 0});
  // The same drag now ends at 0.25, a quarter below the middle, because the direction is mirrored.
  // The earlier 0.75 plays no part in it.
  EXPECT_EQ(pilot.Text("Values"), "0.25,true,2");
  EXPECT_LT(pilot.Box("Tab2").x(), pilot.Box("Tab0").x());
  EXPECT_GT(pilot.Box("BackButton").x(), 400);
}

}  // namespace

#include "panels_journey_test.moc"
