#include "manager/CLimitValues.h"

#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "notes/Notes.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace {

constexpr fw::Color kAnalysisGreen = fw::RGB(192, 230, 192);
constexpr fw::Color kAnalysisText = fw::kTextGreen;
constexpr fw::Color kDesignGrey = fw::RGB(192, 192, 192);

bool MethodOf2007Or10024(int method) { return method == METHOD_AASHTO_2007 || method == METHOD_FHWA_NHI_10_024; }

} // namespace

std::vector<fw::ControlTemplate> CLimitValues::Controls(Mode mode, Family family, std::string_view resourceName)
{
    using enum fw::ControlKind;
    using namespace fw::st;
    const bool design = mode == Mode::Design;
    const bool lrfd = family == Family::Lrfd;
    std::vector<fw::ControlTemplate> c;
    if (design) c.push_back({-1, Static, "Desired Limit Values", {0, 30, 300, 10}, Center});
    c.insert(c.end(), {
        {-1, GroupBox, "Reinforced soil mass", {7, 52, 286, 62}},
        {-1, Static, lrfd ? "Minimum CDR against pullout :" : "Minimum factor of safety against pullout :",
         {14, 66, 200, 8}, Right},
        {kPullout, Edit, "", {222, 64, 56, 12}},
        {-1, Static,
         lrfd ? "Minimum CDR against direct sliding :" : "Minimum factor of safety against direct sliding :",
         {14, 81, 200, 8}, Right},
        {kSliding, Edit, "", {222, 79, 56, 12}},
        {-1, Static, "Maximum eccentricity ratio e/L :", {14, 96, 200, 8}, Right},
        {kELLayers, Edit, "", {222, 94, 56, 12}},
        {-1, GroupBox, "Compound failure", {7, 118, 286, 42}},
        {-1, Static, "Minimum factor of safety, static :", {14, 130, 200, 8}, Right},
        {kCompoundStatic, Edit, "", {222, 128, 56, 12}},
        {-1, Static, "Minimum factor of safety, seismic :", {14, 145, 200, 8}, Right},
        {kCompoundSeismic, Edit, "", {222, 143, 56, 12}},
    });
    const std::string_view bearing =
        lrfd ? "Minimum CDR against bearing :" : "Minimum factor of safety against bearing :";
    if (design) {
        c.insert(c.end(), {
            {-1, GroupBox, "Bearing capacity  ( foundation )", {7, 164, 286, 58}},
            {kRock, Radio, "Rock", {14, 190, 40, 10}, Auto | Group},
            {kSoil, Radio, "Soil", {14, 205, 40, 10}, Auto},
            {-1, Static, "Maximum e/L,  rock :", {60, 192, 154, 8}, Right | Group},
            {kELRock, Edit, "", {222, 190, 56, 12}},
            {-1, Static, "Maximum e/L,  soil :", {60, 207, 154, 8}, Right},
            {kELSoil, Edit, "", {222, 205, 56, 12}},
            {-1, Static, bearing, {14, 176, 200, 8}, Right},
            {kBearing, Edit, "", {222, 174, 56, 12}},
        });
    } else {
        c.insert(c.end(), {
            {-1, GroupBox, "Bearing capacity", {7, 164, 286, 58}},
            {-1, Static, bearing, {14, 178, 200, 8}, Right},
            {kBearing, Edit, "", {222, 176, 56, 12}},
            {-1, Static, "Maximum permissible eccentricity ratio e/L :", {14, 198, 200, 8}, Right},
            {kELSoil, Edit, "", {222, 196, 56, 12}},
        });
    }
    c.insert(c.end(), {
        {fw::IDOK, DefButton, "&OK", {188, 230, 48, 16}},
        {fw::IDCANCEL, Button, "&Cancel", {242, 230, 48, 16}},
        {kDefault, Button, "&Default", {7, 230, 44, 16}},
        {kEoverLNote, Button, "e/L\nNOTE", {57, 228, 38, 20}, Multiline},
        {kFscompNote, Button, "Fs comp\nNOTE", {99, 228, 38, 20}, Multiline},
    });
    if (lrfd) {
        c.insert(c.end(), {
            {kCdrNote, Button, "CDR\nNOTE", {141, 228, 38, 20}, Multiline},
            {kReference, Static, "", {7, 254, 286, 8}},
        });
    }
    c.push_back({2346, Static, resourceName, {7, 266, 150, 8}});
    return c;
}

using On = fw::On<CLimitValues>;
const fw::EventEntry CLimitValues::kEvents[] = {
    On::Defaults(kDefault, &CLimitValues::OnDefault),
    On::Command(kRock, &CLimitValues::OnRock),
    On::Command(kSoil, &CLimitValues::OnSoil),
    On::Command(kEoverLNote, &CLimitValues::OnEoverLNote),
    On::Command(kFscompNote, &CLimitValues::OnFscompNote),
    On::Command(kCdrNote, &CLimitValues::OnCdrNote),
    On::Paint(&CLimitValues::OnPaint),
};

CLimitValues::CLimitValues(const fw::DialogTemplate& t, Mode mode, Family family)
    : fw::Dialog(t, kEvents), m_mode(mode), m_family(family)
{
    const CQzApp& app = theApp();
    const bool lrfd = family == Family::Lrfd;
    m_limitPullout = lrfd ? app.m_cdrPullout : app.m_fsPullout;
    m_limitSliding = lrfd ? app.m_cdrSliding : app.m_fsSliding;
    m_limitELLayers = lrfd ? app.m_eLLimitLayersLrfd : app.m_eLLimitLayers;
    m_limitCompoundStatic = app.m_fsCompoundStatic;
    m_limitCompoundSeismic = app.m_fsCompoundSeismic;
    m_limitBearing = lrfd ? app.m_cdrBearing : app.m_fsBearing;
    m_limitELSoil = lrfd ? app.m_eLLimitSoilLrfd : app.m_eLLimitSoil;
    if (mode == Mode::Design) {
        m_limitELRock = lrfd ? app.m_eLLimitRockLrfd : app.m_eLLimitRock;
        m_limitFoundation = lrfd ? app.m_foundationMaterialLrfd : app.m_foundationMaterial;
    }
    if (mode == Mode::Analysis) {
        SetBackgroundColor(kAnalysisGreen);
        SetTextColor(kAnalysisText);
    } else {
        SetBackgroundColor(kDesignGrey);
        SetTextColor(fw::kBlack);
    }
}

namespace {
// The ranges the limits take: a factor of safety or ratio, and e/L.
constexpr double kLeastFactor = 1.0, kMostFactor = 1000.0;
constexpr double kLeastEoverL = 0.00001, kMostEoverL = 0.49999;
} // namespace

void CLimitValues::DoDataExchange(fw::DataExchange& dx)
{
    // In the order of the Enter chain, so a refused value is the first one
    // the user meets.
    fw::DDX_Text(dx, kPullout, m_limitPullout);
    fw::DDV_MinMaxDouble(dx, m_limitPullout, kLeastFactor, kMostFactor);
    fw::DDX_Text(dx, kSliding, m_limitSliding);
    fw::DDV_MinMaxDouble(dx, m_limitSliding, kLeastFactor, kMostFactor);
    fw::DDX_Text(dx, kELLayers, m_limitELLayers);
    fw::DDV_MinMaxDouble(dx, m_limitELLayers, kLeastEoverL, kMostEoverL);
    fw::DDX_Text(dx, kCompoundStatic, m_limitCompoundStatic);
    fw::DDV_MinMaxDouble(dx, m_limitCompoundStatic, kLeastFactor, kMostFactor);
    fw::DDX_Text(dx, kCompoundSeismic, m_limitCompoundSeismic);
    fw::DDV_MinMaxDouble(dx, m_limitCompoundSeismic, kLeastFactor, kMostFactor);
    if (m_mode == Mode::Design) {
        fw::DDX_Radio(dx, kRock, m_limitFoundation);
        fw::DDX_Text(dx, kELRock, m_limitELRock);
        fw::DDV_MinMaxDouble(dx, m_limitELRock, kLeastEoverL, kMostEoverL);
    }
    fw::DDX_Text(dx, kELSoil, m_limitELSoil);
    fw::DDV_MinMaxDouble(dx, m_limitELSoil, kLeastEoverL, kMostEoverL);
    fw::DDX_Text(dx, kBearing, m_limitBearing);
    fw::DDV_MinMaxDouble(dx, m_limitBearing, kLeastFactor, kMostFactor);
    if (m_family == Family::Lrfd) fw::DDX_Text(dx, kReference, m_eLReference);
}

std::optional<fw::BoundNumber> CLimitValues::BoundNumberOf(int id) const
{
    CQzApp& app = theApp();
    const bool lrfd = m_family == Family::Lrfd;
    const bool design = m_mode == Mode::Design;
    const struct {
        int id;
        double* field;
        bool factor; // false: an e/L
    } limits[] = {
        {kPullout, lrfd ? &app.m_cdrPullout : &app.m_fsPullout, true},
        {kSliding, lrfd ? &app.m_cdrSliding : &app.m_fsSliding, true},
        {kELLayers, lrfd ? &app.m_eLLimitLayersLrfd : &app.m_eLLimitLayers, false},
        {kCompoundStatic, &app.m_fsCompoundStatic, true},
        {kCompoundSeismic, &app.m_fsCompoundSeismic, true},
        {kELRock, design ? (lrfd ? &app.m_eLLimitRockLrfd : &app.m_eLLimitRock) : nullptr, false},
        {kELSoil, lrfd ? &app.m_eLLimitSoilLrfd : &app.m_eLLimitSoil, false},
        {kBearing, lrfd ? &app.m_cdrBearing : &app.m_fsBearing, true},
    };
    for (const auto& l : limits)
        if (l.id == id && l.field)
            return fw::BoundNumber{l.field, 1.0, l.factor ? kLeastFactor : kLeastEoverL,
                                   l.factor ? kMostFactor : kMostEoverL, "", {}};
    return std::nullopt;
}

bool CLimitValues::OnInitDialog()
{
    const CQzApp& app = theApp();
    if (m_family == Family::Lrfd) {
        if (MethodOf2007Or10024(app.m_designMethod))
            m_eLReference = "Reference for e/L:  AASHTO LRFD Bridge Spec., 2007, Article 11.6.3.3";
        else if (m_mode == Mode::Design)
            m_eLReference = "Reference for e/L:  AASHTO LRFD Bridge Spec., 2017, Article 10.6.3.3";
        else
            m_eLReference.clear();
    }
    if (app.m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    const bool result = fw::Dialog::OnInitDialog();
    if (m_mode == Mode::Design) EnableFoundationEdits();
    return result;
}

void CLimitValues::EnableFoundationEdits()
{
    GetDlgItem(kELRock)->EnableWindow(m_limitFoundation == 0);
    GetDlgItem(kELSoil)->EnableWindow(m_limitFoundation == 1);
}

void CLimitValues::OnDefault()
{
    UpdateDataQuietly();
    const bool lrfd = m_family == Family::Lrfd;
    const bool m2007 = MethodOf2007Or10024(theApp().m_designMethod);
    m_limitPullout = lrfd ? 1.0 : 1.5;
    m_limitSliding = lrfd ? 1.0 : 1.5;
    m_limitELLayers = lrfd ? 0.25 : 0.1667;
    m_limitCompoundStatic = 1.3;
    m_limitCompoundSeismic = 1.1;
    m_limitBearing = lrfd ? 1.0 : 2.0;
    m_limitELSoil = lrfd ? (m2007 ? 0.25 : 0.33) : 0.1667;
    if (m_mode == Mode::Design) {
        m_limitELRock = lrfd ? (m2007 ? 0.375 : 0.45) : 0.25;
        m_limitFoundation = 1;
        GetDlgItem(kELSoil)->EnableWindow(true);
        GetDlgItem(kELRock)->EnableWindow(false);
    }
    UpdateData(false);
}

void CLimitValues::OnRock()
{
    if (!ReadForRadio(kRock, m_limitFoundation)) return;
    GetDlgItem(kELRock)->EnableWindow(true);
    GetDlgItem(kELSoil)->EnableWindow(false);
}

void CLimitValues::OnSoil()
{
    if (!ReadForRadio(kRock, m_limitFoundation)) return;
    GetDlgItem(kELRock)->EnableWindow(false);
    GetDlgItem(kELSoil)->EnableWindow(true);
}

void CLimitValues::OnEoverLNote()
{
    CEoverL_Note note;
    note.DoModal();
}

void CLimitValues::OnFscompNote()
{
    CFScompNote note;
    note.DoModal();
}

void CLimitValues::OnCdrNote()
{
    CLRFD_RoLNote note;
    note.DoModal();
}

int CLimitValues::NextInEnterChain(int focus) const
{
    switch (focus) {
    case kPullout: return kSliding;
    case kSliding: return kELLayers;
    case kELLayers: return kCompoundStatic;
    case kCompoundStatic: return kCompoundSeismic;
    case kCompoundSeismic:
        if (m_mode == Mode::Analysis) return kELSoil;
        return m_limitFoundation == 1 ? kSoil : kRock;
    case kRock: return kELRock;
    case kSoil: return kELSoil;
    case kELRock:
    case kELSoil: return kBearing;
    case kBearing: return kPullout;
    default: return 0;
    }
}

void CLimitValues::OnOK()
{
    if (!UpdateData(true)) return;
    const int focus = GetFocusId();
    if (focus != fw::IDOK) {
        if (const int next = NextInEnterChain(focus)) GotoDlgCtrl(next);
        return;
    }
    Store(theApp());
    fw::Dialog::OnOK();
}

void CLimitValues::Store(CQzApp& app) const
{
    const bool lrfd = m_family == Family::Lrfd;
    (lrfd ? app.m_cdrPullout : app.m_fsPullout) = m_limitPullout;
    (lrfd ? app.m_cdrSliding : app.m_fsSliding) = m_limitSliding;
    (lrfd ? app.m_eLLimitLayersLrfd : app.m_eLLimitLayers) = m_limitELLayers;
    app.m_fsCompoundStatic = m_limitCompoundStatic;
    app.m_fsCompoundSeismic = m_limitCompoundSeismic;
    (lrfd ? app.m_cdrBearing : app.m_fsBearing) = m_limitBearing;
    (lrfd ? app.m_eLLimitSoilLrfd : app.m_eLLimitSoil) = m_limitELSoil;
    if (m_mode == Mode::Design) {
        (lrfd ? app.m_eLLimitRockLrfd : app.m_eLLimitRock) = m_limitELRock;
        (lrfd ? app.m_foundationMaterialLrfd : app.m_foundationMaterial) = m_limitFoundation;
    }
}

void CLimitValues::OnPaint(fw::DC& dc)
{
    if (m_mode != Mode::Analysis) return;
    // The heading of the ANALYSIS dialogs, drawn in green over the background.
    const fw::Rect client = GetClientRect();
    const bool lrfd = m_family == Family::Lrfd;
    const double fx = lrfd ? 0.2962 : 0.3;
    const double fy = lrfd ? 0.1132 : 0.125;
    const fw::Font old = dc.SelectFont(dc.PointFont(100, "MS Sans Serif"));
    dc.SetTextColor(kAnalysisText);
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.TextOut(static_cast<int>(fx * client.right), static_cast<int>(fy * client.bottom), "Acceptable Limit Values");
    dc.SelectFont(old);
}
