/*
 * Carries list directives over to functions that work on UTF-16 and turns their results back into
 * Qt types. A single text goes in as a view, but whole lists are first copied by Files, which
 * keeps their order and pairs each name with its text.
 */
#include "framework/profanity/word_list.h"

namespace {

std::vector<profanity::ListFile> Files(const std::vector<ListText>& lists) {
  std::vector<profanity::ListFile> files;
  for (const ListText& list : lists) {
    files.push_back({list.Name.toStdU16String(), list.Text.toStdU16String()});
  }
  return files;
}

}  // namespace

namespace ProfanityListDirectives {

QString Read(const QString& text, const QString& directive) {
  return profanity::ToQString(
      profanity::ReadDirective(profanity::View(text), profanity::View(directive)));
}

bool HasReplaces(const QString& text) { return profanity::HasReplaces(profanity::View(text)); }

QStringList ReplacedNames(const std::vector<ListText>& lists) {
  QStringList names;
  for (const std::u16string& name : profanity::ReplacedNames(Files(lists))) {
    names << profanity::ToQString(name);
  }
  return names;
}

std::vector<ListText> Select(std::vector<ListText> lists) {
  std::vector<ListText> kept;
  // The selection comes back as UTF-16 files, so the kept lists are built anew rather than
  // filtered out of `lists`.
  for (const profanity::ListFile& file : profanity::SelectLists(Files(lists))) {
    kept.push_back({profanity::ToQString(file.name), profanity::ToQString(file.text)});
  }
  return kept;
}

}  // namespace ProfanityListDirectives
