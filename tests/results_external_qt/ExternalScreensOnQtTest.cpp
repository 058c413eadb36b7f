// The external stability screens on real widgets (offscreen), kept as PNGs.

#include <gtest/gtest.h>

TEST(ExternalScreensOnQt, Placeholder) {}
