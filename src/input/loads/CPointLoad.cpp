// Dialog 170: the point load.

#include "input/loads/CPointLoad.h"

#include "input/common/InputRounding.h"
#include "input/loads/LoadSketches.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

namespace {

// These ids are local to this dialog: the strip load dialog uses 1271 and 1272 for the loads of
// its strip #2. The template below repeats the numbers as literals, so a change here has to be
// made there too.
constexpr int kD = 1271;
constexpr int kPv = 1272;
constexpr int kNote = 1792;
constexpr int kPicture = 2235;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Distance from wall face ,  d", {8, 14, 110, 8}},
    {1271, Edit, "", {122, 12, 50, 12}},
    {1597, Static, "", {176, 14, 30, 8}},
    {-1, Static, "Load ,  P v '", {8, 34, 110, 8}},
    {1272, Edit, "", {122, 32, 50, 12}},
    {1817, Static, "", {176, 34, 30, 8}},
    {2235, Custom, "", {214, 8, 130, 90}},
    {1792, Button, "NOTE", {8, 56, 40, 14}},
    {2098, PictureButton, "TRUNCATE", {54, 56, 56, 14}},
    {1013, Button, "&Default", {116, 56, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {8, 80, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {64, 80, 50, 14}},
    {2346, Static, "IDD_POINT_LOAD", {8, 102, 100, 8}},
};
const fw::DialogTemplate kTemplate{170, "IDD_POINT_LOAD", "  Point Load  --  P v '", {0, 0, 352, 114},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CPointLoad>;
const fw::EventEntry CPointLoad::kEvents[] = {
    On::Defaults(1013, &CPointLoad::OnDefault),
    On::Command(2098, &CPointLoad::OnTruncate),
    On::Command(kNote, &CPointLoad::OnNote),
    On::DrawItem(kPicture, &CPointLoad::OnDrawPicture),
};

// Each edit is tied to a working member, to its quantity, to the field of the design state and to
// a lowest and highest value. Typing therefore changes only this object until OnOK stores the
// numbers.
CPointLoad::CPointLoad(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    CQzApp& app = theApp();
    BindNumber(kD, m_pointD, input::Quantity::Length, &app.m_pointD, 0.0, 1000.0);
    BindNumber(kPv, m_pointPv, input::Quantity::Force, &app.m_pointPv, 0.0, 100000.0);
    SetEnterChain({kD, kPv});
}

bool CPointLoad::OnInitDialog()
{
    // The unit texts are set before the base opening, so that any transfer it makes through
    // DoDataExchange already finds them filled.
    m_unitD = UnitLabel(input::Quantity::Length);
    m_unitPv = UnitLabel(input::Quantity::Force);
    ShowControl(kNote, theApp().m_designMethod != METHOD_NCMA_1997);
    return input::InputDialog::OnInitDialog();
}

void CPointLoad::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, 1597, m_unitD);
    fw::DDX_Text(dx, 1817, m_unitPv);
}

void CPointLoad::OnOK()
{
    if (!UpdateData(true)) return;
    // Enter also arrives here through the default button. In an edit it moves the focus along the
    // chain and the dialog stays open; only with the focus on OK are the numbers stored.
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    StoreNumbers();
    EndDialog(fw::IDOK);
}

void CPointLoad::OnCancel() { EndDialog(fw::IDCANCEL); }

// 1 m and 10 kN in the display units.
void CPointLoad::OnDefault()
{
    UpdateDataQuietly();
    // 10 kN is 2248.09 lb, entered as 2248.
    m_pointD = Imperial() ? 3.28084 : 1.0;
    m_pointPv = Imperial() ? 2248.0 : 10.0;
    UpdateData(false);
}

void CPointLoad::OnTruncate()
{
    // Reading first makes the truncation act on what is on the screen; if the read fails, the
    // entries stay as typed.
    if (!UpdateData(true)) return;
    m_pointD = input::Truncate3(m_pointD);
    m_pointPv = input::Truncate3(m_pointPv);
    UpdateData(false);
}

void CPointLoad::OnNote() { loads::ShowNote2006(); }

void CPointLoad::OnDrawPicture(fw::DC& dc, const fw::Rect& r) { loads::DrawSketch(dc, r, loads::Sketch::Point); }
