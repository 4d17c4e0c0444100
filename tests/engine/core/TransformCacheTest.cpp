// World poses are cached; every write must leave each cached pose equal to one computed
// afresh from the local values up the chain.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"

namespace {

using engine::GameObject;
using engine::Transform;

// Up the objects themselves, not the transforms' own links to their parents.
const Transform* ParentOf(const Transform& t) {
  // Taking the parent from the object tree gives a second opinion: a transform whose own parent
  // link was not updated is caught by the comparison, not copied into the expected value.
  const GameObject* up = t.gameObject().parent();
  return up ? &up->transform() : nullptr;
}

// Scales first, then rotates, then moves, as the rightmost factor acts first on a point. The
// parent's matrix goes on the left, so the recursion ends at the root.
glm::mat4 FreshMatrix(const Transform& t) {
  const glm::mat4 local = glm::translate(glm::mat4(1), t.localPosition()) *
                          glm::mat4_cast(t.localRotation()) *
                          glm::scale(glm::mat4(1), t.localScale());
  return ParentOf(t) ? FreshMatrix(*ParentOf(t)) * local : local;
}
glm::quat FreshRotation(const Transform& t) {
  return ParentOf(t) ? FreshRotation(*ParentOf(t)) * t.localRotation() : t.localRotation();
}
// Multiplies scales axis by axis and ignores rotation, so under a turned parent with uneven scale
// it is not the exact scale in the matrix. The full matrix is compared separately.
glm::vec3 FreshScale(const Transform& t) {
  return ParentOf(t) ? FreshScale(*ParentOf(t)) * t.localScale() : t.localScale();
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
  EXPECT_LT(glm::length(actual - expected), 1e-4f) << what;
}

void ExpectMatchesFresh(const Transform& t, const std::string& what) {
  const std::string label = what + ": " + t.gameObject().Path();
  EXPECT_EQ(t.parent(), ParentOf(t)) << label << " parent";
  // glm stores matrices by column, and the fourth column holds the translation.
  ExpectNear(t.position(), glm::vec3(FreshMatrix(t)[3]), label + " position");
  // A quaternion and its negative are the same rotation, so the absolute value of the dot product
  // is compared with 1. The product up the chain is normalised first because rounding moves its
  // length away from 1.
  EXPECT_GT(std::abs(glm::dot(t.rotation(), glm::normalize(FreshRotation(t)))), 1 - 1e-5f)
      << label << " rotation";
  ExpectNear(t.lossyScale(), FreshScale(t), label + " scale");
  const glm::mat4 fresh = FreshMatrix(t);
  const glm::mat4 cached = t.localToWorldMatrix();
  for (int column = 0; column < 4; ++column)
    EXPECT_LT(glm::length(cached[column] - fresh[column]), 1e-4f) << label << " matrix";
}

// Root A > B > C, and a second root D with a child E; every pose read once so that the
// cache is warm before the write under test.
struct Court {
  engine::Engine engine;
  GameObject* a = engine.scene().CreateObject("A");
  GameObject* b = engine.scene().CreateObject("B", a);
  GameObject* c = engine.scene().CreateObject("C", b);
  GameObject* d = engine.scene().CreateObject("D");
  GameObject* e = engine.scene().CreateObject("E", d);

  // Gives each object a different pose, so a value taken from the wrong object shows. A, for
  // instance, gets position (1, 2, -1), a first angle of 10 and scale 1.25; E gets scale 2.25. All
  // scales are uniform.
  Court() {
    int i = 1;
    for (GameObject* object : {a, b, c, d, e}) {
      Transform& t = object->transform();
      t.SetLocalPosition({static_cast<float>(i), 2, -static_cast<float>(i)});
      t.SetLocalEulerAngles({10.0f * static_cast<float>(i), 25, 5});
      t.SetLocalScale(glm::vec3(1 + 0.25f * static_cast<float>(i)));
      ++i;
    }
    // Without this read no pose would be cached yet, and a write that failed to mark a cached pose
    // as out of date would go unnoticed.
    ReadAll();
  }
  std::vector<GameObject*> all() const { return {a, b, c, d, e}; }
  void ReadAll() const {
    for (GameObject* object : all()) (void)object->transform().position();
  }
};

TEST(TransformCacheTest, EveryWriteLeavesEveryCachedPoseEqualToAFreshOne) {
  struct Case {
    const char* name;
    std::function<void(Court&)> write;
  };
  const Case cases[] = {
      {"parent local position",
       [](Court& s) {
         s.b->transform().SetLocalPosition({4, 0, 1});
       }},
      {"root local rotation",
       [](Court& s) {
         s.a->transform().SetLocalEulerAngles({0, 90, 30});
       }},
      {"root local scale",
       [](Court& s) {
         s.a->transform().SetLocalScale({2, 3, 0.5f});
       }},
      {"child world position",
       [](Court& s) {
         // A world position has to be turned into a local one through the parent's current pose,
         // so this case fails if either A's or B's pose is wrong.
         s.c->transform().SetPosition({-3, 7, 2});
       }},
      {"parent world rotation",
       [](Court& s) { s.b->transform().SetRotation(glm::quat(glm::vec3(0.3f, 1.2f, 0))); }},
      {"root translate, rotate and look",
       [](Court& s) {
         s.a->transform().Translate({1, 1, 1});
         s.a->transform().Rotate({0, 45, 0});
         // Facing a world point depends on B's own world position, which must already include the
         // move and turn of A made just before.
         s.b->transform().LookAt({10, 0, 10});
       }},
      {"reparent without keeping the pose",
       [](Court& s) { s.c->transform().SetParent(&s.e->transform(), false); }},
      {"reparent keeping the pose",
       [](Court& s) { s.b->transform().SetParent(&s.e->transform()); }},
      {"reparent to the roots", [](Court& s) { s.c->transform().SetParent(nullptr, false); }},
      {"sibling tree moved under the chain",
       [](Court& s) { s.d->transform().SetParent(&s.c->transform(), false); }},
      {"write between reads of a stale chain",
       [](Court& s) {
         // Makes the poses of B and C out of date. The read of B then brings part of the chain up
         // to date, and the write to B must still leave C correct, although C was not read in
         // between.
         s.a->transform().SetLocalPosition({0, 5, 0});
         (void)s.b->transform().position();
         s.b->transform().SetLocalScale({3, 3, 3});
       }},
  };
  for (const Case& c : cases) {
    // A fresh court per case, so each write meets warm caches and no earlier change.
    Court court;
    c.write(court);
    // All five objects are checked, not just the one written, so both missed descendants and
    // wrongly disturbed neighbours are found.
    for (GameObject* object : court.all()) ExpectMatchesFresh(object->transform(), c.name);
  }
}

TEST(TransformCacheTest, ReparentKeepingThePoseReadsTheSameWorldPose) {
  Court court;
  const Transform& c = court.c->transform();
  const glm::vec3 position = c.position();
  const glm::vec3 scale = c.lossyScale();
  // C is not moved itself: its local values stay and only its parent B changes place. Its world
  // pose can hold only if B's local values were recomputed against E. The uniform scales let E's
  // scale be divided out without distortion.
  court.b->transform().SetParent(&court.e->transform());
  ExpectNear(c.position(), position, "position");
  ExpectNear(c.lossyScale(), scale, "scale");
}

TEST(TransformCacheTest, InstantiatedCopyTakesItsTemplatePoseAsLocalToTheNewParent) {
  Court court;
  // The template stands outside the engine's scene and has no parent, so its local pose is also
  // its world pose. The copy must not take over such a cached pose, as it goes under C.
  GameObject model("Model");
  GameObject* part = model.AddChild(std::make_unique<GameObject>("Part"));
  model.transform().SetLocalPosition({1, 0, 0});
  part->transform().SetLocalPosition({0, 0, 2});
  (void)part->transform().position();  // the template's own pose, cached as a root
  GameObject* copy = GameObject::Instantiate(model, court.c);
  for (const auto* object : {copy, copy->Find("Part")})
    ExpectMatchesFresh(object->transform(), "copy");
  // A lies four levels above the copied part, through B, C and the copy, so the write must reach
  // objects that were attached after the court was built.
  court.a->transform().SetLocalPosition({-8, 0, 0});
  ExpectMatchesFresh(copy->Find("Part")->transform(), "copy after its new root moved");
}

}  // namespace
