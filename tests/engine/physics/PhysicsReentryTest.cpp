// A collider or a body that leaves the world and comes back takes up the body and shape it
// had; one first shown in play may take those made ahead. Each must behave exactly as one
// made fresh: a crate held still goes through a case's changes, then grows, tilts and falls
// on a floor, and lands and rests in exactly the pose it has when the case's fresh way is
// taken instead, in a world of its own.
#include <functional>

#include "tests/engine/physics/PhysicsWorldFixture.h"

namespace {

using physics_test::Recorder;

struct Court {
  engine::GameObject* floor;
  engine::GameObject* crate;
  engine::Rigidbody* body;
  engine::BoxCollider* box;
};

using Changes = std::function<void(Court&, engine::HeadlessDriver&)>;

struct ReentryCase {
  const char* name;
  Changes kept;                  // through the bodies and shapes kept or made ahead
  Changes fresh;                 // the same without them: new components, or nothing
  bool floorFirstShown = false;  // the changes come before the floor is first shown
};

struct Landing {
  glm::vec3 position;
  glm::quat rotation;
  std::vector<std::string> heard;
};

void HoldStill(engine::Rigidbody& body) {
  body.isKinematic = true;
}

Landing Drop(const Changes& changes, bool floorFirstShown) {
  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
  Court court{};
  court.floor = engine.scene().CreateObject("Floor");
  court.floor->SetActive(false);
  court.floor->tag = "Floor";
  court.floor->transform().SetPosition({0, -0.5f, 0});
  court.floor->AddComponent<engine::BoxCollider>()->size = {20, 1, 20};
  court.crate = engine.scene().CreateObject("Crate");
  court.crate->transform().SetPosition({0, 3, 0});
  court.body = court.crate->AddComponent<engine::Rigidbody>();
  HoldStill(*court.body);
  court.box = court.crate->AddComponent<engine::BoxCollider>();
  auto* recorder = court.crate->AddComponent<Recorder>();
  if (floorFirstShown) changes(court, driver);
  court.floor->SetActive(true);
  driver.RunFrames(3);
  if (!floorFirstShown) changes(court, driver);
  court.crate->transform().SetLocalScale({2, 2, 2});
  // Off square, so that landing turns it and every contact point counts.
  court.crate->transform().SetRotation(glm::quat(glm::vec3(0.3f, 0.2f, 0.1f)));
  driver.RunFrames(1);
  court.crate->GetComponent<engine::Rigidbody>()->isKinematic = false;
  driver.RunFor(3);
  const engine::Transform& pose = court.crate->transform();
  return {pose.position(), pose.rotation(), recorder->heard};
}

void Nothing(Court&, engine::HeadlessDriver&) {}

// Out of the world for two frames and back, by `show`.
Changes OutAndBack(void (*show)(Court&, bool)) {
  return [show](Court& court, engine::HeadlessDriver& driver) {
    show(court, false);
    driver.RunFrames(2);
    show(court, true);
  };
}

void SwitchBox(Court& court, bool on) {
  court.box->SetEnabled(on);
}

// A new Rigidbody (and BoxCollider) in place of the old, held still as it was.
Changes Replacing(bool box) {
  return [box](Court& court, engine::HeadlessDriver& driver) {
    engine::GameObject::Destroy(court.body);
    if (box) engine::GameObject::Destroy(court.box);
    driver.RunFrames(2);
    HoldStill(*court.crate->AddComponent<engine::Rigidbody>());
    if (box) court.crate->AddComponent<engine::BoxCollider>();
  };
}

class PhysicsReentry : public testing::TestWithParam<ReentryCase> {};

TEST_P(PhysicsReentry, LandsExactlyAsTheFreshWay) {
  const ReentryCase& c = GetParam();
  const Landing fresh = Drop(c.fresh, c.floorFirstShown);
  const Landing kept = Drop(c.kept, c.floorFirstShown);
  EXPECT_EQ(kept.position, fresh.position);
  EXPECT_EQ(kept.rotation, fresh.rotation);
  EXPECT_EQ(kept.heard, fresh.heard);
  ASSERT_FALSE(fresh.heard.empty());
  EXPECT_EQ(fresh.heard.front(), "hit Floor");
  EXPECT_NEAR(fresh.position.y, 1, 0.05f) << "resting on a face";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsReentry,
    testing::Values(ReentryCase{"ColliderSwitchedOffAndOn", OutAndBack(SwitchBox), Nothing},
                    ReentryCase{"ColliderResizedAndBackThenSwitched",
                                [](Court& court, engine::HeadlessDriver& driver) {
                                  // Bullet resizes a box from its last size and margin: a shape
                                  // taken up again is made over rather than resized back.
                                  court.crate->transform().SetLocalScale({0.13f, 7.3f, 0.29f});
                                  driver.RunFrames(2);
                                  court.crate->transform().SetLocalScale({1, 1, 1});
                                  driver.RunFrames(1);
                                  OutAndBack(SwitchBox)(court, driver);
                                },
                                Nothing},
                    ReentryCase{"BodySwitchedOffAndOn", OutAndBack([](Court& court, bool on) {
                                  court.body->SetEnabled(on);
                                }),
                                Replacing(false)},
                    ReentryCase{"ObjectHiddenAndShown", OutAndBack([](Court& court, bool on) {
                                  court.crate->SetActive(on);
                                }),
                                Replacing(true)},
                    ReentryCase{"FloorsBodyMadeAhead",
                                [](Court& court, engine::HeadlessDriver&) {
                                  court.floor->GetComponent<engine::BoxCollider>()->PrepareBody();
                                },
                                Nothing, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A floor switched off lets a ball through; switched on again under the next ball, it holds.
class PhysicsReentryStatic : public physics_test::WorldFixture {};

TEST_F(PhysicsReentryStatic, FloorSwitchedBackOnHoldsAgain) {
  auto* box = Floor()->GetComponent<engine::BoxCollider>();
  box->SetEnabled(false);
  engine::Rigidbody* first = Ball("First", {-3, 2, 0});
  RunFor(1);
  EXPECT_LT(first->transform().position().y, -1) << "fell through";
  box->SetEnabled(true);
  engine::Rigidbody* second = Ball("Second", {3, 2, 0});
  RunFor(2);
  EXPECT_NEAR(second->transform().position().y, 0.5f, 0.02f);
}

}  // namespace
