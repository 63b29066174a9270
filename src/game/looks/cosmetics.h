#pragma once

#include "game/looks/stats.h"

// The authored look of each kind of cosmetic. Pictures, sounds, particle effects, skeletons and
// their animations are given by name, and an empty name is none. Colours are "#RRGGBBAA".

struct BattlegroundStats : Stats {
  static constexpr Type kKind = Type::Battleground;
  QString storeImage;
  QString boardTemplate;
  QString music;
  RECORD_WITH_BASE(BattlegroundStats, Stats, storeImage, boardTemplate, music)
};

struct CardbackStats : Stats {
  static constexpr Type kKind = Type::Cardback;
  QString image;
  QString highLight;
  QString highLightSmall;
  QString highLightUI;
  RECORD_WITH_BASE(CardbackStats, Stats, image, highLight, highLightSmall, highLightUI)
};

// A character's animated form.
struct SpineAnimation {
  bool IsActive = false;
  QString SkeletonDataAsset;
  std::vector<QString> AudioClips;
  float Scale = 1;
  std::vector<float> Position = {0, 0};
  float ScaleMultiplier = 1;
  RECORD(SpineAnimation, IsActive, SkeletonDataAsset, AudioClips, Scale, Position, ScaleMultiplier)
};

struct CharacterStats : Stats {
  static constexpr Type kKind = Type::Character;
  QString image;
  SpineAnimation SpineData;
  RECORD_WITH_BASE(CharacterStats, Stats, image, SpineData)
};

struct MarbleSetStats : Stats {
  static constexpr Type kKind = Type::Marble;

  // What a marble shows and sounds on one occasion.
  struct Effect {
    std::vector<QString> particles;  // One per seat, or none.
    QString sfx;
    QString spineFront;
    QString spineBehind;
    std::vector<QString> spineSFX;
    RECORD(Effect, particles, sfx, spineFront, spineBehind, spineSFX)
  };

  std::vector<QString> marbleImages;  // One per seat, or a single one that is tinted.
  std::vector<QString> marbleColors;  // One per seat.
  QString uiStoreParticle;
  Effect KillEffect;
  Effect WalkEffect;
  Effect NewStoneEffect;
  Effect CelibreationEffect;
  Effect HighLightEffect;
  bool dontPlayNormalSFX = false;
  bool isSpine = false;
  bool mustRotate = false;  // The marble turns to face the way it walks.
  float rotateValueModifier = 0;
  float EffectScale = 1;
  QString SpineEffectData;

  RECORD_WITH_BASE(MarbleSetStats, Stats, marbleImages, marbleColors, uiStoreParticle, KillEffect,
                   WalkEffect, NewStoneEffect, CelibreationEffect, HighLightEffect,
                   dontPlayNormalSFX, isSpine, mustRotate, rotateValueModifier, EffectScale,
                   SpineEffectData)
};

struct GiftAudio {
  QString clip;
  float delay = 0;
  int repeat = 0;

  bool enabled() const { return !clip.isEmpty() && repeat > 0; }

  RECORD(GiftAudio, clip, delay, repeat)
};

// Something to throw at another seat, or a sticker to show over one's own.
struct GiftStats : Stats {
  static constexpr Type kKind = Type::Gift;
  enum class SubCategory { Gift, Sticker };
  enum class GiftPosition { Corner, Top };

  QString image;
  bool dontAnimateInStore = false;
  QString giftTemplate;
  QString storeTemplate;
  float duration = 4;
  bool permanent = false;
  bool hasOrientation = false;
  SubCategory Category = SubCategory::Gift;
  GiftPosition Position = GiftPosition::Corner;
  GiftAudio throwAudio;
  GiftAudio animationAudio;

  RECORD_WITH_BASE(GiftStats, Stats, image, dontAnimateInStore, giftTemplate, storeTemplate,
                   duration, permanent, hasOrientation, Category, Position, throwAudio,
                   animationAudio)
};

struct BubbleStats : Stats {
  static constexpr Type kKind = Type::Bubble;
  QString BubbleBackColor;
  QString BubbleBackColor2;
  QString BubbleTopColor;
  QString BubbleBorderColor;
  QString MessageColor;
  QString TimestampColor;
  bool Shiny = false;
  RECORD_WITH_BASE(BubbleStats, Stats, BubbleBackColor, BubbleBackColor2, BubbleTopColor,
                   BubbleBorderColor, MessageColor, TimestampColor, Shiny)
};

struct FontColorStats : Stats {
  static constexpr Type kKind = Type::FontColor;
  QString FontColor;
  RECORD_WITH_BASE(FontColorStats, Stats, FontColor)
};

// The frame round an avatar.
struct Frame : Stats {
  static constexpr Type kKind = Type::Frame;
  QString frame;
  QString mask;
  std::vector<QString> frameGemsHolder;     // One gem picture per level.
  std::vector<QString> skeletonDataAssets;  // The reveal of each level.
  std::vector<QString> clips;

  bool HasLevels() const { return IsLeveledFrameId(Id); }
  int MaxLevel() const { return static_cast<int>(frameGemsHolder.size()); }

  RECORD_WITH_BASE(Frame, Stats, frame, mask, frameGemsHolder, skeletonDataAssets, clips)
};
