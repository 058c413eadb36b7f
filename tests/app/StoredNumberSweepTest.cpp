// Every stored number of every sample set in turn to 0, -1 and 1e12, the
// file opened from the menu and run: the run's results stay as they were,
// or the value is named at Open (a file Open refuses, or the note of
// values held or refused), or the run refuses it, or a dialog the project
// reaches shows it and its OK takes it. A value that changes the results
// and that no window shows or would take decides a result the user never
// sees.

#include "WalkSession.h"

#include "examples/SampleProjects.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectFileSchema.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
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

// Numbers `which` (sorted) of the state set to v.
void SetNumbers(CQzApp& app, const std::vector<int>& which, double v)
{
    int k = 0;
    auto next = which.begin();
    EachNumber each([&](const std::string&, double* d, int* i) {
        if (next != which.end() && *next == k) {
            if (d) *d = v;
            else *i = static_cast<int>(v);
            ++next;
        }
        ++k;
    });
    kolv::file::VisitProjectFile(app, each);
}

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

class StoredNumberSweep : public kolv::test::RunSession, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
        S().AllowUnscripted(true); // notes and warnings take their default answers
    }
    bool Open(const std::string& path)
    {
        S().ClearRecord();
        OpenFromMenu(path);
        return m_app->Document() != nullptr;
    }
    void Close()
    {
        if (m_app->Document()->IsModified()) S().OnAnyMessageBox(fw::IDNO);
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
    }
    kolv::test::RunDigest Digest()
    {
        S().ClearRecord();
        m_screens.clear();
        Run();
        return kolv::test::DigestOfRun(S().Record(), m_screens, theApp());
    }
    // Opens a reached dialog by name, `inDialog` done there.
    void OpenReached(const fw::OpenedByName& how, const std::string& name, std::function<void(Driver&)> inDialog)
    {
        m_inDialog = std::move(inDialog);
        if (m_scripted.insert(name).second)
            S().OnDialog(name, [this](Driver& d) {
                if (m_inDialog) m_inDialog(d);
                if (d.IsOpen()) d.Click(fw::IDCANCEL);
                if (d.IsOpen()) d.PressEscape();
            }, Times::Always);
        fw::DialogArgs args = how.args;
        args.parent = fw::GetMainWindow();
        fw::OpenDialog(how.className, args);
        m_inDialog = nullptr;
    }
    // Whether a dialog the open project reaches shows stored number `k`
    // (what it shows follows the number) and its OK, untouched, keeps it.
    bool ShownAndTaken(int k, double held, double other)
    {
        const auto kept = std::make_unique<CQzApp>(theApp());
        const auto set = [k](double v) { SetNumbers(theApp(), {k}, v); };
        const auto value = [k] {
            double now = 0.0;
            int at = 0;
            EachNumber each([&](const std::string&, double* d, int* i) {
                if (at++ == k) now = d ? *d : *i;
            });
            kolv::file::VisitProjectFile(theApp(), each);
            return now;
        };
        for (const auto& [name, how] : m_reached) {
            std::string shown[2];
            for (int pass = 0; pass < 2; ++pass) {
                theApp() = *kept;
                if (pass == 1) set(other);
                OpenReached(how, name, [&shown, pass](Driver& d) { shown[pass] = Shows(d.Dialog()); });
            }
            theApp() = *kept;
            if (shown[0] == shown[1]) continue;
            bool taken = false;
            OpenReached(how, name, [&](Driver& d) {
                d.Click(fw::IDOK);
                taken = !d.IsOpen() && value() == held;
            });
            theApp() = *kept;
            if (taken) return true;
        }
        return false;
    }

    std::string m_folder = kolv::test::MakeTempDir("sweep");
    std::vector<std::pair<std::string, fw::OpenedByName>> m_reached;
    std::set<std::string> m_scripted;
    std::function<void(Driver&)> m_inDialog;
};

TEST_P(StoredNumberSweep, ANumberThatDecidesAResultIsShownNamedOrRefused)
{
    const std::string sample = GetParam();
    auto original = std::make_unique<CQzApp>();
    ASSERT_TRUE(kolv::file::LoadProject(*original, kolv::test::ExamplesFolder() + sample).ok());
    ASSERT_TRUE(Open(kolv::test::ExamplesFolder() + sample));
    const kolv::test::RunDigest asItWas = Digest();
    ASSERT_EQ(m_screens.size(), 1u) << "the sample runs";
    {
        const auto kept = std::make_unique<CQzApp>(theApp());
        fw::DialogArgs args;
        for (const fw::DialogProbe& p : fw::WalkDialogs("CModifyInput", args))
            if (p.openedAs) m_reached.emplace_back(p.name, *p.openedAs);
        theApp() = *kept;
    }
    Close();

    // The numbers are tried in groups, each set to the value together: a
    // group whose run gives the results as they were, with nothing named
    // at Open, holds no number that decides a result; any other group is
    // halved until each number is judged on its own.
    const std::vector<StoredNumber> numbers = StoredNumbers(*original);
    const std::string path = m_folder + "/" + sample;
    std::string unseen;
    int runs = 0, stayed = 0, named = 0, refused = 0, shown = 0;
    const std::function<void(const std::vector<int>&, double)> sweep = [&](const std::vector<int>& group, double v) {
        auto state = std::make_unique<CQzApp>(*original);
        SetNumbers(*state, group, v);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << kolv::file::WriteProjectBytes(*state);
        ++runs;
        const bool opened = Open(path);
        const bool noted =
            std::ranges::any_of(S().Record(), [](const fw::headless::Shown& s) { return s.number == 2008; });
        std::optional<kolv::test::RunDigest> ran;
        if (opened && !noted) ran = Digest();
        const bool stays = ran && !m_screens.empty() && *ran == asItWas;
        if (group.size() > 1 && !stays) {
            if (opened) Close();
            const std::vector<int> first(group.begin(), group.begin() + group.size() / 2);
            const std::vector<int> second(group.begin() + group.size() / 2, group.end());
            sweep(first, v);
            sweep(second, v);
            return;
        }
        const int k = group.front();
        const StoredNumber& at = numbers[k];
        if (!opened || noted) named += static_cast<int>(group.size());
        else if (m_screens.empty()) ++refused;
        else if (stays) stayed += static_cast<int>(group.size());
        else if (ShownAndTaken(k, v, at.was)) ++shown;
        else {
            std::ostringstream line;
            line << at.field << " = " << v << " (was " << at.was << "): " << kolv::test::Differences(asItWas, *ran);
            unseen += line.str();
        }
        if (opened) Close();
    };
    for (double v : {0.0, -1.0, 1e12}) {
        std::vector<int> group;
        for (int k = 0; k < static_cast<int>(numbers.size()); ++k)
            if (numbers[k].was != v && !(numbers[k].whole && v != static_cast<int>(v))) group.push_back(k);
        sweep(group, v);
    }
    std::cout << sample << ": " << numbers.size() << " numbers, " << runs << " runs; " << stayed << " stayed, " << named
              << " named at Open, " << refused << " refused by the run, " << shown << " shown and taken\n";
    EXPECT_EQ(unseen, "");
}

INSTANTIATE_TEST_SUITE_P(EverySample, StoredNumberSweep, ::testing::ValuesIn(Samples()), NameOf);

} // namespace
