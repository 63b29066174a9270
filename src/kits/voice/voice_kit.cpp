/*
 * Keeps the member list of each channel and passes a listener's own volume and mute on to the kit.
 * A participant holds a bare pointer back to its kit, so taking one off a list goes with a call of
 * `Forget`; a shared pointer kept elsewhere then stays usable but no longer reaches the kit.
 */
#include "kits/voice/voice_kit.h"

void VoiceParticipant::SetLocalVolume(int volume) {
  local_volume_ = std::clamp(volume, -50, 50);
  if (kit_) kit_->ApplyLocal(*this);
}

void VoiceParticipant::SetLocalMute(bool mute) {
  local_mute_ = mute;
  if (kit_) kit_->ApplyLocal(*this);
}

VoiceKit::~VoiceKit() {
  // A kit installed after this one stays the instance.
  if (instance_ == this) instance_ = nullptr;
  ForgetChannels();
}

VoiceParticipantPtr VoiceKit::Find(const QString& channel, const QString& uid) const {
  for (const VoiceParticipantPtr& participant : channels_.value(channel)) {
    if (participant->Uid() == uid) return participant;
  }
  return nullptr;
}

void VoiceKit::AddToChannel(const VoiceParticipantPtr& participant) {
  VoiceParticipants& members = channels_[participant->ChannelName()];
  for (VoiceParticipantPtr& member : members) {
    if (member->Uid() != participant->Uid()) continue;
    // A second entry for a uid takes the first one's place in the list, so the uid is not listed
    // twice.
    member->Forget();
    member = participant;
    return;
  }
  members.push_back(participant);
}

VoiceParticipantPtr VoiceKit::RemoveFromChannel(const QString& channel, const QString& uid) {
  const auto found = channels_.find(channel);
  if (found == channels_.end()) return nullptr;
  for (qsizetype i = 0; i < found->size(); ++i) {
    if (found->at(i)->Uid() != uid) continue;
    VoiceParticipantPtr participant = found->takeAt(i);
    participant->Forget();
    return participant;
  }
  return nullptr;
}

void VoiceKit::ForgetChannel(const QString& channel) {
  for (const VoiceParticipantPtr& participant : channels_.value(channel)) participant->Forget();
  channels_.remove(channel);
}

void VoiceKit::ForgetChannels() {
  // `keys()` returns a list of its own, so `ForgetChannel` can remove entries from the map during
  // the loop.
  for (const QString& channel : channels_.keys()) ForgetChannel(channel);
}
