/*
 * Drives TenjinManager and checks what reaches the attribution kit, by reading back the calls
 * logged in attribution.jsonl in the data folder. The fixture picks the platform through the
 * static AttributionKit::onIos before it adds the manager, and puts both back afterwards. The same
 * calls are expected to come out differently on Android and iOS.
 */
#include "engine/device.h"
#include "engine/files.h"
#include "engine/json.h"
#include "kits/attribution/skan_event_tracker.h"
#include "kits/attribution/tenjin_manager.h"
#include "tests/support/engine_test.h"

namespace {

// The calls the kit was given, in order.
std::vector<Json> Calls(const std::string& call = {}) {
  // A missing log reads as empty, and blank or unparsable lines are skipped, so a test sees an
  // empty list and not an error. With no name given, every entry is returned.
  std::vector<Json> found;
  for (const QByteArray& line :
       ReadFile(DataFolder::Path("attribution.jsonl")).value_or("").split('\n')) {
    const std::optional<Json> entry = line.isEmpty() ? std::nullopt : ParseJson(line);
    if (entry && (call.empty() || entry->value("call", "") == call)) found.push_back(*entry);
  }
  return found;
}

class AttributionTest : public EngineTest {
 protected:
  void Launch(bool ios) {
    AttributionKit::onIos = ios;
    manager = scene().Add<TenjinManager>();
  }
  // The platform flag and the manager's state are static and would leak into the next test.
  void TearDown() override {
    AttributionKit::onIos = false;
    TenjinManager::Reset();
    EngineTest::TearDown();
  }
  TenjinManager* manager = nullptr;
};

TEST_F(AttributionTest, ConnectsThreeSecondsAfterEachStartAndResume) {
  Launch(false);
  RunFor(2.9);
  EXPECT_TRUE(Calls("connect").empty());
  // Two resumes at 2.9 s neither restart nor replace the first wait. At 3.1 s only the start's
  // connect is logged; the resumes fall due at 5.9 s, so 6.1 s shows three.
  Device::Get().SetPaused(true);
  Device::Get().SetPaused(false);
  Device::Get().SetPaused(true);
  Device::Get().SetPaused(false);
  RunFor(0.2);
  EXPECT_EQ(Calls("connect").size(), 1u);
  RunFor(3);
  EXPECT_EQ(Calls("connect").size(), 3u);
  EXPECT_EQ(Calls("register_app").size(), 3u);
}

TEST_F(AttributionTest, AndroidSendsTheReceiptsPayloadAndNoConversionValue) {
  Launch(false);
  // The payload is JSON text held as a string inside the receipt's own JSON, so it is unwrapped
  // twice before its json and signature are sent.
  const QString payload = JsonText(Json{{"json", "{\"orderId\":\"A1\"}"}, {"signature", "c2ln"}});
  TenjinManager::LogPurchase(
      {.transactionId = "A1", .receipt = JsonText({{"Payload", ToJson(payload)}})},
      {"pelmora_gems_1", "SAR", 18.71});
  // An unreadable receipt must send nothing, which the count of one transaction below confirms.
  TenjinManager::LogPurchase({.receipt = "not json"}, {"pelmora_gems_1", "SAR", 18.71});
  TenjinManager::UpdateConversionValue(5, "medium", false);
  bool ran = false;
  TenjinManager::RequestATT([&] { ran = true; });
  EXPECT_TRUE(ran);
  const std::vector<Json> sent = Calls("transaction");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["receipt"], "{\"orderId\":\"A1\"}");
  EXPECT_EQ(sent[0]["signature"], "c2ln");
  EXPECT_EQ(sent[0]["transaction_id"], "");
  EXPECT_EQ(sent[0]["unit_price"], 18.71);
  EXPECT_TRUE(Calls("conversion_value").empty());
  EXPECT_TRUE(Calls("request_tracking_authorization").empty());
}

TEST_F(AttributionTest, IosFallsBackToTheAppReceiptAndPassesConversionValues) {
  Launch(true);
  TenjinManager::LogPurchase({.transactionId = "T9", .appReceipt = "app-receipt"},
                             {"pelmora_gems_1", "USD", 4.99});
  // Static as well, so it is set here to keep the result apart from earlier tests.
  SKANEventTracker::currentConversionValue = 0;
  SKANEventTracker::TryUpdateConversionValue(4, "played_game_3");
  TenjinManager::UpdateConversionValue(7, "", false);
  const std::vector<Json> sent = Calls("transaction");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["receipt"], "app-receipt");
  EXPECT_EQ(sent[0]["transaction_id"], "T9");
  const std::vector<Json> values = Calls("conversion_value");
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0]["coarse_value"], "medium");
  EXPECT_EQ(values[0]["lock_window"], false);
  // An empty coarse value leaves the key out altogether.
  EXPECT_FALSE(values[1].contains("coarse_value"));
}

TEST_F(AttributionTest, AdImpressionRecordKeepsItsKeyOrder) {
  Launch(false);
  TenjinManager::RecordAdImpression("pelmora/rewarded-interstitial", {"r1", "Adapter"},
                                    {"SAR", TenjinManager::Precision::Precise, 12500});
  const std::vector<Json> sent = Calls("ad_impression");
  ASSERT_EQ(sent.size(), 1u);
  // Compared as text, because comparing parsed objects need not notice the order of keys. The
  // value is in millionths: 12500 is 0.0125 SAR.
  EXPECT_EQ(sent[0]["record"],
            "{\"currency_code\":\"SAR\",\"ad_unit_id\":\"pelmora/rewarded-interstitial\","
            "\"response_id\":\"r1\",\"precision_type\":\"Precise\","
            "\"mediation_adapter_class_name\":\"Adapter\",\"value_micros\":12500}");
}

TEST(AttributionKitTest, AnIllFormedKeyGivesNoKitAndCallsStillAnswer) {
  EXPECT_EQ(AttributionKit::GetInstance("short"), nullptr);
  EXPECT_EQ(AttributionKit::GetInstance("PELMORADEVELOPMENTANDROIDKEY000a"), nullptr);
  // No fixture runs here, so this clears what an earlier test may have left. Without a manager the
  // callback still runs, while recording an impression throws.
  TenjinManager::Reset();
  bool ran = false;
  TenjinManager::RequestATT([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_THROW(TenjinManager::RecordAdImpression("unit", {}, {}), std::runtime_error);
}

}  // namespace
