// The reading at Open holds a number out of its range to the range's end
// only where that ends its refusal: a number the dialog refuses all the
// same once held (a distance held to the least of its range, -1.25 m,
// which another check of the dialog refuses below 0) is held to nothing
// and named as the file holds it. Before, the note said it now held -1.25
// m, and then that the dialog refused that value.

#include "SampleSession.h"

#include "framework/ui/DialogRegistry.h"
#include "manager/navigator/CModifyInput.h"
#include "manager/run/ReachedDialogChecks.h"
#include "messages/PolicingTeller.h"

namespace {

using kolv::test::S;

// One distance, taken from -1.25 to 10 m by its range, and refused below 0
// by a check of its own (Error No.408).
class DistanceChecks : public fw::Dialog {
public:
    DistanceChecks() : fw::Dialog(kTemplate) {}
    std::vector<fw::FieldCheck> Checks() override
    {
        double* d = &theApp().m_stripD[0];
        fw::FieldCheck range{101, [d] { return *d < -1.25 || *d > 10.0; }, fw::TellText("Enter a number between -1.25 and 10.")};
        range.bound = fw::BoundNumber{d, 1.0, -1.25, 10.0, "m", {}};
        fw::FieldCheck positive{101, [d] { return *d < 0.0; },
                                policing::TellerOf([](CPolicing& p) { p.SetError408(); })};
        positive.bound = fw::CheckedNumber(d, 1.0, "m");
        return {range, positive};
    }

private:
    static constexpr fw::ControlTemplate kControls[] = {
        {-1, fw::ControlKind::Static, "Distance, d", {10, 12, 60, 8}},
        {101, fw::ControlKind::Edit, "", {80, 10, 40, 12}},
        {fw::IDOK, fw::ControlKind::DefButton, "&OK", {10, 30, 50, 14}},
    };
    static constexpr fw::DialogTemplate kTemplate{960, "IDD_TEST_DISTANCE", "Distance", {0, 0, 130, 50}, {}, kControls};
};

using HeldAndRefused = kolv::test::RunSession;

TEST_F(HeldAndRefused, ANumberRefusedOnceHeldIsNotHeld)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    OpenFromMenu(kolv::test::ExamplesFolder() + "geogrid_wall.ZIRk");
    ASSERT_NE(m_app->Document(), nullptr);
    fw::RegisterDialogClass<DistanceChecks>("CModifyInput");
    for (const double file : {-5.0, 20.0}) {
        SCOPED_TRACE(file);
        theApp().m_stripD[0] = file;
        const reach::ReachedOutcome read = reach::CheckReachedDialogs(theApp());
        if (file < 0.0) {
            // Held to -1.25 it is refused still: held to nothing, named as it is.
            EXPECT_TRUE(read.held.empty());
            EXPECT_EQ(theApp().m_stripD[0], -5.0);
            ASSERT_FALSE(read.refused.empty());
            EXPECT_EQ(read.refused[0].refusal.value, "-5");
        } else {
            // Held to 10, nothing refuses it.
            ASSERT_EQ(read.held.size(), 1u);
            EXPECT_EQ(theApp().m_stripD[0], 10.0);
            EXPECT_TRUE(read.refused.empty());
        }
    }
    fw::RegisterDialogClass<CModifyInput>("CModifyInput");
    if (m_app->Document()->IsModified()) S().OnAnyMessageBox(fw::IDNO);
    Command(ID_FILE_CLOSE);
}

} // namespace
