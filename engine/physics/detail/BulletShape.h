#pragma once

// Bullet side of the physics folder: included by .cpp files only.

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderGeometry.h"

namespace engine {

// The Bullet shape of one collider, never shared: a unit box, ball or capsule stretched by its
// local scaling to the collider's size, so resizing never replaces the shape.
class BulletShape {
 public:
  explicit BulletShape(const ColliderGeometry& geometry);
  ~BulletShape();
  BulletShape(const BulletShape&) = delete;
  BulletShape& operator=(const BulletShape&) = delete;

  btCollisionShape& shape() { return *shape_; }
  // Whether `geometry` is the same kind of solid, so Apply can resize this shape.
  bool Fits(const ColliderGeometry& geometry) const;
  // Resizes to `geometry`; true when the size changed.
  bool Apply(const ColliderGeometry& geometry);
  // Starts over as a new shape of `geometry` would, in this one's memory; false when it does
  // not fit. Resizing is not exact in Bullet, so a shape used again must not be resized.
  bool Remake(const ColliderGeometry& geometry);

 private:
  void MakeUnit(const ColliderGeometry& geometry);

  std::unique_ptr<btConvexInternalShape> shape_;
  ColliderGeometry applied_;
};

}  // namespace engine
