// The slope-program file of a designed trapezoidal wall: its layers at the
// lengths of their clusters, as the DESIGN run leaves them, though the
// project holds a uniform length (trapezoidal walls are designed cluster
// by cluster whatever that choice). The file once wrote every layer at the
// common length of a uniform layout, which the run of a trapezoidal wall
// never writes: 0.00 m after File New.

#include "export/slope/CPelroFile.h"

#include "export/slope/PelroFixture.h"
#include "framework/core/Format.h"
#include "manager/run/RunFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PelroTrapezoidal : public kolv::test::RunTest {};

TEST_F(PelroTrapezoidal, LayersAtTheirClustersLengths)
{
    DesignTrapezoidalWallWithLongTopCluster();
    if (HasFatalFailure()) return;

    PelroScreen screen;
    screen.design = true;
    screen.maxLength = 6.0;
    const std::vector<std::string> lines = pelro::test::Lines(CPelroFile(app, screen).Write());
    // Layer lines: elevation then length, each in ten columns; layers every
    // 0.6 m from 0.2 m, layers 7 and 8 (3.8 and 4.4 m) in the top cluster.
    std::vector<std::string> lengths;
    for (int i = 0; i < 8; ++i) {
        const std::string elevation = fw::Format("%10.2f", 0.2 + 0.6 * i);
        for (const std::string& line : lines)
            if (line.size() >= 20 && line.compare(0, 10, elevation) == 0 && line.find("Layer") == std::string::npos)
                lengths.push_back(line.substr(10, 10));
    }
    EXPECT_EQ(lengths, (std::vector<std::string>{"      4.78", "      4.78", "      4.78", "      4.78", "      4.78",
                                                 "      4.78", "      6.00", "      6.00"}));
}

} // namespace
