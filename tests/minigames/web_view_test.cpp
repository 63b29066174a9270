/*
 * Covers the page that hosts a web game: the address it opens, the back lock it holds, the sign-in
 * token it hands over and the commands it answers. A scripted web view takes the place of a
 * browser, so a test reports finished loads with Finish, sends commands with Send and reads the
 * scripts the host ran. What the host gives a page depends on whether the page's origin matches
 * the one it was opened with.
 */
#include "framework/panels/back_manager.h"
#include "kits/webview/scripted_web_view.h"
#include "minigames/webview/web_view_manager.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

TEST(WebGamePage, TheAddressCarriesThePlayerTheLanguageAndTheVersion) {
  EXPECT_EQ(WebViewManager::PageAddress("https://g.example/play", "u1", false, "1.0.3").toString(),
            "https://g.example/play?userId=u1&lang=en&version=1.0.3");
  // An address that already has a query is extended with "&", and its own x=1 stays in front.
  EXPECT_EQ(
      WebViewManager::PageAddress("https://g.example/play?x=1", "u1", true, "1.0.3").toString(),
      "https://g.example/play?x=1&userId=u1&lang=ar&version=1.0.3");
  const QUrl base("http://127.0.0.1:8080/minigames/a/index.html");
  // Scheme, host and port must all match, while the path may differ; the three cases below change
  // one of these each.
  EXPECT_TRUE(WebViewManager::SameOrigin(QUrl("http://127.0.0.1:8080/other"), base));
  EXPECT_FALSE(WebViewManager::SameOrigin(QUrl("http://127.0.0.1:8081/minigames"), base));
  EXPECT_FALSE(WebViewManager::SameOrigin(QUrl("https://127.0.0.1:8080/"), base));
  EXPECT_FALSE(WebViewManager::SameOrigin(QUrl("http://evil.example:8080/"), base));
  EXPECT_EQ(WebViewManager::Redacted("token abc.def sent", "abc.def"), "token [token] sent");
}

class WebGameBridge : public CloudTest {
 protected:
  static constexpr auto kBase = "http://127.0.0.1:9/minigames/lantern-lights/index.html";
  void SetUp() override {
    CloudTest::SetUp();
    // Must be set before Show, which makes its view through it. The caller owns the view and
    // views_ merely borrows it, so View() is for use while that view is open.
    WebViews::Make = [this] {
      auto view = std::make_unique<ScriptedWebView>();
      views_.push_back(view.get());
      return view;
    };
    host_ = scene().Add<WebViewManager>();
  }
  ScriptedWebView& View() { return *views_.back(); }
  // Takes the scripts out of the view as it reads them, so a second call returns just what is new.
  // Scripts other than bridge answers are dropped too.
  QStringList Answers() {
    QStringList answers;
    for (const QString& script : std::exchange(View().scripts, {})) {
      if (script.startsWith("window.HostBridge.")) answers << script;
    }
    return answers;
  }
  WebViewManager* host_ = nullptr;
  std::vector<ScriptedWebView*> views_;
  int hidden_ = 0;
};

TEST_F(WebGameBridge, OnlyAWebAddressOpensAndClosingGivesTheLockBackOnce) {
  const int before = BackManager::CanBackLocker();
  // A refused address still runs the hidden callback, so a caller waiting for the page to close is
  // not left hanging, but it makes no view and takes no lock.
  host_->Show("file:///etc/passwd", true, {AppOwner(), [this] { hidden_++; }});
  EXPECT_TRUE(views_.empty());
  EXPECT_EQ(hidden_, 1);
  EXPECT_EQ(BackManager::CanBackLocker(), before);
  for (int open = 0; open < 2; ++open) {
    host_->Show(kBase, true, {AppOwner(), [this] { hidden_++; }});
    EXPECT_EQ(BackManager::CanBackLocker(), before + 1);
    EXPECT_TRUE(View().loaded.front().toString().startsWith(QString(kBase) + "?userId="));
    host_->Hide();
    EXPECT_EQ(BackManager::CanBackLocker(), before);
  }
  EXPECT_EQ(views_.size(), 2u) << "each opening makes a new web view";
  // One call for the refused address and one for each of the two closings.
  EXPECT_EQ(hidden_, 3);
}

TEST_F(WebGameBridge, TheTokenGoesOnlyToAPageOfTheGamesOriginAsAStringLiteral) {
  host_->Show(kBase, true, {});
  View().Finish(QUrl(QString(kBase) + "?userId=u"));
  // The token arrives some time after the page has finished, so the test has to wait for it.
  ASSERT_TRUE(RunUntil([&] { return View().scripts.join("").contains("onHostAuth"); }));
  const QString signIn = View().scripts.filter("onHostAuth").front();
  EXPECT_TRUE(signIn.startsWith("window.onHostAuth(\"")) << signIn.toStdString();
  // The ready event comes first, ahead of the token.
  EXPECT_TRUE(View().scripts.front().contains("hostBridgeReady"));

  View().scripts.clear();
  View().Finish(QUrl("https://evil.example/steal"));
  // Gives a late token time to show up before its absence is checked.
  RunFor(1);
  EXPECT_EQ(View().scripts.filter("onHostAuth").size(), 0);
  EXPECT_EQ(View().scripts.filter("hostBridgeReady").size(), 1) << "the ready event only";

  // A page that leaves while the token is on its way gets nothing either.
  View().scripts.clear();
  View().Finish(QUrl(kBase));
  // The load finished on the game's own address, so the origin has to be checked again when the
  // token arrives, not just when it is asked for.
  View().current = QUrl("https://evil.example/");
  RunFor(1);
  EXPECT_EQ(View().scripts.filter("onHostAuth").size(), 0);
}

TEST_F(WebGameBridge, CommandsAreAnsweredForTheGamesOwnPagesAlone) {
  host_->Show(kBase, false, {});
  View().Finish(QUrl(kBase));
  // Throws away whatever the load itself caused, so the list below holds answers to commands
  // alone.
  Answers();
  View().Send("pelmora-bridge://host/checkRewardedAd");
  View().Send("pelmora-bridge://host/showRewardedAd?placement=x");
  View().Send("pelmora-bridge://host/fetchIAPProducts");
  View().Send("pelmora-bridge://host/purchaseProduct?productId=p");
  // Neither the purchase nor this unknown command adds an answer within the half second, hence
  // three answers to five commands.
  View().Send("pelmora-bridge://host/deleteEverything");
  RunFor(0.5);
  const QStringList answers = Answers();
  ASSERT_EQ(answers.size(), 3) << answers.join("\n").toStdString();
  EXPECT_EQ(answers[0], R"(window.HostBridge.onRewardedAdAvailability({"available":false});)");
  // The command named no callback, so the answer carries an empty id, and with no advert available
  // it reports no success.
  EXPECT_EQ(answers[1],
            R"(window.HostBridge.onRewardedAdResult({"callbackId":"","success":false});)");
  EXPECT_TRUE(answers[2].startsWith(R"(window.HostBridge.onIAPProductsFetched({"products":[)"));

  View().Finish(QUrl("https://evil.example/"));
  Answers();
  View().Send("pelmora-bridge://host/checkRewardedAd");
  EXPECT_TRUE(Answers().isEmpty());
}

}  // namespace
