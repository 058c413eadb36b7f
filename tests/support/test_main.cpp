// Shared main of every test program.

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    kolv::test::IsolateEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(kolv::test::TempHome(), ec);
    return rc;
}
