/*
 * Exercises the JSON helpers with tables of inputs: writing a value as compact text, parsing text
 * with a depth limit, and reading a file. The parsing and reading tests share one contract:
 * success fills the output, while failure returns false, gives a reason if a string was passed for
 * it, and leaves the output as it was.
 */
#include "engine/prefs/Json.h"

#include <gtest/gtest.h>

#include "engine/prefs/TempFolder.h"

namespace engine {
namespace {

using nlohmann::json;
using namespace std::string_literals;

struct WriteCase {
  const char* name;
  json value;
  std::string text;
};

TEST(JsonWriteCompactTest, WritesNoSpacesOrLineBreaks) {
  // A braced list of pairs that start with a string becomes an object, and braces alone would not
  // make an array, hence json::array(). In the invalid UTF-8 case the byte FF must come out as EF
  // BF BD, the replacement character, and not as an exception.
  const WriteCase cases[] = {
      {"level list", {{"levels", {0, 1, 2}}}, R"({"levels":[0,1,2]})"},
      {"empty level list", {{"levels", json::array()}}, R"({"levels":[]})"},
      {"nested", {{"a", {{"b", {true, nullptr, "x y"}}}}}, R"({"a":{"b":[true,null,"x y"]}})"},
      {"escapes", "quote \" backslash \\ newline \n", R"("quote \" backslash \\ newline \n")"},
      {"unicode kept as UTF-8", "Fähre", "\"Fähre\""},
      {"invalid UTF-8 replaced", "bad \xff byte", "\"bad \xEF\xBF\xBD byte\""},
  };
  for (const WriteCase& c : cases) EXPECT_EQ(Json::WriteCompact(c.value), c.text) << c.name;
}

TEST(JsonTryParseTest, GoodTextParses) {
  const std::pair<std::string, json> cases[] = {
      {R"({"levels":[0,1,2]})", {{"levels", {0, 1, 2}}}},
      {" \n{ \"levels\" : [ ] }\n", {{"levels", json::array()}}},
      {"42", 42},
      {"\"Fähre\"", "Fähre"},
      {R"(["[[[{{{", "]]]}}}"])", {"[[[{{{", "]]]}}}"}},
  };
  for (const auto& [text, expected] : cases) {
    json parsed;
    std::string error;
    EXPECT_TRUE(Json::TryParse(text, parsed, &error)) << text << ": " << error;
    EXPECT_EQ(parsed, expected) << text;
  }
}

TEST(JsonTryParseTest, BadTextFailsWithAReasonAndLeavesOutAlone) {
  // The nul case needs the s suffix, as a plain literal would end at "[1,". The deep object is
  // closed properly at all its 10000 levels, so its depth alone can make it fail.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"blank", "  \n "},
      {"unclosed object", R"({"levels":[0,1)"},
      {"trailing comma", R"({"levels":[0,1,]})"},
      {"text after the value", R"({"levels":[]} x)"},
      {"single quotes", R"({'levels':[]})"},
      {"invalid UTF-8", "\"bad \xff byte\""},
      {"lone surrogate escape", R"("\ud800")"},
      {"nul inside", "[1,\0 2]"s},
      {"deep arrays", std::string(100000, '[')},
      {"deep objects",
       [] {
         std::string text;
         for (int i = 0; i < 10000; ++i) text += R"({"a":)";
         return text + "1" + std::string(10000, '}');
       }()},
  };
  for (const auto& [name, text] : cases) {
    // No input in the table yields this value, so a partial result written before the failure
    // would show.
    json out = "unchanged";
    std::string error;
    EXPECT_FALSE(Json::TryParse(text, out, &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
    EXPECT_EQ(out, "unchanged") << name;
    EXPECT_FALSE(Json::TryParse(text, out)) << name << " without an error string";
  }
}

TEST(JsonTryParseTest, NestingUpToTheLimitParsesAndOneMoreDoesNot) {
  // For example, nested(3) is "[[[]]]", which is valid JSON, so the depth alone decides the
  // result.
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  json out;
  EXPECT_TRUE(Json::TryParse(nested(Json::kMaxDepth), out));
  std::string error;
  EXPECT_FALSE(Json::TryParse(nested(Json::kMaxDepth + 1), out, &error));
  EXPECT_NE(error.find("nested deeper than 512"), std::string::npos) << error;
}

TEST(JsonTryParseTest, ErrorSaysWhereAndWhat) {
  json out;
  std::string error;
  // The line break puts the misplaced brace on the second line of the text. The reason must give
  // that position without the library's own exception prefix.
  EXPECT_FALSE(Json::TryParse("{\"levels\":\n[0,1,}", out, &error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
}

TEST(JsonReadFileTest, ReadsAFileAndNamesItInErrors) {
  TempFolder folder;
  const std::string good = folder / "good.json";
  const std::string bad = folder / "bad.json";
  const std::string missing = folder / "missing.json";
  WriteBytes(good, R"({"levels":[2,0,1]})");
  WriteBytes(bad, R"({"levels":[2,0,1})");

  json out;
  std::string error;
  EXPECT_TRUE(Json::ReadFile(good, out, &error)) << error;
  EXPECT_EQ(out, json({{"levels", {2, 0, 1}}}));

  // A file that does not parse, a missing file and a folder must all fail with a reason that
  // begins with the path. Searching backwards from position 0 can match at the very start only.
  for (const std::string& path : {bad, missing, folder.Path()}) {
    error.clear();
    EXPECT_FALSE(Json::ReadFile(path, out, &error)) << path;
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
  }
  // The value read from the good file has survived the three failures.
  EXPECT_EQ(out, json({{"levels", {2, 0, 1}}}));
}

}  // namespace
}  // namespace engine
