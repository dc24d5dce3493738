/*
 * Finds the nearest key on either side of a time in one pass over the unsorted keys, then joins
 * the two with a cubic that honours both slopes.
 */
#include "engine/motion/Curve.h"

#include "engine/base/Math.h"

namespace Engine {

float Curve::Evaluate(float time) const {
    const CurveKey* before = nullptr;
    const CurveKey* after = nullptr;
    for (const CurveKey& key : Keys) {
        if (key.Time <= time && (!before || key.Time >= before->Time)) before = &key;
        if (key.Time > time && (!after || key.Time < after->Time)) after = &key;
    }
    if (!before) return after ? after->Value : 0;
    if (!after) return before->Value;

    // Above 0 even where keys share a time, since before->Time <= time < after->Time.
    const float span = after->Time - before->Time;
    const float t = (time - before->Time) / span;
    const float level = glm::mix(before->Value, after->Value, t * t * (3 - 2 * t));
    return level + span * t * (1 - t) * ((1 - t) * before->Slope - t * after->Slope);
}

}  // namespace Engine
