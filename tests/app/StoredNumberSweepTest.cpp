// Every stored number of every sample set in turn to 0, -1 and 1e12, the
// file opened from the menu and run: the run's results stay as they were,
// or the value is named at Open (a file Open refuses, or the note of
// values held or refused), or the run refuses it, or a dialog the project
// reaches shows it and its OK takes it. A value that changes the results
// and that no window shows or would take decides a result the user never
// sees.
//
// Then what one number at a time does not show: lists whose order means
// nothing (layers, the points of test tables) in other orders; two numbers
// of one dialog, each at an end of what the dialog takes, that it refuses
// together or derives a number from that no project holds; and every
// number a dialog shows typed at the ends of what it takes, which saves and
// opens as taken.

#include "WalkSession.h"

#include "engine/TestPoints.h"
#include "examples/SampleProjects.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/core/Format.h"
#include "input/common/InputDialog.h"
#include "projectfile/ProjectArchive.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectFileSchema.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

using fw::headless::Driver;
using fw::headless::Times;
using kolv::test::S;

// The stored numbers of a state, ints and doubles in file order as a save
// writes them: each handed to `take` with its field's name, in one pass.
class EachNumber {
public:
    explicit EachNumber(std::function<void(const std::string&, double*, int*)> take) : m_take(std::move(take)) {}
    template <class T>
    void Item(kolv::file::FieldName name, T& value)
    {
        Take(name, value);
    }
    template <class T>
    void Item(kolv::file::FieldName name, T& from, T&)
    {
        Take(name, from);
    }
    void Version(int&) {}
    template <class T>
    void Spare(int, T)
    {
    }
    bool Holds(int) const { return true; }

private:
    void Take(kolv::file::FieldName name, double& v) { m_take(kolv::file::FieldNameText(name), &v, nullptr); }
    void Take(kolv::file::FieldName name, int& v) { m_take(kolv::file::FieldNameText(name), nullptr, &v); }
    void Take(kolv::file::FieldName, std::string&) {}
    std::function<void(const std::string&, double*, int*)> m_take;
};

struct StoredNumber {
    std::string field;
    double was = 0.0;
    bool whole = false; // an int
};

std::vector<StoredNumber> StoredNumbers(CQzApp& app)
{
    std::vector<StoredNumber> numbers;
    EachNumber each([&numbers](const std::string& field, double* d, int* i) {
        numbers.push_back({field, d ? *d : *i, i != nullptr});
    });
    kolv::file::VisitProjectFile(app, each);
    return numbers;
}

// A sample's file and where each stored number lies in its bytes. Every
// number has a place of fixed size, and the sweep changes no text, so a
// file with some numbers changed is the sample's bytes with those places
// written over: the bytes a save of the changed state writes. A field the
// file holds twice is written over in both places.
class NumberPlaces {
public:
    explicit NumberPlaces(const CQzApp& app)
    {
        kolv::file::VisitProjectFile(app, *this);
        m_bytes = m_out.Take();
        std::map<const void*, std::vector<std::size_t>> at;
        for (std::size_t k = 0; k < m_field.size(); ++k) at[m_field[k]].push_back(m_at[k]);
        for (const void* field : m_field) m_places.push_back(at[field]);
    }
    const std::string& Bytes() const { return m_bytes; }
    std::size_t Count() const { return m_at.size(); }
    // The file with numbers `which` set to v.
    std::string With(const std::vector<int>& which, double v) const
    {
        std::string bytes = m_bytes;
        for (int k : which) {
            kolv::file::ArchiveWriter out;
            if (m_whole[k]) out.WriteInt(static_cast<int>(v));
            else out.WriteDouble(v);
            for (std::size_t at : m_places[k]) bytes.replace(at, out.Bytes().size(), out.Bytes());
        }
        return bytes;
    }

    // As a save writes the state, noting where each number goes.
    void Item(kolv::file::FieldName, const int& value)
    {
        Note(&value, true);
        m_out.WriteInt(value);
    }
    void Item(kolv::file::FieldName, const double& value)
    {
        Note(&value, false);
        m_out.WriteDouble(value);
    }
    void Item(kolv::file::FieldName, const std::string& value) { m_out.WriteString(value); }
    template <class T>
    void Item(kolv::file::FieldName name, const T& from, const T&)
    {
        Item(name, from);
    }
    void Version(const int&) { m_out.WriteInt(kolv::file::kCurrentFileVersion); }
    template <class T>
    void Spare(int count, T value)
    {
        for (int k = 0; k < count; ++k) {
            if constexpr (std::is_same_v<T, int>) m_out.WriteInt(value);
            else m_out.WriteDouble(value);
        }
    }
    bool Holds(int) const { return true; }

private:
    void Note(const void* field, bool whole)
    {
        m_at.push_back(m_out.Bytes().size());
        m_field.push_back(field);
        m_whole.push_back(whole);
    }
    kolv::file::ArchiveWriter m_out;
    std::string m_bytes;
    std::vector<std::size_t> m_at;
    std::vector<const void*> m_field;
    std::vector<bool> m_whole;
    std::vector<std::vector<std::size_t>> m_places; // of number k: where its field is written
};

// What a window shows: every visible control's text, check, choice and
// table.
std::string Shows(const fw::Dialog& dialog)
{
    std::ostringstream out;
    for (const auto& c : dialog.Controls()) {
        if (!c->IsWindowVisible()) continue;
        out << c->GetDlgCtrlID() << ":" << c->GetWindowText() << "|" << c->GetCheck() << "|" << c->GetCurSel();
        if (const fw::Grid* grid = c->GetGrid())
            for (int row = 0; row <= grid->MaxRows(); ++row)
                for (int col = 0; col <= grid->MaxCols(); ++col) out << "|" << grid->CellText(col, row);
        out << "\n";
    }
    return out.str();
}

bool Usable(Driver& d, int id) { return d.Dialog().GetDlgItem(id) && d.IsVisible(id) && d.IsEnabled(id); }

std::string NameOf(const ::testing::TestParamInfo<const char*>& info)
{
    std::string name = info.param;
    name = name.substr(0, name.find('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::vector<const char*> Samples()
{
    std::vector<const char*> files;
    for (const examples::SampleProject& sample : examples::SampleProjects()) files.push_back(sample.file);
    return files;
}

// The run's results: what it showed and every number it left. Not its
// report, which prints the input too.
bool SameResults(const kolv::test::RunDigest& a, const kolv::test::RunDigest& b)
{
    return a.shown == b.shown && a.results == b.results;
}

// The lines, one after another.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines) out += line;
    return out;
}

class StoredNumberSweep : public kolv::test::RunSession, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        m_memory.HoldProgramFiles();
        const std::string program = theApp().m_programFolder;
        ResetAppForTesting(); // its data folder found again, there
        theApp().m_programFolder = program;
        ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
        S().AllowUnscripted(true); // notes and warnings take their default answers
    }
    kolv::test::RunDigest Digest()
    {
        S().ClearRecord();
        m_screens.clear();
        // A project the program manager will not run: no results either way.
        if (!Driver(S(), *Manager()).IsEnabled(CStart::kRunButton)) return {"Run greyed out\n", "", {}};
        Run();
        return kolv::test::DigestOfRun(S().Record(), m_screens, theApp());
    }
    // Every dialog shown, by name, is told to `m_inDialog` and cancelled.
    void ScriptEvery(const std::string& name)
    {
        if (m_scripted.insert(name).second)
            S().OnDialog(name, [this, name](Driver& d) {
                ++m_shown;
                if (m_inDialog) m_inDialog(name, d);
                if (d.IsOpen() && Usable(d, fw::IDCANCEL)) d.Click(fw::IDCANCEL);
                if (d.IsOpen()) d.PressEscape();
            }, Times::Always);
    }
    // Every press of window `name` that may lead on to another, until
    // `done`: each button but a Default; the option chosen, chosen again, as the user
    // returns to its data; and last OK where it leads on as the sample
    // opens (the number of types to their table), the project put back
    // after it.
    void PressToLeadOn(const std::string& name, Driver& d, const std::function<bool()>& done)
    {
        for (const auto& c : d.Dialog().Controls()) {
            const int id = c->GetDlgCtrlID();
            const bool chosen = c->Kind() == fw::ControlKind::Radio && c->GetCheck() == fw::BST_CHECKED;
            if (d.IsOpen() && !done() && (c->IsButton() || chosen) && id != fw::IDOK && id != fw::IDCANCEL &&
                !d.Dialog().IsDefaultsCommand(id) && c->IsWindowVisible() && c->IsWindowEnabled())
                d.Click(id);
        }
        const bool learning = m_shownAsItWas.empty();
        if (!d.IsOpen() || done() || !Usable(d, fw::IDOK) || (!learning && !m_okLeadsOn.contains(name))) return;
        const auto before = std::make_unique<CQzApp>(theApp());
        const int shown = m_shown;
        d.Click(fw::IDOK);
        if (learning && m_shown > shown) m_okLeadsOn.insert(name);
        theApp() = *before;
    }
    void OpenByName(const fw::OpenedByName& how)
    {
        fw::DialogArgs args = how.args;
        args.parent = fw::GetMainWindow();
        fw::OpenDialog(how.className, args);
    }
    // What every dialog reached from the open project shows, by name: each
    // opened by name, and the windows its presses open (a press may open
    // one its handler builds, which opens by no name).
    std::map<std::string, std::string> WhatTheDialogsShow()
    {
        const auto kept = std::make_unique<CQzApp>(theApp());
        std::map<std::string, std::string> shows;
        // At any depth, each window's presses that lead on made once: a
        // number may be shown only a few windows down.
        m_inDialog = [&](const std::string& name, Driver& d) {
            if (shows.emplace(name, Shows(d.Dialog())).second) PressToLeadOn(name, d, [] { return false; });
        };
        for (const auto& [name, how] : m_reached) {
            OpenByName(how);
            theApp() = *kept;
        }
        m_inDialog = nullptr;
        return shows;
    }
    // Whether a dialog the open project reaches shows stored number `k`
    // (what it shows follows the number) and its OK, untouched, keeps it.
    bool ShownAndTaken(int k)
    {
        // A choice the program manager shows (its radios follow the file).
        if (Shows(*Manager()) != m_managerAsItWas) return true;
        const auto kept = std::make_unique<CQzApp>(theApp());
        // The numbers of k's field, sorted: a table keeps a value it shows
        // in a cell though its OK puts its rows in order.
        const auto value = [k] {
            std::string field;
            int at = 0;
            EachNumber find([&](const std::string& name, double*, int*) {
                if (at++ == k) field = name.substr(0, name.find('['));
            });
            kolv::file::VisitProjectFile(theApp(), find);
            std::vector<double> values;
            EachNumber each([&](const std::string& name, double* d, int* i) {
                if (name.substr(0, name.find('[')) == field) values.push_back(d ? *d : *i);
            });
            kolv::file::VisitProjectFile(theApp(), each);
            std::ranges::sort(values);
            return values;
        };
        const std::vector<double> held = value();
        // Against the dialogs as the sample itself opens them.
        const std::map<std::string, std::string> shows = WhatTheDialogsShow();
        theApp() = *kept;
        std::set<std::string> showing;
        for (const auto& [name, text] : shows)
            if (const auto o = m_shownAsItWas.find(name); o != m_shownAsItWas.end() && o->second != text)
                showing.insert(name);
        // Taken: its OK, untouched, keeps the number, wherever it opens.
        bool taken = false;
        m_inDialog = [&](const std::string& name, Driver& d) {
            if (!showing.contains(name) || taken) return;
            const auto before = std::make_unique<CQzApp>(theApp());
            if (Usable(d, fw::IDOK)) d.Click(fw::IDOK);
            else d.PressEnter();
            taken = !d.IsOpen() && value() == held;
            theApp() = *before;
        };
        std::set<std::string> pressed;
        const auto inDialog = m_inDialog;
        m_inDialog = [&](const std::string& name, Driver& d) {
            inDialog(name, d);
            if (pressed.insert(name).second) PressToLeadOn(name, d, [&taken] { return taken; });
        };
        for (const auto& [name, how] : m_reached) {
            if (taken) break;
            OpenByName(how);
            theApp() = *kept;
        }
        m_inDialog = nullptr;
        theApp() = *kept;
        return taken;
    }

    std::vector<std::pair<std::string, fw::OpenedByName>> m_reached;
    std::string m_managerAsItWas;
    std::map<std::string, std::string> m_shownAsItWas; // the dialogs as the sample opens
    std::set<std::string> m_scripted;
    int m_shown = 0;                   // dialogs shown so far
    std::set<std::string> m_okLeadsOn; // the windows whose OK opens another, as the sample opens
    std::function<void(const std::string&, Driver&)> m_inDialog;
};

TEST_P(StoredNumberSweep, ANumberThatDecidesAResultIsShownNamedOrRefused)
{
    const std::string sample = GetParam();
    auto original = std::make_unique<CQzApp>();
    ASSERT_TRUE(kolv::file::LoadProject(*original, kolv::test::ExamplesFolder() + sample).ok());
    // Under the name the changed files take, which the report prints.
    const std::string path = m_folder + "/" + sample;
    std::filesystem::copy_file(kolv::test::ExamplesFolder() + sample, path);
    ASSERT_TRUE(Open(path));
    const kolv::test::RunDigest asItWas = Digest();
    ASSERT_EQ(m_screens.size(), 1u) << "the sample runs";
    m_managerAsItWas = Shows(*Manager());
    {
        const auto kept = std::make_unique<CQzApp>(theApp());
        fw::DialogArgs args;
        // Every window a button leads to, whether it says so or not: a
        // number may be shown only there.
        for (const fw::DialogProbe& p : fw::WalkDialogs("CModifyInput", args, fw::Pressing::Everything)) {
            ScriptEvery(p.name);
            if (p.openedAs) m_reached.emplace_back(p.name, *p.openedAs);
        }
        theApp() = *kept;
    }
    m_shownAsItWas = WhatTheDialogsShow();
    Close();

    // The numbers are tried in groups, each set to the value together: a
    // group whose run gives the results as they were, with nothing named
    // at Open, holds no number that decides a result; any other group is
    // halved until each number is judged on its own. A group known not to
    // leave the results as they were is halved untried: one that holds a
    // number already judged to change them, or a half whose other half
    // left them as they were. A number that changed them for one value is
    // judged first for the next. Untried groups only halve further, so
    // each number is judged on its own wherever halving every group tried
    // would judge it.
    const std::vector<StoredNumber> numbers = StoredNumbers(*original);
    const NumberPlaces places(*original);
    ASSERT_EQ(places.Bytes(), kolv::file::WriteProjectBytes(*original)) << "the places of the numbers are a save's";
    ASSERT_EQ(places.Count(), numbers.size());
    std::string unseen;
    std::set<int> changing;     // for some value
    std::map<int, bool> judged; // for the value swept: whether it stayed
    int runs = 0, stayed = 0, named = 0, refused = 0, shown = 0, atOpen = 0;
    // Whether `group` set to v leaves the results as they were; `changes`:
    // it is known not to.
    const std::function<bool(const std::vector<int>&, double, bool)> sweep = [&](const std::vector<int>& group, double v,
                                                                                 bool changes) {
        if (group.size() == 1)
            if (const auto j = judged.find(group.front()); j != judged.end()) return j->second;
        const auto halve = [&] {
            const std::vector<int> first(group.begin(), group.begin() + group.size() / 2);
            const std::vector<int> second(group.begin() + group.size() / 2, group.end());
            const bool firstStays = sweep(first, v, false);
            sweep(second, v, firstStays);
            return false;
        };
        const auto holdsAChange = [&] {
            return std::ranges::any_of(group, [&](int k) {
                const auto j = judged.find(k);
                return j != judged.end() && !j->second;
            });
        };
        if (group.size() > 1 && (changes || holdsAChange())) return halve();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << places.With(group, v);
        ++runs;
        const bool opened = Open(path);
        const bool noted =
            std::ranges::any_of(S().Record(), [](const fw::headless::Shown& s) { return s.number == 2008; });
        std::optional<kolv::test::RunDigest> ran;
        if (opened && !noted) ran = Digest();
        const bool stays = ran && !m_screens.empty() && SameResults(*ran, asItWas);
        if (group.size() > 1 && !stays) {
            if (opened) Close();
            return halve();
        }
        const int k = group.front();
        const StoredNumber& at = numbers[k];
        if (group.size() == 1) judged[k] = stays;
        if (!stays) changing.insert(k);
        if (!opened || noted) ++named, ++atOpen;
        else if (m_screens.empty()) ++refused;
        else if (stays) stayed += static_cast<int>(group.size());
        else if (ShownAndTaken(k)) ++shown;
        else {
            std::ostringstream line;
            line << at.field << " = " << v << " (was " << at.was << "): " << kolv::test::Differences(asItWas, *ran);
            std::string text = line.str();
            if (const std::size_t report = text.find("report:\n"); report != std::string::npos) {
                const std::size_t end = text.find("results:", report);
                text.erase(report, end == std::string::npos ? std::string::npos : end - report);
            }
            unseen += text;
        }
        if (opened) Close();
        return stays;
    };
    for (double v : {0.0, -1.0, 1e12}) {
        std::vector<int> group;
        for (int k = 0; k < static_cast<int>(numbers.size()); ++k) {
            if (numbers[k].was == v || (numbers[k].whole && v != static_cast<int>(v))) continue;
            // A file Open refuses names its field: no need to open it.
            if (!kolv::file::CheckProjectBytes(places.With({k}, v)).ok()) ++named;
            else group.push_back(k);
        }
        judged.clear();
        for (int k : group)
            if (changing.contains(k)) sweep({k}, v, false);
        if (!group.empty()) sweep(group, v, false);
    }
    std::cout << sample << ": " << numbers.size() << " numbers, " << runs << " runs; " << stayed << " stayed, " << named
              << " named at Open (" << atOpen << " opened), " << refused << " refused by the run, " << shown << " shown and taken\n";
    EXPECT_EQ(unseen, "");
}

// A change of a sample's state, told for the failures.
struct Change {
    std::string what;
    std::function<void(CQzApp&)> make;
};

// How a changed sample fares: its file opened from the menu and run.
enum class Fared { Stays, Named, Refused, Changed, DoesNotSave };

class StoredOrderAndPairSweep : public StoredNumberSweep {
protected:
    // The sample, with `change` made, opened once: how it runs.
    void OpenSample(const std::function<void(CQzApp&)>& change = {})
    {
        m_sample = GetParam();
        m_original = std::make_unique<CQzApp>();
        ASSERT_TRUE(kolv::file::LoadProject(*m_original, kolv::test::ExamplesFolder() + m_sample).ok());
        if (change) change(*m_original);
        m_path = m_folder + "/" + m_sample;
        std::filesystem::remove(m_path);
        std::ofstream(m_path, std::ios::binary | std::ios::trunc) << kolv::file::WriteProjectBytes(*m_original);
        ASSERT_TRUE(Open(m_path));
        m_asItWas = Digest();
        if (!change) {
            ASSERT_EQ(m_screens.size(), 1u) << "the sample runs:\n" << m_asItWas.shown;
        }
    }
    // The sample with `changes` made, opened and run. A file that opens
    // saves again, whatever Open made of it.
    Fared Fare(const std::vector<const Change*>& changes, kolv::test::RunDigest& ran)
    {
        auto state = std::make_unique<CQzApp>(*m_original);
        for (const Change* c : changes) c->make(*state);
        const std::string bytes = kolv::file::WriteProjectBytes(*state);
        if (!kolv::file::CheckProjectBytes(bytes).ok()) return Fared::Named;
        std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;
        if (!Open(m_path)) return Fared::Named;
        const bool noted =
            std::ranges::any_of(S().Record(), [](const fw::headless::Shown& s) { return s.number == 2008; });
        Fared fared = Fared::Changed;
        if (!kolv::file::CheckProjectBytes(kolv::file::WriteProjectBytes(theApp())).ok()) fared = Fared::DoesNotSave;
        else if (noted) fared = Fared::Named;
        else {
            ran = Digest();
            fared = m_screens.empty() ? Fared::Refused : SameResults(ran, m_asItWas) ? Fared::Stays : Fared::Changed;
        }
        Close();
        return fared;
    }

    std::string m_sample, m_path;
    std::unique_ptr<CQzApp> m_original;
    kolv::test::RunDigest m_asItWas;
};

// The rows of a list whose order means nothing (the layers of a layout,
// the points of a test table): which of them may move, and how two are
// exchanged in every array the list spans.
struct OrderlessList {
    std::string name;
    std::function<std::vector<int>(const CQzApp&)> movable;
    std::function<void(CQzApp&, int, int)> swap;
};

template <class... Arrays>
std::function<void(CQzApp&, int, int)> SwapRows(Arrays... arrays)
{
    return [arrays...](CQzApp& a, int i, int j) { (std::swap((a.*arrays)[i], (a.*arrays)[j]), ...); };
}

std::vector<OrderlessList> OrderlessLists()
{
    std::vector<OrderlessList> lists;
    // A layout's layers: those below its count whose values kept beside
    // the layout (F* and Rc given per layer) are the bottom layer's, so
    // that they move with none.
    const auto layers = [](int CQzApp::*count) {
        return [count](const CQzApp& a) {
            std::vector<int> rows;
            for (int i = 0; i < std::clamp(a.*count, 0, 100); ++i)
                if (a.m_layerUserFstar[i] == a.m_layerUserFstar[0] && a.m_layerRcInput[i] == a.m_layerRcInput[0])
                    rows.push_back(i);
            return rows;
        };
    };
    lists.push_back({"the layers of the DESIGN geosynthetic layout", layers(&CQzApp::m_geoLayerCount),
                     SwapRows(&CQzApp::m_geoLayerElevation, &CQzApp::m_geoLayerType)});
    lists.push_back({"the layers of the ANALYSIS geosynthetic layout", layers(&CQzApp::m_geoLayerCountAnl),
                     SwapRows(&CQzApp::m_geoLayerElevationAnl, &CQzApp::m_geoLayerLengthAnl,
                              &CQzApp::m_geoLayerTypeAnl)});
    lists.push_back({"the layers of the DESIGN metal layout", layers(&CQzApp::m_metalLayerCount),
                     SwapRows(&CQzApp::m_metalLayerElevation, &CQzApp::m_metalLayerSh, &CQzApp::m_metalLayerType)});
    lists.push_back({"the layers of the ANALYSIS metal layout", layers(&CQzApp::m_metalLayerCountAnl),
                     SwapRows(&CQzApp::m_metalLayerElevationAnl, &CQzApp::m_metalLayerLengthAnl,
                              &CQzApp::m_metalLayerShAnl, &CQzApp::m_metalLayerTypeAnl)});
    // A test table's given points of a first column above zero: a point
    // of zero is given only as the first.
    using Table = double (CQzApp::*)[5][5];
    const auto table = [&lists](const char* name, Table first, Table value, double notGivenAbove) {
        for (int t = 0; t < 5; ++t)
            lists.push_back({std::string("the points of ") + name + " of type #" + std::to_string(t + 1),
                             [first, t, notGivenAbove](const CQzApp& a) {
                                 std::vector<int> rows;
                                 for (int p = 0; p < 5; ++p)
                                     if (engine::IsTestPointGiven(p, (a.*first)[t][p], notGivenAbove) &&
                                         (a.*first)[t][p] > engine::kBlankTestPointAtMost)
                                         rows.push_back(p);
                                 return rows;
                             },
                             [first, value, t](CQzApp& a, int i, int j) {
                                 std::swap((a.*first)[t][i], (a.*first)[t][j]);
                                 std::swap((a.*value)[t][i], (a.*value)[t][j]);
                             }});
    };
    const double connection = engine::kConnectionPointNotGivenAbove, ncma = engine::kNcmaPointNotGivenAbove;
    table("CRu", &CQzApp::m_connCRuSigma, &CQzApp::m_connCRuValue, connection);
    table("CRs", &CQzApp::m_connCRsSigma, &CQzApp::m_connCRsValue, connection);
    table("CRu (ANALYSIS)", &CQzApp::m_connCRuSigmaAnl, &CQzApp::m_connCRuValueAnl, connection);
    table("CRs (ANALYSIS)", &CQzApp::m_connCRsSigmaAnl, &CQzApp::m_connCRsValueAnl, connection);
    table("CRult", &CQzApp::m_connCRultSigma, &CQzApp::m_connCRultValue, connection);
    table("CRcr", &CQzApp::m_connCRcrSigma, &CQzApp::m_connCRcrValue, connection);
    table("the NCMA ultimate connection", &CQzApp::m_ncmaUltBlockWeight, &CQzApp::m_ncmaUltConnStrength, ncma);
    table("the NCMA service connection", &CQzApp::m_ncmaServBlockWeight, &CQzApp::m_ncmaServConnStrength, ncma);
    return lists;
}

// Every list whose order means nothing, its rows reversed and its two
// first rows exchanged: the run gives the results of the sample as it
// was, or the order is named at Open or refused by the run. A dialog that
// shows the list sorts it, so what the run computes in the file's order
// is a wall no window shows.
TEST_P(StoredOrderAndPairSweep, AListInAnotherOrderRunsAsItWasOrIsNamed)
{
    OpenSample();
    Close();
    const std::vector<OrderlessList> lists = OrderlessLists();
    std::vector<Change> changes;
    for (const OrderlessList& list : lists) {
        const std::vector<int> rows = list.movable(*m_original);
        if (rows.size() < 2) continue;
        changes.push_back({list.name + " reversed", [&list, rows](CQzApp& a) {
                               for (std::size_t k = 0; k < rows.size() / 2; ++k)
                                   list.swap(a, rows[k], rows[rows.size() - 1 - k]);
                           }});
        if (rows.size() > 2)
            changes.push_back({list.name + ", its first two exchanged",
                               [&list, rows](CQzApp& a) { list.swap(a, rows[0], rows[1]); }});
    }
    // In groups, halved where a group does not stay: most lists stay.
    std::vector<std::string> unseen;
    int runs = 0;
    const std::function<void(const std::vector<const Change*>&)> sweep = [&](const std::vector<const Change*>& group) {
        if (group.empty()) return;
        kolv::test::RunDigest ran;
        ++runs;
        const Fared fared = Fare(group, ran);
        if (fared == Fared::Stays || fared == Fared::Named || fared == Fared::Refused) return;
        if (group.size() > 1) {
            sweep({group.begin(), group.begin() + static_cast<std::ptrdiff_t>(group.size() / 2)});
            sweep({group.begin() + static_cast<std::ptrdiff_t>(group.size() / 2), group.end()});
            return;
        }
        unseen.push_back(group.front()->what +
                         (fared == Fared::DoesNotSave ? ": opens, and then does not save\n"
                                                      : ": the run computes it as it stands: " +
                                                            kolv::test::Differences(m_asItWas, ran)));
    };
    std::vector<const Change*> all;
    for (const Change& c : changes) all.push_back(&c);
    sweep(all);
    std::cout << m_sample << ": " << changes.size() << " orders, " << runs << " runs\n";
    if (const std::string faults = Joined(unseen); !faults.empty()) ADD_FAILURE() << faults;
}

// Two numbers of one dialog, each at an end of what the dialog takes of it,
// found in the dialog as the reading opens it: its checks pass with either
// alone, and with both either a check of its list refuses them (`refused`,
// the check's place) or a number it derives from them shows more than a
// project holds (`beyond`, that number's edit).
struct SoundAlone {
    std::string dialog;
    int a = 0, b = 0;
    double va = 0.0, vb = 0.0; // as shown
    std::optional<fw::BoundNumber> boundA, boundB;
    int refused = -1;
    int beyond = 0;
    std::string Tell(const fw::Dialog& d) const
    {
        return dialog + ": \"" + fw::LabelOf(d, a) + "\" " + fw::Format("%.15g", va) + " with \"" + fw::LabelOf(d, b) +
               "\" " + fw::Format("%.15g", vb);
    }
};

// An open dialog tried as the user types into it: the edits he types
// numbers into, the ends of what the dialog takes of each (the range it
// gives, else the least and the most of a ladder of numbers that its
// checks take), and what its checks refuse of numbers typed together. The
// dialog is left showing what it showed.
class DialogTrier {
public:
    struct Field {
        int id;
        std::optional<fw::BoundNumber> bound; // the stored number it shows
        std::vector<double> ends;
    };
    explicit DialogTrier(fw::Dialog& dlg) : m_dlg(dlg), m_input(dynamic_cast<input::InputDialog*>(&dlg))
    {
        for (const auto& c : dlg.Controls()) {
            const int id = c->GetDlgCtrlID();
            if (c->Kind() != fw::ControlKind::Edit) continue;
            std::optional<fw::BoundNumber> bound = m_input ? m_input->CheckedNumberOf(id) : std::nullopt;
            if (bound) m_numbers.emplace_back(id, *bound);
            if (!c->IsWindowVisible() || !c->IsWindowEnabled() || c->IsReadOnly()) continue;
            const std::string text = c->GetWindowText();
            char* end = nullptr;
            std::strtod(text.c_str(), &end);
            if (!bound && (text.empty() || *end != '\0')) continue; // no number
            m_shown[id] = text;
            fields.push_back({id, bound, {}});
        }
        before = Failing();
        for (Field& f : fields) {
            if (const std::optional<fw::BoundNumber> r = dlg.BoundNumberOf(f.id); r && r->least < r->most) {
                f.ends = {r->least, r->most};
                for (double v : f.ends) Takes(f.id, v);
                continue;
            }
            for (double v : {0.0, 0.001, 0.01, 0.1, 1.0})
                if (Takes(f.id, v)) {
                    f.ends.push_back(v);
                    break;
                }
            for (double v : {1e14, 1e12, 1e9, 1e6, 1e3, 100.0, 10.0})
                if (Takes(f.id, v)) {
                    f.ends.push_back(v);
                    break;
                }
        }
    }
    // The checks of the list that refuse what the fields hold now.
    std::set<int> Failing() const
    {
        std::set<int> out;
        const std::vector<fw::FieldCheck> checks = m_dlg.Checks();
        for (std::size_t k = 0; k < checks.size(); ++k)
            if (checks[k].fails && !checks[k].ask && checks[k].fails()) out.insert(static_cast<int>(k));
        return out;
    }
    // An edit that shows a number no project holds; 0: none.
    int Beyond() const
    {
        for (const auto& [id, bound] : m_numbers) {
            const std::string text = m_dlg.GetDlgItemText(id);
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            if (end != text.c_str() && std::abs(v / bound.factor) > kolv::file::kMaxProjectNumber) return id;
        }
        return 0;
    }
    // `look` with the numbers typed, each field left for OK as the user
    // leaves it (what the dialog derives from a field it derives then);
    // nothing when one of them could not be typed.
    void With(const std::vector<std::pair<int, double>>& typed, const std::function<void()>& look)
    {
        bool all = true;
        for (const auto& [id, v] : typed) all = Type(id, fw::Format("%.15g", v)) && all;
        all = m_dlg.InputFocus(fw::IDOK) && all;
        m_dlg.UpdateDataQuietly();
        if (all) look();
        for (const auto& [id, v] : typed) Type(id, m_shown[id]);
        m_dlg.InputFocus(fw::IDOK);
        m_dlg.UpdateDataQuietly();
    }
    // Whether the dialog takes `v` in field `id`, the others as they are.
    bool Sound(int id, double v) const
    {
        const auto s = m_sound.find({id, v});
        return s != m_sound.end() && s->second;
    }

    std::vector<Field> fields;
    std::set<int> before; // what the checks refuse as the dialog opened

private:
    bool Type(int id, const std::string& text) { return m_dlg.InputFocus(id) && m_dlg.InputText(id, text); }
    bool Takes(int id, double v)
    {
        With({{id, v}}, [&] { m_sound[{id, v}] = Failing() == before && Beyond() == 0; });
        return Sound(id, v);
    }

    fw::Dialog& m_dlg;
    input::InputDialog* m_input;
    std::vector<std::pair<int, fw::BoundNumber>> m_numbers; // every stored number it shows, greyed or not
    std::map<int, std::string> m_shown;
    std::map<std::pair<int, double>, bool> m_sound;
};

// In the open dialog, every two numbers at the ends of what it takes of
// each that it refuses together or derives a number from that no project
// holds.
std::vector<std::pair<SoundAlone, std::string>> PairsSoundAlone(fw::Dialog& dlg)
{
    std::vector<std::pair<SoundAlone, std::string>> found;
    DialogTrier trier(dlg);
    const std::vector<DialogTrier::Field>& fields = trier.fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        for (std::size_t j = i + 1; j < fields.size(); ++j)
            for (double va : fields[i].ends)
                for (double vb : fields[j].ends) {
                    if (!trier.Sound(fields[i].id, va) || !trier.Sound(fields[j].id, vb)) continue;
                    trier.With({{fields[i].id, va}, {fields[j].id, vb}}, [&] {
                        SoundAlone p{std::string(dlg.GetTemplate().name), fields[i].id, fields[j].id, va, vb,
                                     fields[i].bound, fields[j].bound};
                        for (int k : trier.Failing())
                            if (!trier.before.contains(k)) p.refused = k;
                        p.beyond = trier.Beyond();
                        if (p.refused >= 0 || p.beyond != 0) found.emplace_back(p, p.Tell(dlg));
                    });
                }
    return found;
}

// Two numbers sound alone but not together: each at an end of what its
// dialog takes, the pair found in every dialog the sample reaches. A pair
// its dialog refuses is named at Open or refused by the run (or leaves the
// results as they were); a pair it takes saves.
TEST_P(StoredOrderAndPairSweep, TwoNumbersSoundAloneButNotTogetherAreNamedOrSave)
{
    // With a strip load, so that its dialog is reached: 60 kN/m on a strip
    // 1.5 m from the face, on the wall or on its structure. Where the
    // method takes none, the sample as it is.
    OpenSample([](CQzApp& a) {
        a.m_hasStripLoad = a.m_superHasStripLoad = a.m_trapHasStripLoad = a.m_b2bHasStripLoad = 1;
        a.m_stripD[0] = 1.5;
        a.m_stripPvDead[0] = 60.0;
        a.m_stripQvDead[0] = 60.0 / a.m_stripB[0];
    });
    if (m_screens.size() != 1) {
        Close();
        OpenSample();
    }
    std::vector<std::pair<SoundAlone, std::string>> pairs;
    std::map<std::string, fw::OpenedByName> opened;
    {
        const auto kept = std::make_unique<CQzApp>(theApp());
        fw::DialogArgs args;
        const auto findPairs = [&](fw::Dialog& d) {
            for (auto& found : PairsSoundAlone(d)) pairs.push_back(std::move(found));
        };
        for (const fw::DialogProbe& p : fw::WalkDialogs("CModifyInput", args, fw::Pressing::Openers, findPairs))
            if (p.openedAs) opened.emplace(p.name, *p.openedAs);
        theApp() = *kept;
    }
    const auto offset = [](const double* field) {
        return reinterpret_cast<const char*>(field) - reinterpret_cast<const char*>(&theApp());
    };
    std::vector<std::string> unseen;
    int refusedPairs = 0, beyondPairs = 0;
    Close();
    for (const auto& [p, told] : pairs) {
        if (p.refused < 0) continue;
        ++refusedPairs;
        if (!p.boundA || !p.boundB) continue; // numbers the state holds nowhere one can name
        const std::ptrdiff_t at = offset(p.boundA->field), bt = offset(p.boundB->field);
        if (at < 0 || bt < 0 || at >= static_cast<std::ptrdiff_t>(sizeof(CQzApp)) ||
            bt >= static_cast<std::ptrdiff_t>(sizeof(CQzApp)))
            continue;
        const Change both{told, [&p, at, bt](CQzApp& a) {
                              *reinterpret_cast<double*>(reinterpret_cast<char*>(&a) + at) = p.va / p.boundA->factor;
                              *reinterpret_cast<double*>(reinterpret_cast<char*>(&a) + bt) = p.vb / p.boundB->factor;
                          }};
        kolv::test::RunDigest ran;
        const Fared fared = Fare({&both}, ran);
        if (fared == Fared::Changed)
            unseen.push_back(told + ": its dialog refuses them together, yet Open names neither and the run computes "
                                    "them: " + kolv::test::Differences(m_asItWas, ran));
        else if (fared == Fared::DoesNotSave)
            unseen.push_back(told + ": opens, and then does not save\n");
    }
    // A pair whose derived number a project cannot hold: the dialog, as
    // the user types the two and presses OK, takes them or refuses them;
    // what it takes saves.
    std::ofstream(m_path, std::ios::binary | std::ios::trunc) << kolv::file::WriteProjectBytes(*m_original);
    ASSERT_TRUE(Open(m_path));
    const auto kept = std::make_unique<CQzApp>(theApp());
    for (const auto& [p, told] : pairs) {
        if (p.beyond == 0 || !opened.contains(p.dialog)) continue;
        ++beyondPairs;
        bool took = false;
        S().OnDialog(p.dialog, [&p, &took](Driver& d) {
            d.Type(p.a, fw::Format("%.15g", p.va));
            d.Type(p.b, fw::Format("%.15g", p.vb));
            if (Usable(d, fw::IDOK)) d.Click(fw::IDOK);
            took = !d.IsOpen();
            if (d.IsOpen()) d.Click(fw::IDCANCEL);
        });
        OpenByName(opened.at(p.dialog));
        if (const kolv::file::LoadResult check = kolv::file::CheckProjectBytes(kolv::file::WriteProjectBytes(theApp()));
            took && !check.ok())
            unseen.push_back(told + ": its OK takes them, and Save refuses the project: " + check.reason + "\n");
        theApp() = *kept;
    }
    Close();
    std::cout << m_sample << ": " << pairs.size() << " pairs sound alone but not together (" << refusedPairs
              << " refused by a check, " << beyondPairs << " beyond what a project holds)\n";
    if (const std::string faults = Joined(unseen); !faults.empty()) ADD_FAILURE() << faults;
}

// Every number a dialog the sample reaches shows, typed at each end of what
// the dialog takes of it (its range, or the least and the most of a ladder
// its checks take) and taken by OK: the project saves, and the saved file
// opens holding what the dialog took. The numbers of a dialog are typed
// all at once, and halved where the dialog's OK or the file fails.
TEST_P(StoredOrderAndPairSweep, ANumberADialogTakesAtAnEndOfItsRangeSavesAndOpensAsTaken)
{
    OpenSample();
    struct End {
        int id;
        double least, most;
    };
    std::map<std::string, std::vector<End>> ends; // by dialog
    std::map<std::string, fw::OpenedByName> opened;
    {
        const auto kept = std::make_unique<CQzApp>(theApp());
        fw::DialogArgs args;
        const auto findEnds = [&](fw::Dialog& d) {
            std::vector<End>& of = ends[std::string(d.GetTemplate().name)];
            if (!of.empty()) return;
            for (const DialogTrier::Field& f : DialogTrier(d).fields)
                if (f.ends.size() == 2) of.push_back({f.id, f.ends[0], f.ends[1]});
        };
        for (const fw::DialogProbe& p : fw::WalkDialogs("CModifyInput", args, fw::Pressing::Openers, findEnds))
            if (p.openedAs) opened.emplace(p.name, *p.openedAs);
        theApp() = *kept;
    }
    const std::string sampleBytes = kolv::file::WriteProjectBytes(*m_original);
    std::vector<std::string> unseen;
    int checks = 0;
    // Whether the numbers `typed` of dialog `name`, each at its least or
    // its most, keep their promise; a line of `unseen` for each that does
    // not, found by halving.
    const std::function<void(const std::string&, const std::vector<End>&, bool)> typeIn =
        [&](const std::string& name, const std::vector<End>& typed, bool most) {
            if (typed.empty()) return;
            ++checks;
            bool took = false;
            std::string told;
            S().OnDialog(name, [&](Driver& d) {
                for (const End& e : typed)
                    if (d.IsOpen() && Usable(d, e.id)) {
                        d.Type(e.id, fw::Format("%.15g", most ? e.most : e.least));
                        told += " \"" + fw::LabelOf(d.Dialog(), e.id) + "\" " +
                                fw::Format("%.15g", most ? e.most : e.least);
                    }
                if (d.IsOpen() && Usable(d, fw::IDOK)) d.Click(fw::IDOK);
                took = !d.IsOpen();
                if (d.IsOpen()) d.PressEscape();
            });
            OpenByName(opened.at(name));
            const std::string bytes = kolv::file::WriteProjectBytes(theApp());
            std::string fault;
            if (took) {
                if (const kolv::file::LoadResult check = kolv::file::CheckProjectBytes(bytes); !check.ok())
                    fault = "Save refuses the project: " + check.reason;
                else {
                    Close();
                    std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;
                    if (!Open(m_path)) fault = "the saved file does not open";
                    else if (const std::string now = kolv::file::WriteProjectBytes(theApp()); now != bytes) {
                        auto was = std::make_unique<CQzApp>(), is = std::make_unique<CQzApp>();
                        kolv::file::LoadProjectBytes(*was, bytes);
                        kolv::file::LoadProjectBytes(*is, now);
                        fault = "Open changes what it took: " + kolv::test::StoredDifferences(*was, *is);
                    }
                    if (m_app->Document()) Close();
                    std::ofstream(m_path, std::ios::binary | std::ios::trunc) << sampleBytes;
                    ASSERT_TRUE(Open(m_path));
                }
            }
            if (fault.empty()) {
                if (!took || typed.size() == 1) return;
            } else if (typed.size() == 1) {
                unseen.push_back(name + ":" + told + ", OK: " + fault + "\n");
                return;
            }
            // The sample as it opened, for each half.
            Close();
            ASSERT_TRUE(Open(m_path));
            typeIn(name, {typed.begin(), typed.begin() + static_cast<std::ptrdiff_t>(typed.size() / 2)}, most);
            typeIn(name, {typed.begin() + static_cast<std::ptrdiff_t>(typed.size() / 2), typed.end()}, most);
        };
    for (const auto& [name, of] : ends) {
        if (!opened.contains(name)) continue;
        for (bool most : {false, true}) {
            Close();
            ASSERT_TRUE(Open(m_path));
            typeIn(name, of, most);
        }
    }
    Close();
    std::cout << m_sample << ": " << ends.size() << " dialogs, " << checks << " OKs\n";
    if (const std::string faults = Joined(unseen); !faults.empty()) ADD_FAILURE() << faults;
}

INSTANTIATE_TEST_SUITE_P(EverySample, StoredNumberSweep, ::testing::ValuesIn(Samples()), NameOf);
INSTANTIATE_TEST_SUITE_P(EverySample, StoredOrderAndPairSweep, ::testing::ValuesIn(Samples()), NameOf);

} // namespace
