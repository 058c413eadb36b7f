#include "app/CQzDoc.h"

#include "app/AppHooks.h"
#include "app/CProjectDescription.h"
#include "app/CSixScreens.h"
#include "input/common/InputHooks.h"
#include "manager/CStart.h"
#include "manager/ManagerHooks.h"
#include "manager/run/ReachedDialogChecks.h"
#include "manager/run/RefusalPlaces.h"
#include "projectfile/ProjectFieldPlaces.h"
#include "projectfile/ProjectFileSchema.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/core/Format.h"
#include "framework/core/Text.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Events.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/Window.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/DialogProbe.h"
#include "framework/grid/Grid.h"

#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

std::string FileTitle(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The address of the stored value a file names "m_layerLength[3]", and
// whether it is a number or a code.
struct AddressOfField {
    std::string_view want;
    const void* at = nullptr;
    double* number = nullptr;
    int* code = nullptr;

    bool Is(kolv::file::FieldName n) const
    {
        if (!want.starts_with(n.base)) return false;
        std::string name = n.base;
        if (n.i >= 0) name += "[" + std::to_string(n.i) + "]";
        if (n.j >= 0) name += "[" + std::to_string(n.j) + "]";
        return name == want;
    }
    template <class T>
    void Item(kolv::file::FieldName n, const T& value)
    {
        if (at || !Is(n)) return;
        at = &value;
        // Visited as the writer visits it; the state itself is the caller's.
        if constexpr (std::is_same_v<T, double>) number = const_cast<double*>(&value);
        if constexpr (std::is_same_v<T, int>) code = const_cast<int*>(&value);
    }
    template <class T, class U>
    void Item(kolv::file::FieldName n, const T& from, const U&)
    {
        Item(n, from);
    }
    template <class T>
    void Version(const T&)
    {
    }
    template <class T>
    void Spare(int, T)
    {
    }
    bool Holds(int) const { return true; }
};

// Whether the dialog titled `caption` is the one `named` names: by its
// title, or, for one of a pair, as "Seismicity -- Design / Analysis"
// names " Seismicity -- Analysis".
bool NamesDialog(std::string_view named, std::string_view caption)
{
    named = fw::TrimBlanks(named);
    caption = fw::TrimBlanks(caption);
    if (named == caption) return true;
    const std::size_t slash = named.find(" / ");
    if (slash == std::string_view::npos) return false;
    const std::string_view first = named.substr(0, slash);
    const std::string_view other = named.substr(slash + 3);
    const std::size_t lastWord = first.rfind(' ');
    if (caption == first) return true;
    return lastWord != std::string_view::npos && caption.substr(0, lastWord + 1) == first.substr(0, lastWord + 1) &&
           caption.substr(lastWord + 1) == other;
}

// What a control of a dialog shows as the dialog opens: its text, its
// check, and a table's cells.
struct ControlShown {
    int id = 0;
    std::string text;
    int check = 0;
    std::vector<std::string> cells; // row by row from row 1, columns 1 to cols
    int cols = 0;
};

// Whether the user gives a value in `c` and the keys can go there.
bool TakesKeys(const fw::Control& c)
{
    switch (c.Kind()) {
    case fw::ControlKind::Edit: return !c.IsReadOnly() && c.CanTakeFocus();
    case fw::ControlKind::ComboBox:
    case fw::ControlKind::ListBox:
    case fw::ControlKind::GridControl:
    case fw::ControlKind::CheckBox:
    case fw::ControlKind::Radio: return c.CanTakeFocus();
    default: return false;
    }
}

// What the dialog titled `caption`, opened as the program opens it, shows
// in the fields the keys can go to as it opens, read unseen; the project
// is put back as it was, its mark included. Nothing when it did not open.
std::optional<std::vector<ControlShown>> ShownAsItOpens(CQzApp& app, fw::Document& doc,
                                                        const fw::OpenedByName& opened, std::string_view caption)
{
    std::unique_ptr<CQzApp> kept = reach::TakeSpareState();
    *kept = app;
    const bool modified = doc.IsModified();
    std::optional<std::vector<ControlShown>> shown;
    fw::DialogArgs args = opened.args;
    fw::WalkDialogs(opened.className, args, fw::Pressing::Openers, [&](fw::Dialog& dlg) {
        if (shown || fw::TrimBlanks(dlg.GetWindowText()) != fw::TrimBlanks(caption)) return;
        shown.emplace();
        for (const auto& owned : dlg.Controls()) {
            const fw::Control& c = *owned;
            if (c.GetDlgCtrlID() <= 0 || !TakesKeys(c)) continue;
            ControlShown& s = shown->emplace_back();
            s.id = c.GetDlgCtrlID();
            s.text = c.GetWindowText();
            s.check = c.GetCheck();
            if (const fw::Grid* g = c.GetGrid()) {
                s.cols = g->MaxCols();
                for (int row = 1; row <= g->MaxRows(); ++row)
                    for (int col = 1; col <= s.cols; ++col) s.cells.push_back(g->CellText(col, row));
            }
        }
    });
    app = *kept;
    reach::GiveBackSpareState(std::move(kept));
    if (doc.IsModified() != modified) doc.SetModifiedFlag(modified);
    return shown;
}

// Where the keys go for the stored value at `address` in that dialog: the
// first field whose showing changes when the value does (a radio group by
// the option it checks, a table by its cell). Found whether the dialog
// would take the value or not, and for a code no option shows.
struct KeysAt {
    int control = 0, col = 0, row = 0;
};
KeysAt FieldShowing(CQzApp& app, fw::Document& doc, AddressOfField& address, const fw::OpenedByName& opened,
                    std::string_view caption)
{
    if (!address.number && !address.code) return {};
    const std::optional<std::vector<ControlShown>> as = ShownAsItOpens(app, doc, opened, caption);
    if (!as) return {};
    // Values each shown otherwise than most stored ones; a code as one of
    // the first options.
    const double numbers[] = {7.25, 0.5};
    const int codes[] = {0, 1, 2};
    const std::size_t tries = address.number ? std::size(numbers) : std::size(codes);
    for (std::size_t t = 0; t < tries; ++t) {
        if (address.number && *address.number == numbers[t]) continue;
        if (address.code && *address.code == codes[t]) continue;
        const double wasNumber = address.number ? *address.number : 0.0;
        const int wasCode = address.code ? *address.code : 0;
        if (address.number) *address.number = numbers[t];
        if (address.code) *address.code = codes[t];
        const std::optional<std::vector<ControlShown>> now = ShownAsItOpens(app, doc, opened, caption);
        if (address.number) *address.number = wasNumber;
        if (address.code) *address.code = wasCode;
        if (!now || now->size() != as->size()) continue;
        for (std::size_t i = 0; i < as->size(); ++i) {
            const ControlShown& a = (*as)[i];
            const ControlShown& b = (*now)[i];
            if (a.cells != b.cells && a.cells.size() == b.cells.size() && a.cols > 0) {
                for (std::size_t k = 0; k < a.cells.size(); ++k)
                    if (a.cells[k] != b.cells[k])
                        return {a.id, static_cast<int>(k) % a.cols + 1, static_cast<int>(k) / a.cols + 1};
            }
            if (a.text != b.text || a.check != b.check) return {a.id};
        }
    }
    return {};
}

// Where the user changes a value the file refuses: the dialog that shows
// it, found as the run finds its places, by reading the dialogs the
// project reaches (which puts back all it changes), the keys in the field
// that shows it there.
std::optional<run::RefusalPlace> PlaceOfRefusedField(CQzApp& app, fw::Document& doc, const std::string& field)
{
    const kolv::file::FieldPlace* shown = kolv::file::FindFieldPlace(field.substr(0, field.find('[')));
    // The dialog of the project's mode and reinforcement, where they differ.
    const char* dialog = shown ? kolv::file::DialogOf(*shown, kolv::file::ReachOf(app.m_mode, app.m_reinforcementKind))
                               : "";
    if (!*dialog) return std::nullopt;
    AddressOfField address{field};
    kolv::file::VisitProjectFile(std::as_const(app), address);
    for (const reach::DialogRead& d : reach::ReadEveryDialog(app)) {
        if (!NamesDialog(dialog, d.probe.caption)) continue;
        int control = 0, col = 0, row = 0;
        for (const fw::FieldRefusal& r : d.probe.refusals)
            if (r.bound && address.at && r.bound->field == address.at) {
                control = r.control;
                col = r.col;
                row = r.row;
                break;
            }
        run::RefusalPlace place = run::PlaceOfField(0, d.probe.caption, control,
                                                    kolv::file::FieldLabelAsTheUserSeesIt(field), d.probe.openedAs,
                                                    col, row);
        if (!run::CanGoTo(place)) continue;
        // A value the dialog takes, or a code no option shows, is found by
        // what the dialog shows of it.
        if (place.control == 0 && place.opened) {
            const KeysAt keys = FieldShowing(app, doc, address, *place.opened, place.dialog);
            place.control = keys.control;
            place.col = keys.col;
            place.row = keys.row;
        }
        return place;
    }
    return std::nullopt;
}

// The refusal of a save as the program words it, with the place the user
// changes the value in and the offer to go there.
constexpr int kIdRefusedText = 1490;
constexpr int kIdRefusedPlace = 2776;
constexpr int kIdRefusedGoThere = 2777;

using enum fw::ControlKind;
using namespace fw::st;

const fw::ControlTemplate kRefusedControls[] = {
    {kIdRefusedText,    Static,    "",          {8, 7, 280, 74},   Multiline},
    {kIdRefusedPlace,   Static,    "",          {8, 86, 280, 34},  Multiline},
    {fw::IDOK,          DefButton, "OK",        {88, 126, 50, 14}},
    {kIdRefusedGoThere, Button,    "&Go there", {150, 126, 56, 14}},
};
const fw::DialogTemplate kRefusedTemplate{2778, "IDD_SAVE_REFUSED", "KOLV", {150, 100, 296, 148}, {"Arial", 8},
                                          kRefusedControls, fw::ds::SysMenu};

class RefusedSaveDialog : public fw::Dialog {
public:
    RefusedSaveDialog(const std::string& message, const std::string& place);

    bool OnInitDialog() override
    {
        fw::Dialog::OnInitDialog();
        SetDlgItemText(kIdRefusedText, m_message);
        SetDlgItemText(kIdRefusedPlace, m_place);
        SetMessageText(m_message + "\n\n" + m_place);
        return true;
    }
    bool GoThere() const { return m_goThere; }

private:
    static const fw::EventEntry kEvents[];

    void OnGoThere()
    {
        m_goThere = true;
        EndDialog(fw::IDOK);
    }

    const std::string& m_message;
    const std::string& m_place;
    bool m_goThere = false;
};

using On = fw::On<RefusedSaveDialog>;
const fw::EventEntry RefusedSaveDialog::kEvents[] = {
    On::Command(kIdRefusedGoThere, &RefusedSaveDialog::OnGoThere),
};

RefusedSaveDialog::RefusedSaveDialog(const std::string& message, const std::string& place)
    : fw::Dialog(kRefusedTemplate, kEvents, nullptr), m_message(message), m_place(place)
{
    SetDefaultAnswer(fw::IDOK);
}

// Whether the user chose to go where the value is changed.
bool TellRefusedSave(const std::string& message, const run::RefusalPlace& place)
{
    const std::string line = run::PlaceLine(place);
    RefusedSaveDialog dlg(message, line);
    dlg.DoModal();
    return dlg.GoThere();
}

} // namespace

CQzDoc::CQzDoc(CQzApp& app, fw::Window* mainWindow) : m_app(app), m_mainWindow(mainWindow) {}

CQzDoc::~CQzDoc()
{
    if (m_windows.IsLive()) DestroyProjectWindows();
}

void CQzDoc::CreateProjectWindows()
{
    m_childFrame.CreateFrame(m_mainWindow);
    m_windows.CreateAll(m_app, m_mainWindow);
    // The keyboard starts where the project's work starts: in the program manager.
    if (fw::Window* manager = m_windows.Get(ProjectWindowKind::ProgramManager)) manager->SetActiveWindow();
    // The program manager repaints the drawings of the other two windows
    // when an option changes the wall.
    GetManagerHooks().repaintProjectWindows = [this](bool terrainToo) {
        if (fw::Window* wall = m_windows.Get(ProjectWindowKind::WallGeometry)) wall->Invalidate(true);
        if (fw::Window* terrain = m_windows.Get(ProjectWindowKind::Terrain); terrain && terrainToo)
            terrain->Invalidate(true);
    };
    // The input dialogs repaint them after their OK.
    input::GetInputHooks().repaintWallWindow = [this] {
        if (fw::Window* wall = m_windows.Get(ProjectWindowKind::WallGeometry)) wall->Invalidate(true);
    };
    input::GetInputHooks().repaintTerrainWindow = [this] {
        if (fw::Window* terrain = m_windows.Get(ProjectWindowKind::Terrain)) terrain->Invalidate(true);
    };
}

void CQzDoc::DestroyProjectWindows()
{
    GetManagerHooks().repaintProjectWindows = nullptr;
    input::GetInputHooks().repaintWallWindow = nullptr;
    input::GetInputHooks().repaintTerrainWindow = nullptr;
    m_windows.DestroyAll(m_app);
    m_childFrame.DestroyWindow();
}

bool CQzDoc::OnNewDocument()
{
    // How the identification dialog was left does not matter; what was
    // typed there and kept is the project's, and closing asks to save it.
    // (The project is no document of the window yet: no watch sees it.)
    const std::string untouched = kolv::file::WriteProjectBytes(m_app);
    CProjectDescription identification;
    identification.DoModal();
    const bool typed = kolv::file::WriteProjectBytes(m_app) != untouched;
    CreateProjectWindows();
    m_app.m_documentOpen = 1;
    SetModifiedFlag(typed);
    return true;
}

bool CQzDoc::OnOpenDocument(const std::string& path)
{
    const kolv::file::LoadResult result = kolv::file::LoadProject(m_app, path);
    if (!result.ok()) {
        fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONEXCLAMATION);
        return false;
    }
    m_app.m_documentPath = path;
    // The run layout is not in the file: what it holds belongs to an
    // earlier project, never lengths the switch to ANALYSIS may take; the
    // switch says so again for this project.
    m_app.m_designRunLengths = 0;
    m_app.m_noLengthsNoteShown = 0;
    SetPathName(path);
    SetTitle(FileTitle(path));
    CreateProjectWindows();
    m_app.m_documentOpen = 1;
    // The program manager, opening, brought back or held to what their
    // dialogs take values of the file: the project differs from its file,
    // and closing asks to save it.
    const auto* manager = dynamic_cast<const CStart*>(m_windows.Get(ProjectWindowKind::ProgramManager));
    SetModifiedFlag(manager && manager->m_readingChangedProject);
    return true;
}

bool CQzDoc::OnSaveDocument(const std::string& path)
{
    const kolv::file::SaveResult result = kolv::file::SaveProject(m_app, path);
    if (result.readOnly || result.folderNotWritable) {
        // Replacing a read-only file would undo what its owner meant by it,
        // and a folder that takes no file will not take this one: another
        // name, if the user wants one.
        const std::string prompt = result.readOnly ? ReadOnlyPromptText(path)
                                                   : UnwritableFolderPromptText(path, result.folder, result.error);
        if (fw::AfxMessageBox(prompt, fw::MB_YESNO | fw::MB_ICONEXCLAMATION) != fw::IDYES) return false;
        return DoSave({});
    }
    if (!result.ok) {
        const std::optional<run::RefusalPlace> place =
            result.field.empty() ? std::nullopt : PlaceOfRefusedField(m_app, *this, result.field);
        if (!place)
            fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONEXCLAMATION);
        else if (TellRefusedSave(result.message, *place))
            run::GoToPlace(*place, nullptr);
        return false;
    }
    SetPathName(path);
    SetTitle(FileTitle(path));
    SetModifiedFlag(false);
    return true;
}

void CQzDoc::OnCloseDocument()
{
    DestroyProjectWindows();
    m_app.m_documentOpen = 0;
    m_app.m_resultsAvailable = 0;
    m_app.m_designMethod = METHOD_AASHTO_98;
    SetModifiedFlag(false);
}

bool CQzDoc::DoSave(const std::string& path)
{
    std::string target = path;
    if (target.empty()) {
        fw::FileDialogRequest request;
        request.save = true;
        request.filter = kFilter;
        request.defaultExtension = kExtension;
        request.initialPath = GetPathName().empty() ? GetTitle() : GetPathName();
        std::optional<std::string> chosen = fw::GetSaveFileName(request);
        if (!chosen) return false;
        target = *chosen;
    }
    return OnSaveDocument(target);
}

bool CQzDoc::DoFileSave()
{
    // A project that has no file yet is saved as a new one; a file that
    // has gone read-only is told by the save, which offers another name.
    return DoSave(GetPathName());
}

std::string CQzDoc::SavePromptText(const std::string& title) { return fw::Format("Save changes to %s?", title.c_str()); }

std::string CQzDoc::ReadOnlyPromptText(const std::string& path)
{
    return fw::Format("%s\nis read-only: KOLV does not replace it.\n\nSave the project under another name?",
                      path.c_str());
}

std::string CQzDoc::UnwritableFolderPromptText(const std::string& path, const std::string& folder, int error)
{
    return fw::Format("%s cannot be saved: the folder\n%s\ncannot be written (%s).\n\nSave the project under "
                      "another name?",
                      FileTitle(path).c_str(), folder.c_str(), std::strerror(error));
}

bool CQzDoc::SaveModified()
{
    if (!IsModified()) return true;
    switch (fw::AfxMessageBox(SavePromptText(GetTitle()), fw::MB_YESNOCANCEL | fw::MB_ICONEXCLAMATION)) {
    case fw::IDCANCEL: return false;
    case fw::IDYES: return DoFileSave();
    default: return true; // No: close without saving
    }
}

void CQzDoc::OnRetrieveLostWindow()
{
    CSixScreens dlg;
    dlg.DoModal();
    switch (dlg.m_choice) {
    case CSixScreens::kProgramManager: {
        m_windows.Recreate(m_app, ProjectWindowKind::ProgramManager, m_mainWindow);
        // Its reading, as at Open, may hold values to what their dialogs take.
        const auto* manager = dynamic_cast<const CStart*>(m_windows.Get(ProjectWindowKind::ProgramManager));
        if (manager && manager->m_readingChangedProject) SetModifiedFlag(true);
        break;
    }
    case CSixScreens::kWallGeometry: m_windows.Recreate(m_app, ProjectWindowKind::WallGeometry, m_mainWindow); break;
    case CSixScreens::kTerrain: m_windows.Recreate(m_app, ProjectWindowKind::Terrain, m_mainWindow); break;
    default: break;
    }
}

void CQzDoc::OnQuantities()
{
    if (GetAppHooks().showQuantities)
        GetAppHooks().showQuantities();
    else
        fw::AfxMessageBox("Quantities and cost are not available in this version of KOLV.", fw::MB_OK);
}
