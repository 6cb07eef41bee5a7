/*
 * Checks that output problems are reported with their reason, both before writing and when the
 * data fails to reach the disk. CheckWritable is tried on good and bad paths, while WriteAll and
 * the debug log are pointed at /dev/full, a Linux device that opens normally but fails each write
 * as if the disk were full.
 */
#include "engine/core/OutputFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/prefs/TempFolder.h"
#include "support/PlayerProcess.h"

namespace engine {
namespace {

TEST(OutputFileTest, CheckWritableRefusesWhatCannotBeWrittenAndSaysWhy) {
  TempFolder folder;
  WriteBytes(folder / "file", "x");
  struct Case {
    std::string path;
    bool writable;
    std::string why;
  };
  const Case cases[] = {
      {folder / "new.json", true, ""},
      {folder / "file", true, ""},
      {"/dev/full", true, ""},
      {folder.Path(), false, folder.Path() + ": it is a folder"},
      {folder / "missing/new.json", false,
       folder / "missing/new.json" + ": its folder " + folder / "missing" +
           " cannot be reached: No such file or directory"},
      {folder / "file/new.json", false,
       folder / "file/new.json" + ": " + folder / "file" + " is not a folder"},
      {"", false, "an empty file name"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a writable path also proves that no reason was filled in.
    std::string why;
    EXPECT_EQ(OutputFile::CheckWritable(c.path, why), c.writable) << c.path;
    EXPECT_EQ(why, c.why) << c.path;
  }
}

TEST(OutputFileTest, ReadOnlyFolderIsRefusedBeforeAnythingIsWritten) {
  TempFolder folder;
  chmod(folder.Path().c_str(), 0555);
  std::string why;
  // Mode bits do not stop root, so the check goes through RunAsPlayer. When that gives no answer,
  // the test is skipped with its reason.
  std::optional<std::string> answer = testsupport::RunAsPlayer(
      [&] {
        std::string error;
        // An empty answer means the path was accepted, which the comparison below would report as
        // a failure.
        return OutputFile::CheckWritable(folder / "dump.json", error) ? "" : error;
      },
      why);
  // Restored before the skip can return, so the folder is not left read-only on either path.
  chmod(folder.Path().c_str(), 0755);
  if (!answer) GTEST_SKIP() << why;
  EXPECT_EQ(*answer, folder / "dump.json" + ": its folder " + folder.Path() +
                         " cannot be written: Permission denied");
}

TEST(OutputFileTest, FullDiskFailsTheWriteInsteadOfReportingItWritten) {
  std::string error;
  EXPECT_FALSE(OutputFile::WriteAll("/dev/full", std::string(100000, 'x'), error));
  EXPECT_EQ(error, "/dev/full: No space left on device");

  TempFolder folder;
  ASSERT_TRUE(OutputFile::WriteAll(folder / "out", "whole", error)) << error;
  // The second text is shorter on purpose: without truncation the file would read "newle".
  ASSERT_TRUE(OutputFile::WriteAll(folder / "out", "new", error)) << error;
  EXPECT_EQ(ReadBytes(folder / "out"), "new");
}

TEST(DebugLogFileTest, LinesThatCannotBeWrittenFailTheClose) {
  Debug::SetStderr(false);
  TempFolder folder;
  std::string error;
  ASSERT_TRUE(Debug::SetLogFile(folder / "game.log"));
  Debug::Log("one");
  Debug::Log("two");
  EXPECT_TRUE(Debug::CloseLogFile(error)) << error;
  EXPECT_EQ(ReadBytes(folder / "game.log"), "one\ntwo\n");

  ASSERT_TRUE(Debug::SetLogFile("/dev/full"));
  Debug::Log("lost");
  Debug::Log("lost too");
  // Log returns nothing to check here, so the close is where lost lines have to show up.
  EXPECT_FALSE(Debug::CloseLogFile(error));
  EXPECT_EQ(error, "/dev/full: No space left on device");
  Debug::SetStderr(true);
}

}  // namespace
}  // namespace engine
