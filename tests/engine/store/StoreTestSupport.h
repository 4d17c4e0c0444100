#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"

namespace store_test {

namespace fs = std::filesystem;

// A fresh folder per test, removed only after the test's own members (an engine that still
// saves on shutdown) are gone.
class TempFolderTest : public testing::Test {
 protected:
  TempFolderTest() : folder(testing_support::MakeTempFolder("store-test")) {}
  ~TempFolderTest() override { fs::remove_all(folder); }

  // Nested, so opening has to create the folders.
  fs::path StoreFile() const { return folder / "saves" / "store.db"; }

  fs::path folder;
};

// Collects log lines while alive.
class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
      lines.push_back({level, std::string(line)});
    });
  }
  ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }

  bool Has(engine::Log::Level level, const std::string& part) const {
    for (const auto& line : lines)
      if (line.level == level && line.text.find(part) != std::string::npos) return true;
    return false;
  }

  struct Line {
    engine::Log::Level level;
    std::string text;
  };
  std::vector<Line> lines;

 private:
  engine::Log::Sink previous_;
};

inline std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// Runs `body` in a forked child. Returns its exit code, or minus the signal that ended it.
inline int RunInChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      _exit(body());
    } catch (...) {
      _exit(100);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace store_test
