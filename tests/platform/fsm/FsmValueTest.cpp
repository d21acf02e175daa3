/*
 * Checks how typed values turn into text and back, how they convert on assignment, and how a named
 * set of them loads from JSON. The rule running through the tests is that a value keeps its kind:
 * unsuitable text or values are refused and the old content stays. The variable tests read results
 * back through typed getters, the text list and the written JSON.
 */
#include "platform/fsm/FsmValue.h"

#include "platform/fsm/VariableSet.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace rr::platform::fsm {
namespace {

// The numbers have gaps, so a value such as 7 has no name, and a position cannot pass for a
// number: "Done" is 30, not 1.
FsmEnumTypePtr QuestLikeEnum() {
    return FsmEnumType::Register("TestQuestState", {{"InProgress", 10}, {"Done", 30}, {"ReadyToRemove", 50}});
}

struct TextCase {
    const char* label;
    FsmValue value;
    const char* text;
};

// Floats are written short, e.g. 0.1 for 0.1f. An enum number without a name is written as the
// number, and arrays use JSON, where vectors become lists like [1.0,2.0,3.0] in place of the (1,
// 2, 3) form.
TEST(FsmValueText, EveryKindWritesItsTextAndReadsItBack) {
    auto questState = QuestLikeEnum();
    const TextCase cases[] = {
        {"int", FsmValue::Int(-42), "-42"},
        {"int max", FsmValue::Int(2147483647), "2147483647"},
        {"float", FsmValue::Float(0.1f), "0.1"},
        {"float whole", FsmValue::Float(3.0f), "3"},
        {"float tiny", FsmValue::Float(1.0e-7f), "1e-07"},
        {"float negative", FsmValue::Float(-2.5f), "-2.5"},
        {"bool true", FsmValue::Bool(true), "True"},
        {"bool false", FsmValue::Bool(false), "False"},
        {"string", FsmValue::String("Quest :: a, b (c)"), "Quest :: a, b (c)"},
        {"empty string", FsmValue::String(""), ""},
        {"enum", FsmValue::Enum(questState, 30), "Done"},
        {"enum without name", FsmValue::Enum(questState, 7), "7"},
        {"vector2", FsmValue::Vector2(1.5f, -2.0f), "(1.5, -2)"},
        {"vector3", FsmValue::Vector3(0.1f, 2.0f, -3.25f), "(0.1, 2, -3.25)"},
        {"rotation", FsmValue::Rotation(0.0f, 0.70710677f, 0.0f, 0.70710677f),
         "(0, 0.70710677, 0, 0.70710677)"},
        {"color", FsmValue::Color(1.0f, 0.5f, 0.0f, 1.0f), "RGBA(1, 0.5, 0, 1)"},
        {"object none", FsmValue::Object({}), "null"},
        {"scene object none", FsmValue::SceneObject({}), "null"},
        {"int array", FsmValue::Array(VarType::Int, {FsmValue::Int(1), FsmValue::Int(2)}), "[1,2]"},
        {"string array", FsmValue::Array(VarType::String, {FsmValue::String("a\"b"), FsmValue::String("")}),
         "[\"a\\\"b\",\"\"]"},
        {"enum array", FsmValue::Array(VarType::Enum, {FsmValue::Enum(questState, 10)}, questState),
         "[\"InProgress\"]"},
        {"vector3 array", FsmValue::Array(VarType::Vector3, {FsmValue::Vector3(1, 2, 3)}), "[[1.0,2.0,3.0]]"},
        {"empty array", FsmValue::Array(VarType::Float), "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.value.ToText(), c.text);
        // Parse into a blank value of the same kind (the way saved quest variables come back).
        FsmValue back = c.value;
        back.ParseText("0");
        // Enums and arrays are rebuilt with their own type information, because text such as
        // "Done" or ["InProgress"] can be read only against a known enum.
        if (c.value.Type() == VarType::Enum) back = FsmValue::Enum(c.value.EnumType(), 0);
        if (c.value.Type() == VarType::Array)
            back = FsmValue::Array(c.value.ElementType(), {}, c.value.EnumType());
        ASSERT_TRUE(back.ParseText(c.value.ToText()));
        EXPECT_EQ(back, c.value);
    }
}

// The comparison is exact, with no tolerance. The list holds the smallest normal and the largest
// finite float, and 16777217, which lies one past 2^24 and is already rounded to 16777216 in the
// literal.
TEST(FsmValueText, FloatsRoundTripExactly) {
    for (float f : {0.1f, 1.0f / 3.0f, 123456.789f, -1.17549435e-38f, 3.40282347e+38f, 16777217.0f}) {
        FsmValue back(VarType::Float);
        ASSERT_TRUE(back.ParseText(FsmValue::Float(f).ToText()));
        EXPECT_EQ(back.AsFloat(), f);
    }
}

// Each refusal must leave the value as it was. The cases include trailing characters, an int above
// 2147483647, too few or too many components, missing brackets, an array item of the wrong kind
// and JSON that breaks off.
TEST(FsmValueText, BadTextIsRefusedAndLeavesTheValue) {
    struct Bad {
        FsmValue value;
        const char* text;
    };
    const Bad cases[] = {
        {FsmValue::Int(5), "12abc"},
        {FsmValue::Int(5), "99999999999"},
        {FsmValue::Int(5), ""},
        {FsmValue::Float(5), "1.5.2"},
        {FsmValue::Bool(true), "yes"},
        {FsmValue::Enum(QuestLikeEnum(), 10), "Unknown"},
        {FsmValue::Vector3(1, 2, 3), "(1, 2)"},
        {FsmValue::Vector3(1, 2, 3), "(1, 2, 3, 4)"},
        {FsmValue::Vector2(1, 2), "1, 2"},
        {FsmValue::Color(1, 1, 1, 1), "RGBA(1, x, 1, 1)"},
        {FsmValue::Object({}), "Player"},
        {FsmValue::Array(VarType::Int, {FsmValue::Int(1)}), "[1, \"two\"]"},
        {FsmValue::Array(VarType::Int, {FsmValue::Int(1)}), "[1,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FsmValue v = c.value;
        EXPECT_FALSE(v.ParseText(c.text));
        EXPECT_EQ(v, c.value);
    }
}

// Reading accepts more than writing produces: "true" where the text form is "True", loose spaces,
// and an enum's number, so 50 comes back out as "ReadyToRemove".
TEST(FsmValueText, ParsingIsLenientAboutSpacingAndCase) {
    FsmValue b(VarType::Bool);
    EXPECT_TRUE(b.ParseText("true"));
    EXPECT_TRUE(b.AsBool());
    FsmValue v(VarType::Vector3);
    EXPECT_TRUE(v.ParseText(" ( 1 ,2,  3 ) "));
    EXPECT_EQ(v, FsmValue::Vector3(1, 2, 3));
    FsmValue e = FsmValue::Enum(QuestLikeEnum(), 10);
    EXPECT_TRUE(e.ParseText("50"));
    EXPECT_EQ(e.ToText(), "ReadyToRemove");
}

// Float to int cuts off the fraction, so 2.9 becomes 2 and is not rounded to 3. For arrays the
// element kind counts too, so an int array refuses a string array.
TEST(FsmValueAssign, KeepsTheKindAndConvertsOnlyBetweenNumbers) {
    FsmValue i = FsmValue::Int(1);
    EXPECT_TRUE(i.Assign(FsmValue::Float(2.9f)));
    EXPECT_EQ(i.AsInt(), 2);
    FsmValue f = FsmValue::Float(0);
    EXPECT_TRUE(f.Assign(FsmValue::Int(-3)));
    EXPECT_EQ(f.AsFloat(), -3.0f);
    FsmValue s = FsmValue::String("keep");
    EXPECT_FALSE(s.Assign(FsmValue::Int(1)));
    EXPECT_EQ(s.AsString(), "keep");
    FsmValue ints = FsmValue::Array(VarType::Int);
    EXPECT_FALSE(ints.Assign(FsmValue::Array(VarType::String, {FsmValue::String("x")})));
}

// Loading goes on past bad entries and returns false at the end. Of the 15 entries three fail:
// "many" is no int, matrix is no known kind, and the second count asks for another type. That
// leaves 12, with the first count still 3.
TEST(FsmVariablesTest, JsonDeclaresEveryKindAndReportsBadEntries) {
    // The result is not needed; the call registers the enum so that "enumType" can find it by
    // name.
    QuestLikeEnum();
    auto json = nlohmann::ordered_json::parse(R"([
        {"name": "count", "type": "int", "value": 3},
        {"name": "speed", "type": "float", "value": 1.5},
        {"name": "on", "type": "bool", "value": true},
        {"name": "label", "type": "string", "value": "hi"},
        {"name": "State", "type": "enum", "enumType": "TestQuestState", "value": "Done"},
        {"name": "uv", "type": "vector2", "value": [1, 2]},
        {"name": "pos", "type": "vector3", "value": [1, 2, 3]},
        {"name": "rot", "type": "rotation", "value": [0, 0, 0, 1]},
        {"name": "tint", "type": "colour", "value": [1, 0, 0, 1]},
        {"name": "model", "type": "object"},
        {"name": "target", "type": "sceneObject", "value": null},
        {"name": "ids", "type": "array", "elementType": "string", "value": ["a", "b"]},
        {"name": "broken", "type": "int", "value": "many"},
        {"name": "nokind", "type": "matrix"},
        {"name": "count", "type": "string"}
    ])");
    test::LogCapture log;
    VariableSet vars;
    EXPECT_FALSE(vars.LoadJson(json, "test"));
    EXPECT_EQ(vars.Count(), 12u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nokind"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "another type"));
    EXPECT_EQ(vars.GetInt("count"), 3);
    EXPECT_EQ(vars.GetEnum("State"), 30);
    EXPECT_EQ(vars.TypeOf("tint"), VarType::Color);
    EXPECT_EQ(vars.TypeOf("missing"), std::nullopt);

    auto list = vars.ListAsText();
    ASSERT_EQ(list.size(), 12u);
    // The list follows the order of declaration, so State, the fifth entry, has index 4.
    EXPECT_EQ(list[4], (std::pair<std::string, std::string>{"State", "Done"}));
    EXPECT_EQ(list[11], (std::pair<std::string, std::string>{"ids", "[\"a\",\"b\"]"}));

    // The written form loads back to the same variables.
    VariableSet again;
    EXPECT_TRUE(again.LoadJson(vars.ToJson(), "again"));
    EXPECT_EQ(again.ListAsText(), list);
}

// Setters report failure by returning false, while getters fall back to an empty or zero value, so
// a getter alone cannot tell a missing variable from one that is 0.
TEST(FsmVariablesTest, TypedAccessRefusesOtherKindsAndMissingNames) {
    VariableSet vars;
    vars.Declare("n", FsmValue::Int(1));
    vars.Declare("s", FsmValue::String("x"));
    EXPECT_FALSE(vars.SetInt("s", 5));
    EXPECT_FALSE(vars.SetInt("missing", 5));
    EXPECT_EQ(vars.GetString("n"), "");
    EXPECT_EQ(vars.GetInt("missing"), 0);
    EXPECT_TRUE(vars.SetFromText("n", "17"));
    EXPECT_FALSE(vars.SetFromText("n", "seventeen"));
    EXPECT_EQ(vars.GetInt("n"), 17);
    // Re-declaring with the same kind keeps the value; another kind is refused.
    EXPECT_EQ(vars.Declare("n", FsmValue::Int(0))->value.AsInt(), 17);
    EXPECT_EQ(vars.Declare("n", FsmValue::Bool(true)), nullptr);
}

// The array matters most: growing b's list must leave a's at one item, which would fail if copies
// shared their storage.
TEST(FsmVariablesTest, CopiesAreIndependent) {
    VariableSet a;
    a.Declare("ids", FsmValue::Array(VarType::Int, {FsmValue::Int(1)}));
    a.Declare("name", FsmValue::String("a"));
    VariableSet b = a;
    b.SetString("name", "b");
    b.Find("ids")->value.Items().push_back(FsmValue::Int(2));
    EXPECT_EQ(a.GetString("name"), "a");
    EXPECT_EQ(a.Get("ids")->Items().size(), 1u);
}

} // namespace
} // namespace rr::platform::fsm
