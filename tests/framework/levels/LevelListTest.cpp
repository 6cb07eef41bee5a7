/*
 * Checks the JSON form of a level order: the exact text written, and which texts are accepted when
 * read back.
 */
#include <gtest/gtest.h>

#include "framework/levels/LevelList.h"

namespace Vandrel::Managers::Scene {
namespace {

TEST(LevelListTest, WritesCompactJson) {
  LevelList list;
  EXPECT_EQ(list.ToJson(), R"({"levels":[]})");
  list.levels = {0, 1, 2};
  EXPECT_EQ(list.ToJson(), R"({"levels":[0,1,2]})");
}

TEST(LevelListTest, ReadsOnlyWellFormedOrders) {
  struct Case {
    const char* text;
    bool readable;
  };
  // Spaces and an empty array are fine; negative, fractional or quoted values, a missing key and
  // numbers too large for an int are refused.
  const Case cases[] = {
      {R"({"levels":[3,1]})", true},
      {R"({ "levels" : [ ] })", true},
      {"", false},
      {"not json", false},
      {R"({"levels":"0,1"})", false},
      {R"({"levels":[0,-1]})", false},
      {R"({"levels":[0,1.5]})", false},
      {R"({"other":[0]})", false},
      {R"([0,1,2])", false},
      {R"({"levels":[99999999999]})", false},
  };
  for (const Case& c : cases) {
    LevelList list;
    // The marker value 7 shows that a failed read leaves the old list untouched.
    list.levels = {7};
    EXPECT_EQ(list.FromJson(c.text), c.readable) << c.text;
    if (!c.readable) {
      EXPECT_EQ(list.levels, std::vector<int>{7}) << c.text;
    }
  }
}

}  // namespace
}  // namespace Vandrel::Managers::Scene
