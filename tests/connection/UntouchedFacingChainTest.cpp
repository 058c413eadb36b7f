// The dialogs of the facing chain (FACIA > NEXT > NEXT) left with an
// untouched OK under Imperial units, where every stored metre and kN shows
// converted: nothing stored changes and the open project stays unmarked.
// A value typed marks it.

#include "connection/CBlocks.h"
#include "connection/CFaciaFullHeight.h"
#include "connection/CGeogridCRuCRs.h"
#include "connection/CGeogridCRultCRcr.h"
#include "connection/CGeogridCRultCRcr_2020.h"
#include "connection/CGeogridRFactors.h"
#include "connection/CNcmaBulging.h"
#include "connection/CNcmaCRuCRs.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Document.h"
#include "framework/ui/Ids.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"
#include "support/OpenProject.h"

#include <gtest/gtest.h>

namespace {

using fw::headless::Driver;
// Runs one table-driven test over application state that every dialog shares through theApp(). For
// each row it sets the mode and method, serialises the project, scripts an OK and opens the
// dialog, then compares the bytes and the document's modified flag. The script has to be
// registered before the dialog opens, because DoModal returns only once the dialog has closed. A
// final step types one value, which shows that the flag does respond to an edit.
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// Gives every dialog class the same int (*)() signature, so one table can hold them all. The
// dialog is constructed inside the call, after the test has set the state for its row.
template <class Dlg>
int Open()
{
    Dlg dlg;
    return dlg.DoModal();
}

struct Untouched {
    const char* name; // resource name
    int mode;
    int method;
    int (*open)();
};

const Untouched kChain[] = {
    {"IDD_BLOCKS", MODE_DESIGN, METHOD_AASHTO_2002, Open<CBlocks>},
    {"IDD_FACIA_FULLHEIGHT", MODE_DESIGN, METHOD_AASHTO_2002, Open<CFaciaFullHeight>},
    {"IDD_FACIA_OTHERFACE_A", MODE_ANALYSIS, METHOD_AASHTO_2002, Open<CFaciaOtherFaceA>},
    {"IDD_GEOGRID_R_FACTORS_A_2020", MODE_DESIGN, METHOD_AASHTO_2017, Open<CGeogridRFactorsA_2020>},
    {"IDD_GEOGRID_CRuCRs", MODE_DESIGN, METHOD_AASHTO_2002, Open<CGeogridCRuCRs>},
    {"IDD_GEOGRID_CRultCRcr", MODE_DESIGN, METHOD_AASHTO_2002, Open<CGeogridCRultCRcr>},
    {"IDD_GEOGRID_CRultCRcr_2020", MODE_ANALYSIS, METHOD_AASHTO_2017, Open<CGeogridCRultCRcr_2020>},
    {"IDD_NCMA_CRuCRs", MODE_ANALYSIS, METHOD_NCMA_1997, Open<CNcmaCRuCRs>},
    {"IDD_NCMA_BULGING", MODE_ANALYSIS, METHOD_NCMA_1997, Open<CNcmaBulging>},
};

TEST(FacingChain, UntouchedOkStoresNothingAndLeavesTheProjectUnmarked)
{
    kolv::test::OpenProject project;
    fw::Document& doc = project.doc;
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_spacingOption = SPACING_MULTIPLE;
    app.m_geoLastType = app.m_geoLastTypeAnl = 1;
    app.m_connTableLastType = app.m_connTableLastTypeAnl = 1;
    app.m_blockDepthWu = 0.3; // 0.984252 ft
    for (const Untouched& u : kChain) {
        SCOPED_TRACE(u.name);
        app.m_mode = u.mode;
        app.m_designMethod = u.method;
        app.m_ncmaActive = u.method == METHOD_NCMA_1997 ? 1 : 0;
        // The flag is cleared and the bytes are taken after the row's mode and method are set, so
        // these assignments do not count as changes made by the dialog.
        doc.SetModifiedFlag(false);
        const std::string was = kolv::file::WriteProjectBytes(app);
        S().OnDialog(u.name, [](Driver& d) {
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
        });
        EXPECT_EQ(u.open(), fw::IDOK);
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole serialised project.
        EXPECT_TRUE(kolv::file::WriteProjectBytes(app) == was);
        EXPECT_FALSE(doc.IsModified());
    }

    // Wu typed: OK stores it and marks the project.
    app.m_mode = MODE_DESIGN;
    S().OnDialog("IDD_BLOCKS", [](Driver& d) {
        d.Type(1548, "1.5");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(Open<CBlocks>(), fw::IDOK);
    // 1.5 ft / 3.28084 is just under 0.4572 m; converting with 0.3048 would differ by about 1.5e-8
    // and fail this tolerance.
    EXPECT_NEAR(app.m_blockDepthWu, 1.5 / 3.28084, 1e-12);
    EXPECT_TRUE(doc.IsModified());
}

} // namespace
