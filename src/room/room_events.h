#pragma once

#include "engine/callback.h"
#include "room/room_messages.h"

// What the room tells the match screen, which listens for as long as it exists.
struct RoomEvents {
  // The room is gone in mid-match: offer to reconnect or leave.
  static inline Event<> ConnectionLost;
  // The room was left or dropped; the seats are destroyed right after this.
  static inline Event<> SeatsEnding;
  // A reconnection that timed out has brought the room back after all. It waits for the next
  // attempt to take it, for as long as the match scene lasts.
  static inline Event<> LateRoomArrived;
  // A join by id in a paid match has failed: try again, up to the screen's limit.
  static inline Event<> RejoinFailed;
  // The match screen is to go: there is no way back into the match, or the friendly room, whose
  // match is over, has begun the next one.
  static inline Event<> LeaveWanted;
  // The table is in step with the room again.
  static inline Event<bool /*isReseat*/, bool /*joinedMidGame*/> Resynced;
  static inline Event<int /*minutes*/> MaintenanceAnnounced;

  static inline Event<const QString& /*name*/, const QString& /*sessionId*/> SpectatorCame;
  static inline Event<const QString& /*sessionId*/> SpectatorWent;

  // Their seats are in range, and none but a gift comes from a seat that the player has blocked. A
  // gift to everyone arrives once for each receiver.
  static inline Event<const SendAvatarEmojiData&> AvatarEmojiReceived;
  static inline Event<const SendEmojiData&> EmojiReceived;
  static inline Event<const SendGiftData&> GiftReceived;
  static inline Event<const SendInstantMessageData&> InstantMessageReceived;
  // The chat drops blocked senders itself.
  static inline Event<const SendInGameMessageData&> ChatReceived;
};
