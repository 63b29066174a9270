#include "app/game_statics.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "framework/panels/level_parents.h"
#include "room/invites/invite_popups.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

namespace {

GameInvitation FromMona(GameInvitation::Type type, bool complex) {
  GameInvitation invitation;
  invitation.Id = 4242;
  invitation.InvitationType = type;
  invitation.IsComplex = complex;
  invitation.SenderId = "gallery-mona";
  invitation.SenderName = "Mona Lisa";
  invitation.AvatarUrl = "1#4#000#3#0#2";
  invitation.RoomName = "gallery-room";
  return invitation;
}

void ShowPartnerInvitation(Pilot& pilot, GameInvitation invitation) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  if (!Catalogue::Current->Tiers.empty()) invitation.TierId = Catalogue::Current->Tiers[1].Id;
  LevelThreeParent::Get<GameInvitePanel>()->Show(invitation, {}, {});
  pilot.Advance(4);
}

void ShowFriendlyInvitation(Pilot& pilot, const QString& name) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  LevelThreeParent::Get<FriendlyInvitePop>()->Show("gallery-mona", name, "1#4#000#3#0#2", {});
  pilot.Advance(1.5);
}

}  // namespace

GALLERY(PartnerInvitation) {
  ShowPartnerInvitation(pilot, FromMona(GameInvitation::Type::Competitive, true));
}
GALLERY(PartnerInvitationQuick) {
  ShowPartnerInvitation(pilot, FromMona(GameInvitation::Type::QuickMode, false));
}
GALLERY(FriendlyInvitation) { ShowFriendlyInvitation(pilot, "Mona Lisa"); }
GALLERY(FriendlyInvitationLongName) { ShowFriendlyInvitation(pilot, "<b>عبدالرحمن</b>بن خالد"); }
