/*
 * Fetches the help articles as raw JSON, turns each readable one into a pooled row, and shows a
 * tapped row's text through the two article properties. The start of the panel, a later Show and
 * Retry all lead to FetchArticles, which numbers its requests so that only the newest answer
 * changes the page.
 */
#include "social/support/help_centre_panel.h"

#include "backend/firebase_database_client.h"
#include "engine/json.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/text/language.h"
#include "social/support/helpshift_manager.h"

namespace {

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::Informational, "[HelpCentrePanel]::");
  return logger;
}

// A missing translation, or one that is not a string, gives an empty text, which makes
// ShowArticles leave the article out.
QString InLanguage(const Json& texts) {
  if (!texts.is_object()) return {};
  const Json& text = texts.value(Language::IsArabic() ? "ar" : "en", Json());
  return text.is_string() ? QString::fromStdString(text.get<std::string>()) : QString();
}

}  // namespace

HelpCentrePanel::HelpCentrePanel() : pool_(new ObjectPooler<SupportEntry>(this, kPrepared)) {
  articles_ = pool_;
}

// A second call while showing returns early, or it would register another back handler. Closing
// the article first makes the panel open on its list.
void HelpCentrePanel::Show() {
  if (IsShowing()) return;
  CloseArticle();
  BackManager::RegisterBack(Bind([this] { Hide(); }));
  SetBackButton(Bind([] { BackManager::Back(); }));
  LevelThreePanel::Show();
  // The loading state starts out true, so a Show before OnStart leaves the first fetch to it, and
  // a fetch under way is not doubled.
  if (!loading()) FetchArticles();
}

void HelpCentrePanel::OnStart() { FetchArticles(); }

void HelpCentrePanel::FetchArticles() {
  // If Retry starts fetch 2 while fetch 1 is pending, the answer to 1 no longer matches fetch_ and
  // is dropped, whether it succeeded or failed.
  const int fetch = ++fetch_;
  set_loading(true);
  set_failed(false);
  FirebaseDatabaseClient::GetRawDataFromLocation({"HelpArticles"},
                                                 {this,
                                                  [this, fetch](const QString& text) {
                                                    if (fetch == fetch_ && !ShowArticles(text))
                                                      set_failed(true);
                                                  }},
                                                 {this,
                                                  [this, fetch] {
                                                    if (fetch != fetch_) return;
                                                    Logger().LogError("Failed to get the articles");
                                                    set_loading(false);
                                                    set_failed(true);
                                                  }},
                                                 {.transport = DatabaseTransport::Rest});
}

// The old rows go before the text is parsed, so unreadable text leaves an empty list. A JSON null
// is what the database returns for a node without data: it counts as success with no articles.
bool HelpCentrePanel::ShowArticles(const QString& text) {
  set_loading(false);
  pool_->ResetAllPooledObjects();
  const std::optional<Json> articles = ParseJson(text);
  if (!articles || !(articles->is_object() || articles->is_null())) return false;
  if (articles->is_null()) return true;
  for (const auto& [id, article] : articles->items()) {
    if (!article.is_object()) continue;
    const QString title = InLanguage(article.value("Title", Json()));
    const QString body = InLanguage(article.value("Body", Json()));
    if (title.isEmpty() || body.isEmpty()) continue;
    SupportEntry* row = pool_->GetObject();
    row->setObjectName(QString::fromStdString("Article_" + id));
    row->Set(title, body, [this, title, body] { OpenArticle(title, body); });
  }
  return true;
}

void HelpCentrePanel::OpenArticle(const QString& title, const QString& body) {
  set_articleTitle(title);
  set_articleBody(body);
}

void HelpCentrePanel::CloseArticle() {
  set_articleTitle({});
  set_articleBody({});
}

// The panel leaves by the same route as its back button before the conversation opens.
void HelpCentrePanel::ContactUs() {
  BackManager::Back();
  if (HelpshiftManager* manager = HelpshiftManager::Instance())
    manager->ShowHelpshiftConversation();
}
