// The user guide names the picture buttons by the words on their faces:
// a name in bold that takes some of a face's words, in the face's order,
// but does not read as the face begins ("Load factors" for the face "Load
// & Resist. factors") sends the reader looking for a button that is not
// there.

#include "faces/ButtonFaces.h"
#include "framework/core/TextFile.h"
#include "framework/gfx/RecordingDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string Joined(const std::vector<std::string>& words)
{
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

// The names the guide sets in bold, blanks and line breaks run together.
std::vector<std::string> GuideBoldNames()
{
    const auto guide = std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "docs/guide/guide.html";
    const std::string html = fw::ReadWholeFile(guide.string()).value_or("");
    std::vector<std::string> names;
    const std::regex bold(R"(<b>([^<]*)</b>)");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), bold); it != std::sregex_iterator(); ++it) {
        std::string name = std::regex_replace((*it)[1].str(), std::regex("&amp;"), "&");
        names.push_back(Joined(Words(name)));
    }
    return names;
}

// What each face of the up state reads, its lines joined.
std::vector<std::string> FaceCaptions()
{
    std::vector<std::string> captions;
    for (const std::string& name : faces::ButtonFaceNames()) {
        if (!name.ends_with('U')) continue;
        fw::RecordingDC dc;
        faces::DrawButtonFace(name, dc, {0, 0, 240, 120});
        std::string words;
        for (const std::string& t : dc.Texts()) words += t + " ";
        if (const std::string caption = Joined(Words(words)); !caption.empty()) captions.push_back(caption);
    }
    return captions;
}

// Whether `name` (two words or more) takes words of `face` in its order,
// beginning with its first, without reading as the face begins.
bool MisnamesFace(const std::string& name, const std::string& face)
{
    const std::vector<std::string> n = Words(name), f = Words(face);
    if (n.size() < 2 || f.empty() || n.front() != f.front()) return false;
    if (f.size() >= n.size() && std::equal(n.begin(), n.end(), f.begin())) return false;
    size_t at = 0;
    for (const std::string& w : n) {
        while (at < f.size() && f[at] != w) ++at;
        if (at == f.size()) return false;
        ++at;
    }
    return true;
}

TEST(UserGuideNames, PictureButtonsAsTheirFacesRead)
{
    const std::vector<std::string> names = GuideBoldNames();
    ASSERT_GT(names.size(), 50u) << "the guide's names in bold";
    const std::vector<std::string> faces = FaceCaptions();
    ASSERT_NE(std::find(faces.begin(), faces.end(), "Global stability"), faces.end());
    std::set<std::string> wrong;
    for (const std::string& name : names)
        for (const std::string& face : faces)
            if (MisnamesFace(name, face)) wrong.insert("\"" + name + "\" for the face \"" + face + "\"");
    EXPECT_EQ(wrong, std::set<std::string>{});
}

} // namespace
