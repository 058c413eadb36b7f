// Every Default button of the program, as the user meets it: in each
// dialog a subsystem registers, each field in turn holds "x", and Default
// is clicked. Default never refuses: no message, the dialog stays open, and
// a field whose value Default sets shows that value (the value it shows
// after Default with 7.123 typed in the field instead of the x), whatever
// the field held. (Eleven dialogs stopped at "Enter a number." with
// nothing replaced, among them the horizontal load with x in Zh #1; six
// told the refusal and replaced all the same.)

#include "app/AppTestFixture.h"
#include "app/SubsystemSetup.h"
#include "connection/CFaciaFullHeight.h"
#include "engine/dialogs/CDeltaCoulomb.h"
#include "engine/dialogs/CEarthCoherentMass.h"
#include "engine/dialogs/CEarthPressure.h"
#include "engine/dialogs/CExternalK.h"
#include "engine/dialogs/CIdealFsAnalysis.h"
#include "engine/dialogs/CM_O_External.h"
#include "engine/dialogs/CNote102.h"
#include "engine/dialogs/CPresumptiveQult.h"
#include "engine/dialogs/CUserInput_Ka.h"
#include "input/seismicity/CSeismicExternal.h"
#include "report/CPrintSelect.h"
#include "structures/CAbutmGeometry.h"
#include "structures/CAbutmGeometry_NHI.h"
#include "structures/CBridgeAbut_Kr_Ka_Distrib.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using fw::headless::ShownKind;

// The first dialog shown is the one the test acts in; everything it opens
// takes its default answer, as in a batch run.
class FirstDialog : public fw::headless::Session {
public:
    explicit FirstDialog(std::function<void(Driver&)> act) : fw::headless::Session(fw::headless::Mode::Batch), m_act(std::move(act)) {}
    void RunModal(fw::Dialog& dlg) override
    {
        if (!m_acted) {
            m_acted = true;
            name = std::string(dlg.GetTemplate().name);
            OnDialog(name, [this](Driver& d) {
                m_act(d);
                if (d.IsOpen()) d.Dialog().EndDialog(fw::IDCANCEL);
            });
        }
        HeadlessBackend::RunModal(dlg);
    }
    std::string name;

private:
    std::function<void(Driver&)> m_act;
    bool m_acted = false;
};

struct Probe {
    std::vector<int> defaults; // the Default buttons the user can click
    std::vector<int> fields;   // the fields he can type into
};

Probe Look(fw::Dialog& dlg)
{
    Probe p;
    for (const auto& c : dlg.Controls()) {
        if (!c->IsWindowVisible() || !c->IsWindowEnabled()) continue;
        const int id = c->GetDlgCtrlID();
        if (c->IsButton() && dlg.IsDefaultsCommand(id)) p.defaults.push_back(id);
        if (c->Kind() == fw::ControlKind::Edit && !c->IsReadOnly()) p.fields.push_back(id);
    }
    return p;
}

// What shows after `typed` in `field` and a click on `button`: the field's
// text, and the messages the click brought (numbered ones by number).
struct Outcome {
    std::string text;
    std::vector<std::string> messages;
    bool open = false;
};

using Opener = std::function<void()>;

// The dialogs the program opens by class name, and those their openers build themselves.
std::vector<std::pair<std::string, Opener>> Openers()
{
    std::vector<std::pair<std::string, Opener>> out;
    for (const std::string& name : fw::RegisteredDialogNames())
        out.push_back({name, [name] {
                           fw::DialogArgs args;
                           fw::OpenDialog(name, args);
                       }});
    auto add = [&out](std::string name, Opener open) { out.push_back({std::move(name), std::move(open)}); };
    add("CUserInput_Ka", [] { CUserInput_Ka d; d.DoModal(); });
    add("CEarthPressure", [] { CEarthPressure d; d.DoModal(); });
    add("CEarthPressureA", [] { CEarthPressureA d; d.DoModal(); });
    add("CEarthPressureMetalGrid", [] { CEarthPressureMetalGrid d; d.DoModal(); });
    add("CEarthPressureMetalStrip", [] { CEarthPressureMetalStrip d; d.DoModal(); });
    add("CDeltaCoulomb", [] { CDeltaCoulomb d; d.DoModal(); });
    add("CIdealFsAnalysis", [] { CIdealFsAnalysis d; d.DoModal(); });
    add("CEarthCoherentMass", [] { CEarthCoherentMass d; d.DoModal(); });
    add("CNote102", [] { CNote102 d; d.DoModal(); });
    add("CPresumptiveQult", [] { CPresumptiveQult d; d.DoModal(); });
    add("CExternalK", [] { CExternalK d; d.DoModal(); });
    add("CM_O_External", [] { CM_O_External d; d.DoModal(); });
    add("CPrintSelect", [] { CPrintSelect d(theApp()); d.DoModal(); });
    add("CAbutmGeometry", [] { CAbutmGeometry d; d.DoModal(); });
    add("CAbutmGeometry_NHI", [] { CAbutmGeometry_NHI d; d.DoModal(); });
    add("CBridgeAbut_Kr_Ka_Distrib", [] { CBridgeAbut_Kr_Ka_Distrib d; d.DoModal(); });
    add("CSeismicExternal", [] { CSeismicExternal d; d.DoModal(); });
    add("CFaciaFullHeight", [] { CFaciaFullHeight d; d.DoModal(); });
    add("CFaciaFullHeightA", [] { CFaciaFullHeightA d; d.DoModal(); });
    add("CFaciaOtherFace", [] { CFaciaOtherFace d; d.DoModal(); });
    add("CFaciaOtherFaceA", [] { CFaciaOtherFaceA d; d.DoModal(); });
    return out;
}

Outcome TypeAndDefault(const Opener& open, int field, const std::string& typed, int button)
{
    ResetAppForTesting();
    Outcome out;
    FirstDialog user([&](Driver& d) {
        d.Type(field, typed);
        const std::size_t before = fw::headless::Session::Current()->Record().size();
        d.Click(button);
        const auto& record = fw::headless::Session::Current()->Record();
        for (std::size_t i = before; i < record.size(); ++i)
            if (record[i].kind == ShownKind::MessageBox || record[i].number)
                out.messages.push_back(record[i].number ? "message " + std::to_string(record[i].number) : record[i].text);
        out.open = d.IsOpen();
        out.text = out.open ? d.Text(field) : std::string();
    });
    open();
    return out;
}

class DefaultButtons : public kolv::test::AppTest {};

TEST_F(DefaultButtons, ReplaceWhatTheirFieldsHoldWithoutAMessage)
{
    InstallSubsystems();
    std::set<std::string> probed; // resource names: twins registered under two names count once
    int replaced = 0;
    for (const auto& [name, open] : Openers()) {
        ResetAppForTesting();
        Probe probe;
        FirstDialog look([&](Driver& d) { probe = Look(d.Dialog()); });
        open();
        if (probe.defaults.empty() || !probed.insert(look.name).second) continue;
        for (const int button : probe.defaults) {
            for (const int field : probe.fields) {
                SCOPED_TRACE(name + " (" + look.name + "): Default " + std::to_string(button) + ", field " + std::to_string(field));
                const Outcome number = TypeAndDefault(open, field, "7.123", button);
                const Outcome junk = TypeAndDefault(open, field, "x", button);
                EXPECT_TRUE(junk.open);
                // Whatever Default itself shows (a note) it shows for both.
                EXPECT_EQ(junk.messages, number.messages);
                if (number.text == "7.123") continue; // a field Default leaves as it is
                EXPECT_EQ(junk.text, number.text);
                ++replaced;
            }
        }
    }
    // Every dialog with a Default button: 105 registered, 21 built by their openers.
    EXPECT_GE(probed.size(), 120u);
    EXPECT_GE(replaced, 300);
    std::string names;
    for (const std::string& n : probed) names += n + " ";
    RecordProperty("dialogs", names);
}

} // namespace
