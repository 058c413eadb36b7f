/*
 * Copies the project's inputs between the DESIGN fields and their ANALYSIS counterparts, all
 * inside one CQzApp. Two tables of field pairs serve both directions, with a TwinDirection
 * choosing which side is written. The two whole-switch functions wrap these tables around the
 * layer layout, which is not symmetrical: going to ANALYSIS takes the layers of the last run for
 * the family in use, while going to DESIGN takes the stored layers of both families. No function
 * here reads or sets the mode.
 */
#include "manager/ModeSwitch.h"

#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace {

// Copies a value or an array of any rank, element by element.
template <class T>
void CopyValue(T& dst, const T& src)
{
    // Built-in arrays cannot be assigned, so each call peels off one rank until single elements
    // remain. A double[2][3] becomes two calls on double[3], each making three assignments.
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i) CopyValue(dst[i], src[i]);
    } else {
        dst = src;
    }
}

// One row of the twin table: design field, ANALYSIS field.
struct Twins {
    TwinDirection direction;
    // Both parameters share one T, so a pair whose types or array sizes differ does not compile.
    // Keep the design field first in every row, since swapped arguments of equal type would
    // compile and copy the wrong way.
    template <class T>
    void operator()(T& design, T& analysis) const
    {
        if (direction == TwinDirection::ToAnalysis)
            CopyValue(analysis, design);
        else
            CopyValue(design, analysis);
    }
};

// Fills the elevation of slots past the layer count, so that no old layer's value is left behind
// there.
constexpr double kEmptyElevation = 100001.0;

// Bounds a stored count to the 100 slots the layout loops walk: -3 gives 0 and 130 gives 100.
int LayoutCount(int n) { return std::clamp(n, 0, 100); }

} // namespace

// Going to ANALYSIS this must run before the single-type metal values are written, because it
// fills the same Ac, width and Fy tables and would overwrite them.
void CopyInputTwins(CQzApp& a, TwinDirection direction)
{
    const Twins twin{direction};
    twin(a.m_geosynFStarCoef, a.m_geosynFStarCoefAnl);
    twin(a.m_geosynAlpha, a.m_geosynAlphaAnl);
    twin(a.m_geosynRho, a.m_geosynRhoAnl);
    twin(a.m_metalAlpha, a.m_metalAlphaAnl);
    twin(a.m_metalFStarTop, a.m_metalFStarTopAnl);
    twin(a.m_metalFStarTopMats, a.m_metalFStarTopMatsAnl);
    twin(a.m_metalFStarTopSmooth, a.m_metalFStarTopSmoothAnl);
    twin(a.m_metalFStarTopRibbed, a.m_metalFStarTopRibbedAnl);
    twin(a.m_metalFStar6m, a.m_metalFStar6mAnl);
    twin(a.m_metalFStar6mMats, a.m_metalFStar6mMatsAnl);
    twin(a.m_metalFStar6mSmooth, a.m_metalFStar6mSmoothAnl);
    twin(a.m_metalFStar6mRibbed, a.m_metalFStar6mRibbedAnl);
    twin(a.m_metalRhoTop, a.m_metalRhoTopAnl);
    twin(a.m_metalRhoTopMats, a.m_metalRhoTopMatsAnl);
    twin(a.m_metalRhoTopSmooth, a.m_metalRhoTopSmoothAnl);
    twin(a.m_metalRhoTopRibbed, a.m_metalRhoTopRibbedAnl);
    twin(a.m_metalRho6m, a.m_metalRho6mAnl);
    twin(a.m_metalRho6mMats, a.m_metalRho6mMatsAnl);
    twin(a.m_metalRho6mSmooth, a.m_metalRho6mSmoothAnl);
    twin(a.m_metalRho6mRibbed, a.m_metalRho6mRibbedAnl);
    twin(a.m_geosynPolymer, a.m_geosynPolymerAnl);
    twin(a.m_geosynRFc, a.m_geosynRFcAnl);
    twin(a.m_geosynRFd, a.m_geosynRFdAnl);
    twin(a.m_geosynRFid, a.m_geosynRFidAnl);
    twin(a.m_geosynTult, a.m_geosynTultAnl);
    twin(a.m_geosynRc, a.m_geosynRcAnl);
    twin(a.m_geosynAuxA, a.m_geosynAuxAAnl);
    twin(a.m_geosynAuxB, a.m_geosynAuxBAnl);
    twin(a.m_geosynAuxC, a.m_geosynAuxCAnl);
    twin(a.m_geosynAuxD, a.m_geosynAuxDAnl);
    twin(a.m_geosynAuxE, a.m_geosynAuxEAnl);
    twin(a.m_metalTypeFy, a.m_metalTypeFyAnl);
    twin(a.m_metalTypeWidthB, a.m_metalTypeWidthBAnl);
    twin(a.m_metalTypeAc, a.m_metalTypeAcAnl);
    twin(a.m_connRFd, a.m_connRFdAnl);
    twin(a.m_connRFc, a.m_connRFcAnl);
    twin(a.m_connAux, a.m_connAuxAnl);
    twin(a.m_connSeismicPulloutPercent, a.m_connSeismicPulloutPercentAnl);
    twin(a.m_allowableStrengthInput, a.m_allowableStrengthInputAnl);
    twin(a.m_connCRu, a.m_connCRuAnl);
    twin(a.m_metalConnLastType, a.m_metalConnLastTypeAnl);
    twin(a.m_metalConnCRu, a.m_metalConnCRuAnl);
    twin(a.m_layerCRu, a.m_layerCRuAnl);
    twin(a.m_layerCRs, a.m_layerCRsAnl);
    twin(a.m_krKaStepsGeo, a.m_krKaStepsGeoAnl);
}

// Neither the layout loops nor CopyInputTwins write these fields, so running this last changes no
// result of theirs.
void CopyFacingTwins(CQzApp& a, TwinDirection direction)
{
    const Twins twin{direction};
    twin(a.m_facingType, a.m_facingTypeAnl);
    twin(a.m_geoLastType, a.m_geoLastTypeAnl);
    twin(a.m_metalLastType, a.m_metalLastTypeAnl);
    twin(a.m_fullHeightToTmax, a.m_fullHeightToTmaxAnl);
    twin(a.m_loadsNearFace, a.m_loadsNearFaceAnl);
    twin(a.m_otherFacingToTmax, a.m_otherFacingToTmaxAnl);
    twin(a.m_otherFacingToTmaxNoLoads, a.m_otherFacingToTmaxNoLoadsAnl);
    twin(a.m_otherFacingToTmaxNearLoads, a.m_otherFacingToTmaxNearLoadsAnl);
    twin(a.m_connTableLastType, a.m_connTableLastTypeAnl);
    twin(a.m_connCRuSigma, a.m_connCRuSigmaAnl);
    twin(a.m_connCRuValue, a.m_connCRuValueAnl);
    twin(a.m_connCRsSigma, a.m_connCRsSigmaAnl);
    twin(a.m_connCRsValue, a.m_connCRsValueAnl);
}

// Only the value 1 counts as a finished DESIGN run.
bool HasDesignLengths(const CQzApp& a) { return a.m_designRunLengths == 1; }

void CopyDesignToAnalysisSet(CQzApp& a)
{
    // Without lengths of a DESIGN run the ANALYSIS layout and the
    // back-to-back length stay as they are: there is nothing to take over.
    const bool lengths = HasDesignLengths(a);
    if (lengths && a.m_geometryKind == GEOMETRY_COMPLEX && a.m_structureKind == STRUCTURE_BACK_TO_BACK)
        a.m_b2bReinfLength = a.m_layoutLength[0];
    CopyInputTwins(a, TwinDirection::ToAnalysis);

    // The layout of the last run becomes the ANALYSIS layout of the family.
    const int n = LayoutCount(a.m_layoutLayerCount);
    // With multiple spacing the user's own layers supply elevation and type; with any other option
    // the elevations come from the run and each layer gets type 1. The lengths come from the run
    // in both cases.
    const bool given = a.m_spacingOption == SPACING_MULTIPLE;
    // Only the family in use is written, since the run layout describes that one; the ANALYSIS
    // layers of the other family stay. For two layers without multiple spacing, slots 0 and 1 take
    // the run's elevation and length with type 1, and slots 2 to 99 take 100001.0, length 0 and
    // type 0.
    if (lengths && IsGeosyntheticReinforcement(a.m_reinforcementKind)) {
        for (int i = 0; i < 100; ++i) {
            const bool layer = i < n;
            a.m_geoLayerElevationAnl[i] = layer ? (given ? a.m_geoLayerElevation[i] : a.m_layoutElevation[i]) : kEmptyElevation;
            a.m_geoLayerLengthAnl[i] = layer ? a.m_layoutLength[i] : 0.0;
            a.m_geoLayerTypeAnl[i] = layer ? (given ? a.m_geoLayerType[i] : 1) : 0;
        }
        a.m_geoLayoutSpareAnl = a.m_geoLayoutSpare;
        a.m_geoLayerCountAnl = n;
    } else if (lengths) {
        for (int i = 0; i < 100; ++i) {
            const bool layer = i < n;
            a.m_metalLayerElevationAnl[i] =
                layer ? (given ? a.m_metalLayerElevation[i] : a.m_layoutElevation[i]) : kEmptyElevation;
            a.m_metalLayerLengthAnl[i] = layer ? a.m_layoutLength[i] : 0.0;
            a.m_metalLayerShAnl[i] = layer ? (given ? a.m_metalLayerSh[i] : a.m_layerSh[i]) : 0.0;
            a.m_metalLayerTypeAnl[i] = layer ? (given ? a.m_metalLayerType[i] : 1) : 0;
        }
        a.m_metalLayoutSpareAnl = a.m_metalLayoutSpare;
        a.m_metalLayerCountAnl = n;
        // Row 0 of the tables is for mats and row 1 for strips. The strength factors go into
        // m_metalTypeFS, which has no ANALYSIS counterpart in the twin tables and is read again on
        // the way back to DESIGN.
        if (a.m_spacingOption == SPACING_EQUAL_SINGLE || a.m_spacingOption == SPACING_OPTIMAL_SINGLE) {
            // The single-type values become type 1 of the ANALYSIS tables.
            a.m_metalTypeAcAnl[0][0] = a.m_metalAcMats;
            a.m_metalTypeWidthBAnl[0][0] = a.m_metalWidthBMats;
            a.m_metalTypeFyAnl[0][0] = a.m_metalFyMats;
            a.m_metalTypeFS[0][0] = a.m_metalStrengthFactorMats;
            a.m_metalTypeAcAnl[1][0] = a.m_metalAcStrips;
            a.m_metalTypeWidthBAnl[1][0] = a.m_metalWidthBStrips;
            a.m_metalTypeFyAnl[1][0] = a.m_metalFyStrips;
            a.m_metalTypeFS[1][0] = a.m_metalStrengthFactorStrips;
        }
    }
    // Runs with or without lengths, like the input twins; only the layout and the back-to-back
    // length depend on the run.
    CopyFacingTwins(a, TwinDirection::ToAnalysis);
}

void CopyAnalysisToDesignSet(CQzApp& a)
{
    // The layers copied below matter to a later switch back only under this option: with another
    // one, CopyDesignToAnalysisSet would use the run's elevations and type 1 instead.
    a.m_spacingOption = SPACING_MULTIPLE;
    // The steel areas are not taken back.
    a.m_metalWidthBMats = a.m_metalTypeWidthBAnl[0][0];
    a.m_metalFyMats = a.m_metalTypeFyAnl[0][0];
    a.m_metalStrengthFactorMats = a.m_metalTypeFS[0][0];
    a.m_metalWidthBStrips = a.m_metalTypeWidthBAnl[1][0];
    a.m_metalFyStrips = a.m_metalTypeFyAnl[1][0];
    a.m_metalStrengthFactorStrips = a.m_metalTypeFS[1][0];
    // This writes design fields only, so the ANALYSIS tables read just above are the same before
    // and after it.
    CopyInputTwins(a, TwinDirection::ToDesign);

    // The given layouts of both families, so that the switch copies the
    // same whichever reinforcement is chosen before or after it; DESIGN
    // computes the lengths.
    {
        const int n = LayoutCount(a.m_geoLayerCountAnl);
        for (int i = 0; i < 100; ++i) {
            const bool layer = i < n;
            a.m_geoLayerElevation[i] = layer ? a.m_geoLayerElevationAnl[i] : kEmptyElevation;
            // Unused slots are marked -1 here, whereas the copy to ANALYSIS marks them 0, so test
            // for a layer by the count and not by one type value.
            a.m_geoLayerType[i] = layer ? a.m_geoLayerTypeAnl[i] : -1;
        }
        a.m_geoLayoutSpare = a.m_geoLayoutSpareAnl;
        a.m_geoLayerCount = a.m_geoLayerCountAnl;
    }
    {
        const int n = LayoutCount(a.m_metalLayerCountAnl);
        for (int i = 0; i < 100; ++i) {
            const bool layer = i < n;
            a.m_metalLayerElevation[i] = layer ? a.m_metalLayerElevationAnl[i] : kEmptyElevation;
            a.m_metalLayerSh[i] = layer ? a.m_metalLayerShAnl[i] : kEmptyElevation;
            a.m_metalLayerType[i] = layer ? a.m_metalLayerTypeAnl[i] : -1;
        }
        a.m_metalLayoutSpare = a.m_metalLayoutSpareAnl;
        a.m_metalLayerCount = a.m_metalLayerCountAnl;
    }
    CopyFacingTwins(a, TwinDirection::ToDesign);
}
