#pragma once

// The records that the remote configuration carries as JSON.

#include <QStringList>
#include <vector>

#include "framework/library/j_date_time.h"

// The timed offers of the store.
struct RemoteLoadedOffers {
  struct LoadedOffer {
    QString OfferId;
    QString ProductId;
    QString SegmentId;
    JDateTime StartTime;
    int Duration = 0;
    QString MinVersion;
    QString MaxVersion;
    QStringList TitleStrings;
    RECORD(LoadedOffer, OfferId, ProductId, SegmentId, StartTime, Duration, MinVersion, MaxVersion,
           TitleStrings)
  };

  std::vector<LoadedOffer> Offers;
  RECORD(RemoteLoadedOffers, Offers)
};

struct BannerAdConfig {
  bool ShowAd = false;
  QString Position = "Bottom";
  RECORD(BannerAdConfig, ShowAd, Position)
};

// One page of the news.
struct RemoteMessage {
  QString ID;
  QString ImageURL;
  bool IsActive = false;
  QString MinVersion;
  QString MaxVersion;
  QString Title_EN;
  QString Title_AR;
  QString InternalLink;
  QString ExternalLink;
  bool Timed = false;
  JDateTime StartDate;
  JDateTime EndDate;
  RECORD(RemoteMessage, ID, ImageURL, IsActive, MinVersion, MaxVersion, Title_EN, Title_AR,
         InternalLink, ExternalLink, Timed, StartDate, EndDate)
};

struct RemoteMessagesData {
  std::vector<RemoteMessage> messages;
  RECORD(RemoteMessagesData, messages)
};

// What is said before the phone asks for the tracking permission; texts are {English, Arabic}.
struct IDFAPopUp {
  QStringList Title;
  QStringList Message;
  QStringList AcceptButton;
  QStringList DenyButton;
  QString RewardId;
  bool IsRewarded = false;
  int Reward = 0;
  RECORD(IDFAPopUp, Title, Message, AcceptButton, DenyButton, RewardId, IsRewarded, Reward)
};
