// Components are found by class, a base class finding the classes derived from it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"

namespace {

using engine::Component;
using engine::GameObject;

// Shape, Round and Ball form one chain, so a lookup of Shape may be answered by any of the three,
// while a lookup of Ball is answered by a Ball alone.
struct Shape : engine::Behaviour {
  ENGINE_COMPONENT(Shape, engine::Behaviour);
};
struct Round : Shape {
  ENGINE_COMPONENT(Round, Shape);
};
struct Ball final : Round {
  ENGINE_COMPONENT(Ball, Round);
};
struct Hoop : engine::Behaviour {
  ENGINE_COMPONENT(Hoop, engine::Behaviour);
};
// Not added to any object here, so each lookup of it must come back null.
struct Missing : engine::Behaviour {
  ENGINE_COMPONENT(Missing, engine::Behaviour);
};
// A component whose first base is not a component at all.
struct Listener {
  virtual ~Listener() = default;
  int heard = 0;
};
// Listener comes first and has a virtual table and a field of its own, so the Shape part does not
// start at the address of the whole object. Going from a component pointer to a Mixed pointer
// therefore has to shift the address.
struct Mixed : Listener, Shape {
  ENGINE_COMPONENT(Mixed, Shape);
};

// Components in this order: transform, Round, Hoop, Ball (made from its registry entry, as
// data does), Round, Mixed.
struct Rack {
  // Members are initialised from top to bottom, so the engine must come first, and the order of
  // the lines below is the order in which components are added. Moving them changes which one a
  // lookup finds first.
  engine::Engine engine;
  GameObject* object = engine.scene().CreateObject("Rack");
  GameObject* child = engine.scene().CreateObject("Child", object);
  Round* firstRound = object->AddComponent<Round>();
  Hoop* hoop = object->AddComponent<Hoop>();
  Ball* ball = static_cast<Ball*>(
      object->AddComponent(engine::ComponentRegistry::Instance().TypeOf<Ball>()));
  Round* secondRound = object->AddComponent<Round>();
  Mixed* mixed = object->AddComponent<Mixed>();
};

TEST(ComponentLookupTest, FirstComponentOfTheClassOrDerivedFromItWins) {
  Rack rack;
  struct Case {
    const char* asked;
    Component* found;
    Component* expected;
  };
  const GameObject& o = *rack.object;
  // The rack holds several matches for most base classes, and the earliest added must win. Round
  // fits firstRound, ball and secondRound, so firstRound is expected; Component fits everything,
  // so the transform, there before any other, is expected.
  const Case cases[] = {
      {"Shape, found through a derived class", o.GetComponent<Shape>(), rack.firstRound},
      {"Round, two of them", o.GetComponent<Round>(), rack.firstRound},
      {"Ball, final", o.GetComponent<Ball>(), rack.ball},
      {"Hoop", o.GetComponent<Hoop>(), rack.hoop},
      {"Mixed, behind another base", o.GetComponent<Mixed>(), rack.mixed},
      {"Behaviour", o.GetComponent<engine::Behaviour>(), rack.firstRound},
      {"Component", o.GetComponent<Component>(), &o.transform()},
      {"Transform", o.GetComponent<engine::Transform>(), &o.transform()},
      {"Missing", o.GetComponent<Missing>(), nullptr},
      {"Hoop on the child", rack.child->GetComponent<Hoop>(), nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.asked;
}

TEST(ComponentLookupTest, ClassBehindAnotherBaseComesBackAtItsOwnAddress) {
  Rack rack;
  Mixed* found = rack.object->GetComponent<Mixed>();
  ASSERT_EQ(found, rack.mixed);
  found->heard = 3;  // the Listener part is the real one, not an offset guess
  EXPECT_EQ(static_cast<Listener*>(rack.mixed)->heard, 3);
}

TEST(ComponentLookupTest, SearchesUpAndDownTheTreeMatchDerivedClasses) {
  Rack rack;
  // The upward search starts at the object itself: the child has a Ball, so asking for Round stops
  // there, while Hoop is found only one level up. The downward search likewise prefers the Rack's
  // own Ball to the child's.
  Ball* childBall = rack.child->AddComponent<Ball>();
  EXPECT_EQ(rack.child->GetComponentInParent<Hoop>(), rack.hoop);
  EXPECT_EQ(rack.child->GetComponentInParent<Round>(), childBall);
  EXPECT_EQ(rack.object->GetComponentInChildren<Ball>(), rack.ball);
  EXPECT_EQ(rack.object->GetComponentInChildren<Missing>(), nullptr);
  // An object's own matches come first, in the order they were added, then those of its children.
  // The transform and the Hoop are no Shapes and are left out.
  const std::vector<Shape*> shapes = rack.object->GetComponentsInChildren<Shape>();
  const std::vector<Shape*> expected = {rack.firstRound, rack.ball, rack.secondRound, rack.mixed,
                                        childBall};
  EXPECT_EQ(shapes, expected);
}

TEST(ComponentLookupTest, RenamingARegisteredClassKeepsItsLookups) {
  engine::GameObject object;
  struct Late : Shape {
    ENGINE_COMPONENT(Late, Shape);
  };
  // The component is created before its class gets a name, so the rename must keep the identity
  // that the existing component is matched by, both for Late and for its base Shape.
  Late* late = object.AddComponent<Late>();  // a provisional entry, renamed below
  engine::ComponentRegistry::Instance().Entry<Late>("Late");
  EXPECT_EQ(object.GetComponent<Shape>(), late);
  EXPECT_EQ(object.GetComponent<Late>(), late);
}

}  // namespace
