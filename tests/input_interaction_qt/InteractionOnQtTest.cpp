#include <gtest/gtest.h>
TEST(InteractionOnQt, Placeholder) {}
