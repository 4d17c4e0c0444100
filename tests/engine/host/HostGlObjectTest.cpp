/*
 * Checks that a GL wrapper has one owner at a time and that its name is deleted when the owner
 * ends or is overwritten. Ownership rules on the types are asserted at compile time, and the rest
 * runs in a hidden window's context, asking glIsBuffer whether a name is still alive.
 */
#include <gtest/gtest.h>

#include <optional>
#include <type_traits>
#include <utility>

#include "GlContext.h"
#include "engine/host/GlObject.h"
#include "engine/host/Window.h"

namespace {

// A copy would leave two owners deleting the same name.
static_assert(!std::is_copy_constructible_v<engine::GlBuffer>);
static_assert(!std::is_copy_assignable_v<engine::GlVertexArray>);
static_assert(std::is_nothrow_move_constructible_v<engine::GlTexture>);

class HostGlObject : public testing::Test {
 protected:
  void SetUp() override {
    if (!hosttest::NoGlReason().empty()) GTEST_SKIP() << hosttest::NoGlReason();
    engine::WindowOptions options;
    options.visible = false;
    options.offscreen = true;
    window_.emplace(options);
  }

  // A buffer name counts as a buffer once it has been bound.
  static GLuint BoundName(const engine::GlBuffer& buffer) {
    // Until its first bind a generated name is no buffer to glIsBuffer, and the later checks for
    // deletion would pass without proving anything.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.name());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return buffer.name();
  }

  // Held by the fixture so that the context outlives the wrappers, which are locals of the test
  // bodies.
  std::optional<engine::Window> window_;
};

TEST_F(HostGlObject, OneOwnerDeletesTheNameOnceThroughEveryMove) {
  GLuint name = 0;
  {
    engine::GlBuffer first;
    name = BoundName(first);
    ASSERT_NE(name, 0u);
    engine::GlBuffer second = std::move(first);
    EXPECT_EQ(first.name(), 0u);
    EXPECT_EQ(second.name(), name);
    EXPECT_TRUE(glIsBuffer(name));
  }
  // Both wrappers have ended here, but the moved-from one held 0, which GL ignores on deletion.
  EXPECT_FALSE(glIsBuffer(name));
}

TEST_F(HostGlObject, MoveAssignmentDeletesWhatTheTargetHeld) {
  engine::GlBuffer kept;
  engine::GlBuffer replaced;
  const GLuint keptName = BoundName(kept);
  const GLuint replacedName = BoundName(replaced);
  replaced = std::move(kept);
  EXPECT_FALSE(glIsBuffer(replacedName));
  EXPECT_EQ(replaced.name(), keptName);
  EXPECT_TRUE(glIsBuffer(keptName));
  // Moving onto itself must not delete the held name first, or the wrapper would keep a dead one.
  replaced = std::move(replaced);
  EXPECT_EQ(replaced.name(), keptName);
}

}  // namespace
