/*
 * Checks which content folder ContentFolder::Find picks, and which error it gives, for a table of
 * folder layouts. The one parameterised test runs once per row: it makes the row's folders under a
 * temporary root, sets the environment variable, calls Find, then compares both the folder and the
 * error. Paths in the table are relative, so the test joins them to the root on the way in and
 * again for the comparison.
 */
#include "engine/scene/ContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/prefs/TempFolder.h"
#include "support/ScopedEnv.h"

namespace engine {
namespace {

// A game laid out in a temporary folder: the program in bin/, and the folders a case makes.
struct FolderCase {
  const char* name;
  std::vector<std::string> folders;  // made under the temporary folder
  std::string flag;                  // --content-dir, relative to the temporary folder
  std::optional<std::string> env;    // FERRYPORT_CONTENT_DIR, relative to it
  std::string found;                 // the folder found, relative to it; "" when none
  std::string error;                 // the error, with "@" for the temporary folder
};

// googletest finds this overload through the argument's namespace and prints the row's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const FolderCase& c, std::ostream* out) {
  *out << c.name;
}

const FolderCase kCases[] = {
    {"BesideTheProgram",
     {"bin/content", "share/ferryport/content"},
     "",
     std::nullopt,
     "bin/content",
     ""},
    {"WhereItIsInstalled",
     {"bin", "share/ferryport/content"},
     "",
     std::nullopt,
     "share/ferryport/content",
     ""},
    {"FlagBeatsEverything", {"bin/content", "mine", "theirs"}, "mine", "theirs", "mine", ""},
    {"EnvironmentBeatsTheProgramsOwn", {"bin/content", "theirs"}, "", "theirs", "theirs", ""},
    {"EmptyEnvironmentIsNotSet", {"bin/content"}, "", "", "bin/content", ""},
    {"FlagThatIsNoFolder",
     {"bin/content"},
     "missing",
     std::nullopt,
     "",
     "the content folder @/missing given by --content-dir is not a folder"},
    {"EnvironmentThatIsNoFolder",
     {"bin/content"},
     "",
     "missing",
     "",
     "the content folder @/missing given by FERRYPORT_CONTENT_DIR is not a folder"},
    {"NoneAtAll",
     {"bin"},
     "",
     std::nullopt,
     "",
     "no content folder beside the program (@/bin/content) or where it is installed "
     "(@/share/ferryport/content); use --content-dir or FERRYPORT_CONTENT_DIR"},
};

class ContentFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ContentFolderTest, FlagThenEnvironmentThenBesideTheProgramThenInstalled) {
  const FolderCase& c = GetParam();
  TempFolder root;
  for (const std::string& folder : c.folders) std::filesystem::create_directories(root / folder);
  std::optional<std::string> env = c.env;
  // An empty value is passed on as it is: joined to the root it would no longer be empty, and
  // EmptyEnvironmentIsNotSet would test something else.
  if (env && !env->empty()) env = root / *env;
  testsupport::ScopedEnv variable(ContentFolder::kEnvironmentVariable, env);
  std::string error;
  std::string found =
      ContentFolder::Find(c.flag.empty() ? "" : root / c.flag, root / "bin/", error);
  EXPECT_EQ(found, c.found.empty() ? "" : root / c.found);
  std::string expected = c.error;
  // A message can hold more than one "@": NoneAtAll has two, so the loop runs until both are the
  // root's path. Rows without an error skip it.
  for (size_t at; (at = expected.find('@')) != std::string::npos;) {
    expected.replace(at, 1, root.Path());
  }
  EXPECT_EQ(error, expected);
}

// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Order, ContentFolderTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
