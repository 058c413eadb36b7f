#pragma once
// The DESIGN summary: the designed layout with a mark per layer for each of
// the five criteria, the external marks of bearing, sliding and
// eccentricity, and the global block when a search was run and chosen.

class CQzView;
struct CQzApp;

namespace fw {
class DC;
}

namespace report {

// Part 0 is the page; part 1 the page that continues it with the global
// block, when the block would run into the footer below the layer rows.
void PrintDesignSummaryPage(CQzView& view, fw::DC& dc, int part = 0);
bool DesignSummaryContinues(const CQzView& view);

// The three external marks: true is satisfactory.
struct ExternalMarks {
    bool bearing = true;
    bool sliding = true;
    bool eccentricity = true;
};
ExternalMarks DesignExternalMarks(const CQzApp& app);

} // namespace report
