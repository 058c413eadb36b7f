#include "notes/NotesTips.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/ui/DataExchange.h"
#include "notes/NoteSwitch.h"

namespace {
using namespace nt;
using enum fw::ControlKind;

constexpr NoteItem kCheck = Ctl(CheckBox, kDoNotShowId, "Do NOT show this window in subsequent runs", 200, 10, fw::st::Auto);
const NoteItem kOk[] = {DefaultButton(fw::IDOK, "&OK")};

const NoteItem kLogoItems[] = {
    Text("Bitmap File Name Input", fw::st::Center),
    Text("The name of a bitmap (.bmp) file should be entered in the next dialog."),
    Text("The bitmap serves as a logo on the first page of the printout.  \"Retrieve Bitmap File (Logo) for Printout "
         "in Current Run\" asks for the file for this run only; \"Save Logo for Future  Runs\" makes it load "
         "automatically in every later run.  For later runs the file must stay at the path first given; the same "
         "button picks a different file."),
    Text("The best size of the bitmap is 500 pixels wide by 100 pixels tall."),
    Text("Or:   7.5 inch x 1.5 inch    or    19 cm x 3.8 cm."),
    Text("A bitmap of other proportions is stretched to the allotted space and may be distorted.  Draw your logo "
         "within an area of these proportions, on a white or transparent background."),
    kCheck,
};
const NoteTemplate kLogo({.resourceId = 856, .name = "IDD_SHOW_OR_NOT_LOGO", .caption = "IMPORTANT",
                          .items = kLogoItems, .buttons = kOk});

const NoteItem kPaintItems[] = {
    Text("Clicking on OK will open the drawing, saved as a bitmap file,\n"
         "in the image program of your desktop."),
    Text("The image program will display the drawing.  In it you can:\n"
         "1.  modify the drawing (add text, change colours),\n"
         "2.  save it under a name and in a format of your choice,\n"
         "3.  print it."),
    Text("To save computer resources, close the image program when done,\n"
         "before returning to KOLV."),
    kCheck,
};
const NoteTemplate kPaint({.resourceId = 822, .name = "IDD_SHOW_OR_NOT_PAINT", .caption = "IMPORTANT",
                           .items = kPaintItems, .buttons = kOk});

// Its three texts are one paragraph (a blank where a line broke them).
const NoteItem kLrfdItems[] = {
    Text("Different AASHTO editions specify different Load and Resisting Factors.  Therefore, when switching between "
         "editions, "
         "check the adequacy of the current factors.  A good first step would be clicking on \u2018Default\u2019 in "
         "Internal "
         "and External Stability LRFD dialogs. "),
    kCheck,
};
const NoteTemplate kLrfd({.resourceId = 1113, .name = "IDD_SHOW_OR_NOT_LRFD", .caption = "IMPORTANT TIP",
                          .items = kLrfdItems, .buttons = kOk, .width = 380});

const NoteItem k2020Items[] = {
    // Heights for the longer texts (Stiffness Method 2020); the second and
    // third texts share one static, so that one paragraph reads on.
    Ctl(Static, 2509, " ", 0, 18),
    Ctl(Static, 2510, " ", 0, 60),
    kCheck,
};
const NoteTemplate k2020({.resourceId = 1061, .name = "IDD_SHOW_OR_NOT_2020", .caption = "IMPORTANT TIP",
                          .items = k2020Items, .buttons = kOk, .width = 380});

const NoteItem kStiffItems[] = {
    Ctl(Static, 2510, " ", 0, 40),
    kCheck,
};
const NoteTemplate kStiff({.resourceId = 1086, .name = "IDD_SHOW_OR_NOT_APPROX_STIFF", .caption = "IMPORTANT",
                           .items = kStiffItems, .buttons = kOk, .width = 360});

} // namespace

using On = fw::On<CShowOrNotTip>;
const fw::EventEntry CShowOrNotTip::kEvents[] = {
    On::Command(kDoNotShowId, &CShowOrNotTip::OnDoNotShow),
};

CShowOrNotTip::CShowOrNotTip(const NoteTemplate& note, std::string_view switchFile, std::string_view topic, int* flag)
    : CNoteDialog(note), m_file(switchFile), m_topic(topic), m_flag(flag)
{
    AddEvents(kEvents);
}

void CShowOrNotTip::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Check(dx, kDoNotShowId, m_doNotShow); }

void CShowOrNotTip::OnDoNotShow()
{
    if (!UpdateData(true)) return;
    const bool show = m_doNotShow == 0;
    // The flag follows the box whether or not the file can be written.
    if (m_flag) *m_flag = show ? 1 : 0;
    WriteNoteSwitch(m_file, show, m_topic);
}

CShowOrNotLogo::CShowOrNotLogo() : CShowOrNotTip(kLogo, kSwitchLogo, kTopicLogo, nullptr) {}
CShowOrNotPaint::CShowOrNotPaint() : CShowOrNotTip(kPaint, kSwitchPaint, kTopicPaint, nullptr) {}
CShowOrNotLRFD::CShowOrNotLRFD() : CShowOrNotTip(kLrfd, kSwitchLrfd, kTopicLrfd, &theApp().m_showLrfdNote) {}

CShowOrNot_2020::CShowOrNot_2020() : CShowOrNotTip(k2020, kSwitch2020, kTopic2020, &theApp().m_show2020Note) {}

void CShowOrNot_2020::DoDataExchange(fw::DataExchange& dx)
{
    CShowOrNotTip::DoDataExchange(dx);
    fw::DDX_Text(dx, 2509, m_text1);
    std::string shown = m_text2 + m_breakBeforeText3 + m_text3;
    fw::DDX_Text(dx, 2510, shown);
}

void CShowOrNot_2020::OnOpen()
{
    switch (theApp().m_designMethod) {
    case METHOD_AASHTO_2017:
        m_text1 = "AASHTO 2020 allows for several design methods.  The method you have selected is Simplified AASHTO.";
        m_text2 = std::string("BEWARE:\nUnlike AASHTO 2020, AASHTO 2017 is not clear whether Tmax invoked in Internal "
                              "Stability is factored as in ") +
                  "previous editions of AASHTO.  Consequently, KOLV is using the approach explicitly stated in 2020; ";
        m_text3 = std::string("i.e., Ttotal = Gamma_eq  (Tmax + Tmd) whereas Tmax is the nominal (unfactored) value.  "
                              "You may wish to ") +
                  "limit any combined static/seismic resistance factor in your input to a maximum value of 1.0 since "
                  "nominal Tmax values are used. ";
        m_breakBeforeText3 = ""; // the sentence goes on
        break;
    case METHOD_STIFFNESS_2020:
        m_text1 = "AASHTO 2020 allows for several design methods.  The method selected is Stiffness Method 2020 "
                  "applicable for extensible reinforcement.";
        m_text2 = std::string("1.  The Stiffness Method 2020 method was adopted by AASHTO in 2020. In the realm of "
                              "actual design, this ") +
                  "empirically-based method is unique and relatively new.\n" +
                  "2.  You should verify the results produced by KOLV: make sure that the principles of the Stiffness "
                  "Method 2020 calculations are clear to you and that the numbers are correct.";
        m_text3 = "3.  A designer should be comfortable with the outcome.  Once a Stiffness Method 2020 design is "
                  "complete, switch to Simplified AASHTO to assess whether the less conservative Stiffness Method "
                  "2020 results give you an acceptable level of comfort.";
        m_breakBeforeText3 = "\n"; // its own numbered paragraph
        break;
    default:
        m_text1 = m_text2 = m_text3 = " ";
        break;
    }
}

CShowOrNotApprox_Stiff::CShowOrNotApprox_Stiff() : CShowOrNotTip(kStiff, kSwitchStiff, kTopicStiff, nullptr) {}

void CShowOrNotApprox_Stiff::DoDataExchange(fw::DataExchange& dx)
{
    CShowOrNotTip::DoDataExchange(dx);
    fw::DDX_Text(dx, 2510, m_text);
}

void CShowOrNotApprox_Stiff::OnOpen()
{
    if (theApp().m_designMethod == METHOD_STIFFNESS_2020)
        m_text = std::string("The stress distribution is a derivative of the calculation process used in Stiffness ") +
                 "Method to find Tmax (see the pdf Implementation of Stiffness Method in KOLV accessible " +
                 "from Program Manager).  This distribution is not suggested by AASHTO nor by the developers " +
                 "of the Stiffness Method.  It is provided here as a visual implied by the Stiffness Method " +
                 "which is physically meaningful.";
    else
        m_text = " ";
}
