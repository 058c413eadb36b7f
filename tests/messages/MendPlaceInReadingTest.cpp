// A message told while the dialogs are read unseen looks up no place to
// mend it: the reading records it and shows nothing, and the finder a run
// installs (which reads what the last reading found) is not asked from
// inside a reading. A message told outside one ends with its place.

#include "messages/CPolicing.h"
#include "messages/MendPlace.h"
#include "messages/PolicingTeller.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const fw::ControlTemplate kControls[] = {
    {-1, fw::ControlKind::Static, "Wall height", {10, 12, 60, 8}},
    {101, fw::ControlKind::Edit, "", {80, 10, 40, 12}},
    {fw::IDOK, fw::ControlKind::DefButton, "&OK", {10, 30, 50, 14}},
    {fw::IDCANCEL, fw::ControlKind::Button, "&Cancel", {70, 30, 50, 14}},
};
const fw::DialogTemplate kTemplate{951, "IDD_MEND_PLACE_READ", "Height", {0, 0, 150, 50}, {}, kControls};

// Refuses its field with Error No.102, a message a run knows the place of.
class Refusing : public fw::Dialog {
public:
    explicit Refusing(fw::Window* parent) : fw::Dialog(kTemplate, {}, parent) {}
    std::vector<fw::FieldCheck> Checks() override
    {
        return {{101, [] { return true; }, policing::TellerOf([](CPolicing& p) { p.SetError102(); })}};
    }
};

} // namespace

TEST(MendPlaceInAReading, NoPlaceIsLookedUpWhileTheDialogsAreRead)
{
    fw::headless::Session user;
    user.AllowUnscripted(true);
    fw::RegisterDialogClass<Refusing>("CMendPlaceRefusing");
    int asked = 0;
    policing::MendPlaceScope places([&asked](int) -> std::optional<policing::MendPlace> {
        ++asked;
        return policing::MendPlace{"Where to change it:  \"Wall height\" in the dialog \"Height\".", true, ""};
    });

    fw::DialogArgs args;
    const fw::DialogProbe read = fw::ProbeDialog("CMendPlaceRefusing", args);
    ASSERT_EQ(read.refusals.size(), 1u);
    EXPECT_EQ(read.refusals[0].number, 102);
    EXPECT_EQ(read.refusals[0].message.find("Where to change it"), std::string::npos);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(user.Record().empty());

    // Told again once the reading is over, as a run tells it: with its place.
    read.refusals[0].tell();
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(user.Record().size(), 1u);
    EXPECT_EQ(user.Record()[0].number, 102);
    fw::RegisterDialog("CMendPlaceRefusing", {});
}
