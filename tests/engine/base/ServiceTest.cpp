/*
 * Checks that a service is made on first use, keeps its state between calls, and starts afresh
 * after DestroyServices.
 */
#include <gtest/gtest.h>

#include "engine/base/Service.h"

namespace Engine {
namespace {

struct Counter {
    int Value = 0;
};

TEST(Service, KeepsItsStateUntilTheRunEnds) {
    Service<Counter>().Value = 3;
    EXPECT_EQ(Service<Counter>().Value, 3);

    DestroyServices();
    EXPECT_EQ(FindService<Counter>(), nullptr);
    EXPECT_EQ(Service<Counter>().Value, 0);
    DestroyServices();
}

}  // namespace
}  // namespace Engine
