#include "engine/prefs/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "engine/prefs/TempFolder.h"

namespace engine {
namespace {

// Sets an environment variable for the test's lifetime and puts the old value back after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct FolderCase {
  const char* name;
  std::string flag;
  std::optional<std::string> env;
  std::string expected;  // "<default>" for SDL's per-user folder
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

class DataFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderTest, FlagBeatsEnvironmentBeatsDefault) {
  TempFolder home;
  // SDL's per-user folder is under XDG_DATA_HOME, kept inside the temporary folder.
  ScopedEnv xdg("XDG_DATA_HOME", home.Path());
  ScopedEnv env(DataFolder::kEnvironmentVariable, GetParam().env);
  std::string resolved = DataFolder::Resolve(GetParam().flag);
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
