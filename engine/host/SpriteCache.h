#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include "engine/host/Gl.h"

#include "engine/host/GlObject.h"
#include "engine/host/GlProgram.h"
#include "engine/ui/UiBatcher.h"

namespace engine {

// Detailed sprites drawn once into images and copied to the screen while their quads stay the
// same: software GL would otherwise run every polygon corner for every pixel of a gauge's dial
// every frame. An image holds the sprite's premultiplied colour and coverage on whole pixels,
// so the copy blends onto the screen as the quads themselves would.
class SpriteCache {
 public:
  // Whole pixels, y up.
  struct Area {
    glm::ivec2 origin{0, 0};
    glm::ivec2 size{0, 0};
  };

  // Larger runs are drawn straight to the screen.
  static constexpr int kLargest = 2048;

  SpriteCache();

  static bool Takes(const UiBatcher::DetailedRun& run) {
    const glm::vec2 size = run.bounds.size();
    return size.x <= kLargest && size.y <= kLargest;
  }

  // Finds the image of the run's quads or takes the least recently used one for them; true
  // when it must be drawn again (then `BeginDrawing`, the quads, `EndDrawing`).
  bool Prepare(const UiBatcher& batch, const UiBatcher::DetailedRun& run);
  // The area of the image `Prepare` chose.
  const Area& area() const { return slots_[chosen_].area; }
  // Targets the chosen image, cleared.
  void BeginDrawing();
  // Back to the target and viewport before `BeginDrawing`.
  void EndDrawing();
  // Copies the chosen image to its place on a screen of that size.
  void Copy(glm::vec2 screen) const;

 private:
  static constexpr std::size_t kSlots = 4;
  struct Slot {
    GlTexture texture;
    GlFramebuffer framebuffer;
    Area area;
    glm::ivec2 allocated{0, 0};
    std::vector<UiBatcher::Vertex> vertices;  // relative to the area's origin
    std::vector<glm::vec2> corners;
    std::uint64_t used = 0;
  };

  void Rebase(const UiBatcher& batch, const UiBatcher::DetailedRun& run);
  bool Holds(const Slot& slot, const UiBatcher& batch, const UiBatcher::DetailedRun& run) const;
  void Fill(Slot& slot, const UiBatcher& batch, const UiBatcher::DetailedRun& run);
  static void Allocate(Slot& slot);

  GlProgram copy_;
  GLint rect_, screen_, image_;
  GlVertexArray empty_;
  std::array<Slot, kSlots> slots_;
  std::size_t chosen_ = 0;
  std::uint64_t clock_ = 0;
  Area wanted_;
  std::vector<UiBatcher::Vertex> rebased_;
  GLint previousTarget_ = 0;
  GLint previousViewport_[4] = {0, 0, 0, 0};
};

}  // namespace engine
