/*
 * Reads the shipped links once, on first use, and joins the help page's address for the interface
 * language.
 */
#include "app/links.h"

#include "framework/library/shipped_data.h"
#include "framework/text/language.h"

const Links& Links::Get() {
  static const auto links = ReadShippedData<Links>("links.json");
  return links;
}

QString Links::HelpPage() const {
  return HelpCentre + "/hc/" + Language::Pick("en", "ar") + HelpSection;
}
