/*
 * Feeds purchases to the event managers of several analytics services and checks what each passes
 * to its SDK double, with a store double supplying catalogue entries and completions. Purchases
 * take two paths: a finished store product is reported straight away, while a scripted purchase
 * given by item id leaves a listener on the store that reports once that item completes. The tests
 * also count those listeners, because each has to go when its purchase completes or its owner is
 * destroyed or disposed of. Recorders and store are shared within a test, so tests that reuse them
 * clear the lines between steps.
 */
#include "services/analytics/AppMetricaEventManager.h"
#include "services/analytics/AppsFlyerEventManager.h"
#include "services/analytics/FacebookEventManager.h"
#include "services/analytics/FirebaseEventManager.h"
#include "services/analytics/MyTrackerEventManager.h"
#include "services/analytics/PurchaseTracker.h"
#include "services/analytics/TenjinEventManager.h"

#include "platform/analytics/AnalyticsSdks.h"
#include "platform/core/Application.h"
#include "platform/purchasing/PurchasingModule.h"
#include "tests/support/DataFolderFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::services {
namespace {

using Lines = std::vector<std::string>;

// {"json": "{\"orderId\":\"T1\"}" (16 characters), "signature": "SIG"} inside the store's receipt.
const std::string kReceipt =
    R"({"Store":"GooglePlay","TransactionID":"T1","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"T1\\\"}\",\"signature\":\"SIG\"}"})";

// The payout quantity is 500 while the reports below carry an amount of 1, so a service that
// confused the payout with the number of items bought would be noticed.
platform::StoreProduct Product(platform::ProductType type, const std::string& id = "gold") {
    platform::StoreProduct p;
    p.Id = id;
    p.StoreSpecificId = "store." + id;
    p.Type = type;
    p.PayoutQuantity = 500;
    p.LocalizedTitle = "Gold";
    p.LocalizedDescription = "500 gold";
    p.LocalizedPrice = 0.99;
    p.IsoCurrencyCode = "USD";
    p.Receipt = kReceipt;
    p.TransactionId = "T1";
    return p;
}

class PurchaseReportsTest : public test::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        sdks = platform::AnalyticsSdks::Record();
        store = platform::Purchasing::Module();
    }

    // The catalogue takes a price text separate from the product's LocalizedPrice. An entry added
    // with "$4.99" still holds a product priced 0.99, which shows which of the two a report used.
    void AddToStore(const platform::StoreProduct& product, const std::string& price,
                    platform::SubscriptionResult trial = platform::SubscriptionResult::False) {
        store->AddToCatalogue({{product.Id, price}, product, trial});
    }

    platform::AnalyticsSdks::Recording sdks;
    std::shared_ptr<platform::PurchasingModule> store;
};

TEST_F(PurchaseReportsTest, ACompletedConsumableReachesEachServiceInItsOwnWay) {
    const auto product = Product(platform::ProductType::Consumable);
    AppMetricaEventManager().Purchase(product);
    AppsFlyerEventManager().Purchase(product);
    FacebookEventManager().Purchase(product);
    MyTrackerEventManager().Purchase(product);
    TenjinEventManager("key").Purchase(product);

    // AppMetrica gets the inner parts of the receipt: the Payload text is parsed as JSON, and its
    // json and signature fields are handed on, giving lengths 16 and 3.
    EXPECT_EQ(sdks.appMetricaCalls->Lines(),
              Lines{R"({"call":"ReportRevenue","price":0.99,"currency":"USD","productID":"gold","receipt":{"dataLength":16,"signatureLength":3}})"});
    EXPECT_TRUE(log.Contains("AppMetrica :: TrackRevenue :: ProductId = gold"));
    // The transaction id "T1" serves as the parameter's name here, and the details travel as JSON
    // text in its value.
    EXPECT_EQ(sdks.appsFlyerCalls->Lines(),
              Lines{R"({"call":"SendEvent","name":"purchase","parameters":{"T1":"{\"\":{\"amount\":\"1\",\"type\":\"Consumable\",\"currency\":\"USD\",\"cartType\":\"\"}}"}})"});
    // Facebook has nothing to report for a consumable; the subscription test further down shows
    // the case where it does.
    EXPECT_TRUE(sdks.facebookCalls->Lines().empty());
    // MyTracker receives the whole store receipt, not the unpacked payload, so the expected length
    // is that of kReceipt.
    EXPECT_EQ(sdks.myTrackerCalls->Lines(),
              Lines{R"({"call":"TrackPurchase","productId":"gold","receiptLength":)" +
                    std::to_string(kReceipt.size()) + "}"});
    // Tenjin also unpacks the receipt, hence 16 and 3 again, but its transaction id stays null
    // although the product carries "T1".
    EXPECT_EQ(sdks.tenjinCalls->Lines(),
              Lines{R"({"call":"Transaction","keySet":true,"productId":"gold","currencyCode":"USD","quantity":1,"unitPrice":0.99,"transactionId":null,"receiptLength":16,"signatureLength":3})"});
}

TEST_F(PurchaseReportsTest, AppMetricaAddsTheOriginalTransactionToASubscriptionOnIPhoneOnly) {
    struct Case {
        platform::RuntimePlatform platform;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {platform::RuntimePlatform::Android,
         R"({"call":"ReportEvent","message":"purchase_completed","parameters":{"currency":"USD","current_product_id":"vip","source":"subscriptionWindow"}})"},
        {platform::RuntimePlatform::IPhone,
         R"({"call":"ReportEvent","message":"purchase_completed","parameters":{"original_transaction_id":"T1","currency":"USD","current_product_id":"vip","source":"subscriptionWindow"}})"},
    };
    for (const auto& c : cases) {
        platform::Application::SetPlatform(c.platform);
        AppMetricaEventManager().Purchase(Product(platform::ProductType::Subscription, "vip"));
        // The size is asserted because front on an empty list would be undefined behaviour.
        ASSERT_EQ(sdks.appMetricaCalls->Lines().size(), 2u) << "the event, then the revenue";
        EXPECT_EQ(sdks.appMetricaCalls->Lines().front(), c.expected);
        // Both platforms write to the same recorder, so the next pass would otherwise count four
        // lines instead of two.
        sdks.appMetricaCalls->Clear();
    }
}

TEST_F(PurchaseReportsTest, AProductWithoutAReceiptGetsNoRevenueReport) {
    auto product = Product(platform::ProductType::Subscription, "vip");
    // A subscription normally gives two lines, the event and the revenue. Taking the receipt away
    // must remove only the second.
    product.Receipt.reset();
    AppMetricaEventManager().Purchase(product);
    ASSERT_EQ(sdks.appMetricaCalls->Lines().size(), 1u);
    EXPECT_NE(sdks.appMetricaCalls->Lines().front().find("purchase_completed"), std::string::npos);
}

TEST_F(PurchaseReportsTest, FacebookReportsASubscriptionInItsFreeTrial) {
    const auto product = Product(platform::ProductType::Subscription, "vip");
    // The trial state is part of the store's catalogue entry, not of the product passed to
    // Purchase, so the entry has to exist before the report is made.
    AddToStore(product, "$4.99", platform::SubscriptionResult::True);
    FacebookEventManager().Purchase(product);
    EXPECT_EQ(sdks.facebookCalls->Lines(),
              (Lines{R"({"call":"LogAppEvent","name":"subscription_purchase","valueToSum":null,"parameters":{"product_id":"vip"}})",
                     R"({"call":"LogAppEvent","name":"StartTrial","valueToSum":null,"parameters":null})"}));
}

TEST_F(PurchaseReportsTest, AProductWithoutATransactionIdCannotBeKeyed) {
    auto product = Product(platform::ProductType::Consumable);
    product.TransactionId.reset();
    // The transaction id becomes a parameter name, so its absence is an error and not a null
    // value. The exception comes before the SDK call, which leaves the AppsFlyer list empty.
    EXPECT_THROW(AppsFlyerEventManager().Purchase(product), std::invalid_argument);
    EXPECT_THROW(FirebaseEventManager().Purchase(product), std::invalid_argument);
    EXPECT_TRUE(sdks.appsFlyerCalls->Lines().empty());
}

TEST_F(PurchaseReportsTest, TenjinSkipsAMissingReceiptAndRejectsOneOfTheWrongShape) {
    TenjinEventManager tenjin("key");
    auto product = Product(platform::ProductType::Consumable);
    // An absent receipt and a text that is not JSON at all are both passed over without an
    // exception or a report.
    for (const std::optional<std::string>& receipt : {std::optional<std::string>(), std::optional<std::string>("not json")}) {
        product.Receipt = receipt;
        EXPECT_NO_THROW(tenjin.Purchase(product));
    }
    // These parse as JSON but lack the expected structure: an array at the top, no Payload, a
    // Payload holding an array, and a json field that is a number with no signature beside it.
    // They throw instead of being skipped.
    for (const char* receipt : {"[1]", R"({"Store":"x"})", R"({"Payload":"[]"})", R"({"Payload":"{\"json\":1}"})"}) {
        product.Receipt = receipt;
        EXPECT_THROW(tenjin.Purchase(product), std::invalid_argument) << receipt;
    }
    EXPECT_TRUE(sdks.tenjinCalls->Lines().empty());
}

TEST_F(PurchaseReportsTest, AScriptedPurchaseIsCompletedByItsOwnSubscriptionOnce) {
    AddToStore(Product(platform::ProductType::Subscription, "vip"), "$4.99");
    AddToStore(Product(platform::ProductType::Subscription, "other"), "$1.99");
    AddToStore(Product(platform::ProductType::Consumable, "gold"), "$0.99");
    MyTrackerEventManager tracker;
    // The start is reported at once, and one listener stays on the store to wait for the
    // completion of "vip".
    tracker.Purchase("vip", 1, "sub", "", "");
    EXPECT_EQ(sdks.myTrackerCalls->Lines(),
              Lines{R"({"call":"TrackEvent","name":"purchase","parameters":{"vip":"{\"\":{\"amount\":\"1\",\"type\":\"sub\",\"currency\":\"\",\"cartType\":\"\"}}"}})"});
    EXPECT_EQ(store->ListenerCount(), 1u);
    sdks.myTrackerCalls->Clear();

    // Neither a different subscription nor a consumable may complete the waiting purchase, even
    // though the listener hears about both.
    store->CompletePurchase("other");
    store->CompletePurchase("gold");
    EXPECT_TRUE(sdks.myTrackerCalls->Lines().empty()) << "another item's purchase is not this one's";
    store->CompletePurchase("vip");
    // The first completion has already removed the listener, so this repeat must add no second
    // line.
    store->CompletePurchase("vip");
    // The price is the catalogue's text "$4.99", not the product's 0.99, and the currency is the
    // one given to the scripted call, not the product's USD.
    EXPECT_EQ(sdks.myTrackerCalls->Lines(),
              Lines{R"({"call":"TrackEvent","name":"purchase_completed","parameters":{"vip":"{\"\":{\"original_transaction_id\":\"T1\",\"current_product_id\":\"vip\",\"currency\":\"\",\"price\":\"$4.99\"}}"}})"});
    EXPECT_EQ(store->ListenerCount(), 0u);
}

TEST_F(PurchaseReportsTest, ACompletionOfAnItemWithoutARecordIsLoggedAndIgnored) {
    AppMetricaEventManager appMetrica;
    appMetrica.Purchase("ghost", 1, "", "", "");
    // Drops anything the scripted call reported at once, so the check below covers the completion
    // alone.
    sdks.appMetricaCalls->Clear();
    store->CompletePurchase("ghost");
    EXPECT_TRUE(sdks.appMetricaCalls->Lines().empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "unknown item: ghost"));
    // The listener is released although nothing could be reported; otherwise it would wait for
    // good.
    EXPECT_EQ(store->ListenerCount(), 0u);
}

TEST_F(PurchaseReportsTest, AHandlerLeavingTakesItsListenersAlong) {
    {
        AppMetricaEventManager appMetrica;
        appMetrica.Purchase("vip", 1, "", "", "");
        // The same id twice gives two listeners, not one shared by both, and the destructor at the
        // end of the block has to release the pair.
        appMetrica.Purchase("vip", 1, "", "", "");
        EXPECT_EQ(store->ListenerCount(), 2u);
    }
    EXPECT_EQ(store->ListenerCount(), 0u);
}

TEST_F(PurchaseReportsTest, TheTrackerReportsKnownItemsAndSkipsUnknownOnes) {
    AddToStore(Product(platform::ProductType::Consumable, "gold"), "$0.99");
    {
        PurchaseTracker tracker(std::make_shared<TenjinEventManager>("key"));
        EXPECT_EQ(store->ListenerCount(), 1u);
        store->CompletePurchase("gold");
        store->CompletePurchase("unknown");
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no product record for the item unknown"));
        // Dispose unsubscribes ahead of the destructor, which still runs at the end of the block
        // and so must cope with a tracker that is already disposed.
        tracker.Dispose();
        EXPECT_EQ(store->ListenerCount(), 0u);
        store->CompletePurchase("gold");
    }
    // Of the completions above only the first "gold" counts: "unknown" has no product record, and
    // the second "gold" comes after Dispose.
    EXPECT_EQ(sdks.tenjinCalls->Lines().size(), 1u);
}

} // namespace
} // namespace rr::services
