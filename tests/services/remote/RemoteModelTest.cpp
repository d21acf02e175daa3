/*
 * Checks the table that ties remote keys to setters and getters, and how remote text is read as
 * numbers and booleans. Binding a key stores a default taken from its getter at that moment, while
 * the listing calls the getters afresh; applied values go to the setter bound to the key.
 */
#include "game/remote/RemoteModel.h"

#include "platform/remoteconfig/RemoteConfigValue.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>

namespace rr::test {
namespace {

using platform::RemoteConfigValue;
using platform::RemoteValueSource;
using platform::RemoteVariant;

TEST(RemoteModelTest, ListsEveryKeyOnItsOwnLineInBindingOrder) {
    game::RemoteModel model;
    std::int64_t a = 1;
    bool b = true;
    model.BindRemoteMethod("a", {}, [&] { return RemoteVariant(a); });
    model.BindRemoteMethod("b", {}, [&] { return RemoteVariant(b); });
    // The newline comes before each entry, so the listing opens with one.
    EXPECT_EQ(model.ToString(), "\na : 1\nb : True");
    a = 12;
    b = false;
    EXPECT_EQ(model.ToString(), "\na : 12\nb : False");
}

TEST(RemoteModelTest, DefaultIsTheGetterAtBindingAndBindingAgainReplacesInPlace) {
    game::RemoteModel model;
    std::int64_t a = 3;
    std::int64_t written = 0;
    model.BindRemoteMethod(
        "a", [&](const RemoteConfigValue&) { written = 1; }, [&] { return RemoteVariant(a); });
    model.BindRemoteMethod("b", {}, [] { return RemoteVariant(std::string("x")); });
    // Changes what the getter returns after binding; the stored default stays 3.
    a = 4;
    EXPECT_EQ(std::get<std::int64_t>(*model.GetDefault().Find("a")), 3);

    model.BindRemoteMethod(
        "a", [&](const RemoteConfigValue& v) { written = v.LongValue(); },
        [] { return RemoteVariant(std::int64_t{9}); });
    EXPECT_EQ(std::get<std::int64_t>(*model.GetDefault().Find("a")), 9);
    // The second binding of "a" takes over the first one's slot, so the order is kept and the old
    // setter, which would write 1, is gone.
    EXPECT_EQ(model.GetDefault().begin()->first, "a");
    EXPECT_EQ(model.ToString(), "\na : 9\nb : x");
    model.ApplyValue("a", RemoteConfigValue("42", RemoteValueSource::Remote));
    EXPECT_EQ(written, 42);
}

TEST(RemoteModelTest, UnknownKeysAreIgnoredAndReleaseKeepsOnlyTheGetters) {
    game::RemoteModel model;
    int calls = 0;
    model.BindRemoteMethod(
        "a", [&](const RemoteConfigValue&) { ++calls; }, [] { return RemoteVariant(1.5f); });
    model.ApplyValue("other", RemoteConfigValue("1", RemoteValueSource::Remote));
    EXPECT_EQ(calls, 0);

    model.Release();
    // After release, applying a bound key does nothing rather than fail, and the listing still
    // works because it needs the getters alone.
    EXPECT_TRUE(model.GetDefault().empty());
    model.ApplyValue("a", RemoteConfigValue("1", RemoteValueSource::Remote));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(model.ToString(), "\na : 1.5");
}

TEST(RemoteConfigValueTest, ReadsTextAsTheAskedKind) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> whole;
        std::optional<bool> flag;
    };
    // 4294967301 is 2^32 + 5, so it shows that whole numbers are read in 64 bits. As booleans, 1
    // and 0 count but 45 does not.
    const Case cases[] = {
        {"45", 45, std::nullopt},
        {" -3 ", -3, std::nullopt},
        {"45.9", 45, std::nullopt}, // cut toward zero
        {"4294967301", 4294967301LL, std::nullopt},
        {"1", 1, true},
        {"0", 0, false},
        {"TRUE", std::nullopt, true},
        {"off", std::nullopt, false},
        {"abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"1e300", std::nullopt, std::nullopt}, // no 64-bit number
    };
    for (const auto& c : cases) {
        const RemoteConfigValue value(c.text, RemoteValueSource::Remote);
        EXPECT_EQ(value.TryLong(), c.whole) << c.text;
        EXPECT_EQ(value.TryBool(), c.flag) << c.text;
    }
    // LongValue gives 0 where TryLong gives nothing, so a caller that must tell bad text from a
    // real 0 needs TryLong.
    EXPECT_EQ(RemoteConfigValue("abc", RemoteValueSource::Remote).LongValue(), 0);
}

TEST(RemoteConfigValueTest, VariantTextOfEachKind) {
    EXPECT_EQ(platform::RemoteVariantText(RemoteVariant(60.0f)), "60");
    EXPECT_EQ(platform::RemoteVariantText(RemoteVariant(0.5f)), "0.5");
    EXPECT_EQ(platform::RemoteVariantText(RemoteVariant(std::int32_t{-4})), "-4");
    EXPECT_EQ(platform::RemoteVariantText(RemoteVariant(false)), "False");
    EXPECT_EQ(platform::RemoteVariantText(RemoteVariant(std::string("MainMenu"))), "MainMenu");
}

} // namespace
} // namespace rr::test
