#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// The service that tells how the device is held. A desktop has no such sensor, and reads as lying level.
struct Accelerometer {
    Vec3 Acceleration{0, 0, -1};  ///< in g
};

}  // namespace Engine
