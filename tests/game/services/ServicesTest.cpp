/*
 * Checks the service components through their visible effects: journal entries and lines, panel
 * visibility, the recorded music state and captured log lines. Each test adds components to the
 * shared toolkit object and calls them directly, running frames only where start-up or elapsed
 * time matters. The connectivity tests swap in probes of their own, so the answer, the number of
 * asks and the asking thread are under the test's control. The journal path is static state that
 * outlives a test's engine, so the fixture clears it after each one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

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

class ServicesVantor : public services_test::ServicesFixture {
 protected:
  // Without the reset, a later test's events would go to this test's path. journalFile stays empty
  // in tests that write no file, and then there is nothing to remove.
  void TearDown() override {
    VantorManager::SetJournalPath({});
    if (!journalFile.empty()) std::filesystem::remove(journalFile);
  }
  std::filesystem::path journalFile;
};

TEST_F(ServicesVantor, FirstToolkitWinsAndFindsItsManagersBelow) {
  // The managers sit on an inactive child, so the lookup has to reach objects that are switched
  // off. The second VantorManager has nothing below it and must stay empty rather than borrow from
  // the first.
  auto* managers = engine.scene().CreateObject("Managers", toolkit);
  managers->SetActive(false);
  auto* settings = managers->AddComponent<SettingManager>();
  auto* first = toolkit->AddComponent<VantorManager>();
  auto* second = engine.scene().CreateObject("Other")->AddComponent<VantorManager>();
  driver.RunFrames(1);

  EXPECT_EQ(VantorManager::instance.get(), first);
  EXPECT_EQ(first->settingManager.get(), settings);
  EXPECT_EQ(first->soundManager.get(), nullptr);
  EXPECT_EQ(second->settingManager.get(), nullptr);
}

TEST_F(ServicesVantor, StartAndFinishAreGuardedAndJournaled) {
  journalFile = std::filesystem::temp_directory_path() / "hoops-services-journal.jsonl";
  // A file left by an interrupted run could add lines and upset the exact count below.
  std::filesystem::remove(journalFile);
  VantorManager::SetJournalPath(journalFile);
  auto* vantor = toolkit->AddComponent<VantorManager>();

  vantor->OnGameFinished(true);  // nothing started yet
  vantor->OnGameStarted(7);
  vantor->OnGameStarted(8);  // one is running
  vantor->OnGameFinished(false, 12);
  vantor->OnGameFinished(true);  // already finished

  // Five calls leave two events: the early finish, the second start and the repeated finish are
  // all dropped.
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
  EXPECT_GT(a["time"].get<std::int64_t>(), 1'600'000'000);
  EXPECT_EQ(b["event"], "GameFinished");
  // The finish call passes no level, so 7 comes from the accepted start; the refused start with 8
  // must not have replaced it.
  EXPECT_EQ(b["level"], 7);
  EXPECT_EQ(b["completion"], false);
  EXPECT_EQ(b["score"], 12);
}

TEST_F(ServicesVantor, UnwritableJournalWarnsAndKeepsTheEvent) {
  services_test::LogCapture log;
  VantorManager::SetJournalPath("/nonexistent-dir/journal.jsonl");
  auto* vantor = toolkit->AddComponent<VantorManager>();
  vantor->OnGameStarted(1);
  EXPECT_EQ(vantor->journal().size(), 1u);
  // The capture began before the component was added and includes debug lines, so this allows one
  // line in total. The assert also guards the index below.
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
  // A newly added component reads the same choice, so it can't live only in the first instance.
  EXPECT_FALSE(toolkit->AddComponent<SettingManager>()->MusicOn());
  settings->SetMusicOn(true);
  EXPECT_FALSE(audio.recording()->musicPaused());
}

// The checker takes ownership of the probe, so the answer and the counter stay in the test and are
// reached through pointers.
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
  // Sixty frames at 60 per second make one second, still inside the recheck interval. The banner
  // therefore stays up although the probe would now say online, and the count stays at 1.
  for (int frame = 0; frame < 60; ++frame) {
    driver.RunFrames(1);
    checker->CheckInternet();
  }
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_EQ(asked, 1);

  // Brings the total to about 2.1 seconds, past the interval, so the next check asks again.
  driver.RunFor(1.1f);
  checker->CheckInternet();
  EXPECT_FALSE(banner->activeSelf());
  EXPECT_EQ(asked, 2);
}

// Holds its answer until the test lets it through, noting the thread that asked.
class GatedProbe : public Vantor::GameUtils::ConnectivityProbe {
 public:
  // The future is shared because its get() may be called repeatedly, while a plain future gives
  // its value once. The thread id is atomic because one thread writes it and the test reads it
  // from another.
  GatedProbe(std::shared_future<bool> answer, std::atomic<std::thread::id>* askedOn)
      : answer_(std::move(answer)), askedOn_(askedOn) {}
  bool Online() override {
    *askedOn_ = std::this_thread::get_id();
    return answer_.get();
  }

 private:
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
  // Kept before the move, since the test still polls the probe after the checker owns it.
  BackgroundProbe* background = probe.get();
  checker->SetProbe(std::move(probe));

  checker->CheckInternet();
  EXPECT_FALSE(banner->activeSelf());  // no answer yet counts as online

  gate.set_value(false);
  // Waits in real time for the background answer to arrive, with a bound of 10000 tries of at
  // least 1 ms so that a failure ends the test instead of hanging it.
  for (int tries = 0; tries < 10000 && background->Online(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The checker still holds its first result, online, so engine time must pass the recheck
  // interval before it asks again.
  driver.RunFor(static_cast<float>(NoInternetManager::kRecheckSeconds) + 0.1f);
  checker->CheckInternet();
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_NE(askedOn.load(), std::this_thread::get_id());
}

}  // namespace
