/*
 * Writes and reads JSON through Fields templates, in which a type names its members once for both
 * directions. Save gathers most kinds of member, and the tests compare whole texts, so order,
 * number format and omitted members count as much as values. Others cover the parser's limits, the
 * inputs it must refuse, and subtypes chosen by a mark, held in a variant or behind a pointer to a
 * base.
 */
#include "engine/core/json.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

namespace zen {
namespace {

enum class Shape { Circle, Square };
// Names stand in the order of the enum's values: Circle is 0 and Square is 1. A value past the
// end, such as Shape{9}, is written as its number.
constexpr auto EnumNames(Shape) { return std::array{"Circle", "Square"}; }

struct Base {
  std::int64_t id = 7;
  void Fields(auto& field) { field("id", id); }
};

struct Save : Base {
  float speed = 0.1f;
  double whole = 1;
  std::string title = "new";
  std::optional<std::string> note, hidden;
  Shape shape = Shape::Square, named = Shape::Square;
  std::vector<std::vector<int>> rows{{1}, {}};
  std::array<bool, 2> flags{true, false};
  // Keeps the order of insertion, so "b" is written before "a"; a std::map would sort them.
  OrderedMap<std::string, int> scores{{"b", 1}, {"a", 2}};
  std::map<Shape, std::set<int>> byShape{{Shape::Circle, {3}}};
  std::map<int, std::shared_ptr<Base>> byNumber{{-4, nullptr}};
  DateTime saved{2024, 5, 1, DateKind::Utc};
  Guid guid;
  Json others;

  void Fields(auto& field) {
    // Called first, so that the base's id leads the text.
    Base::Fields(field);
    field("speed", speed);
    field("whole", whole);
    field("title", title);
    field("note", note);
    // Leaves the member out when it is empty, whereas note above is then written as null.
    field.OmitNull("hidden", hidden);
    field("shape", shape);
    field.ByName("named", named);
    field("rows", rows);
    field("flags", flags);
    field("scores", scores);
    field("by_shape", byShape);
    field("by_number", byNumber);
    field("saved", saved);
    field("guid", guid);
    // Written from whole but not read back: a text with "twice":5 still gives 2.0 when whole has
    // its default of 1.
    field.Computed("twice", whole * 2);
    // Takes in members that no field claims, such as "extra" in the test that reads back, and
    // writes them after the others.
    field.Rest(others);
  }
};

TEST(JsonTest, WritesMembersInDeclaredOrder) {
  EXPECT_EQ(ToJsonText(Save{}),
            R"({"id":7,"speed":0.1,"whole":1.0,"title":"new","note":null,"shape":1,"named":"Square","rows":[[1],[]],)"
            R"("flags":[true,false],"scores":{"b":1,"a":2},"by_shape":{"Circle":[3]},"by_number":{"-4":null},)"
            R"("saved":"2024-05-01T00:00:00Z","guid":"00000000-0000-0000-0000-000000000000","twice":2.0})");
  EXPECT_EQ(ToJsonText(std::vector{Shape::Circle, Shape{9}}, JsonEnums::AsNames), R"(["Circle",9])");
  EXPECT_EQ(PrintJson(ParseJson(R"({"a":[1,{}]})"), JsonLayout::Indented), "{\n  \"a\": [\n    1,\n    {}\n  ]\n}");
}

TEST(JsonTest, EscapesWhatNeedsItAndKeepsTheLargestIntegers) {
  // Holds the least signed and the greatest unsigned 64-bit integer; passing either through a
  // double would change or blur the type of such values.
  const std::string text = R"({"a\"":["\\","\n","\u0001","é",-9223372036854775808,18446744073709551615,false]})";
  EXPECT_EQ(PrintJson(ParseJson(text)), text);
}

TEST(JsonTest, ARepeatedNameKeepsItsFirstPlaceAndItsLastValueInObjectsSmallAndLarge) {
  for (const int size : {3, 40}) {
    std::string text = "{";
    for (int member = 0; member < size; ++member) text += fmt::format(R"("m{}":{},)", member, member);
    // Repeats m1 and m0 in reverse order, and m0 within m0. With three members the result is m0
    // with {"m0":[2]}, then m1 with "again", then m2 with 2.
    text += R"("m1":"again","m0":{"m0":[1],"m0":[2]}})";
    EXPECT_EQ(PrintJson(ParseJson(text)), PrintJson(Json::parse(text))) << size << " members";
  }
}

TEST(JsonTest, AParseErrorDoesNotQuoteTheText) {
  EXPECT_THAT([] { ParseJson(R"({"token":"secret)"); },
              testing::ThrowsMessage<JsonError>(testing::Not(testing::HasSubstr("secret"))));
}

TEST(JsonTest, ReadsBackWhatItWrote) {
  const std::string text =
      R"({"id":9223372036854775807,"speed":3.4028235E+38,"whole":"NaN","title":"é\n","note":"n","hidden":"h",)"
      R"("shape":0,"named":"Circle","rows":[[],[2,3]],"flags":[false,true],"scores":{"z":0,"c":5},"by_shape":{},)"
      R"("by_number":{"1":{"id":2}},"saved":"1999-12-31T23:59:59.25","guid":"0123abcd-0000-4000-8000-00000000ffff",)"
      R"("twice":"NaN","extra":[null]})";
  // Comparing texts works only because the members above stand in the order of Fields. Twice is
  // "NaN" there since whole is NaN.
  EXPECT_EQ(ToJsonText(FromJsonText<Save>(text)), text);
}

TEST(JsonTest, MissingMembersKeepTheirDefaults) {
  // A whole number written as 7.0 fits an integer, null leaves title and rows as they were, and
  // enum names match whatever their case.
  EXPECT_EQ(ToJsonText(FromJsonText<Save>(R"({"id":7.0,"title":null,"rows":null,"shape":"square","twice":5})")),
            ToJsonText(Save{}));
}

TEST(JsonTest, RefusesWhatDoesNotFit) {
  // Several numbers lie just past a type's end: 9223372036854775808 is one more than an int64
  // holds, 2147483648 one more than an int. One flag is too few for an array of two.
  for (const char* text :
       {"", "null", "[]", "{\"id\":1", "{} x", R"({"id":"7"})", R"({"id":1.5})", R"({"id":null})",
        R"({"id":9223372036854775808})", R"({"id":1e30})", R"({"rows":[[2147483648]]})", R"({"speed":1e39})",
        R"({"title":5})", "{\"title\":\"\xFF\"}", R"({"shape":"Oval"})", R"({"flags":[true]})",
        R"({"by_number":{"x":null}})", R"({"saved":"2023-02-29"})", R"({"guid":"0123"})"}) {
    EXPECT_THROW(FromJsonText<Save>(text), JsonError) << text;
  }
  EXPECT_THROW(ToJsonText(std::string("\xC3")), JsonError);
  // The message names the path from the outer member to the inner one, ahead of the reason.
  EXPECT_THAT([] { FromJsonText<Save>(R"({"by_number":{"1":{"id":true}}})"); },
              testing::ThrowsMessage<JsonError>(testing::StartsWith(R"("by_number": "id": expected an integer)")));
}

TEST(JsonTest, LimitsNestingButNotBracketsInTexts) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_EQ(PrintJson(ParseJson(nested(kMaxJsonDepth))), nested(kMaxJsonDepth));
  EXPECT_THROW(ParseJson(nested(100'000)), JsonError);
  // The text begins with an escaped quote. Taking that for the closing quote would count the 100
  // brackets after it as nesting.
  EXPECT_NO_THROW(ParseJson("\"\\\"" + nested(100) + '"'));
}

struct Coins {
  static constexpr JsonSubtype kSubtype{"type", "coins"};
  int amount = 0;
  // Unlike a plain field, which keeps its default, a required one makes reading fail when its
  // member is absent.
  void Fields(auto& field) { field.Required("amount", amount); }
};

struct Nothing {
  static constexpr JsonSubtype kSubtype{"type", "nothing"};
  void Fields(auto&) {}
};

TEST(JsonTest, ChoosesSubtypesAndInsistsOnRequiredMembers) {
  using Prizes = std::vector<std::variant<Coins, Nothing>>;
  const std::string text = R"([{"type":"nothing"},{"type":"coins","amount":3}])";
  EXPECT_EQ(ToJsonText(FromJsonText<Prizes>(text)), text);
  EXPECT_THROW(FromJsonText<Prizes>(R"([{"type":"gems"}])"), JsonError);
  EXPECT_THROW(FromJsonText<Prizes>(R"([{"type":"coins"}])"), JsonError);
}

struct Circle;
struct Square;

// Lists its subtypes by forward declaration, since they derive from it and so can be defined only
// afterwards. Reading picks one of them by its mark.
struct Outline {
  using JsonSubtypes = JsonSubtypesOf<Circle, Square>;
  virtual ~Outline() = default;
  virtual int Corners() const = 0;
};

struct Circle : Outline {
  static constexpr JsonSubtype kSubtype{"type", "circle"};
  int radius = 0;
  int Corners() const override { return 0; }
  void Fields(auto& field) { field("radius", radius); }
};

struct Square : Outline {
  static constexpr JsonSubtype kSubtype{"type", "square"};
  int Corners() const override { return 4; }
  void Fields(auto&) {}
};

// Has no mark and is not among the listed subtypes, so writing one through a pointer to Outline
// must fail.
struct Triangle : Outline {
  int Corners() const override { return 3; }
};

TEST(JsonTest, APointerToABaseHoldsTheSubtypeThatItsMarkNames) {
  using Outlines = std::vector<std::shared_ptr<Outline>>;
  const std::string text = R"([{"type":"square"},null,{"type":"circle","radius":2}])";
  const auto outlines = FromJsonText<Outlines>(text);
  ASSERT_EQ(outlines.size(), 3u);
  EXPECT_EQ(outlines[0]->Corners(), 4);
  EXPECT_FALSE(outlines[1]);
  EXPECT_EQ(dynamic_cast<const Circle&>(*outlines[2]).radius, 2);
  EXPECT_EQ(ToJsonText(outlines), text);
  EXPECT_THROW(FromJsonText<std::unique_ptr<Outline>>(R"({"type":"oval"})"), JsonError);
  EXPECT_THROW(FromJsonText<std::unique_ptr<Outline>>(R"({"radius":2})"), JsonError);
  EXPECT_THROW(ToJsonText(std::unique_ptr<Outline>(std::make_unique<Triangle>())), JsonError);
}

}  // namespace
}  // namespace zen
