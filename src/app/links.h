#pragma once

#include <QString>

#include "engine/record.h"

// The outside pages that the game opens. They are a setting of the build: content/data/links.json.
struct Links {
  QString StorePage;
  QString TermsOfUse;
  QString HelpCentre;
  QString HelpSection;
  QString FacebookPage;
  QString InstagramPage;
  QString TwitterPage;
  QString YouTubePage;
  QString TessikPage;
  QString VrenkPage;
  QString LumbrixPage;

  static const Links& Get();
  // The game's section of the help centre, in the language of the interface.
  QString HelpPage() const;

  RECORD(Links, StorePage, TermsOfUse, HelpCentre, HelpSection, FacebookPage, InstagramPage,
         TwitterPage, YouTubePage, TessikPage, VrenkPage, LumbrixPage)
};
