/*
 * Turns the free-throw part of a view into a JSON object; the markers start as an explicit array,
 * so a series without markers gives [] and not null.
 */
#include "app/FreeThrowDump.h"

namespace app {

nlohmann::json FreeThrowDump::Series(const GameView::FreeThrow& series) {
  nlohmann::json markers = nlohmann::json::array();
  for (const std::string& marker : series.markers) markers.push_back(marker);
  return {{"spot", series.spot},         {"shots", series.shots},         {"hits", series.hits},
          {"misses", series.misses},     {"markers", std::move(markers)}, {"aiming", series.aiming},
          {"canShoot", series.canShoot}, {"aimError", series.aimError}};
}

}  // namespace app
