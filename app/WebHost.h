#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace app {

// The game on a web page: the window host on the page's canvas, one frame per animation frame
// of the browser, the canvas kept at the page's size in pixels, progress copied to the
// browser's storage after each frame that flushed some (the keys count as unsaved until the
// copy ends), and the page's driver (`?dev`).
class WebHost {
 public:
  // Starts the game and hands the loop to the browser; returns at once.
  static int Start(const std::vector<std::string>& arguments);
  static WebHost* current();

  std::string Dump();
  // Runs one driver script line; its output (a dump, a failed expectation) in `output`.
  int RunLine(const std::string& line, std::string& output);
  void Back();
  // The page's copy of the store ended (pagehide asks for one through Flush).
  void StorageCopied(bool copied);
  void Flush();

  ~WebHost();

 private:
  struct Parts;
  explicit WebHost(const std::vector<std::string>& arguments);
  static void OnFrame(void* host);
  void Frame();
  void FitCanvas();
  void SyncStorageIfWritten();
  engine::KeyValueStore& store();

  std::unique_ptr<Parts> parts_;
};

}  // namespace app
