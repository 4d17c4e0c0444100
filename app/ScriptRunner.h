#pragma once

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

class GameSession;

// Drives a headless session with one command a line (see CommandLine::Usage). A bad
// command is a ScriptError (exit 2); a failed expectation or a timed-out `until` exit 1.
class ScriptRunner {
 public:
  enum ExitCode { kOk = 0, kExpectationFailed = 1, kBadScript = 2 };
  // The longest a single wait, until or drag may run.
  static constexpr float kMaxSeconds = 3600;
  // The longest line and the longest script taken: `--script /dev/zero` is a bad script, not
  // a process that grows until the kernel kills it.
  static constexpr std::size_t kMaxLineBytes = 64 * 1024;
  static constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;

  ScriptRunner(GameSession& session, std::ostream& out, std::ostream& errors)
      : session_(session), out_(out), errors_(errors) {}

  // Acts on each line as it is read, so another program can drive the game through a pipe.
  int Run(std::istream& script);

 private:
  struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  struct ExpectationFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // The next line of the script into `line`, false at its end; a line or script beyond its
  // bound, or a read that fails, is a ScriptError.
  bool ReadLine(std::istream& script, std::string& line);
  void Execute(const std::vector<std::string>& words);
  void Wait(const std::vector<std::string>& words);
  void Until(const std::vector<std::string>& words);
  void UntilValue(const std::vector<std::string>& words);
  void Tap(const std::vector<std::string>& words);
  void Drag(const std::vector<std::string>& words);
  void Key(const std::vector<std::string>& words);
  void Focus(const std::vector<std::string>& words);
  void Advert(const std::vector<std::string>& words);
  void Expect(const std::vector<std::string>& words);
  void ExpectBeyond(const std::vector<std::string>& words);
  void ExpectHas(const std::vector<std::string>& words);
  void DeveloperKey(const std::string& key) const;
  // The dumped value at a dotted path; a path that cannot be one is a script error.
  nlohmann::json DumpedAt(const std::string& path);
  bool Holds(const std::string& kind, const std::string& name);
  static float Number(const std::string& text);
  static float Seconds(const std::string& text);
  // The value as data: a number, true/false/null, a quoted string, or else the bare text.
  static nlohmann::json Value(const std::string& text);
  static void Arity(const std::vector<std::string>& words, std::size_t min, std::size_t max);

  GameSession& session_;
  std::ostream& out_;
  std::ostream& errors_;
  std::size_t read_ = 0;  // bytes of the script read so far
  std::vector<char> buffer_;
};

}  // namespace app
