// Every value a save can refuse has a place the user knows it by: the
// dialog that shows it and the label of its entry. A refusal names that
// place, never the field's name in the code.

#include "projectfile/ProjectFieldPlaces.h"

#include "projectfile/ProjectFileLimits.h"
#include "projectfile/ProjectFileSchema.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace kolv::file;

// The fields of the schema a save can refuse: every stored number, and
// every bounded code, count, index or switch.
struct RefusableFields {
    std::vector<std::string> elements; // "m_stratum2X[3]"
    std::set<std::string> names;

    void Add(const FieldName& n)
    {
        elements.push_back(FieldNameText(n));
        names.insert(n.base);
    }
    void Item(FieldName n, const double&) { Add(n); }
    void Item(FieldName, const int&) {}
    void Item(FieldName, const std::string&) {}
    template <class T>
    void Item(FieldName n, const T& from, const T&)
    {
        Item(n, from);
    }
    void Version(const int&) {}
    template <class T>
    void Spare(int, T)
    {
    }
    bool Holds(int) const { return true; }
    void Range(FieldName n, const int&, int, int) { Add(n); }
    void Flag(FieldName n, const int&) { Add(n); }
};

RefusableFields Refusable()
{
    auto app = std::make_unique<CQzApp>();
    const CQzApp& a = *app;
    RefusableFields fields;
    VisitProjectFile(a, fields);
    VisitBoundedFields(a, fields);
    return fields;
}

// Every element of every refusable field reads as a place: no schema name,
// no index left unfilled; and the table names no field the schema lacks.
TEST(ProjectFieldPlaces, EveryRefusableFieldHasItsPlace)
{
    const RefusableFields fields = Refusable();
    EXPECT_GT(fields.names.size(), 450u);
    for (const std::string& name : fields.names) EXPECT_NE(FindFieldPlace(name), nullptr) << name;
    for (const std::string& element : fields.elements) {
        const std::string shown = FieldAsTheUserSeesIt(element);
        EXPECT_EQ(shown.find("m_"), std::string::npos) << element << ": " << shown;
        EXPECT_EQ(shown.find("%1"), std::string::npos) << element << ": " << shown;
        EXPECT_EQ(shown.find("%2"), std::string::npos) << element << ": " << shown;
        EXPECT_FALSE(shown.empty()) << element;
    }
    for (const FieldPlace& place : AllFieldPlaces()) EXPECT_TRUE(fields.names.count(place.field)) << place.field;
}

// Labels with their indexes: one index counts from 1, two give their own
// words where the dialog has them; a value no dialog shows stands alone; a
// name the table lacks, or one that is not a field, is given back as it came.
TEST(ProjectFieldPlaces, LabelsAndDialogs)
{
    const struct {
        const char* field;
        const char* shown;
    } cases[] = {
        {"m_globalGridX1", "X1 (dialog \"Search Grid\")"},
        {"m_stratum3X[0]", "X of point #1 (dialog \"Terrain - Third layer\")"},
        {"m_waterLineY[10]", "Y of point #11 (dialog \"Terrain - Water\")"},
        {"m_globalExitGridCorners[0][4]", "X1 of the grid of layer #5 (dialog \"Re-run Search Grid\")"},
        {"m_globalExitGridNy[100]", "Ny of the grid of the toe (dialog \"Re-run Search Grid\")"},
        {"m_deepPointGridY2[2]", "Y2 of the grid of deep-seated point #3 (dialog \"Search Grid for Deep-seated circles\")"},
        {"m_connCRuValue[1][3]", "CRu of point #4, type #2 (dialog \"Available Connection Strength\")"},
        {"m_metalTypeFy[1][0]", "Fy of type #1 (metal strips) (dialog \"Five types of REINFORCEMENT -- Design\")"},
        {"m_connSigma2020[6][2]", "Tult-conn of point #3, type #2 (dialog \"Available Connection Strength\")"},
        {"m_reservedLayerValue[8]", "a value kept for older project files (layers, #9)"},
        {"m_waterExists", "Hydrostatic water pressure EXISTS (dialog \"Hydrostatic Water Pressure\")"},
        {"m_printSection[12]", "Global / compound analysis (dialog \"Print Selection\")"},
        {"m_loadsNearFaceAnl", "Click here if concentrated surcharge loads are applied near the wall face (dialog "
                               "\"Connection force relationship -- Analysis\")"},
        {"m_notAField", "m_notAField"},
        {"m_globalGridX1[", "m_globalGridX1["},
    };
    for (const auto& c : cases) EXPECT_EQ(FieldAsTheUserSeesIt(c.field), c.shown) << c.field;
}

// A value each layout editor shows is named in the editor of the
// project's mode and reinforcement; a value one dialog shows, in it
// whatever the project; with no mode chosen, in the first dialog listed.
TEST(ProjectFieldPlaces, TheLayoutEditorOfTheProjectsModeAndReinforcement)
{
    constexpr const char* kGeoDesign = "Specified heights and strengths of reinforcements -- Design";
    constexpr const char* kMetalDesign = "Specified heights, horiz. spacing and strengths of reinforcements -- Design";
    constexpr const char* kAnalysis = "Specified heights, lengths and strengths of reinforcements -- Analysis";
    const struct {
        const char* field;
        int mode, reinforcement;
        const char* dialog;
    } cases[] = {
        {"m_newLayerType", MODE_DESIGN, REINF_GEOGRID, kGeoDesign},
        {"m_newLayerType", MODE_DESIGN, REINF_METAL_MAT, kMetalDesign},
        {"m_newLayerType", MODE_ANALYSIS, REINF_GEOTEXTILE, kAnalysis},
        {"m_newLayerType", MODE_ANALYSIS, REINF_METAL_STRIP, kAnalysis},
        {"m_newLayerType", MODE_NONE, REINF_NONE, kGeoDesign},
        {"m_newLayerSpacing", MODE_DESIGN, REINF_METAL_STRIP, kMetalDesign},
        {"m_newLayerSpacing", MODE_ANALYSIS, REINF_GEOGRID, kAnalysis},
        {"m_newLayerHorzSpacing", MODE_ANALYSIS, REINF_METAL_MAT, kAnalysis},
        {"m_newLayerHorzSpacing", MODE_DESIGN, REINF_METAL_MAT, kMetalDesign},
        {"m_geoLayerType", MODE_ANALYSIS, REINF_GEOGRID, kGeoDesign},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " mode " + std::to_string(c.mode));
        const FieldPlace* place = FindFieldPlace(c.field);
        ASSERT_NE(place, nullptr);
        EXPECT_STREQ(DialogOf(*place, ReachOf(c.mode, c.reinforcement)), c.dialog);
    }
    EXPECT_EQ(FieldAsTheUserSeesIt("m_newLayerType", ReachOf(MODE_ANALYSIS, REINF_GEOGRID)),
              std::string("Type of an added top layer (dialog \"") + kAnalysis + "\")");
}

} // namespace
