/*
 * Writes small journals to a temporary folder, reads them back with SaveJournal and compares the
 * confirmed values, the pending flag and the values with the pending change applied. The
 * parameterized test covers journals that Read accepts, and a separate test covers one it must
 * refuse.
 */
#include "SaveJournal.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct JournalCase {
  const char* what;
  const char* text;
  killtest::SavedValues confirmed;
  bool pending;
  killtest::SavedValues withPending;  // when pending
};

class SaveJournalTest : public ::testing::TestWithParam<JournalCase> {};

TEST_P(SaveJournalTest, TellsWhatTheDatabaseMustHold) {
  const JournalCase& c = GetParam();
  // mkdtemp writes the folder's name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/ferryport-journal-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  // The temporary stream closes at the end of this statement, so the text is on disk before Read
  // opens the file.
  std::ofstream(folder + "/saves.jsonl") << c.text;
  killtest::SaveJournal journal;
  std::string why;
  ASSERT_TRUE(journal.Read(folder + "/saves.jsonl", why)) << why;
  std::filesystem::remove_all(folder);
  EXPECT_EQ(journal.confirmed(), c.confirmed);
  // An ASSERT, because the dereference below needs withPending() to hold a value.
  ASSERT_EQ(journal.pending(), c.pending);
  if (c.pending) {
    EXPECT_EQ(*journal.withPending(), c.withPending);
  }
}

const char* kSetA = R"({"set":"A","kind":"int","value":"1"})"
                    "\n";
const char* kSetA2 = R"({"set":"A","kind":"int","value":"2"})"
                     "\n";
const char* kSetB = R"({"set":"B","kind":"string","value":"x y"})"
                    "\n";
const char* kSaved = R"({"saved":true})"
                     "\n";

std::string Join(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += line;
  return text;
}

// The cases keep just the c_str() pointers, so these strings must outlive the tests.
const std::string kConfirmed = Join({kSetA, kSaved, kSetB, kSaved});
const std::string kKilledInWrite = Join({kSetA, kSaved, kSetA2});
// The second value for A is replaced by B before any "saved", so the last line confirms B and A
// stays "1".
const std::string kFailedThenSaved = Join({kSetA, kSaved, kSetA2, kSetB, kSaved});
// Has no closing newline, so Read stops before parsing it.
const std::string kCutShort = Join({kSetA, kSaved}) + R"({"set":"A","ki)";
const std::string kDeletes = Join({kSetA, kSaved, kSetB, kSaved,
                                   R"({"delete":"A"})"
                                   "\n",
                                   kSaved,
                                   R"({"deleteAll":true})"
                                   "\n"});

INSTANTIATE_TEST_SUITE_P(
    Journals, SaveJournalTest,
    ::testing::Values(
        JournalCase{"confirmed",
                    kConfirmed.c_str(),
                    {{"A", {"int", "1"}}, {"B", {"string", "x y"}}},
                    false,
                    {}},
        JournalCase{"killed during a write",
                    kKilledInWrite.c_str(),
                    {{"A", {"int", "1"}}},
                    true,
                    {{"A", {"int", "2"}}}},
        JournalCase{"a write failed",
                    kFailedThenSaved.c_str(),
                    {{"A", {"int", "1"}}, {"B", {"string", "x y"}}},
                    false,
                    {}},
        JournalCase{"last line cut short", kCutShort.c_str(), {{"A", {"int", "1"}}}, false, {}},
        JournalCase{"deletes", kDeletes.c_str(), {{"B", {"string", "x y"}}}, true, {}}),
    [](const ::testing::TestParamInfo<JournalCase>& info) {
      // Test names may hold only letters and digits here: "a write failed" becomes "awritefailed".
      // Names must stay distinct once the spaces are gone.
      std::string name;
      for (const char* at = info.param.what; *at; ++at) {
        if (std::isalnum(static_cast<unsigned char>(*at))) name += *at;
      }
      return name;
    });

TEST(SaveJournalReadTest, AConfirmationWithoutAChangeIsNoJournal) {
  char pattern[] = "/tmp/ferryport-journal-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  std::ofstream(folder + "/saves.jsonl") << kSaved;
  killtest::SaveJournal journal;
  std::string why;
  EXPECT_FALSE(journal.Read(folder + "/saves.jsonl", why));
  EXPECT_NE(why.find("line 1"), std::string::npos) << why;
  std::filesystem::remove_all(folder);
}

}  // namespace
