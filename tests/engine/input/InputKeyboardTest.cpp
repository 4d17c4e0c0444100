/*
 * Opens keyboard sessions through the service of one engine and checks how each one ends; the
 * service answers false when no session is open.
 */
#include <gtest/gtest.h>

#include "engine/frame/Engine.h"
#include "engine/input/KeyboardService.h"

namespace {

using Status = engine::KeyboardSession::Status;

TEST(InputKeyboard, SessionsEndByConfirmCancelOrAnotherOpening) {
  engine::Engine engine;
  auto& keyboard = engine::KeyboardService::Of(engine);
  EXPECT_FALSE(keyboard.Confirm("nobody asked"));

  auto name = keyboard.Open("Player", {.placeholder = "Your name", .characterLimit = 5});
  EXPECT_TRUE(name->active());
  EXPECT_EQ(name->text(), "Player");
  EXPECT_EQ(keyboard.options().placeholder, "Your name");
  // The limit counts characters, not bytes.
  EXPECT_TRUE(keyboard.Confirm("Zoë Smith"));
  EXPECT_EQ(name->status(), Status::Done);
  // Five characters survive: Z, o, ë, the space and S, which are six bytes in UTF-8.
  EXPECT_EQ(name->text(), "Zoë S");
  EXPECT_FALSE(keyboard.visible());

  auto first = keyboard.Open("");
  auto second = keyboard.Open("code");
  // Opening "code" ended the session before it, so the Cancel below reaches only the second.
  EXPECT_EQ(first->status(), Status::LostFocus);
  EXPECT_TRUE(second->active());
  EXPECT_TRUE(keyboard.Cancel());
  EXPECT_EQ(second->status(), Status::Canceled);
  EXPECT_EQ(second->text(), "code");
  EXPECT_FALSE(keyboard.Cancel());
}

}  // namespace
