/*
 * Stores the new view volume before telling listeners, who may query it at once.
 */
#include "engine/frame/ViewService.h"

namespace engine {

void ViewService::Publish(const ViewPlanes& view) {
  view_ = view;
  known_ = true;
  placed_.Invoke();
}

}  // namespace engine
