#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/Program.h"
#include "engine/core/Log.h"

namespace app_test {

struct Outcome {
  int code = -1;
  std::string out;
  std::string err;  // the program's error stream and its log lines, in order
};

// Runs the executable's whole program in this process, on a store and a data folder of the
// test's own.
class AppRunTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::MakeTempFolder("hoops-app");
    const char* previous = std::getenv("XDG_DATA_HOME");
    if (previous) previousDataHome_ = previous;
    hadDataHome_ = previous != nullptr;
    setenv("XDG_DATA_HOME", dataHome().c_str(), 1);
  }
  void TearDown() override {
    if (hadDataHome_)
      setenv("XDG_DATA_HOME", previousDataHome_.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(dir_);
  }

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path store() const { return dir_ / "store.db"; }
  std::filesystem::path dataHome() const { return dir_ / "data"; }

  // The script goes through a file, `flags` after it; "--store" is the test's unless given.
  Outcome Run(const std::string& script, std::vector<std::string> flags = {}) {
    const std::filesystem::path scriptFile = dir_ / "script.txt";
    std::ofstream(scriptFile) << script;
    if (std::find(flags.begin(), flags.end(), "--store") == flags.end())
      flags.insert(flags.begin(), {"--store", store().string()});
    flags.insert(flags.begin(), {"--headless", "--script", scriptFile.string()});
    return RunArguments(flags);
  }

  // The shipped designer data, wherever the test binary runs from.
  Outcome RunArguments(std::vector<std::string> arguments, const std::string& input = "") {
    arguments.insert(arguments.begin(), {"--assets", HOOPS_ASSET_DIR});
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    auto previous = engine::Log::SetSink(
        [&err](engine::Log::Level, std::string_view line) { err << line << "\n"; });
    Outcome outcome;
    outcome.code = app::Program::Run(arguments, in, out, err);
    engine::Log::SetSink(std::move(previous));
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
  }

 private:
  std::filesystem::path dir_;
  std::string previousDataHome_;
  bool hadDataHome_ = false;
};

}  // namespace app_test
