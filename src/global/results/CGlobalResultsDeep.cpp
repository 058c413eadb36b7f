// Dialog 772: the deep-seated results screen.

#include "global/results/CGlobalResultsDeep.h"

#include "framework/ui/DialogTemplate.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

using namespace globalresults;

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
using D = CGlobalResultsDeep;
// Ids 2383 and 2384 belong to the deep table here, while on the combined screen they serve the
// layer table and the deep one uses 2387 and 2388. There is no NOTE button, so the base class
// entry for 1792 has no control on this dialog.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "R E S U L T S    O F    D E E P -- S E A T E D     C I R C L E S", {176, 7, 239, 8}, Center},
    {D::kGridDeep, GridControl, "", {55, 20, 411, 137}},
    {-1, Frame, "", {68, 156, 1, 14}},
    {-1, Frame, "", {68, 169, 9, 1}},
    {-1, Frame, "", {77, 163, 125, 22}},
    {-1, Static, "Click on numeral buttons to", {91, 165, 96, 9}, Center},
    {-1, Static, "view detailed intermediate results", {82, 174, 114, 8}, Center},
    {1857, PictureButton, "CALCULATOR", {7, 135, 33, 24}},
    {D::kKhStatement, Static, "", {7, 190, 267, 16}, Multiline},
    {2346, Static, "IDD_GLOBAL_RESULTS_D", {306, 201, 96, 8}},
    {D::kCallDxf, PictureButton, "CALL_DXF", {400, 168, 66, 17}},
    {D::kViewAll, Button, "View all calculated critical circles", {326, 168, 72, 22}, Multiline},
    {2383, PictureButton, "EXCEL", {309, 190, 12, 10}},
    {2384, PictureButton, "PRINT_TABLE", {287, 190, 12, 10}},
    {D::kStatic, Radio, "Sta&tic Results", {266, 168, 57, 17}, Auto | Group | PushLike},
    {D::kSeismic, Radio, "Seis&mic Results", {206, 168, 57, 17}, Auto | PushLike},
    {fw::IDOK, DefButton, "&RETURN", {403, 190, 50, 14}},
};
const fw::DialogTemplate kTemplate{772, "IDD_GLOBAL_RESULTS_D", "Compound/Global Analysis Results (Deep-Seated)",
                                   {0, 0, 473, 211}, {"Arial", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CGlobalResultsDeep>;
const fw::EventEntry CGlobalResultsDeep::kEvents[] = {
    On::Command(2383, &CGlobalResultsDeep::OnExcelCommand),
    On::Command(2384, &CGlobalResultsDeep::OnPrintCommand),
};

// The false selects the deep-seated caption, the "alpha zero" wording of the seismic statement and
// drawing kind 3.
CGlobalResultsDeep::CGlobalResultsDeep() : GlobalResultsScreen(layout::kTemplate, false) { AddEvents(kEvents); }

// OpenScreen must come first, since it attaches the deep grid and sets the length factor used to
// fill it. With no other tables on the dialog, the deep one is given 10 rows instead of the
// combined screen's 5.
void CGlobalResultsDeep::InitScreen()
{
    OpenScreen();
    SetUpDeepTable(10);
    FindGoverningCircles();
}

// Layers and toe are left out of the search, so a smaller Fs stored there cannot take the mark
// from a deep point. Finishes in the static view.
void CGlobalResultsDeep::FindGoverningCircles()
{
    const CQzApp& app = theApp();
    StoreGoverning(FindGoverning(app, 0, false, 0), FindGoverning(app, 1, false, 0));
    OnStaticResults();
}
