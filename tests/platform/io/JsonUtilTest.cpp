/*
 * Checks how JsonUtil turns values into JSON text and back. Output tests compare exact strings;
 * round-trip tests push seeded random bit patterns through Dump and Parse and compare the bits
 * that return. Parse tests feed it broken, deeply nested, repeated-key and very large input,
 * expecting an empty result plus an error text in place of an exception. Typed reads are held to
 * one rule: a read that fails returns false and leaves the caller's variable as it was. The tests
 * share no state.
 */
#include "platform/io/JsonUtil.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace rr::platform {
namespace {

// FloatText and Dump must agree on every row. Digits are the fewest that identify the float, so
// 1.0f / 3.0f stops at 0.33333334. Whole values gain ".0" while written in fixed form: the float
// nearest 1e14 is really 100000000376832, but its one significant digit is padded with zeros. From
// 1e15 the exponent form takes over and gets no ".0". NaN and infinity have no JSON spelling and
// become null.
TEST(JsonUtilTest, FloatTextIsShortestWithPointZeroOnWholeValues) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {-80.0f, "-80.0"},
        {1e-3f, "0.001"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {1.0f, "1.0"},
        {25.0f, "25.0"},
        {1234.0f, "1234.0"},
        {16777216.0f, "16777216.0"},
        {0.75f, "0.75"},
        {1.0f / 3.0f, "0.33333334"},
        {1e-4f, "0.0001"},
        {1e-5f, "1e-05"},
        {1e14f, "100000000000000.0"},
        {1e15f, "1e+15"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonUtil::FloatText(c.value), c.text) << c.text;
        EXPECT_EQ(JsonUtil::Dump(JsonUtil::Float(c.value)), c.text) << c.text;
    }
}

// Any float: the dumped member text equals FloatText, and both read back to the same bits.
TEST(JsonUtilTest, FloatTextReadsBackToTheSameFloatAcrossTheRange) {
    // The fixed seed gives the same 20000 patterns on each run, so a failure can be reproduced.
    std::mt19937 random(12345);
    for (int i = 0; i < 20000; ++i) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // NaN and infinity print as null, which has no number to read back.
        if (!std::isfinite(value)) continue;
        const std::string text = JsonUtil::FloatText(value);
        ASSERT_EQ(JsonUtil::Dump(JsonUtil::Float(value)), text);
        float back = 0.0f;
        std::from_chars(text.data(), text.data() + text.size(), back);
        // Bits are compared because 0.0f == -0.0f would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << text;
        // from_chars saw only the text; this second route also covers the parser and the narrowing
        // in ReadValue.
        const auto parsed = JsonUtil::Parse(text);
        ASSERT_TRUE(parsed);
        float viaJson = 0.0f;
        ASSERT_TRUE(JsonUtil::ReadValue(*parsed, viaJson));
        ASSERT_EQ(std::bit_cast<std::uint32_t>(viaJson), std::bit_cast<std::uint32_t>(value)) << text;
    }
}

TEST(JsonUtilTest, DoublesThatAreNotFloatsKeepTheirExactValue) {
    std::mt19937_64 random(99);
    for (int i = 0; i < 5000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) continue;
        // The value is wrapped directly, not through JsonUtil::Float, so it must keep full double
        // precision.
        const auto parsed = JsonUtil::Parse(JsonUtil::Dump(OrderedJson(value)));
        ASSERT_TRUE(parsed);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(parsed->get<double>()), std::bit_cast<std::uint64_t>(value));
    }
    // Shortest form applies to doubles as well: not 0.10000000000000001.
    EXPECT_EQ(JsonUtil::Dump(OrderedJson(0.1)), "0.1");
}

// "zeta" is set before "alpha" and must stay first, so a dump that sorted its keys would fail
// here.
TEST(JsonUtilTest, DumpIsCompactInDeclarationOrder) {
    OrderedJson record = OrderedJson::object();
    record["zeta"] = 1;
    record["alpha"] = {{"Value", JsonUtil::Float(3.0f)}, {"HasValue", true}};
    record["list"] = OrderedJson::array({1, 2});
    record["text"] = "a b";
    EXPECT_EQ(JsonUtil::Dump(record),
              R"({"zeta":1,"alpha":{"Value":3.0,"HasValue":true},"list":[1,2],"text":"a b"})");
}

TEST(JsonUtilTest, ParseReportsMalformedTextWithoutThrowing) {
    for (const char* text : {"", "{", "{\"a\":}", "nope", "{\"a\":1} trailing"}) {
        // Declared inside the loop so that a message from an earlier text cannot satisfy the check
        // for this one.
        std::string error;
        EXPECT_FALSE(JsonUtil::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // The error pointer may be left out.
    EXPECT_TRUE(JsonUtil::Parse(R"({"a":[1,2.5,"x",null]})"));
}

TEST(JsonUtilTest, ParseRefusesNestingBeyondTheBoundAndSaysWhere) {
    // Builds depth opening brackets followed by as many closing ones, after an optional prefix.
    const auto nested = [](std::size_t depth, const std::string& prefix) {
        return prefix + std::string(depth, '[') + std::string(depth, ']');
    };
    struct Case {
        std::string text;
        bool parses;
        const char* where; // in the error when refused
    };
    const Case cases[] = {
        {nested(JsonUtil::kMaxDepth, ""), true, ""},
        {nested(JsonUtil::kMaxDepth + 1, ""), false, "line 1, column 129"},
        // Deep enough to overflow the stack of any recursive walk over the tree.
        {nested(200000, ""), false, "line 1, column 129"},
        {"{\"a\":\n" + nested(JsonUtil::kMaxDepth, ""), false, "line 2, column 128"},
        {R"({"s":")" + std::string(1000, '[') + R"("})", true, ""}, // brackets in a string do not count
    };
    for (const auto& c : cases) {
        std::string error;
        const auto parsed = JsonUtil::Parse(c.text, &error);
        // Only the first 40 characters are shown, since one case is 400000 brackets long.
        EXPECT_EQ(parsed.has_value(), c.parses) << c.text.substr(0, 40);
        if (!c.parses) {
            EXPECT_NE(error.find("nested deeper than 128"), std::string::npos) << error;
            EXPECT_NE(error.find(c.where), std::string::npos) << error;
        }
    }
}

TEST(JsonUtilTest, ParseKeepsMemberOrderAndTheLastOfARepeatedKey) {
    // Small objects search their members; large ones go through an index.
    for (const int size : {3, 40}) {
        std::string text = "{";
        for (int i = 0; i < size; ++i)
            text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        // The loop leaves a trailing comma, so the repeated member also completes the object. For
        // size 3 the keys read k0, k1, k2, k1 and the parsed object must hold three members.
        text += "\"k1\":\"again\"}";
        const auto parsed = JsonUtil::Parse(text);
        ASSERT_TRUE(parsed) << size;
        ASSERT_EQ(parsed->size(), static_cast<std::size_t>(size)) << size;
        auto it = parsed->begin();
        EXPECT_EQ(it.key(), "k0");
        EXPECT_EQ((++it).key(), "k1") << "the repeated key keeps its first place";
        EXPECT_EQ(*it, "again");
        // A member after the repeated one must still be found under its own key, with its own
        // value.
        EXPECT_EQ(parsed->find("k2")->get<int>(), 2);
    }
}

TEST(JsonUtilTest, AnObjectOfManyMembersParsesWhole) {
    // The ordered map searched every member on each insert: 80 000 members took most of a minute.
    constexpr int kMembers = 200000;
    std::string text = "{";
    for (int i = 0; i < kMembers; ++i)
        text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    const auto parsed = JsonUtil::Parse(text);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), static_cast<std::size_t>(kMembers));
    // Members stay in text order, so the last one holds 199999.
    EXPECT_EQ(parsed->back(), kMembers - 1);
}

TEST(JsonUtilTest, ReadToleratesMissingUnknownAndMistypedMembers) {
    const auto record = *JsonUtil::Parse(
        R"({"count":7,"big":5000000000,"neg":-1,"ratio":0.5,"whole":2,"name":"car","flag":true,"extra":{}})");
    std::int32_t count = -9;
    EXPECT_TRUE(JsonUtil::Read(record, "count", count));
    EXPECT_EQ(count, 7);

    // One variable goes through four failing reads; checking it once at the end shows that none of
    // them wrote to it.
    std::int32_t untouched = 42;
    EXPECT_FALSE(JsonUtil::Read(record, "missing", untouched));
    // 5000000000 is above 2147483647, the largest 32-bit signed value; the 64-bit read below
    // accepts the same member.
    EXPECT_FALSE(JsonUtil::Read(record, "big", untouched)) << "does not fit 32 bits";
    EXPECT_FALSE(JsonUtil::Read(record, "ratio", untouched)) << "a float is not an int";
    EXPECT_FALSE(JsonUtil::Read(record, "name", untouched));
    EXPECT_EQ(untouched, 42);

    std::int64_t wide = 0;
    EXPECT_TRUE(JsonUtil::Read(record, "big", wide));
    EXPECT_EQ(wide, 5000000000);
    std::uint32_t unsignedValue = 3;
    // A plain cast would turn -1 into 4294967295; the read must refuse instead.
    EXPECT_FALSE(JsonUtil::Read(record, "neg", unsignedValue));
    EXPECT_EQ(unsignedValue, 3u);

    float ratio = 0.0f;
    EXPECT_TRUE(JsonUtil::Read(record, "whole", ratio)) << "an integer reads as a float";
    EXPECT_EQ(ratio, 2.0f);
    float huge = 1.0f;
    // 1e300 is a finite double but far above the float maximum of about 3.4e38.
    EXPECT_FALSE(JsonUtil::Read(*JsonUtil::Parse(R"({"v":1e300})"), "v", huge)) << "not read as infinity";
    EXPECT_EQ(huge, 1.0f);
    std::string name;
    EXPECT_TRUE(JsonUtil::Read(record, "name", name));
    EXPECT_EQ(name, "car");
    bool flag = false;
    EXPECT_TRUE(JsonUtil::Read(record, "flag", flag));
    EXPECT_FALSE(JsonUtil::Read(record, "count", flag)) << "a number is not a bool";

    std::int32_t fromArray = 5;
    EXPECT_FALSE(JsonUtil::Read(OrderedJson::array({1}), "count", fromArray)) << "not an object";
}

} // namespace
} // namespace rr::platform
