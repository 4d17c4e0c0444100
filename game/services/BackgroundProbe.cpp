/*
 * Wires the wrapped probe into a background check whose lambda captures this, so the object must
 * not move.
 */
#include "game/services/BackgroundProbe.h"

namespace Vantor::GameUtils {

BackgroundProbe::BackgroundProbe(std::unique_ptr<ConnectivityProbe> probe,
                                 std::chrono::milliseconds interval)
    : probe_(std::move(probe)), check_([this] { return probe_->Online(); }, interval) {}

}  // namespace Vantor::GameUtils
