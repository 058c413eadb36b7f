/*
 * Lets the user edit the project's identification texts and pick a logo. The constructor copies
 * the texts from the design state into members, DoDataExchange moves them between members and
 * fields, and StoreIntoState copies them back only after OK has passed its checks. The logo path
 * has no member: it is read and set in the design state directly, so leaving with Escape does not
 * undo it. Two data-folder files carry the company block and the logo path to later runs, and the
 * two save buttons write them whether or not OK follows.
 */
#include "app/CProjectDescription.h"

#include "state/CQzApp.h"
#include "framework/core/DataFolder.h"
#include "framework/core/DateTime.h"
#include "framework/core/TextFile.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/FileDialog.h"
#include "notes/NoteSwitch.h"
#include "notes/NotesInputHelp.h"
#include "notes/NotesTips.h"

#include <algorithm>

namespace {
using enum fw::ControlKind;
using namespace fw::st;

enum : int {
    IDC_TITLE = 1333, IDC_NUMBER = 1334, IDC_DESIGNER = 1335, IDC_DESCRIPTION = 1336, IDC_DATETIME = 1337,
    IDC_NUMBER2 = 1338, IDC_CO_NAME = 1339, IDC_CO_STREET = 1340, IDC_CO_STREET2 = 1341, IDC_CO_CITY = 1342,
    IDC_CO_STATE = 1343, IDC_CO_ZIP = 1344, IDC_CLIENT = 1345, IDC_CO_PHONE = 1346, IDC_CO_FAX = 1347,
    IDC_CO_EMAIL = 1348, IDC_STATION = 1759, IDC_SAVE_COMPANY = 1761, IDC_SAVE_LOGO = 2340, IDC_RETRIEVE_LOGO = 2341,
};

// Project on the left, the company block framed on the right.
const fw::ControlTemplate kControls[] = {
    {141, Picture, "141", {8, 6, 70, 26}},
    {-1, Static, "PROJECT :", {86, 8, 80, 9}},
    {-1, Static, "Title", {8, 40, 60, 9}},
    {IDC_TITLE, Edit, "", {70, 38, 170, 12}},
    {-1, Static, "Number", {8, 56, 60, 9}},
    {IDC_NUMBER, Edit, "", {70, 54, 100, 12}},
    {-1, Static, "__", {174, 56, 10, 9}},
    {IDC_NUMBER2, Edit, "", {186, 54, 54, 12}},
    {-1, Static, "Client", {8, 72, 60, 9}},
    {IDC_CLIENT, Edit, "", {70, 70, 170, 12}},
    {-1, Static, "Date / Time", {8, 88, 60, 9}},
    {IDC_DATETIME, Edit, "", {70, 86, 170, 12}},
    {-1, Static, "Designer :", {8, 104, 60, 9}},
    {IDC_DESIGNER, Edit, "", {70, 102, 170, 12}},
    {-1, Static, "Station Number", {8, 120, 60, 9}},
    {IDC_STATION, Edit, "", {70, 118, 170, 12}},
    {-1, Static, "Description :", {8, 136, 60, 9}},
    {IDC_DESCRIPTION, Edit, "", {8, 148, 232, 58}, Multiline | VScroll},
    {-1, GroupBox, "COMPANY :", {250, 30, 188, 176}},
    {-1, Static, "Name", {258, 46, 44, 9}},
    {IDC_CO_NAME, Edit, "", {304, 44, 126, 12}},
    {-1, Static, "Street", {258, 62, 44, 9}},
    {IDC_CO_STREET, Edit, "", {304, 60, 126, 12}},
    {IDC_CO_STREET2, Edit, "", {304, 76, 126, 12}},
    {-1, Static, "City", {258, 94, 44, 9}},
    {IDC_CO_CITY, Edit, "", {304, 92, 126, 12}},
    {-1, Static, "State", {258, 110, 44, 9}},
    {IDC_CO_STATE, Edit, "", {304, 108, 60, 12}},
    {-1, Static, "Zip", {368, 110, 14, 9}},
    {IDC_CO_ZIP, Edit, "", {384, 108, 46, 12}},
    {-1, Static, "Phone #", {258, 126, 44, 9}},
    {IDC_CO_PHONE, Edit, "", {304, 124, 126, 12}},
    {-1, Static, "FAX", {258, 142, 44, 9}},
    {IDC_CO_FAX, Edit, "", {304, 140, 126, 12}},
    {-1, Static, "E-Mail", {258, 158, 44, 9}},
    {IDC_CO_EMAIL, Edit, "", {304, 156, 126, 12}},
    {IDC_SAVE_COMPANY, Button, "Save Data for Future Runs", {304, 176, 126, 14}},
    {fw::IDOK, DefButton, "OK", {8, 214, 60, 16}},
    {IDC_SAVE_LOGO, Button, "Save Logo for Future  Runs", {76, 214, 110, 16}},
    {IDC_RETRIEVE_LOGO, Button, "Retrieve Bitmap File (Logo) for Printout in Current Run", {190, 214, 248, 16}},
    {2346, Static, "IDD_PROJECT_DESCRIPTION", {8, 236, 110, 8}},
};
// No Cancel button and no close box; Escape still leaves without storing.
const fw::DialogTemplate kTemplate{233, "IDD_PROJECT_DESCRIPTION", "  KOLV -- Project  Identification",
                                   {60, 40, 446, 248}, {"MS Sans Serif", 8}, kControls, 0};

std::string DataFile(const char* name) { return fw::JoinDataPath(theApp().m_dataFolder, name); }

} // namespace

// Sixteen of the seventeen edit fields: Date / Time is left out, so Enter neither reaches it nor
// leaves it. The order is that of the work, not of the control ids.
const std::array<int, 16> CProjectDescription::kEnterOrder = {
    IDC_TITLE,     IDC_NUMBER,    IDC_NUMBER2,    IDC_CLIENT,   IDC_DESIGNER, IDC_STATION,
    IDC_CO_NAME,   IDC_CO_STREET, IDC_CO_STREET2, IDC_CO_CITY,  IDC_CO_STATE, IDC_CO_ZIP,
    IDC_CO_PHONE,  IDC_CO_FAX,    IDC_CO_EMAIL,   IDC_DESCRIPTION,
};

// From Number (1334) the result is 1338, its second part; from Description, the last entry, it
// wraps to Title (1333). Date / Time (1337) or a button gives 0, which OnOK takes as "do not
// move".
int CProjectDescription::NextInEnterOrder(int id)
{
    const auto it = std::find(kEnterOrder.begin(), kEnterOrder.end(), id);
    if (it == kEnterOrder.end()) return 0;
    return std::next(it) == kEnterOrder.end() ? kEnterOrder.front() : *std::next(it);
}

using On = fw::On<CProjectDescription>;
const fw::EventEntry CProjectDescription::kEvents[] = {
    On::Command(IDC_SAVE_COMPANY, &CProjectDescription::OnSaveCompanyData),
    On::Command(IDC_SAVE_LOGO, &CProjectDescription::OnSaveLogo),
    On::Command(IDC_RETRIEVE_LOGO, &CProjectDescription::OnRetrieveLogo),
};

// The dialog works on copies, so text typed and then left with Escape never reaches the design
// state. A new text field needs a line here, one in StoreIntoState and one in the table of
// DoDataExchange.
CProjectDescription::CProjectDescription() : fw::Dialog(kTemplate, kEvents)
{
    const CQzApp& a = theApp();
    m_companyName = a.m_companyName;
    m_companyState = a.m_companyState;
    m_companyStreet = a.m_companyStreet;
    m_companyStreet2 = a.m_companyStreet2;
    m_projectDescription = a.m_projectDescription;
    m_projectDesigner = a.m_projectDesigner;
    m_projectNumber = a.m_projectNumber;
    m_projectNumberSuffix = a.m_projectNumberSuffix;
    m_projectTitle = a.m_projectTitle;
    m_companyCity = a.m_companyCity;
    m_projectClient = a.m_projectClient;
    // m_projectDateTime starts empty; OnInitDialog fills it.
    m_companyZip = a.m_companyZip;
    m_companyEmail = a.m_companyEmail;
    m_companyFax = a.m_companyFax;
    m_companyPhone = a.m_companyPhone;
    m_projectStation = a.m_projectStation;
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::RGB(0, 0, 0));
}

// The order is the line order of the company file, used for both reading and writing. Changing it
// would put the lines of files already saved into the wrong fields. The pointers lead into this
// dialog and are valid only as long as it lives.
std::array<std::string*, 9> CProjectDescription::CompanyMembers()
{
    return {&m_companyName, &m_companyStreet, &m_companyStreet2, &m_companyCity, &m_companyState,
            &m_companyZip,  &m_companyPhone,  &m_companyFax,     &m_companyEmail};
}

void CProjectDescription::DoDataExchange(fw::DataExchange& dx)
{
    struct Field {
        int id;
        std::string* member;
        int maxChars; // 0: no limit
    };
    // One table serves both directions of the transfer, so a field's id, member and limit stand
    // together.
    const Field fields[] = {
        {IDC_CO_NAME, &m_companyName, 100},       {IDC_CO_STATE, &m_companyState, 20},
        {IDC_CO_STREET, &m_companyStreet, 100},   {IDC_CO_STREET2, &m_companyStreet2, 100},
        {IDC_DESCRIPTION, &m_projectDescription, 600}, {IDC_DESIGNER, &m_projectDesigner, 0},
        {IDC_NUMBER, &m_projectNumber, 0},        {IDC_NUMBER2, &m_projectNumberSuffix, 0},
        {IDC_TITLE, &m_projectTitle, 40},         {IDC_CO_CITY, &m_companyCity, 30},
        {IDC_CLIENT, &m_projectClient, 0},        {IDC_DATETIME, &m_projectDateTime, 0},
        {IDC_CO_ZIP, &m_companyZip, 20},          {IDC_CO_EMAIL, &m_companyEmail, 30},
        {IDC_CO_FAX, &m_companyFax, 30},          {IDC_CO_PHONE, &m_companyPhone, 30},
        {IDC_STATION, &m_projectStation, 0},
    };
    for (const Field& f : fields) {
        fw::DDX_Text(dx, f.id, *f.member);
        // The limit is checked straight after the field's own transfer, so it applies to the text
        // just read. Fields with 0, such as Client, skip the check.
        if (f.maxChars > 0) fw::DDV_MaxChars(dx, *f.member, f.maxChars);
    }
}

bool CProjectDescription::OnInitDialog()
{
    CQzApp& a = theApp();
    // Name and street together decide whether the block counts as empty. When both are, the file's
    // lines also replace what the other seven members hold.
    if (m_companyName.empty() && m_companyStreet.empty()) {
        // A company block kept for future runs fills an empty one; the
        // design state gets it only with OK.
        if (auto lines = fw::ReadTextLines(DataFile(kCompanyFileName))) {
            auto members = CompanyMembers();
            // The shorter of the two lists ends the copying: a file of five lines fills name to
            // state and leaves zip to e-mail as they were, and lines after the ninth are ignored.
            for (std::size_t i = 0; i < members.size() && i < lines->size(); ++i) *members[i] = (*lines)[i];
        }
    }
    // The current time is only a first proposal. Once OK has stored a date, later openings show
    // that text instead of a new time.
    m_projectDateTime = a.m_projectDateTime.empty() ? fw::FormatAsctime(fw::Now()) : a.m_projectDateTime;
    // A path already chosen for this project wins over the one kept for future runs. The kept one
    // goes into the design state here, before any OK.
    if (a.m_logoBitmapPath.empty())
        a.m_logoBitmapPath = fw::ReadFirstLine(DataFile(kLogoFileName), "", fw::MissingFile::Silent);
    if (a.m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    // Called after the members have their final values, so that a transfer to the fields made
    // there shows the company lines and the date filled in above.
    fw::Dialog::OnInitDialog();
    SetFocus(IDC_TITLE);
    // By the Windows dialog convention, false says the focus has been set here; true would ask for
    // the default focus and could undo the move to Title.
    return false;
}

void CProjectDescription::StoreIntoState() const
{
    CQzApp& a = theApp();
    a.m_companyName = m_companyName;
    a.m_companyState = m_companyState;
    a.m_companyStreet = m_companyStreet;
    a.m_companyStreet2 = m_companyStreet2;
    a.m_projectDescription = m_projectDescription;
    a.m_projectDesigner = m_projectDesigner;
    a.m_projectNumber = m_projectNumber;
    a.m_projectNumberSuffix = m_projectNumberSuffix;
    a.m_projectTitle = m_projectTitle;
    a.m_companyCity = m_companyCity;
    a.m_projectClient = m_projectClient;
    a.m_projectDateTime = m_projectDateTime;
    a.m_companyZip = m_companyZip;
    a.m_companyEmail = m_companyEmail;
    a.m_companyFax = m_companyFax;
    a.m_companyPhone = m_companyPhone;
    a.m_projectStation = m_projectStation;
}

// Both the OK button and Enter in a field arrive here, and the control holding the focus tells
// them apart. The fields are read first in either case, so a text that fails its transfer or limit
// stops Enter from moving on as well.
void CProjectDescription::OnOK()
{
    if (!UpdateData(true)) return;
    const int focus = GetFocusId();
    if (focus == fw::IDOK) {
        // Runs before the dialog is ended, so a failed check leaves it open and the design state
        // untouched.
        if (!PassesChecks()) return;
        EndDialog(fw::IDOK);
        StoreIntoState();
        return;
    }
    // Enter in a field walks on to the next one; the date keeps the focus.
    if (const int next = NextInEnterOrder(focus)) SetFocus(next);
}

std::vector<fw::FieldCheck> CProjectDescription::Checks()
{
    // OK stays until a designer is named, but no run uses the name: asked
    // as a question whose one answer returns to the field, which a reading
    // of the dialogs passes and never names.
    fw::FieldCheck designer;
    designer.control = IDC_DESIGNER;
    // Looks at the member, not the field, and so relies on the UpdateData(true) at the top of
    // OnOK. It captures this dialog, so the check must not be used after the dialog is gone.
    designer.fails = [this] { return m_projectDesigner.empty(); };
    designer.ask = [] {
        CDesignerName warning;
        warning.DoModal();
        return false;
    };
    return {designer};
}

void CProjectDescription::OnSaveCompanyData()
{
    // Saves what is in the fields now, not what the design state holds, so the block can be kept
    // without pressing OK.
    if (!UpdateData(true)) return;
    std::string content;
    // An empty field still writes its line break. Without it the later lines would move up and be
    // read back into the wrong members.
    for (const std::string* line : CompanyMembers()) content += *line + "\n";
    // A file that cannot be written is not reported.
    (void)fw::WriteTextFile(DataFile(kCompanyFileName), content);
}

// Needs no UpdateData: the path is in no field, and OnRetrieveLogo has already put a new choice
// into the design state.
void CProjectDescription::OnSaveLogo()
{
    (void)fw::WriteTextFile(DataFile(kLogoFileName), theApp().m_logoBitmapPath + "\n");
}

void CProjectDescription::OnRetrieveLogo()
{
    if (ReadNoteSwitch(kSwitchLogo)) {
        CShowOrNotLogo note;
        note.DoModal();
    }
    fw::FileDialogRequest request;
    request.defaultExtension = "bmp";
    request.initialPath = "*.bmp";
    request.owner = this;
    // Cancelling the file dialog gives no path and keeps the earlier logo. A chosen path counts
    // for the current run at once, but reaches the logo file only through OnSaveLogo.
    if (std::optional<std::string> path = fw::GetOpenFileName(request)) theApp().m_logoBitmapPath = *path;
}
