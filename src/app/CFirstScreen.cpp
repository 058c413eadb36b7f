#include "app/CFirstScreen.h"

#include "app/MakerInfo.h"
#include "app/ManualFiles.h"
#include "state/CQzApp.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "notes/NotesInputHelp.h"

namespace {
using enum fw::ControlKind;
using namespace fw::st;

const fw::ControlTemplate kControls[] = {
    {141, Picture, "141", {10, 10, 120, 40}},
    {2348, Static, "", {140, 12, 317, 14}},
    {1841, Static, kMakerNotice1, {140, 32, 317, 12}},
    {1842, Static, kMakerNotice2, {140, 46, 317, 12}},
    {1852, Static, kMakerNotice3, {140, 60, 317, 12}},
    {-1, Static, kMakerNotice4, {140, 76, 317, 9}},
    {853, Picture, "853", {10, 100, 48, 48}},
    {1855, Static, "Before using KOLV,  review and understand:", {70, 100, 300, 10}},
    {1854, Static,
     "(1)  DISCLAIMER in the \"About KOLV\" dialog box or click below \n      to read Disclaimer",
     {70, 114, 300, 20}, Multiline},
    {2099, Static, "(2)  Your selected design procedure", {70, 138, 300, 10}},
    {1088, Picture, "1088", {372, 100, 85, 48}},
    {2695, Button, "Click for an overview on  \" Working with KOLV+ \"", {70, 154, 300, 16}},
    {1116, CheckBox,
     "By clicking here, you confirm that you have read, fully understood, and accept the Disclaimer  "
     "(Click below to read Disclaimer)",
     {70, 182, 330, 26}, Multiline},
    {2139, Button, "Click to see DISCLAIMER", {70, 212, 160, 16}},
    {1117, CheckBox, "Click here to exit KOLV+", {70, 238, 200, 12}},
    {2429, Button, "Check for Latest Update Via Internet", {70, 266, 180, 16}},
    {2430, Button, kMakerWeb, {260, 266, 197, 16}},
    // Not to be seen, yet Enter reaches it: a button of no size rather than a
    // hidden one, which would refuse the key.
    {fw::IDOK, DefButton, "&OK", {0, 0, 0, 0}, NoTabStop},
};
// A popup with a modal frame and no caption.
const fw::DialogTemplate kTemplate{852, "IDD_FIRST_SCREEN", "", {0, 0, 467, 320}, {"Arial", 8}, kControls,
                                   fw::ds::CenterOnOwner};

constexpr fw::Color kBackground = fw::RGB(243, 243, 255);
} // namespace

using On = fw::On<CFirstScreen>;
const fw::EventEntry CFirstScreen::kEvents[] = {
    On::Command(1116, &CFirstScreen::OnAccept),     On::Command(1117, &CFirstScreen::OnExit),
    On::Command(2139, &CFirstScreen::OnDisclaimer), On::Command(2429, &CFirstScreen::OnUpdate),
    On::Command(2430, &CFirstScreen::OnWebSite),    On::Command(2695, &CFirstScreen::OnOverview),
};

CFirstScreen::CFirstScreen() : fw::Dialog(kTemplate, kEvents)
{
    SetBackgroundColor(kBackground);
    SetTextColor(fw::kBlack);
}

void CFirstScreen::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Text(dx, 2348, m_productLine); }

bool CFirstScreen::OnInitDialog()
{
    const fw::FontSpec notice{"Arial", 12};
    for (int id : {1841, 1842, 1852}) GetDlgItem(id)->SetFont(notice);
    GetDlgItem(2348)->SetFont(fw::FontSpec{"Arial", 11, 700});
    m_productLine = "KOLV+   " + theApp().m_updateLabel;
    fw::Dialog::OnInitDialog();
    // The focus on the acceptance box, where Enter goes to the default button.
    SetFocus(1116);
    return false;
}

void CFirstScreen::OnAccept()
{
    m_choice = kAccepted;
    UpdateData(false);
    EndDialog(fw::IDOK);
}

void CFirstScreen::OnExit()
{
    m_choice = kExit;
    EndDialog(fw::IDOK);
}

void CFirstScreen::OnDisclaimer()
{
    CDisclaimer disclaimer;
    disclaimer.DoModal();
}

// The web pages open in the browser; a browser that cannot be started is
// told, with what to install.
void CFirstScreen::OnUpdate() { OpenWebPage(kMakerDownloads); }
void CFirstScreen::OnWebSite() { OpenWebPage(kMakerWeb); }

void CFirstScreen::OnOverview() { OpenManual(kOverviewDocument); }
