/*
 * Puts the dog, the duck and the turtle on a test court and checks that each is shown by its
 * player flag, stays with its anchor and plays its moves. The player's setters drive everything: a
 * flag shows or hides a pet, and jumping or dribbling reaches the two riding pets. The dog also
 * depends on time and on the opponents in the sensor, since it follows, hunts when the player may
 * knock down, and rests after a bite. Tests read animator parameters, because the controller
 * written here has a single state.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/Collision.h"
#include "game/bonuses/Dog.h"
#include "game/bonuses/Duck.h"
#include "game/bonuses/Turtle.h"
#include "game/court/CourtFixture.h"

namespace {

using testing_game::CountingOpponent;

// The court with the three pets hidden under the game, their animators on one controller
// that knows every pet parameter, and the player's anchors beside and on top of it.
class PetTest : public testing_game::CourtFixture {
 protected:
  void SetUp() override {
    CourtFixture::SetUp();
    // The controller file has to exist before MakePet creates animators that name it.
    WritePetController();
    BuildCourt();
    player->posDog = &Child(player->gameObject(), "posDog", {1.5f, 0, -1})->transform();
    player->posDuck = &Child(player->gameObject(), "posDuck", {0, 2.2f, 0})->transform();
    player->posTurtle = &Child(player->gameObject(), "posTurtle", {0, 1.6f, -0.3f})->transform();
    dog = MakePet<game::Dog>("Dog", {-2, 0, 0});
    dog->dogTransform = &dog->transform();
    duck = MakePet<game::Duck>("Duck", {0, 0, 0});
    duck->duckTransform = &duck->transform();
    turtle = MakePet<game::Turtle>("Turtle", {0, 0, 0});
    turtle->turtleTransform = &turtle->transform();
    // The flow needs the pets before a flag changes, as setting a flag on the player is what shows
    // or hides them.
    flow->dog = dog;
    flow->duck = duck;
    flow->turtle = turtle;
  }

  // Builds a pet that stays hidden, so that its tag, place and animator are all set before
  // anything shows it. It appears when a test turns on its flag, or activates it by hand.
  template <class Pet>
  Pet* MakePet(const std::string& name, const glm::vec3& at) {
    auto* object = engine.scene().CreateObject(name);
    object->SetActive(false);
    object->tag = name;
    object->transform().SetPosition(at);
    auto* animator = object->AddComponent<engine::Animator>();
    animator->controller = "Animations/Pet";
    Pet* pet = object->AddComponent<Pet>();
    pet->anim = animator;
    return pet;
  }

  // Past the dog's first rest, on the court.
  void PlayLate() {
    // The rest is waited out before play starts, so the dog is ready to act from the first frame
    // of the level.
    driver.RunFor(3.2f);
    Play();
  }

  // Replaces the sensor's whole list, so this opponent is the only one the dog can choose.
  CountingOpponent* OpponentInRange(const glm::vec3& at) {
    CountingOpponent* opponent = MakeOpponent(at);
    sensor->PosOpponent = {&opponent->transform()};
    return opponent;
  }

  // The dog walks on the ground, so the anchor's height is dropped and only the gap across the
  // floor is measured.
  float DistanceToDogAnchor() const {
    glm::vec3 anchor = player->posDog->position();
    anchor.y = 0;
    return glm::distance(anchor, dog->transform().position());
  }

  game::Dog* dog = nullptr;
  game::Duck* duck = nullptr;
  game::Turtle* turtle = nullptr;

 private:
  void WritePetController() {
    nlohmann::json parameters = nlohmann::json::array();
    // Idle is the only state and has no transitions, so nothing uses up a trigger. That is why
    // tests can read Attack and Win back with GetBool.
    for (const char* trigger : {"Attack", "Lose", "Win"})
      parameters.push_back({{"name", trigger}, {"kind", "trigger"}});
    for (const char* flag : {"IsRunning", "Fly", "IsTurning"})
      parameters.push_back({{"name", flag}, {"kind", "bool"}});
    parameters.push_back({{"name", "Speed"}, {"kind", "float"}, {"default", 1}});
    const nlohmann::json controller{{"parameters", parameters},
                                    {"states", {{{"name", "Idle"}, {"loop", true}}}}};
    const auto file = engine::Assets::Of(engine).root() / "Animations" / "Pet.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << controller.dump(2);
  }
};

TEST_F(PetTest, APetIsShownExactlyWhileItsFlagIsOn) {
  player->SetIsBasketDog(true);
  player->SetIsBasketTurtle(true);
  EXPECT_TRUE(dog->gameObject().activeSelf());
  EXPECT_FALSE(duck->gameObject().activeSelf());
  EXPECT_TRUE(turtle->gameObject().activeSelf());
  player->SetIsBasketDog(false);
  EXPECT_FALSE(dog->gameObject().activeSelf());
}

TEST_F(PetTest, OutsideAPlayTheDogStandsStill) {
  player->SetIsBasketDog(true);
  const glm::vec3 before = dog->transform().position();
  // Nobody has called Play yet, so a whole second may pass without the dog moving at all, and the
  // positions can be compared exactly.
  driver.RunFor(1);
  EXPECT_FALSE(dog->anim->GetBool("IsRunning"));
  EXPECT_EQ(dog->transform().position(), before);
}

TEST_F(PetTest, WhileThePlayerCannotKnockDownTheDogOnlyFollows) {
  player->SetIsBasketDog(true);
  // An opponent stands within reach from the start, so it is the missing permission to knock down,
  // and not a lack of prey, that keeps the dog following.
  OpponentInRange({0, 0, 6});
  PlayLate();
  const float start = DistanceToDogAnchor();
  driver.RunFor(0.5f);
  EXPECT_TRUE(dog->anim->GetBool("IsRunning"));
  EXPECT_EQ(dog->prey(), nullptr);
  EXPECT_EQ(dog->speed, game::Dog::kFollowSpeed);
  EXPECT_LT(DistanceToDogAnchor(), start);
  EXPECT_EQ(Heard("Wolf"), 0);
}

TEST_F(PetTest, TheDogHuntsWithAHowlAndRestsTwoSecondsAfterABite) {
  player->SetIsBasketDog(true);
  CountingOpponent* opponent = OpponentInRange({0, 0, 6});
  PlayLate();
  // This is the only difference from the following test above: the same opponent now becomes prey,
  // and the dog changes to its hunting speed.
  player->SetCanKill(true);
  driver.RunFor(0.2f);
  ASSERT_EQ(dog->prey(), &opponent->transform());
  EXPECT_EQ(dog->speed, game::Dog::kHuntSpeed);
  EXPECT_FLOAT_EQ(dog->anim->GetFloat("Speed"), 1.5f);
  EXPECT_EQ(Heard("Wolf"), 1) << "one howl for one hunt";

  dog->OnCollisionEnter(Touching(*opponent->GetComponent<engine::BoxCollider>()));
  EXPECT_TRUE(dog->anim->GetBool("Attack"));
  // The opponent never leaves the sensor, so only the rest can keep the dog from choosing it
  // again. At 1.9 s there is still no prey, and at 2.1 s the same opponent is picked.
  driver.RunFor(1.9f);
  EXPECT_EQ(dog->prey(), nullptr);
  EXPECT_EQ(dog->speed, game::Dog::kFollowSpeed);
  driver.RunFor(0.2f);
  EXPECT_EQ(dog->prey(), &opponent->transform());
}

TEST_F(PetTest, OnTheHomeScreenTheDogGoesBackToItsPlace) {
  // The place differs from where the dog was created, so an exact match after Home means it was
  // put there and did not simply stay or walk back.
  dog->positionInit = {1, 0, -2};
  player->SetIsBasketDog(true);
  PlayLate();
  driver.RunFor(0.5f);
  flow->Win();
  EXPECT_TRUE(dog->anim->GetBool("Win"));
  flow->SetState(States::Home);
  EXPECT_EQ(dog->transform().position(), glm::vec3(1, 0, -2));
  EXPECT_FALSE(dog->anim->GetBool("Win")) << "the animator starts afresh";
}

TEST_F(PetTest, DuckAndTurtleIgnoreTheMovesWhileTheirFlagsAreOff) {
  // With their flags off both pets would be hidden. They are activated by hand so that the test
  // reaches the check of the flag itself.
  duck->gameObject().SetActive(true);
  turtle->gameObject().SetActive(true);
  player->SetIsJumping(true);
  player->SetIsDribbling(true);
  EXPECT_FALSE(duck->anim->GetBool("Fly"));
  EXPECT_FALSE(turtle->anim->GetBool("IsTurning"));
  EXPECT_EQ(Heard("Duck"), 0);
}

TEST_F(PetTest, TheDuckFlapsThroughAJumpAndTheTurtleSpinsThroughADribble) {
  player->SetIsBasketDuck(true);
  player->SetIsBasketTurtle(true);
  // The flags must be on before the moves begin. One jump gives one quack, and its end lowers Fly
  // without a second.
  player->SetIsJumping(true);
  player->SetIsDribbling(true);
  EXPECT_TRUE(duck->anim->GetBool("Fly"));
  EXPECT_TRUE(turtle->anim->GetBool("IsTurning"));
  EXPECT_EQ(Heard("Duck"), 1);
  player->SetIsJumping(false);
  player->SetIsDribbling(false);
  EXPECT_FALSE(duck->anim->GetBool("Fly"));
  EXPECT_FALSE(turtle->anim->GetBool("IsTurning"));
  EXPECT_EQ(Heard("Duck"), 1) << "landing is silent";
}

TEST_F(PetTest, RidingPetsStickToTheirAnchorsAndIgnoreTheSkinScreen) {
  player->SetIsBasketDuck(true);
  player->SetIsBasketTurtle(true);
  Play();
  player->transform().SetPosition({2, 0, 5});
  // One frame is enough for the pets to catch up however far the player has moved, because they
  // copy the anchor's position and do not travel towards it.
  driver.RunFrames(1);
  EXPECT_EQ(duck->transform().position(), player->posDuck->position());
  EXPECT_EQ(turtle->transform().position(), player->posTurtle->position());
  flow->Win();
  flow->SetState(States::Skin);
  // Win was set by the victory just before. Unlike the home screen with the dog, Skin must not
  // restart the animator, so the trigger is still there.
  EXPECT_TRUE(duck->anim->GetBool("Win")) << "the skin screen leaves the pet as it was";
}

}  // namespace
