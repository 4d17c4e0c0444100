/*
 * Runs the game inside a browser page. Start builds the one host and registers OnFrame, and from
 * then on the browser drives Frame: fit the canvas, run one loop step, report its cost to the
 * page, then begin a storage copy if one is wanted. A copy stays open across frames until the page
 * reports its end. The extern "C" functions are the page's way in and do nothing to the game while
 * there is no host.
 */
#include "app/WebHost.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <sstream>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Window.h"
#include "engine/input/InputSystem.h"
#include "engine/store/StoreService.h"
#include "game/services/AdsManager.h"
#include "game/services/ConnectivityProbe.h"
#include "game/services/NoInternetManager.h"
#include "game/services/SimulatedAdProvider.h"
#include "game/services/VantorManager.h"

namespace app {
namespace {

// A phone's screen at its full pixel ratio is more than a software renderer fills in a frame;
// past this many pixels per CSS pixel (the page's Module.maxPixelRatio, 2 unless `?dpr=N`)
// the page is drawn a little soft instead.
double MaxPixelRatio() {
  return EM_ASM_DOUBLE({ return Module.maxPixelRatio || 2; });
}

std::unique_ptr<WebHost> host;

// The browser's own word on the network, as the offline banner wants it.
class BrowserOnlineProbe : public Vantor::GameUtils::ConnectivityProbe {
 public:
  bool Online() override {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
  }
};

}  // namespace

// Member order matters: loop is built from the session's engine and the window, so both come
// before it and are destroyed after it.
struct WebHost::Parts {
  explicit Parts(const CommandLine& line)
      : line(line),
        session(line),
        loop(session.engine(), window),
        lastFrame(emscripten_get_now()) {}
  CommandLine line;
  GameSession session;
  engine::Window window;
  engine::HostLoop loop;
  double lastFrame;
  bool copying = false;  // the page is copying the store's folder to IndexedDB
};

WebHost::WebHost(const std::vector<std::string>& arguments)
    : parts_(std::make_unique<Parts>(CommandLine::Parse(arguments))) {
  if (auto* toolkit = Vantor::GameUtils::VantorManager::instance.get()) {
    toolkit->adsManager->SetProvider(std::make_unique<Vantor::GameUtils::SimulatedAdProvider>());
    if (auto* offline = toolkit->noInternetManager.get())
      offline->SetProbe(std::make_unique<BrowserOnlineProbe>());
  }
  if (parts_->line.storePath) store().TrackCopies();
}

WebHost::~WebHost() = default;

int WebHost::Start(const std::vector<std::string>& arguments) {
  try {
    // If the constructor throws, reset is never reached and host stays null, so current() returns
    // null.
    host.reset(new WebHost(arguments));
  } catch (const std::exception& error) {
    EM_ASM({ Module.onGameFailed(UTF8ToString($0)); }, error.what());
    return 1;
  }
  EM_ASM({
    if (Module.onGameStarted) Module.onGameStarted();
  });
  // The first 0 paces frames by the browser's animation frames; the second makes this call return,
  // so the host must outlive Start.
  emscripten_set_main_loop_arg(&WebHost::OnFrame, host.get(), 0, 0);
  return 0;
}

WebHost* WebHost::current() {
  return host.get();
}

void WebHost::OnFrame(void* self) {
  static_cast<WebHost*>(self)->Frame();
}

void WebHost::Frame() {
  FitCanvas();
  const double now = emscripten_get_now();
  // Milliseconds to seconds, held within 0 to 1: after 30 s without frames the game advances by 1
  // s, not 30.
  const float delta = static_cast<float>(std::clamp((now - parts_->lastFrame) / 1000, 0.0, 1.0));
  parts_->lastFrame = now;
  const double started = emscripten_get_now();
  parts_->loop.RunFrame(delta);
  const double made = emscripten_get_now() - started;
  EM_ASM(
      {
        if (Module.onFrame) Module.onFrame($0);
      },
      made);
  SyncStorageIfWritten();
}

void WebHost::FitCanvas() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  const double ratio = std::min(emscripten_get_device_pixel_ratio(), MaxPixelRatio());
  // Rounds to the nearest pixel: 390 CSS pixels at a ratio of 3 capped to 2 give 780. A canvas
  // without size still gets 1 by 1.
  const glm::ivec2 wanted(std::max(1, static_cast<int>(cssWidth * ratio + 0.5)),
                          std::max(1, static_cast<int>(cssHeight * ratio + 0.5)));
  if (wanted != parts_->window.size()) parts_->window.Resize(wanted);
}

engine::KeyValueStore& WebHost::store() {
  return engine::StoreService::Of(parts_->session.engine()).store();
}

// One copy at a time: what a frame flushes while one runs goes with the next.
void WebHost::SyncStorageIfWritten() {
  if (parts_->copying || !store().copyWanted()) return;
  store().BeginCopy();
  // Set before the page is called, so that an answer arriving within the call would not be
  // overwritten and block later copies.
  parts_->copying = true;
  EM_ASM({ Module.syncStorage(); });
}

// The flag drops after a failed copy too, so a later frame can start another.
void WebHost::StorageCopied(bool copied) {
  store().EndCopy(copied);
  parts_->copying = false;
}

// While a copy is running this starts none; a later frame picks up what was flushed here.
void WebHost::Flush() {
  store().Flush();
  SyncStorageIfWritten();
}

std::string WebHost::Dump() {
  return StateDump::Capture(parts_->session).dump();
}

int WebHost::RunLine(const std::string& line, std::string& output) {
  std::istringstream script(line);
  std::ostringstream out;
  ScriptRunner runner(parts_->session, out, out);
  const int code = runner.Run(script);
  output = out.str();
  SyncStorageIfWritten();
  return code;
}

void WebHost::Back() {
  engine::InputSystem::Of(parts_->session.engine()).PushBack();
}

}  // namespace app

// The page's side of the game (web/page/hoops.js).
extern "C" {

// The static string keeps the returned pointer valid after the return, but only until the next
// call.
EMSCRIPTEN_KEEPALIVE const char* hoops_dump() {
  static std::string text;
  text = app::WebHost::current() ? app::WebHost::current()->Dump() : "null";
  return text.c_str();
}

// The exit code comes first on its own line, then the output: code 0 with "ok" gives "0\nok".
// Without a host the result is empty, with no code line.
EMSCRIPTEN_KEEPALIVE const char* hoops_run(const char* line) {
  static std::string text;
  if (!app::WebHost::current()) return "";
  const int code = app::WebHost::current()->RunLine(line, text);
  text = std::to_string(code) + "\n" + text;
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE void hoops_back() {
  if (app::WebHost::current()) app::WebHost::current()->Back();
}

EMSCRIPTEN_KEEPALIVE void hoops_storage_copied(int copied) {
  if (app::WebHost::current()) app::WebHost::current()->StorageCopied(copied != 0);
}

EMSCRIPTEN_KEEPALIVE void hoops_flush() {
  if (app::WebHost::current()) app::WebHost::current()->Flush();
}
}
#endif
