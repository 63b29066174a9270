#pragma once

#include "engine/component.h"
#include "engine/sound.h"
#include "kits/voice/voice_kit.h"
#include "match_ui/animation/panel.h"
#include "match_ui/animation/skeleton_players.h"
#include "match_ui/hud/character_animation_helper.h"

class Player;

// One of the four seats around the board: who sits there, whether it is their turn, and their
// emotes. Its countdown is also the local player's turn clock. It keeps the looks after the seat
// itself is gone, for the end screen.
class PlayerInfoUI : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  // The seat, and with it the colour; -1 until bound.
  VIEW_STATE(int, infoIndex, -1)
  VIEW_STATE(int, screenSeat)
  VIEW_STATE(QString, playerName)
  VIEW_STATE(QString, avatarUrl)
  VIEW_STATE(QString, userId)
  // A baked picture in place of the one that `avatarUrl` names.
  VIEW_STATE(QString, picture)
  VIEW_STATE(bool, crowned)
  VIEW_STATE(bool, isBot)
  VIEW_STATE(QString, pawn)
  // The character, which lies over the picture only while it is called forward: the seat keeps
  // the face that the reveal of the teams and the end screen show.
  VIEW_STATE(QString, portrait)
  VIEW_STATE(double, portraitAlpha)

  VIEW_STATE(bool, myTurn)
  VIEW_STATE(bool, countingDown)
  VIEW_STATE(double, timer, TURN_TIME)
  VIEW_STATE(bool, offersSeat)
  VIEW_STATE(bool, muted)
  // The seat's player in the room's voice chat: there, their microphone off, speaking now.
  VIEW_STATE(bool, inVoice)
  VIEW_STATE(bool, voiceMuted)
  VIEW_STATE(bool, speaking)

  VIEW_PART(MessagePanel, emoteMenu)
  VIEW_PART(SkeletonPlayer, emote)
  VIEW_STATE(bool, emoting)
  VIEW_PART(CharacterAnimationHelper, playerIcon)

 public:
  static constexpr double TURN_TIME = 20;

  explicit PlayerInfoUI(int screenSeat);

  Player* owner() const;
  void Init(int index);
  void StartTurn();
  void EndTurn();

  Q_INVOKABLE void TapPicture();
  Q_INVOKABLE void SitHere();
  Q_INVOKABLE void SendHappy() { SendExpression(0); }
  Q_INVOKABLE void SendSad() { SendExpression(1); }
  Q_INVOKABLE void SendAngry() { SendExpression(2); }
  // Plays an emote on the panel of that seat. An unknown emote or seat is ignored.
  static void SendEmojy(int expression, int indexOfSender);
  void ShowMiniProfile();
  // Shows the character for a moment in place of the profile picture.
  void FilpPictures();
  void LoadFacebookPicture(const QString& link) { playerIcon_->picture()->SetUrl(link); }

  // A bot's is made up, and the same on every device.
  const QString& id() const { return id_; }
  // Silences the seat's voice on this device alone, and marks it so.
  void SetMute(bool mute);
  bool isMuted() const { return muted(); }
  // The seat's voice in the room's channel, or none.
  void SetupRemoteVoice(VoiceParticipantPtr participant);
  const VoiceParticipantPtr& voiceParticipant() const { return voice_; }
  void SetMutedIndicator(bool muted);
  // Shows again whether the participant is muted and speaks.
  void RefreshVoice();

  // What the local player did on a bot's made-up profile, for the rest of the match.
  bool isLiked = false;
  int status = 0;

 private:
  void OnCreate() override;
  void Update() override;

  void DressAsBot(Player& seat);
  void DressAsLocalPlayer(Player& seat);
  void DressAsRoomUser(Player& seat);
  void SendExpression(int expression);
  void PlayEmote(int expression);

  SpineAnimationHandler* emote_player_;
  AudioSource source_{SoundGroup::SFX};
  QString id_;
  QString characterId_;
  VoiceParticipantPtr voice_;
  bool alreadyInit_ = false;
};
