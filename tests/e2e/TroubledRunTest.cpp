/*
 * Runs the real game binary through shell commands against a folder prepared for one obstacle,
 * then checks what it printed, how it ended and, where a save is involved, what is left on disk.
 * SaveProgress seeds the preferences before a run and Saved reads them back after it, both through
 * the engine's own store inside the test process. Dump instead reads the JSON state written by the
 * run itself, so it shows what the program saw rather than what it stored. A save has to be
 * seeded, and its store closed, before the program starts.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"
#include "support/FolderSnapshot.h"

// The program on a machine that gets in its way - a read-only data folder, a save behind a
// link, a full disk, a folder where a file should be, broken content, a copied game - and in
// each case the exit code, the message and the player's save.
namespace {

namespace fs = std::filesystem;

class TroubledRun : public e2e::ProgramRun {
 protected:
  std::string Data() const { return folder + "/data"; }
  std::string SaveFile() const { return Data() + "/" + engine::PrefsStore::kFileName; }

  // Saves some progress in `data` as an earlier run of the game would have.
  static void SaveProgress(const std::string& data) {
    // The switch is global to the test process, so it is turned on again after the store has been
    // used.
    engine::Debug::SetStderr(false);
    // The store is owned by this function and destroyed on return, so the program that the caller
    // starts next does not share the file with it.
    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::Open(data);
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("Level", 3);
    store->SetInt("Currency0", 250);
    engine::Debug::SetStderr(true);
  }
  // The saved preferences in `data`, read as the next run of the game would.
  static nlohmann::json Saved(const std::string& data) {
    engine::Debug::SetStderr(false);
    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::Open(data);
    nlohmann::json values = nlohmann::json::object();
    // Values arrive here as text: a level saved as the int 3 reads back as "3", while the
    // program's own state dump holds the number 3.
    for (const engine::PrefEntry& entry : store->Dump()) values[entry.key] = entry.value;
    engine::Debug::SetStderr(true);
    return values;
  }
  // Parsing runs with exceptions off, so a missing or malformed file gives a discarded value
  // rather than a throw from the parser.
  nlohmann::json Dump(const std::string& path) const {
    std::ifstream file(path);
    return nlohmann::json::parse(file, nullptr, false);
  }
  int Lines(const std::string& text) const {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }
};

TEST_F(TroubledRun, ReadOnlyDataFolderPlaysTheSavedProgressAndLeavesItAlone) {
  SaveProgress(Data());
  // Without write permission on the folder no file can be created, renamed or removed in it. The
  // dump goes to the parent folder, which stays writable.
  chmod(Data().c_str(), 0555);
  const auto before = testsupport::FolderSnapshot(Data());
  const std::string dump = folder + "/dump.json";
  std::string why;
  std::optional<int> code = RunAsPlayer("--headless --seconds 2 --dump " + dump, why);
  // Write permission comes back before the skip and the assertions, which may leave the test
  // early, so that the folder's entries can be deleted again on every path.
  chmod(Data().c_str(), 0755);
  if (!code) GTEST_SKIP() << why;

  EXPECT_EQ(*code, 0) << Output();
  const std::string output = Output();
  const std::string notice = "Cannot use saved preferences database " + SaveFile();
  ASSERT_NE(output.find(notice), std::string::npos) << output;
  EXPECT_NE(output.find("preferences are not saved this run"), std::string::npos) << output;
  // The first and the last place of the notice are the same only if it was printed exactly once.
  EXPECT_EQ(output.find(notice), output.rfind(notice)) << "one line says so";
  nlohmann::json state = Dump(dump);
  EXPECT_EQ(state["prefs"]["Level"], 3) << "the run plays the saved progress";
  EXPECT_EQ(state["prefs"]["Currency0"], 250);
  EXPECT_EQ(testsupport::FolderSnapshot(Data()), before) << "the save is left exactly as it was";
}

TEST_F(TroubledRun, SaveBehindALinkIsReadAndWrittenThroughTheLink) {
  const std::string elsewhere = folder + "/elsewhere";
  SaveProgress(elsewhere);
  fs::create_directories(Data());
  const std::string target = elsewhere + "/" + engine::PrefsStore::kFileName;
  fs::create_symlink(target, SaveFile());
  const std::string dump = folder + "/dump.json";

  ASSERT_EQ(Run("--headless --seconds 2 --dump " + dump), 0) << Output();
  // These words are part of the notice that a store which cannot be used prints, so their absence
  // means the link was accepted as a normal save.
  EXPECT_EQ(Output().find("saved preferences"), std::string::npos) << Output();
  EXPECT_EQ(Dump(dump)["prefs"]["Level"], 3);
  EXPECT_TRUE(fs::is_symlink(SaveFile()));
  EXPECT_EQ(fs::read_symlink(SaveFile()), target);
  // The link must be the folder's only entry; a save renamed out of the way or a second file
  // beside it would add a name to the list.
  EXPECT_EQ(std::vector<std::string>{engine::PrefsStore::kFileName}, [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Data()))
      names.push_back(entry.path().filename().string());
    return names;
  }()) << "nothing was moved aside";
  nlohmann::json saved = Saved(elsewhere);
  EXPECT_EQ(saved["Level"], "3");
  // SaveProgress never writes this key, so finding it in the link's target proves that the run
  // wrote there and did not only read.
  EXPECT_TRUE(saved.contains("LevelList")) << "what the run saved went through the link";
}

TEST_F(TroubledRun, FullDiskFailsTheOutputWithOneLineAndKeepsTheSave) {
  SaveProgress(Data());
  // The screenshot is the second line of the replay, which is the line number the last case
  // expects in its message. On Linux /dev/full opens normally and fails every write with "No space
  // left on device".
  const std::string replay = Write("shot.replay", "wait 0.1\nscreenshot /dev/full\n");
  struct Case {
    std::string arguments;
    std::string message;
  };
  const Case cases[] = {
      {"--headless --frames 3 --dump /dev/full",
       "ferryport: cannot write the state dump /dev/full: No space left on device"},
      {"--headless --frames 3 --log /dev/full",
       "ferryport: cannot write the log file /dev/full: No space left on device"},
      {"--frames 3 --screenshot /dev/full",
       "Screenshot: cannot write /dev/full: No space left on device"},
      {"--frames 30 --replay " + replay, "ferryport: replay line 2: cannot write /dev/full"},
  };
  for (const Case& c : cases) {
    // Two of the cases run without --headless, so SDL's offscreen driver stands in for a display.
    EXPECT_EQ(RunCommand("SDL_VIDEODRIVER=offscreen " + Command(c.arguments)), 1) << c.arguments;
    const std::string output = Output();
    // The added newline makes the message end its line, so extra text after it would fail the
    // case.
    EXPECT_NE(output.find(c.message + "\n"), std::string::npos) << output;
    EXPECT_EQ(output.find("wrote"), std::string::npos) << output;
    EXPECT_EQ(Saved(Data())["Level"], "3") << c.arguments;
  }
}

TEST_F(TroubledRun, WhatCannotBeReadOrWrittenIsRefusedBeforeTheRun) {
  fs::create_directories(folder + "/replays");
  struct Case {
    std::string arguments;
    int code;
    std::string message;
  };
  // Inputs that cannot be used, a replay or a content folder, end with code 2; outputs that cannot
  // be written end with code 1.
  const Case cases[] = {
      {"--headless --replay " + folder + "/replays", 2,
       "ferryport: cannot read the replay file " + folder + "/replays: it is a folder\n"},
      {"--headless --dump " + folder + "/missing/dump.json", 1,
       "ferryport: cannot write the state dump " + folder + "/missing/dump.json: its folder " +
           folder + "/missing cannot be reached: No such file or directory\n"},
      {"--headless --screenshot " + folder, 1,
       "ferryport: cannot write the screenshot " + folder + ": it is a folder\n"},
      {"--headless --content-dir " + folder + "/nowhere", 2,
       "ferryport: the content folder " + folder +
           "/nowhere given by --content-dir is not a "
           "folder\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.arguments), c.code) << c.arguments;
    EXPECT_EQ(Output(), c.message) << "refused before the game starts";
  }
}

TEST_F(TroubledRun, ContentErrorInTheLevelStopsTheRunWithItsOneLine) {
  const std::string content = folder + "/content";
  // The level is broken in a private copy, so the content beside the built program stays whole for
  // other tests.
  fs::copy(fs::path(FERRYPORT_BINARY).parent_path() / "content", content,
           fs::copy_options::recursive);
  const std::string level = content + "/levels/Level1.template.json";
  std::ifstream in(level);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  const std::string good = "\"nearClipPlane\": 0.3";
  // Stops here if the level no longer holds this text; replace would throw on a position of npos.
  ASSERT_NE(text.find(good), std::string::npos);
  text.replace(text.find(good), good.size(), "\"nearClipPlane\": \"near\"");
  // The temporary stream closes at the end of this statement, so the edited level is on disk
  // before the program reads it.
  std::ofstream(level) << text;

  EXPECT_EQ(Run("--headless --seconds 3 --content-dir " + content), 1);
  const std::string output = Output();
  const std::string error =
      "content/levels/Level1.template.json: /children/0/components/0/fields/nearClipPlane: "
      "expected a number (from content/data/LevelManager.asset.json: /fields/levelPrefabs/0)";
  ASSERT_NE(output.find(error), std::string::npos) << output;
  // The first newline after the error must be the output's last character. With 100 characters of
  // output and the error at 40, the tail is 60 long and its newline must be at 59.
  EXPECT_EQ(output.substr(output.find(error)).find('\n'), output.size() - output.find(error) - 1)
      << "the error is the last line: " << output;
  EXPECT_EQ(output.find("ran "), std::string::npos) << output;
}

TEST_F(TroubledRun, CopiedGameFindsTheContentBesideItsProgram) {
  const std::string game = folder + "/game";
  fs::create_directories(game);
  const std::string program = game + "/ferryport";
  std::error_code error;
  // A hard link gives the program a real path inside the game folder, with no trail back to the
  // build folder as a symbolic link would have. It cannot cross file systems, hence the fallback
  // to a copy.
  fs::create_hard_link(FERRYPORT_BINARY, program, error);
  if (error) fs::copy_file(FERRYPORT_BINARY, program);
  // The variable is removed and the working folder changed so that neither can lead the program to
  // the build's content.
  const std::string run = "cd " + folder + " && env -u FERRYPORT_CONTENT_DIR " + program +
                          " --headless --seconds 2 --data-dir " + Data() + " > " + folder +
                          "/out.txt 2>&1";

  // The same command runs twice: it fails while the content folder is absent and succeeds once the
  // folder is copied in, so the folder is the only difference.
  EXPECT_EQ(RunCommand(run), 1);
  EXPECT_NE(Output().find("no content folder beside the program (" + game + "/content)"),
            std::string::npos)
      << Output();
  fs::copy(fs::path(FERRYPORT_BINARY).parent_path() / "content", game + "/content",
           fs::copy_options::recursive);
  ASSERT_EQ(RunCommand(run), 0) << Output();
  EXPECT_NE(Output().find("Initalized Level: Level1(Clone)"), std::string::npos) << Output();
}

}  // namespace
