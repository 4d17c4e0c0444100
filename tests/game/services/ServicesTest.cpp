/*
 * Tests the toolkit's front object and the services around it: how managers are found, the journal
 * of game events in memory and on disk, the settings panel and the offline banner. The journal
 * tests work on real files in a temporary folder and inspect them while the journal is still
 * alive, so every event must reach the disk as it is recorded. The banner tests swap in their own
 * probes and move engine time forward to pass the recheck delay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "TempFolder.h"
#include "game/services/BackgroundProbe.h"
#include "game/services/NoInternetManager.h"
#include "game/services/SettingManager.h"
#include "game/services/VantorManager.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using Vantor::GameUtils::BackgroundProbe;
using Vantor::GameUtils::NoInternetManager;
using Vantor::GameUtils::SettingManager;
using Vantor::GameUtils::VantorManager;

// Binary mode keeps the byte count equal to file_size, which the offsets in the rotation test
// depend on. A file that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ServicesVantor : public services_test::ServicesFixture {
 protected:
  // The journal path is static and would outlive the test, so it is cleared before the folder it
  // points into is deleted.
  void TearDown() override {
    VantorManager::SetJournalPath({});
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder = testing_support::MakeTempFolder("hoops-services");
  std::filesystem::path journalFile;
};

TEST_F(ServicesVantor, FirstToolkitWinsAndFindsItsManagersBelow) {
  auto* managers = engine.scene().CreateObject("Managers", toolkit);
  // An inactive child must still be found, so the lookup cannot be limited to active objects.
  managers->SetActive(false);
  auto* settings = managers->AddComponent<SettingManager>();
  auto* first = toolkit->AddComponent<VantorManager>();
  auto* second = engine.scene().CreateObject("Other")->AddComponent<VantorManager>();
  driver.RunFrames(1);

  EXPECT_EQ(VantorManager::instance.get(), first);
  EXPECT_EQ(first->settingManager.get(), settings);
  EXPECT_EQ(first->soundManager.get(), nullptr);
  // The second toolkit has nothing below it, and it must not pick up the settings that belong to
  // the first one's hierarchy.
  EXPECT_EQ(second->settingManager.get(), nullptr);
}

// Five calls leave two entries: a finish counts only while a game runs, and a start only while
// none does. The finish takes no level, so the 7 in its entry comes from the accepted start and
// shows that the refused 8 did not replace it.
TEST_F(ServicesVantor, StartAndFinishAreGuardedAndJournaled) {
  journalFile = folder / "journal.jsonl";
  VantorManager::SetJournalPath(journalFile);
  auto* vantor = toolkit->AddComponent<VantorManager>();

  vantor->OnGameFinished(true);  // nothing started yet
  vantor->OnGameStarted(7);
  vantor->OnGameStarted(8);  // one is running
  vantor->OnGameFinished(false, 12);
  vantor->OnGameFinished(true);  // already finished

  ASSERT_EQ(vantor->journal().size(), 2u);
  EXPECT_FALSE(vantor->gameStarted());
  std::ifstream file(journalFile);
  std::string started, finished, extra;
  ASSERT_TRUE(std::getline(file, started) && std::getline(file, finished));
  EXPECT_FALSE(std::getline(file, extra));
  const auto a = nlohmann::json::parse(started);
  const auto b = nlohmann::json::parse(finished);
  EXPECT_EQ(a["event"], "GameStarted");
  EXPECT_EQ(a["level"], 7);
  EXPECT_TRUE(a["completion"].is_null());
  // A lower bound that a zero time, or one counted from the start of the process, cannot reach.
  EXPECT_GT(a["time"].get<std::int64_t>(), 1'600'000'000);
  EXPECT_EQ(b["event"], "GameFinished");
  EXPECT_EQ(b["level"], 7);
  EXPECT_EQ(b["completion"], false);
  EXPECT_EQ(b["score"], 12);
}

TEST_F(ServicesVantor, JournalFileAndMemoryStayBounded) {
  using Vantor::GameUtils::EventJournal;
  journalFile = folder / "bounded.jsonl";
  const std::filesystem::path older = journalFile.string() + ".1";
  // Exactly at the limit, so the first record already has to rotate the file.
  const std::string full(EventJournal::kMaxFileBytes, 'x');
  std::ofstream(journalFile, std::ios::binary) << full;

  EventJournal journal;
  // The <= records one entry more than memory holds: levels 0 to kMaxEntries go in, level 0 drops
  // out and level 1 becomes the oldest.
  for (std::size_t n = 0; n <= EventJournal::kMaxEntries; ++n)
    journal.Record({0, "GameStarted", static_cast<int>(n), std::nullopt, 0}, journalFile);

  EXPECT_EQ(std::filesystem::file_size(older), full.size()) << "the full file moved aside whole";
  EXPECT_LT(std::filesystem::file_size(journalFile), EventJournal::kMaxFileBytes);
  ASSERT_EQ(journal.entries().size(), EventJournal::kMaxEntries);
  EXPECT_EQ(journal.entries().front().level, 1) << "the oldest entry went first";
  EXPECT_EQ(journal.entries().back().level, static_cast<int>(EventJournal::kMaxEntries));
}

TEST_F(ServicesVantor, JournalRotationKeepsItsBoundAndSaysOnceWhenItCannot) {
  using Vantor::GameUtils::EventJournal;
  namespace fs = std::filesystem;
  const std::uintmax_t bound = EventJournal::kMaxFileBytes;
  struct Case {
    const char* what;
    std::uintmax_t startSize;  // of the journal before the first record
    bool folderInTheWay;       // a folder where the older half goes
  };
  const Case cases[] = {
      {"a journal grown three times past its bound", 3 * bound, false},
      {"a folder in the older half's place", bound, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first nine characters of the description name the file, here "a journal" and "a folder
    // ", so a new case must differ within them or it would share files with another.
    journalFile = folder / (std::string(c.what).substr(0, 9) + ".jsonl");
    const fs::path older = journalFile.string() + ".1";
    std::string lines;
    // The running size makes each line different, so a comparison of the tail can tell new lines
    // from old. The loop overshoots the wanted size by less than one line.
    while (lines.size() < c.startSize)
      lines += "{\"event\":\"old" + std::to_string(lines.size()) + "\"}\n";
    std::ofstream(journalFile, std::ios::binary) << lines;
    // The folder inside makes the obstacle non-empty, so neither a rename nor a plain remove can
    // put a file in its place.
    if (c.folderInTheWay) fs::create_directories(older / "keep");
    services_test::LogCapture log;
    EventJournal journal;
    for (int n = 0; n < 3; ++n) journal.Record({0, "GameStarted", n, std::nullopt, 0}, journalFile);
    // Holds in both cases: the live file must shrink even when the older half cannot be stored.
    EXPECT_LT(fs::file_size(journalFile), bound);
    if (c.folderInTheWay) {
      EXPECT_TRUE(fs::exists(older / "keep")) << "the folder is left alone";
    } else {
      // The old content was three times the bound, so moving it aside whole is not enough; it has
      // to be cut to its newest part.
      EXPECT_LE(fs::file_size(older), bound);
      std::ifstream kept(older);
      std::string first;
      std::getline(kept, first);
      EXPECT_EQ(first.front(), '{') << "the older half starts on a whole line";
      EXPECT_EQ(lines.substr(lines.size() - 200), ReadAll(older).substr(fs::file_size(older) - 200))
          << "the newest lines are the ones kept";
    }
    const auto warned = std::count_if(log.lines.begin(), log.lines.end(), [](const auto& line) {
      return line.find("cannot rotate it to") != std::string::npos;
    });
    EXPECT_EQ(warned, c.folderInTheWay ? 1 : 0) << "said once, not at every event";
  }
}

// On Linux /dev/full opens normally and then fails each write for lack of space. This reaches the
// append failure rather than the open failure, and the three events must still be kept in memory.
TEST_F(ServicesVantor, AJournalOnAFullDeviceSaysSoOnce) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  services_test::LogCapture log;
  Vantor::GameUtils::EventJournal journal;
  for (int n = 0; n < 3; ++n) journal.Record({0, "GameStarted", n, std::nullopt, 0}, "/dev/full");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("/dev/full: cannot append to it"), std::string::npos) << log.lines[0];
  EXPECT_EQ(journal.entries().size(), 3u);
}

TEST_F(ServicesVantor, UnwritableJournalWarnsAndKeepsTheEvent) {
  services_test::LogCapture log;
  // The parent folder does not exist, so the file cannot even be opened. The event must be kept
  // and the full path named in the warning.
  VantorManager::SetJournalPath("/nonexistent-dir/journal.jsonl");
  auto* vantor = toolkit->AddComponent<VantorManager>();
  vantor->OnGameStarted(1);
  EXPECT_EQ(vantor->journal().size(), 1u);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("/nonexistent-dir/journal.jsonl"), std::string::npos);
}

TEST_F(ServicesVantor, SettingsPanelAndMusicSwitch) {
  auto* panel = engine.scene().CreateObject("Panel");
  panel->SetActive(false);
  auto* settings = toolkit->AddComponent<SettingManager>();
  settings->panel = panel;
  settings->Show();
  EXPECT_TRUE(panel->activeSelf());
  settings->Hide();
  EXPECT_FALSE(panel->activeSelf());

  settings->SetMusicOn(false);
  EXPECT_TRUE(audio.recording()->musicPaused());
  // A newly added component already reads the music as off, so the setting is held outside the
  // SettingManager that changed it.
  EXPECT_FALSE(toolkit->AddComponent<SettingManager>()->MusicOn());
  settings->SetMusicOn(true);
  EXPECT_FALSE(audio.recording()->musicPaused());
}

// Works through pointers to the test's own variables, because the checker takes ownership of the
// probe while the test still has to flip the answer and read the count. Those variables must last
// as long as checks are made.
class FakeProbe : public Vantor::GameUtils::ConnectivityProbe {
 public:
  explicit FakeProbe(bool* online, int* asked) : online_(online), asked_(asked) {}
  bool Online() override {
    ++*asked_;
    return *online_;
  }

 private:
  bool* online_;
  int* asked_;
};

// Asked every frame, the probe itself runs only every couple of real seconds.
TEST_F(ServicesVantor, OfflineBannerFollowsACachedProbe) {
  auto* banner = engine.scene().CreateObject("Banner");
  auto* checker = toolkit->AddComponent<NoInternetManager>();
  checker->panel = banner;
  bool online = false;
  int asked = 0;
  checker->SetProbe(std::make_unique<FakeProbe>(&online, &asked));

  checker->CheckInternet();
  EXPECT_TRUE(banner->activeSelf());
  online = true;
  // Sixty frames make one second, during which the cached offline answer must hold although the
  // probe would now say online. The 1.1 s that follow bring the total to about 2.1 s, enough for a
  // second question.
  for (int frame = 0; frame < 60; ++frame) {
    driver.RunFrames(1);
    checker->CheckInternet();
  }
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_EQ(asked, 1);

  driver.RunFor(1.1f);
  checker->CheckInternet();
  EXPECT_FALSE(banner->activeSelf());
  EXPECT_EQ(asked, 2);
}

// Holds its answer until the test lets it through, noting the thread that asked.
class GatedProbe : public Vantor::GameUtils::ConnectivityProbe {
 public:
  GatedProbe(std::shared_future<bool> answer, std::atomic<std::thread::id>* askedOn)
      : answer_(std::move(answer)), askedOn_(askedOn) {}
  bool Online() override {
    *askedOn_ = std::this_thread::get_id();
    return answer_.get();
  }

 private:
  // Shared because get may be called repeatedly here, while a plain std::future gives its value
  // only once and the background probe asks again and again.
  std::shared_future<bool> answer_;
  std::atomic<std::thread::id>* askedOn_;
};

// Were the probe asked on the frame thread, the first check would hang at the gate.
TEST_F(ServicesVantor, BackgroundProbeNeverHoldsTheFrameAndStillRaisesTheBanner) {
  auto* banner = engine.scene().CreateObject("Banner");
  auto* checker = toolkit->AddComponent<NoInternetManager>();
  checker->panel = banner;
  std::promise<bool> gate;
  std::atomic<std::thread::id> askedOn;
  auto probe = std::make_unique<BackgroundProbe>(
      std::make_unique<GatedProbe>(gate.get_future().share(), &askedOn),
      std::chrono::milliseconds(1));
  // Kept from before the move so the test can poll the probe directly, without going through the
  // checker's cache.
  BackgroundProbe* background = probe.get();
  checker->SetProbe(std::move(probe));

  checker->CheckInternet();
  EXPECT_FALSE(banner->activeSelf());  // no answer yet counts as online

  gate.set_value(false);
  // Waits in real time, since the answer comes from another thread that engine frames do not
  // drive. After 10000 tries the loop simply ends, and the banner check below reports the failure.
  for (int tries = 0; tries < 10000 && background->Online(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The first check cached the provisional online answer, so the checker asks again only after its
  // recheck delay; the extra 0.1 s clears the boundary.
  driver.RunFor(static_cast<float>(NoInternetManager::kRecheckSeconds) + 0.1f);
  checker->CheckInternet();
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_NE(askedOn.load(), std::this_thread::get_id());
}

}  // namespace
