#pragma once

#include <cstdint>

#include "engine/base/Callback.h"

/// The run's unseeded random source: for presentation and new seeds, never for the reels.
namespace Engine::Random {

/// From `min` up to but without `max`. Reversed bounds count downwards from `min`; equal ones give `min`.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();

// For the runtime and for tests.

void Seed(uint64_t seed);

/// While it lives, the draws of its own thread come from a source of their own, seeded with `seed`, so that a worker
/// thread repeats its run whatever the others do. The run's source and its replacement are left untouched.
class ThreadSource {
public:
    explicit ThreadSource(uint64_t seed);
    ~ThreadSource();
    ThreadSource(const ThreadSource&) = delete;
    ThreadSource& operator=(const ThreadSource&) = delete;
};

/// Takes every draw from `source`, which gives a fraction from 0 up to but without 1; an empty one ends that.
void Replace(Callback<double()> source);

}  // namespace Engine::Random
