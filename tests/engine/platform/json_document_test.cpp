// The data files' JSON parse and typed field reads: faults name their place, nothing throws past
// them, and no number is converted before it is known to fit.
#include "engine/platform/json_document.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/json_fields.h"

namespace sc {
namespace {

using json = nlohmann::json;

// Wraps the inner text in the given number of lists: depth 2 around "1" gives [[1]].
std::string Nested(int depth, const std::string& inner = "") {
  return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

// Compares the result with the library's own parse, over nested containers, an escaped character
// and a null. The big value is 2^64 - 1, which fits neither a signed 64-bit integer nor a double
// exactly, so it has to stay unsigned.
TEST(JsonDocument, BuildsTheSameDocumentAsTheLibrary) {
  const std::string text =
      R"({"a": [1, -2, 2.5, "x\u00e9", true, null, {"b": {}}, []], "big": 18446744073709551615, "a2": {"k": [[0]]}})";
  const JsonParse parsed = ParseJson(text);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.doc, json::parse(text));
  EXPECT_TRUE(parsed.doc.at("big").is_number_unsigned());
}

TEST(JsonDocument, FaultsNameTheirPlace) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Byte positions count from 1. An out-of-range number is reported at its last byte: in the first
  // case 1e400 takes bytes 20 to 24. Input that ends early is reported one past its end, so 23
  // bytes give byte 24. Faults outside any member or element carry no path.
  const Case cases[] = {
      {R"({"a": [1, 2, {"b": 1e400}]})", "a[2].b: number 1e400 is out of range (byte 24)"},
      {R"({"a": -1e400})", "a: number -1e400 is out of range (byte 12)"},
      {R"([1, 1e999])", "[1]: number 1e999 is out of range (byte 9)"},
      {"{\"s\": \"ab\xff\"}", "s: not valid JSON: invalid string: ill-formed UTF-8 byte (byte 10)"},
      {R"({"a": {"b": 1,}})", "a.b: not valid JSON: unexpected '}' (byte 15)"},
      {R"({"mode": 0, "levels": [)", "levels[0]: not valid JSON: unexpected end of input (byte 24)"},
      {"[1] x", "not valid JSON: invalid literal (byte 5)"},
      {"", "empty: no JSON document"},
      {" \n\t", "empty: no JSON document"},
  };
  for (const Case& c : cases) {
    const JsonParse parsed = ParseJson(c.text);
    EXPECT_FALSE(parsed.ok()) << c.text;
    EXPECT_EQ(parsed.error, c.error) << c.text;
    // A failed parse hands back null, not the part read before the fault.
    EXPECT_TRUE(parsed.doc.is_null()) << c.text;
  }
}

TEST(JsonDocument, NestingStopsAtTheDepthBound) {
  // A depth equal to the bound is still accepted; the bound is the last good value.
  EXPECT_TRUE(ParseJson(Nested(kMaxJsonDepth, "1")).ok());
  const JsonParse deep = ParseJson(R"({"list": )" + Nested(10000) + "}");
  EXPECT_FALSE(deep.ok());
  EXPECT_EQ(deep.error.rfind("list[0][0][0]", 0), 0u) << deep.error;
  // The dots mark where the path was shortened, since 10000 levels written out would swamp the
  // message.
  EXPECT_NE(deep.error.find("[0]...: nested deeper than 64 levels"), std::string::npos) << deep.error;
  EXPECT_LT(deep.error.size(), 120u) << "the path is cut";
  // The second argument replaces the default bound. With 2 allowed, the third list is refused, and
  // its path is [0][0].
  EXPECT_EQ(ParseJson(Nested(3), 2).error, "[0][0]: nested deeper than 2 levels");
}

// "field: problem" of a read's fault; empty when it reads.
template <class Read>
std::string FaultOf(Read read) {
  // Other exception types are not caught, so a reader that lets a library exception through fails
  // the test.
  try {
    read();
  } catch (const json_fields::FieldError& e) {
    return e.field + ": " + e.problem;
  }
  return {};
}

TEST(JsonFields, NumbersAreCheckedBeforeTheyAreConverted) {
  struct Case {
    const char* value;
    const char* fault;  // empty: read
  };
  // What counts is the value, not its spelling: 3e9 is whole and fails on range, and 5.0 reads as
  // 5. The largest unsigned value must appear unchanged in the message, which it would not if it
  // had been converted to int first.
  const Case wholeCases[] = {
      {"3e9", "g.n: must be from 1 to 200, not 3000000000"},
      {"3000000000", "g.n: must be from 1 to 200, not 3000000000"},
      {"18446744073709551615", "g.n: must be from 1 to 200, not 18446744073709551615"},
      {"-5", "g.n: must be from 1 to 200, not -5"},
      {"2.5", "g.n: must be a whole number"},
      {"\"7\"", "g.n: must be a whole number"},
      {"5.0", ""},
      {"200", ""},
  };
  for (const Case& c : wholeCases) {
    const json doc = json::parse(std::string(R"({"n": )") + c.value + "}");
    EXPECT_EQ(FaultOf([&] { json_fields::WholeNumber(doc, "n", "g", 1, 200); }), c.fault) << c.value;
  }
  // 1e39 fits a double but not a float, so the range has to be checked before narrowing. The float
  // 0.05f is about 0.0500000007, slightly above the double 0.05, so a plain comparison in double
  // would refuse the lower bound itself.
  const Case realCases[] = {
      {"1e39", "g.n: must be from 0.05 to 100, not 1e+39"},
      {"-1e300", "g.n: must be from 0.05 to 100, not -1e+300"},
      {"0.049", "g.n: must be from 0.05 to 100, not 0.049"},
      {"\"fast\"", "g.n: must be a number"},
      {"[1]", "g.n: must be a number"},
      {"0.05", ""},  // meets the float bound 0.05f
      {"100", ""},
  };
  for (const Case& c : realCases) {
    const json doc = json::parse(std::string(R"({"n": )") + c.value + "}");
    EXPECT_EQ(FaultOf([&] { json_fields::Number(doc, "n", "g", 0.05f, 100.0f); }), c.fault) << c.value;
  }
}

TEST(JsonFields, WrongTypesAndAbsentFieldsAreFieldFaults) {
  using namespace json_fields;
  // The values are chosen to clash with the reader used on them below, such as an object under
  // "list" and a list under "obj".
  const json doc = json::parse(R"({"list": {}, "text": 3, "kind": "laser", "flag": 1, "obj": [], "c": "green"})");
  constexpr ChoiceTable<int, 2> kKinds{{{"crosshair", 1}, {"duplex", 2}}};
  EXPECT_EQ(FaultOf([&] { ListField(doc, "list", "g"); }), "g.list: must be a list");
  EXPECT_EQ(FaultOf([&] { Text(doc, "text", "g"); }), "g.text: must be a non-empty text");
  EXPECT_EQ(FaultOf([&] { Choice(doc, "kind", "g", kKinds); }), "g.kind: 'laser' is not one of crosshair, duplex");
  // A value that is not text gets a different message from an unknown word, but both list the
  // choices in table order.
  EXPECT_EQ(FaultOf([&] { Choice(doc, "text", "g", kKinds); }), "g.text: must be one of crosshair, duplex");
  EXPECT_EQ(FaultOf([&] { Flag(doc, "flag", "g"); }), "g.flag: must be true or false");
  EXPECT_EQ(FaultOf([&] { ObjectField(doc, "obj", "g"); }), "g.obj: must be an object");
  EXPECT_EQ(FaultOf([&] { Colour(doc, "c", "g"); }), "g.c: 'green' is not a #rrggbb colour");
  EXPECT_EQ(FaultOf([&] { Number(doc, "none", "g", 0, 1); }), "g.none: missing");
  // The allowed list names all the document's keys except "c", so that one is reported.
  EXPECT_EQ(FaultOf([&] { CheckKeys(doc, "g", {"list", "text", "kind", "flag", "obj"}); }), "g.c: unknown field");
  EXPECT_EQ(Number(json::array(), "n", "g", 0, 1, 0.5f), 0.5f) << "a list has no members: the fallback";
}

}  // namespace
}  // namespace sc
