#include "notes/NotesResults.h"

#include "state/CQzApp.h"
#include "framework/core/Format.h"
#include "framework/ui/DataExchange.h"
#include "notes/NoteFigures.h"

#include <algorithm>

namespace {
using namespace nt;
using enum fw::ControlKind;

const NoteItem kReturn[] = {DefaultButton(fw::IDOK, "&RETURN")};
constexpr int kDemo82Button = 2661;
const NotePdf kDemo82[] = {{kDemo82Button, "FHWA-DEMO-82.pdf"}};

const NoteItem kRolItems[] = {
    Text("CDR is not an AASHTO term.  VERIN has introduced it in 1997 with the release of KOLV(3.0) which introduced "
         "LRFD.  It is a meaningful non-dimensional parameter to use as a design criterion."),
    Text("CDR stands for Capacity Demand Ratio.  LRFD uses no explicit factors of safety; it increases the loads "
         "(demand) and decreases the resistances (capacity) by prescribed minimum factors, and the factored resistance "
         "must match or exceed the factored load for each aspect of stability (for example, the resistance to sliding "
         "against the resultant force that drives sliding).  An ideal structure has CDR=1.0 for all aspects; since the "
         "design is a synergy of several analyses, most aspects come out with CDR>1.0, the excess over unity indicating "
         "the level of conservatism.  CDR<1.0 indicates insufficient capacity, implying potential failure; such a "
         "structure should not be used unless it is a forensic study."),
};
const NoteTemplate kRol({.resourceId = 956, .name = "IDD_LRFD_RoL_NOTE", .caption = "   CDR  NOTE",
                         .background = kNoteWhite, .items = kRolItems, .buttons = kReturn, .width = 340});

#define KOLV_LOAD_ITEMS(Which, Sv)                                                                                     \
    {                                                                                                                  \
        Text("DEMO 82 requires to calculate at each reinforcement level the horizontal stress \u03c3H along the "      \
             "potential failure line (p116).  This \u03c3H is used to calculate the maximum force in each layer, "     \
             "Tmax = \u03c3H " Sv),                                                                                    \
            Text("Tmax of some layers is not affected by the " Which " This is because the intersection of these "    \
                 "layers with the slip surface is outside the 2V:1H pyramidal stress distribution (Fig. 31; also see " \
                 "sketch below)."),                                                                                    \
            Cell(kNoId, "Load (fully) affects  Tmax  in layers:", 150), Beside(Cell(2092, "", 30, fw::st::Right)),    \
            Beside(Cell(kNoId, "through", 32)), Beside(Cell(2093, "", 30)),                                            \
            Text("Please note that the connection force,  To,  is a function of  Tmax.   Hence, if it is decided to "  \
                 "increase manually  Tmax   relative to KOLV output,  To   and pullout lengths should be adjusted "     \
                 "accordingly."),                                                                                      \
            Figure(kFigure1, 80),                                                                                      \
            Text("Tmax of the layers in the zone outside the 2V:1H spread is not affected by the footing load "        \
                 "(extensible and inextensible reinforcement)."),                                                      \
            Text("The distribution of \u03c3H can be viewed upon clicking on the 'Strength' button  and then clicking " \
                 "on a numeral button in the table.",                                                                  \
                 fw::st::Sunken),                                                                                      \
    }
const NoteItem kIsolatItems[] = KOLV_LOAD_ITEMS("isolated load.", "x  Sv");
const NoteItem kPointItems[] = KOLV_LOAD_ITEMS("point load.", "x Sv");
const NoteItem kStripItems[] = KOLV_LOAD_ITEMS("strip load.", "x  Sv");
#undef KOLV_LOAD_ITEMS
const NoteItem kLoadButtons[] = {Push(kDemo82Button, "Access DEMO 82", 70), DefaultButton(fw::IDOK, "&RETURN")};
const NoteFigure kFooting[] = {{kFigure1, &notefig::StripFooting}};
const NoteTemplate kIsolat({.resourceId = 595, .name = "IDD_LOAD_NOT_INCLUDED_ISOLAT", .caption = "   NOTE",
                            .items = kIsolatItems, .buttons = kLoadButtons, .width = 360, .pdfs = kDemo82,
                            .figures = kFooting});
const NoteTemplate kPoint({.resourceId = 596, .name = "IDD_LOAD_NOT_INCLUDED_POINT", .caption = "   NOTE",
                           .items = kPointItems, .buttons = kLoadButtons, .width = 360, .pdfs = kDemo82,
                           .figures = kFooting});
const NoteTemplate kStrip({.resourceId = 594, .name = "IDD_LOAD_NOT_INCLUDED_STRIP", .caption = "   NOTE",
                           .items = kStripItems, .buttons = kLoadButtons, .width = 360, .pdfs = kDemo82,
                           .figures = kFooting});

const NoteItem kLiveItems[] = {
    Text("When the wall is subjected to seismic conditions, KOLV is NOT ignoring live load."),
    Text("If the combination of seismicity and live load controls the design, you may assess the effect of the live "
         "load: return to the input, set the live load to zero, run again and compare the seismic results with the "
         "previous run.  Ignoring the effects of live loads in both internal and external stability under seismic "
         "conditions may be permissible in design."),
};
const NoteTemplate kLive({.resourceId = 690, .name = "IDD_NOTE_LIVE_LOAD", .caption = "   Live Load and Seismicity",
                          .background = kNoteWhite, .items = kLiveItems, .buttons = kReturn});

const NoteItem kTmaxItems[] = {
    Text("KOLV caclculates \u03c3H at discrete points along the slip surface (when \u03c3H is on, see figure below).  "
         "Zbottom and Ztop define the tributary area of each layer.  Tmax for each layer is the resultant of the "
         "corresponding distribution of \u03c3H"),
};
const NoteTemplate kTmax({.resourceId = 980, .name = "IDD_HELP_TMAX", .caption = "   N O T E", .items = kTmaxItems,
                          .buttons = kReturn});

const NoteItem kCgmItems[] = {
    Text("The Coherent Gravity Method, CGM, is unique in its \u2018complexity\u2019 as internal stability depends on "
         "parameters related to external stability : "),
    Text("1.  Under seismic loading AASHTO gives the total factored force in the reinforcement as T-total-f = "
         "Gamma_seis (Tmax+Tmd) (Eq. 11.10.7.2, or more generally 11.10.10-1-1).  Tmax is the nominal load, calculated "
         "with all load factors set to unity; its factored value T-total-f is formally Tmax multiplied by Gamma_seis."),
    Text("2.  Tmax depends on the vertical stress in the reinforced mass, which in CGM also depends on the eccentricity "
         "e, a function of the load induced by the retained soil (external stability)."),
    Text("3.  The vertical overburden pressure is the Meyerhof stress: the resultant force R divided by the effective "
         "length (L-2e) rather than by L.  In the other methods (Simplified or Stiffness) external and internal "
         "stability are completely decoupled."),
    Text("4.  AASHTO prescribes different load factors under static and seismic conditions, so two factored values of "
         "Tmax are considered: one with the prescribed static load factors, one for seismic loading, typically with "
         "all load factors set to 1.0."),
    Text("5.  The table of strength results shows, on a button, the two sets of values, factored Tmax and e, with "
         "static or seismic load factors, and the corresponding CDR values."),
    Text("6.  Tmax under seismic loading is a nominal value, as in the other methods; the added seismic load Tmd is "
         "reported in the table according to Eq. 11.10.7.2."),
};
const NoteTemplate kCgm({.resourceId = 1124, .name = "IDD_HELP_CGM",
                         .caption = "  Clarification to CGM (Coherent Gravity Method)", .background = kNoteWhite,
                         .items = kCgmItems, .buttons = kReturn, .width = 360});

const NoteItem kAbutItems[] = {
    Text("General:  Self weight of footing and bearing plates are considered negligible."),
    Text("External Stability:"),
    Text("1.   Under static loading, h\u2019 is added to the analyzed height of wall.\n"
         "2.   In seismicity, h\u2019 is ignored in calculating Pae and Pir.\n"
         "3.   The force vectors resulting from computations can be viewed graphically upon selecting eccentricity, "
         "sliding or BC in results (e.g., click on the numeral in the table)."),
};
const NoteTemplate kAbut({.resourceId = 1058, .name = "IDD_NOTE_ABUTMENT", .caption = "   N O T E S",
                          .background = kNoteWhite, .items = kAbutItems, .buttons = kReturn});

} // namespace

std::pair<int, int> LoadNoteLevels(const int marks[101], int layerCount)
{
    const int n = std::clamp(layerCount, 0, 100);
    int last = -1000;
    for (int k = n; k >= 0; --k)
        if (marks[k] == 0) {
            last = k;
            break;
        }
    int first = 10000;
    for (int k = 0; k <= n; ++k)
        if (marks[k] == 0) {
            first = k;
            break;
        }
    if (first == 0) first = 1;
    return {first, last};
}

bool LoadNoteDue(const int marks[101], int layerCount)
{
    const int n = std::clamp(layerCount, 0, 100);
    bool differ = false, anyOne = false;
    for (int k = 0; k <= n; ++k) {
        if (marks[k] != marks[0]) differ = true;
        if (marks[k] == 1) anyOne = true;
    }
    return differ && anyOne;
}

CLRFD_RoLNote::CLRFD_RoLNote() : CNoteDialog(kRol) {}
CNoteLiveLoad::CNoteLiveLoad() : CNoteDialog(kLive) {}
CHelpTmax::CHelpTmax() : CNoteDialog(kTmax) {}
CHelp_CGM::CHelp_CGM() : CNoteDialog(kCgm) {}
CNoteExternalStability::CNoteExternalStability() : CNoteDialog(kAbut) {}

CLoadNotIncludedNote::CLoadNotIncludedNote(const NoteTemplate& note, const int* marks) : CNoteDialog(note), m_marks(marks)
{
}

void CLoadNotIncludedNote::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 2092, m_first);
    fw::DDX_Text(dx, 2093, m_last);
}

void CLoadNotIncludedNote::OnOpen()
{
    const auto [first, last] = LoadNoteLevels(m_marks, theApp().m_layoutLayerCount);
    m_first = fw::Format("%d", first);
    m_last = fw::Format("%d", last);
}

CLoadNotIncludedIsolat::CLoadNotIncludedIsolat() : CLoadNotIncludedNote(kIsolat, theApp().m_levelIsolatedLoadNotIncluded) {}
CLoadNotIncludedPoint::CLoadNotIncludedPoint() : CLoadNotIncludedNote(kPoint, theApp().m_levelPointLoadNotIncluded) {}
CLoadNotIncludedStrip::CLoadNotIncludedStrip() : CLoadNotIncludedNote(kStrip, theApp().m_levelStripLoadNotIncluded) {}
