/*
 * Plays command scripts through whole runs of the app and judges each run by its exit code, with
 * its error text or dumped JSON where those matter. A test may first write progress into the
 * fixture's store, then calls `Run` with a script and extra flags, or `RunArguments` when it needs
 * the full command line. Runs within one test share that store, so a level won in one is where the
 * next begins, and the order of runs matters. Play scripts that depend on positions fix the seed.
 * Expectations inside a script fail the run with code 1, so a plain check for code 0 covers them
 * together.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <nlohmann/json.hpp>

#include "app/ScriptRunner.h"
#include "engine/store/KeyValueStore.h"
#include "tests/e2e/AppRunSupport.h"

namespace {

using app_test::Outcome;

// Adds nothing to the fixture but a name, under which the tests are grouped and from which the
// parameterised court scripts derive.
class HeadlessScriptTest : public app_test::AppRunTest {};

TEST_F(HeadlessScriptTest, FreshStoreShowsHomeOnLevelOneAndPlayStartsTheLevel) {
  const Outcome run = Run(R"(
until state Home 5
expect level 1
expect screens.0 MenuHome
expect map.name Map0
tap bPlay
until state Playing 5
expect state Playing
dump
)");
  EXPECT_EQ(run.code, 0) << run.err;
  // The dump is compact JSON, so the text searched for has no space after the colon.
  EXPECT_NE(run.out.find(R"("state":"Playing")"), std::string::npos) << run.out;
}

// Levels count from 1 and map names from 0, so stored level 3 must open Map2.
TEST_F(HeadlessScriptTest, StoredLevelSelectsItsTemplate) {
  {
    // The block closes this handle before the app starts on the same store; a store still in use
    // has an exit code of its own, 5.
    auto prepared = engine::KeyValueStore::Open(store());
    prepared->SetInt("LEVEL1", 3);
    prepared->Save();
  }
  // An expected text runs to the end of its line, spaces included: `texts.MenuHome.1` is the
  // second text of that screen and must read "LEVEL 3".
  const Outcome run =
      Run("until state Home 5\nexpect level 3\nexpect map.name Map2\nexpect texts.MenuHome.1 LEVEL "
          "3\n");
  EXPECT_EQ(run.code, 0) << run.err;
}

TEST_F(HeadlessScriptTest, EachLaunchDrawsFromItsOwnSeedAndTheDumpedSeedReplaysIt) {
  {
    auto prepared = engine::KeyValueStore::Open(store());
    prepared->SetInt("LEVEL1", 26);  // past the catalogue: the map is drawn
    prepared->Save();
  }
  const std::string script = "until state Home 5\ndump\n";
  // Parsing with exceptions off turns bad output into a discarded value instead of a throw, so a
  // failed run shows up in the checks below.
  auto dumped = [&](const std::vector<std::string>& flags) {
    const Outcome run = Run(script, flags);
    EXPECT_EQ(run.code, 0) << run.err;
    return nlohmann::json::parse(run.out, nullptr, false);
  };
  const nlohmann::json first = dumped({});
  const nlohmann::json second = dumped({});
  // `first` is const, and indexing a const JSON object by an absent key is undefined, so the test
  // stops here if the seed is not there.
  ASSERT_TRUE(first.contains("seed")) << first;
  // Neither launch was given a seed, so equal values would mean that the draw does not vary from
  // launch to launch.
  EXPECT_NE(first["seed"], second["seed"]);

  // `dump()` writes the number back as plain decimal digits, which is the form the flag takes. The
  // same seed must then draw the same map for level 26.
  const nlohmann::json replay = dumped({"--seed", first["seed"].dump()});
  EXPECT_EQ(replay["seed"], first["seed"]);
  EXPECT_EQ(replay["map"], first["map"]);
  EXPECT_EQ(dumped({"--seed", "7"})["seed"], 7);
}

// The three runs build on each other through the store: the loss leaves level 1 in place, the win
// moves on to level 2, and the last run starts there without the flag.
TEST_F(HeadlessScriptTest, DeveloperKeysEndTheLevelOnlyWhenAskedFor) {
  const std::string play = "until state Home 5\ntap bPlay\nuntil state Playing 5\n";
  // The capital here and the small letter in the next run show that the keys work in either case.
  EXPECT_EQ(Run(play + "key L\nexpect state Lose\n", {"--dev"}).code, 0);
  EXPECT_EQ(Run(play + "key w\nexpect state Win\nexpect level 2\n", {"--dev"}).code, 0);
  // Level 2 now: its bonus offer stands in for the play button.
  const Outcome shipped =
      Run("until state Home 5\ntap bNoThanks\nuntil state Playing 5\nkey w\nexpect state "
          "Playing\n");
  // Code 2, not 1: the refused key ends the script as a bad one, so the expectation after it is
  // not what decides the result.
  EXPECT_EQ(shipped.code, 2) << shipped.err;
  EXPECT_NE(shipped.err.find("key 'w' does nothing without --dev (with --dev: w wins, l loses"),
            std::string::npos)
      << shipped.err;
}

// Code 2 stands for a script or flag that cannot be carried out, code 1 for a sound script whose
// expectation did not come true. A button that is not there counts as the first kind, a state not
// reached in time as the second.
TEST_F(HeadlessScriptTest, BadScriptsAndFailedExpectationsHaveTheirExitCodes) {
  struct Case {
    std::string script;
    int code;
    std::string message;
  };
  const Case cases[] = {
      {"wait 0.1\njump 3\n", 2, "script line 2: unknown command 'jump'"},
      {"wait soon\n", 2, "script line 1: not a number: 'soon'"},
      {"tap bNowhere\n", 2, "no active button named 'bNowhere'"},
      {"key enter\n", 2, "key takes one printable character"},
      {"until state Home 5\nexpect state Playing\n", 1,
       "expected state = \"Playing\", got \"Home\""},
      {"until state Win 0.5\n", 1, "did not hold"},
  };
  for (const Case& c : cases) {
    const Outcome run = Run(c.script);
    EXPECT_EQ(run.code, c.code) << c.script << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // An unknown flag is refused with the same code as a bad script line.
  EXPECT_EQ(Run("", {"--bogus"}).code, 2);
}

}  // namespace

namespace {

// The rows sit on or just past the limits. For seeds, 18446744073709551615 is the largest 64-bit
// unsigned value and passes, while one more is refused rather than wrapped to 0. A step of 1 with
// a 1x1 screen shows that the ends of those ranges are allowed.
TEST_F(HeadlessScriptTest, FlagsAndScriptLinesOutOfBoundsAreRefusedWithTheirReason) {
  struct Case {
    std::vector<std::string> flags;
    std::string script;
    int code;
    std::string message;
  };
  const std::string home = "until state Home 5\n";
  // Rows with code 0 leave the message empty, and an empty text is found in any output, so only
  // their code is tested. An index past the end of a list, as in `buttons.99`, reads as null and
  // is no error, whereas an index too large to hold is a bad path. Brackets count towards the
  // nesting limit only outside quotes: the quoted row is an ordinary text that merely differs from
  // the state, hence code 1.
  const Case cases[] = {
      {{"--frames", "2000000000"},
       "",
       2,
       "--frames must be a number from 1 to 100000, got '2000000000'"},
      {{"--frames", "0"}, "", 2, "--frames must be a number from 1 to 100000, got '0'"},
      {{"--dt", "1e-30"}, "", 2, "--dt must be a number from 0.001 to 1, got '1e-30'"},
      {{"--dt", "1e-60"}, "", 2, "--dt must be a number from 0.001 to 1, got '1e-60'"},
      {{"--dt", "inf"}, "", 2, "--dt must be a number from 0.001 to 1, got 'inf'"},
      {{"--dt", "nan"}, "", 2, "got 'nan'"},
      {{"--screen", "1e3x1e3"}, "", 2, "--screen expects WIDTHxHEIGHT, each from 1 to 16384"},
      {{"--screen", "10x10x10"}, "", 2, "got '10x10x10'"},
      {{"--screen", "0x10"}, "", 2, "got '0x10'"},
      {{"--screen", " 10x10"}, "", 2, "got ' 10x10'"},
      {{"--seed", "-1"}, "", 2, "--seed must be a number from 0 to 18446744073709551615, got '-1'"},
      {{"--seed", "18446744073709551616"}, "", 2, "got '18446744073709551616'"},
      {{"--seed", "18446744073709551615"}, "wait 0\n", 0, ""},
      {{"--dt", "1", "--screen", "1x1"}, home, 0, ""},
      {{}, "wait 1e9\n", 2, "script line 1: a time must be from 0 to 3600 seconds, got '1e9'"},
      {{}, "wait -1\n", 2, "got '-1'"},
      {{}, "until state Home 1e9\n", 2, "got '1e9'"},
      {{}, "drag 10 0 1e9\n", 2, "got '1e9'"},
      {{}, "drag 1e39 0 1\n", 2, "not a number: '1e39'"},
      {{},
       "until state Homme 5\n",
       2,
       "no state named 'Homme' (states: None, Home, Playing, Lose, Win, Skin)"},
      {{},
       home + "tap bNowhere\n",
       2,
       "script line 2: no active button named 'bNowhere' (active: "},
      {{}, home + "tap bNowhere\n", 2, "bPlay"},
      {{"--dev"}, "key x\n", 2, "key 'x' does nothing (w wins, l loses the level being played)"},
      {{},
       "expect buttons.99999999999999999999 1\n",
       2,
       "bad path 'buttons.99999999999999999999': '99999999999999999999' is too large"},
      {{}, "expect buttons.99 null\n", 0, ""},
      {{},
       "expect state " + std::string(60000, '[') + "\n",
       2,
       "script line 1: the value nests deeper than 32 levels"},
      {{},
       "expect state \"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"\n",
       1,
       "expected state = \"[[[[[[[[[["},
  };
  for (const Case& c : cases) {
    const Outcome run = Run(c.script, c.flags);
    // One script carries 60000 brackets, so only its first 60 characters go into the failure
    // message.
    const std::string what = testing::PrintToString(c.flags) + " " + c.script.substr(0, 60);
    EXPECT_EQ(run.code, c.code) << what << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << what << run.err;
  }
}

// `count` lines of comment, each as long as a line may be.
std::string Comments(std::size_t count) {
  std::string text;
  // The line limit leaves out the newline: one '#' and 65535 'x' make a full line of 65536 bytes,
  // and the newline brings it to 65537 in the text.
  for (std::size_t i = 0; i < count; ++i)
    text.append(1, '#').append(app::ScriptRunner::kMaxLineBytes - 1, 'x').append(1, '\n');
  return text;
}

// Both limits are checked from the script's side: the longest line that passes, one byte more, and
// a script whose lines are each allowed but whose total is not.
TEST_F(HeadlessScriptTest, AScriptPastItsBoundsIsABadScript) {
  const std::size_t line = app::ScriptRunner::kMaxLineBytes;
  struct Case {
    std::string script;
    int code;
    std::string message;
  };
  const Case cases[] = {
      {"wait 0\n#" + std::string(line - 1, 'x') + "\nexpect level 99\n", 1,
       "script line 3: expected level"},
      {"wait 0\n#" + std::string(line, 'x') + "\n", 2,
       "script line 2: a line is longer than 65536 bytes"},
      {Comments(app::ScriptRunner::kMaxScriptBytes / line + 1), 2,
       "the script is longer than 16777216 bytes"},
  };
  for (const Case& c : cases) {
    // The script goes in by standard input, which `-` selects.
    const Outcome run =
        RunArguments({"--headless", "--store", store().string(), "--script", "-"}, c.script);
    EXPECT_EQ(run.code, c.code) << c.script.substr(0, 20) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // `/dev/zero` never ends and never holds a newline, so the run can finish only if the reader
  // gives up at the line limit instead of first collecting the whole line or file.
  const Outcome zeros =
      RunArguments({"--headless", "--store", store().string(), "--script", "/dev/zero"});
  EXPECT_EQ(zeros.code, 2);
  EXPECT_NE(zeros.err.find("script line 1: a line is longer than 65536 bytes"), std::string::npos)
      << zeros.err;
}

// On Linux a folder can be opened like a file and fails only when read, which could pass for an
// empty script that succeeds. It therefore needs a refusal with its own reason.
TEST_F(HeadlessScriptTest, AScriptThatIsAFolderOrMissingIsABadScript) {
  const Outcome folder =
      RunArguments({"--headless", "--store", store().string(), "--script", dir().string()});
  EXPECT_EQ(folder.code, 2);
  EXPECT_NE(folder.err.find("cannot read script '" + dir().string() + "': it is a folder"),
            std::string::npos)
      << folder.err;
  const Outcome missing = RunArguments(
      {"--headless", "--store", store().string(), "--script", (dir() / "none.txt").string()});
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("cannot read script"), std::string::npos) << missing.err;
}

TEST_F(HeadlessScriptTest, HelpAndReadmeListEveryExitCode) {
  const Outcome help = RunArguments({"--help"});
  EXPECT_EQ(help.code, 0);
  // The README is found relative to the asset folder, one level up. If it cannot be opened the
  // text stays empty and the searches below fail.
  std::ifstream file(std::string(HOOPS_ASSET_DIR) + "/../README.md");
  const std::string readme{std::istreambuf_iterator<char>(file), {}};
  // Each entry is one digit, two spaces, then the start of the description. The loop relies on
  // that layout: it takes the digit from position 0 and the words from position 3 to build the
  // README's form, so a new entry must keep it.
  const char* codes[] = {"0  all expectations held",
                         "1  an expectation failed",
                         "2  a bad script",
                         "3  bad game data",
                         "4  the window",
                         "5  the progress store is in use"};
  for (const char* code : codes) {
    EXPECT_NE(help.out.find(code), std::string::npos) << code;
    // "0  all ..." is "0` all ..." in the README's list.
    const std::string listed = std::string(1, code[0]).append("` ").append(code + 3);
    EXPECT_NE(readme.find(listed), std::string::npos) << code;
  }
}

// One row of the court tables. `name` becomes part of the test's name, so it must be unique within
// its table and hold only letters, digits and underscores.
struct CourtScript {
  const char* name;
  const char* script;
};

// Takes the store and run helpers from the fixture and adds the parameter, so further tables can
// be instantiated on the same body.
class HeadlessCourtScript : public HeadlessScriptTest,
                            public testing::WithParamInterface<CourtScript> {};

// A run on the shipped first map, steered with drags as a player would.
TEST_P(HeadlessCourtScript, RunsAsExpected) {
  // The table's scripts start once the level is running, so their waits count from there. The
  // fixed seed keeps the course the same, which the positions in the tables depend on.
  const std::string play = "until state Home 5\ntap bPlay\nuntil state Playing 5\n";
  const Outcome run = Run(play + GetParam().script, {"--seed", "1"});
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

// Drags are in pixels and 600 of them move the player about 1.8 sideways, or 0.003 a pixel. So
// 1333 to the left is about 4, still on the court, while 2000 to the right is about 6, over the
// side, which takes every life at once. Running forward at speed 5 from about -5, two seconds lead
// to about 5, well past the bound of 3. The last script shows that a dump empties the list of
// sounds.
INSTANTIATE_TEST_SUITE_P(Court, HeadlessCourtScript,
                         testing::Values(CourtScript{"PlayerRunsDownTheCourt", R"(
expect player.position.2 < -4
expect player.speed 5
wait 2
expect player.position.2 > 3
expect ball.held true
expect player.life 3
)"},
                                         CourtScript{"DragRightMovesRight", R"(
drag 600 0 0.3
wait 1
expect player.t > 1.79
expect player.t < 1.81
expect player.position.0 > 1.7
)"},
                                         CourtScript{"SteeringOffTheSideLoses", R"(
drag 2000 0 0.5
until state Lose 3
until screen MenuLose 1
expect player.life 0
expect player.flags.CanMove false
expect ball.held false
)"},
                                         CourtScript{"SteeringClearOfTheObstaclesKeepsEveryLife",
                                                     R"(
drag -1333 0 0.5
wait 15
expect state Playing
expect player.life 3
expect player.position.2 > 60
)"},
                                         CourtScript{"RunningIntoAnObstacleCostsALife", R"(
wait 4
expect player.life 2
expect sounds has DefeatMan2
dump
expect sounds []
)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 1 through the HUD: steer clear of the cones to the scoring zone and press the shot.
const std::string kToTheShot = R"(until state Home 5
tap bPlay
until state Playing 5
drag -400 0 0.3
until button BAbilityShootBasket 30
tap BAbilityShootBasket
until value gauge.isPlaying true 2
expect timeScale 0.02
expect hud.groups.basic1 false
expect hud.back false
)";

// The move is checked as ready before its button is tapped and as not ready after, so the change
// comes from the tap. The groups seen here are those of normal running; at the shot `basic1` and
// the back button are gone.
TEST_F(HeadlessScriptTest, TheHudShowsTheStartingMovesAndTheirGroups) {
  const Outcome run = Run(R"(until state Home 5
tap bPlay
until state Playing 5
wait 0.5
expect abilities.1.type ReverseDribble
expect abilities.1.unlocked true
expect abilities.1.ready true
expect abilities.1.button.shown true
expect abilities.1.button.icon AbilityReverseDribble
expect abilities.0.unlocked false
expect abilities.0.button.shown false
expect abilities.2.unlocked true
expect hud.groups.basic1 true
expect hud.groups.shoot false
expect hud.back true
expect hud.skip true
expect gauge.isPlaying false
tap BAbilityReverseDribble
expect abilities.1.ready false
expect player.flags.IsDribbling true
tap bBack
until state Home 2
)");
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

// The loss is delayed: the life is gone and time runs normally 0.1 s after the stop, yet the state
// is still Playing at about 0.7 s and must turn to Lose within the next second. Retry keeps level
// 1.
TEST_F(HeadlessScriptTest, ALooseStopLosesAndRetryGivesTheSameMap) {
  const Outcome run = Run(kToTheShot + R"(until value gauge.quality Loose 5
tap bShoot
wait 0.1
expect gauge.lastQuality Loose
expect player.life 0
expect timeScale 1
wait 0.6
expect state Playing
until state Lose 1
tap bRetry
until state Home 2
expect map.name Map0
expect level 1
)");
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

// The advert's outcome is queued before the tap that uses it. Skipping here cuts in while time
// runs at 0.02, so it must both stop the gauge and put the speed back, or the win would play out
// in slow motion.
TEST_F(HeadlessScriptTest, SkippingWhileTheNeedleSwingsWinsAtNormalSpeed) {
  const Outcome run = Run(kToTheShot + R"(advert reward
tap bSkip
until state Win 3
expect timeScale 1
expect gauge.isPlaying false
until button bNext 4
tap bNext
until state Home 2
expect level 2
)");
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

// The back button is the only way out of a running level, whatever its kind.
TEST_F(HeadlessScriptTest, BackLeavesEveryKindOfLevel) {
  // Each level number is paired with the kind it must open as; a change in the order of the levels
  // has to be followed here.
  const std::pair<int, const char*> levels[] = {
      {3, "Defense"}, {5, "Versus"}, {8, "FreeThrow"}, {9, "Boss"}};
  for (const auto& [level, kind] : levels) {
    {
      // Every pass reuses the same store, so the level is written afresh before each run.
      auto prepared = engine::KeyValueStore::Open(store());
      prepared->SetInt("LEVEL1", level);
      prepared->Save();
    }
    // `bPlay|bNoThanks` taps whichever of the two the home screen offers. The level is compared at
    // the end because leaving must not count as winning.
    const Outcome run = Run(std::string(R"(until state Home 5
tap bPlay|bNoThanks
until state Playing 5
wait 0.5
expect map.kind )") + kind + R"(
expect hud.back true
tap bBack
until state Home 2
expect level )" + std::to_string(level) +
                            "\n");
    EXPECT_EQ(run.code, 0) << kind << run.err << run.out;
  }
}

// The last word is the time limit in seconds and the one before it the value. A value that does
// not arrive is a failed expectation, code 1; leaving out the value makes a bad script, code 2.
TEST_F(HeadlessScriptTest, UntilValueWaitsForADumpedValueOrFails) {
  const Outcome held = Run("until value state Home 5\nuntil value level 1 0.1\n");
  EXPECT_EQ(held.code, 0) << held.err;
  const Outcome missed = Run("until value gauge.isPlaying true 0.3\n");
  EXPECT_EQ(missed.code, 1);
  EXPECT_NE(missed.err.find("'gauge.isPlaying = true' did not hold within 0.3 s"),
            std::string::npos)
      << missed.err;
  EXPECT_EQ(Run("until value gauge.isPlaying\n").code, 2);
}

// With `<` or `>` the wait ends as soon as the number passes the bound. Level 1 is not below 1, so
// that wait runs out.
TEST_F(HeadlessScriptTest, UntilValueAlsoWaitsForANumberBeyondABound) {
  EXPECT_EQ(Run("until value realTime > 0.5 2\nexpect realTime > 0.5\n").code, 0);
  const Outcome missed = Run("until value level < 1 0.2\n");
  EXPECT_EQ(missed.code, 1);
  EXPECT_NE(missed.err.find("'level < 1' did not hold within 0.2 s"), std::string::npos)
      << missed.err;
  // Comparing a name with a number is judged while the script runs and simply never holds, whereas
  // a bound that is absent or not a number, as in the next two runs, makes the line itself bad.
  EXPECT_EQ(Run("until value state > 1 0.2\n").code, 1) << "a name is never beyond a number";
  EXPECT_EQ(Run("until value level <\n").code, 2);
  EXPECT_EQ(Run("until value level < one\n").code, 2);
}

}  // namespace

namespace {

// The first map's chasers sit on the right: a drag there runs into one, then into a cone,
// then into the next chaser, and the retry starts again from the start spot.
INSTANTIATE_TEST_SUITE_P(Opponents, HeadlessCourtScript,
                         testing::Values(CourtScript{"RunningIntoTheChasersLosesEveryLife", R"(
expect tutorial.shown true
expect opponents.0.kind Dribble
expect opponents.0.canMove false
drag 833 0 0.3
expect tutorial.shown false
wait 3
expect player.life 3
expect opponents.0.canMove true
wait 3
expect player.life 2
until state Lose 15
expect player.life 0
until screen MenuLose 2
tap bRetry
until state Home 5
expect map.name Map0
expect player.life 3
expect player.position.0 0
expect player.position.2 -5
expect opponents.0.canMove false
expect opponents.0.position.2 22
)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first defence (level 3): the attacker runs at the goal behind the player. Left alone it
// reaches the goal zone; met on its way it loses the ball and the player runs on with it. On
// seed 1 it comes past the player at x = -2.56, where the drags of -853 px put the player.
TEST_F(HeadlessScriptTest, OnADefenseLevelTheAttackerScoresUnlessThePlayerStealsTheBall) {
  // Shared opening for both scripts, which then differ only in whether the player steers.
  const std::string play = R"(
until state Home 5
expect map.kind Defense
expect opponents.0.kind Attack
expect opponents.0.tag Untagged
tap bNoThanks
until state Playing 5
expect opponents.0.canMove true
)";
  // In the first script the player keeps all three lives, so the loss can only come from the
  // attacker passing -10 with the ball. In the second, 853 pixels at 0.003 each give the -2.56
  // needed to meet it, and the player is still running long after the attacker would have scored.
  const char* const scripts[] = {R"(
wait 5
expect state Playing
expect opponents.0.position.2 < 10
until state Lose 10
expect player.life 3
expect opponents.0.position.2 < -10
expect opponents.0.down false
until screen MenuLose 2
)",
                                 R"(
drag -853 0 0.3
wait 8
expect state Playing
expect sounds has NiceTiming
expect player.speed 5
expect player.life 3
wait 5
expect state Playing
expect player.position.2 > 20
)"};
  for (const char* script : scripts) {
    {
      // Clearing the store keeps whatever the first run saved out of the second, so both begin
      // from the same progress.
      auto prepared = engine::KeyValueStore::Open(store());
      prepared->DeleteAll();
      prepared->SetInt("LEVEL1", 3);
      prepared->Save();
    }
    const Outcome run = Run(play + script, {"--seed", "1"});
    EXPECT_EQ(run.code, 0) << script << run.err << run.out;
  }
}

// Picks the dumps out of a run's output, in order. It relies on each dump being one line that
// opens with a brace; other lines are passed over, and a broken dump throws.
std::vector<nlohmann::json> Dumps(const std::string& out) {
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '{') dumps.push_back(nlohmann::json::parse(line));
  return dumps;
}

// The three dumps are taken at the loss of focus, after a wait without it, and one second after
// its return. The middle wait has to end although both clocks stand still, so it cannot be
// measured by either of them.
TEST_F(HeadlessScriptTest, FocusLostStopsTheClockAndFocusGainedResumesIt) {
  const Outcome run = Run(R"(
until state Home 5
tap bPlay
until state Playing 5
focus lost
dump
wait 3
dump
focus gained
wait 1
dump
)");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<nlohmann::json> dumps = Dumps(run.out);
  // Stops the test before the indexing below could run past the end.
  ASSERT_EQ(dumps.size(), 3u) << run.out;
  EXPECT_EQ(dumps[0]["focused"], false);
  EXPECT_EQ(dumps[1]["time"], dumps[0]["time"]);
  EXPECT_EQ(dumps[1]["realTime"], dumps[0]["realTime"]);
  EXPECT_EQ(dumps[2]["focused"], true);
  // The margin of 0.02 s leaves room for about one frame at 60 a second.
  EXPECT_NEAR(dumps[2]["time"].get<double>() - dumps[1]["time"].get<double>(), 1.0, 0.02);
  EXPECT_NEAR(dumps[2]["realTime"].get<double>() - dumps[1]["realTime"].get<double>(), 1.0, 0.02);
}

// The advert waits in the queue: a new player meets none on the first levels, however long
// they stay on the menus.
TEST_F(HeadlessScriptTest, FirstPlayOnAFreshStoreReachesPlayingWithNoAdvert) {
  // The reward stays queued through the whole script. The 30 s on the menu and the start of level
  // 2 are the moments at which an advert could come up, and the count of interstitials must still
  // be 0 after them.
  const Outcome run = Run(R"(
until state Home 5
advert reward
tap bPlay
expect state Playing
key w
until button bNext 5
tap bNext
expect state Home
wait 30
tap bNoThanks
expect state Playing
expect adverts.shown.interstitial 0
)",
                          {"--dev"});
  EXPECT_EQ(run.code, 0) << run.err;
}

// Escape acts on what is open: it closes the panel, leaves the skin screen for home, and at home
// itself changes nothing, so it does not quit the app.
TEST_F(HeadlessScriptTest, EscapeClosesTheSettingsPanelAndDoesNothingOnHome) {
  const Outcome run = Run(R"(
until state Home 5
tap bSetting
expect texts.SettingsPanel.0 SETTINGS
key escape
expect texts.SettingsPanel null
expect state Home
key escape
expect state Home
expect screens.0 MenuHome
tap bSkin
expect state Skin
key escape
expect state Home
)");
  EXPECT_EQ(run.code, 0) << run.err;
}

TEST_F(HeadlessScriptTest, TextsShowWhatThePlayerReadsByScreen) {
  const Outcome run = Run("until state Home 5\ntap bSetting\ndump\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<nlohmann::json> dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 1u) << run.out;
  const nlohmann::json& texts = dumps[0]["texts"];
  // Compares the whole list, so the order of the texts and the absence of others are tested too.
  EXPECT_EQ(texts["SettingsPanel"],
            nlohmann::json({"SETTINGS", "SOUND: ON", "MUSIC: ON", "CLOSE"}));
  ASSERT_TRUE(texts.contains("MenuHome")) << texts;
  EXPECT_EQ(texts["MenuHome"][0], "HOOPS RUN");
  EXPECT_FALSE(texts.contains("AdvertCard")) << texts;  // hidden, so not read
}

// The demo plays in the open but keeps its hands off the player's progress.
TEST_F(HeadlessScriptTest, AutoplayReportsEveryLevelAndSavesNothingUnlessAskedTo) {
  // No `--store` is given on purpose: the run would then use its default place under `dataHome()`,
  // and the check at the end is that nothing was created there.
  const Outcome run = RunArguments({"--autoplay", "--seed", "1"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("level   1  Map0      Default   "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("autoplay: 3 levels played from level 1"), std::string::npos) << run.out;
  EXPECT_FALSE(std::filesystem::exists(dataHome())) << "the demo wrote under " << dataHome();
}

// The next level is already stored when the state turns to Win, before `bNext` is tapped, so a
// player who quits on the win screen keeps it.
TEST_F(HeadlessScriptTest, LevelOneIsWonThroughTheHud) {
  const Outcome run = Run(kToTheShot + R"(until value gauge.quality Perfect 5
tap bShoot
wait 0.1
expect gauge.lastQuality Perfect
expect timeScale 1
until state Win 10
expect level 2
expect store.LEVEL1 2
until button bNext 4
tap bNext
until state Home 2
expect map.name Map1
)");
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

// The third level defends: meet the attacker to steal its ball, run wide of the blocker and
// score.
TEST_F(HeadlessScriptTest, ADefenseLevelIsWonByStealingAndScoring) {
  {
    auto prepared = engine::KeyValueStore::Open(store());
    prepared->SetInt("LEVEL1", 3);
    prepared->Save();
  }
  // Reaching speed 5 is the sign that the ball has been stolen, and only then do the ability
  // buttons appear. The second drag adds to the first: -853 and -444 pixels are about -2.56 and
  // -1.33, which puts the player near -3.89, wide of the blocker. Both drags depend on seed 1.
  const Outcome run = Run(R"(until state Home 5
expect map.kind Defense
tap bNoThanks
until state Playing 5
expect hud.groups.abilities false
drag -853 0 0.3
until value player.speed 5 12
expect hud.groups.abilities true
expect player.flags.IsDribbling true
drag -444 0 0.4
until button BAbilityShootBasket 20
tap BAbilityShootBasket
until value gauge.isPlaying true 2
until value gauge.quality Perfect 5
tap bShoot
until state Win 10
expect level 4
)",
                          {"--dev", "--seed", "1"});
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

}  // namespace
