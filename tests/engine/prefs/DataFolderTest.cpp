/*
 * Checks the order in which the data folder is chosen: a flag wins over the environment variable,
 * and the variable wins over SDL's per-user folder. Each case prepares the environment, resolves
 * once and compares the resulting path.
 */
#include "engine/prefs/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "engine/prefs/TempFolder.h"
#include "support/ScopedEnv.h"

namespace engine {
namespace {

struct FolderCase {
  const char* name;
  std::string flag;
  // No value and an empty value are separate cases, and both are expected to fall through to the
  // default folder.
  std::optional<std::string> env;
  std::string expected;  // "<default>" for SDL's per-user folder
};

void PrintTo(const FolderCase& c, std::ostream* out) {
  *out << c.name;
}

class DataFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderTest, FlagBeatsEnvironmentBeatsDefault) {
  TempFolder home;
  // SDL's per-user folder is under XDG_DATA_HOME, kept inside the temporary folder.
  testsupport::ScopedEnv xdg("XDG_DATA_HOME", home.Path());
  testsupport::ScopedEnv env(DataFolder::kEnvironmentVariable, GetParam().env);
  std::string resolved = DataFolder::Resolve(GetParam().flag);
  // The default path depends on the temporary folder, so the table can only hold a marker for it.
  // The default folder must also exist after the call, while the flag and variable paths are
  // compared as text alone.
  if (GetParam().expected == "<default>") {
    EXPECT_EQ(resolved, home.Path() + "/ferryport/ferryport/");
    EXPECT_TRUE(std::filesystem::is_directory(resolved));
  } else {
    EXPECT_EQ(resolved, GetParam().expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Order, DataFolderTest,
    ::testing::Values(FolderCase{"FlagAndEnv", "/from/flag", "/from/env", "/from/flag"},
                      FolderCase{"FlagOnly", "/from/flag", std::nullopt, "/from/flag"},
                      FolderCase{"EnvOnly", "", "/from/env", "/from/env"},
                      FolderCase{"EmptyEnv", "", "", "<default>"},
                      FolderCase{"Neither", "", std::nullopt, "<default>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
