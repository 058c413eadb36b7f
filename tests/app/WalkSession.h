/*
 * Reduces a finished program run to strings that can be compared for exact equality and, when they
 * differ, explained in a few lines. DigestOfRun takes the recorded windows, the results screens
 * reached and the design state, and fills a RunDigest; it passes the result fields one by one to
 * PutResult, which drops those that StoredFieldNames lists as input. A test then compares two
 * digests with == and calls Differences for a readable account of a mismatch. The state is only
 * read here, so the digest has to be taken after the run and before anything else changes that
 * state.
 */
#pragma once
// What the walks of the program share: a run told as a digest (what it
// showed, which results screen it reached, and every number it left in
// the design state), to compare two runs whole.

#include "SampleSession.h"

#include "report/text/TextReport.h"
#include "state/CQzApp.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <vector>
#include <string>
#include <type_traits>

namespace kolv::test {

// What a run left: each message and window it showed, the results screen
// it reached, the text report of its results, and every number of the
// areas of results, by field. Compared whole; `Differences` says where two
// differ.
struct RunDigest {
    // One line for each recorded item, in the order of the record, then one line for each results
    // screen. The order counts: the same messages in another sequence make a different digest.
    std::string shown;
    // Empty when the run reached no results screen; results is then empty too.
    std::string report;
    // Keyed by the bare member name. An array is one entry, so a change in a single element marks
    // the whole field as different.
    std::map<std::string, std::string> results; // a field's bytes, or its text

    // Compares the members exactly, with no tolerance for numbers: results that differ in the last
    // bit of a double are unequal. A member added to the struct joins this comparison by itself,
    // but Differences has to be taught about it separately.
    bool operator==(const RunDigest&) const = default;
};

// Told by its differences, not its bytes.
inline void PrintTo(const RunDigest&, std::ostream* out) { *out << "a run"; }

// The fields the project file stores, by name without an index: input,
// though some stand among the areas of results.
inline const std::set<std::string>& StoredFieldNames()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid and later digests reuse the same set.
    static const std::set<std::string> names = [] {
        std::set<std::string> out;
        const auto state = file::FreshState();
        // An array's elements arrive as separate items with an index, and cutting at the bracket
        // folds them into one name: m_x[0] and m_x[1] both give m_x. A name without a bracket is
        // kept whole, because find then returns npos and substr takes everything. The result has
        // the same form as the names DigestOfRun passes in.
        for (const file::StoredItem& item : file::StoredItems(*state, true))
            out.insert(item.field.substr(0, item.field.find('[')));
        return out;
    }();
    return names;
}

// Takes numbers, plain structs and whole arrays: for an array, T is deduced as the array type, so
// sizeof(T) covers all its elements.
template <class T>
void PutResult(RunDigest& d, const char* name, const T& value)
{
    // Copying raw bytes is meaningful only for such types. A member that owns memory would put its
    // addresses into the digest, and they can differ between equal runs; this stops the build
    // instead.
    static_assert(std::is_trivially_copyable_v<T>);
    // The length is given explicitly, so zero bytes inside the value do not end the string early.
    if (!StoredFieldNames().contains(name))
        d.results[name] = std::string(reinterpret_cast<const char*>(&value), sizeof(T));
}
// Chosen over the template for a std::string, since a non-template function wins when both match
// equally well. It stores the characters rather than the object's own bytes.
inline void PutResult(RunDigest& d, const char* name, const std::string& value)
{
    if (!StoredFieldNames().contains(name)) d.results[name] = value;
}

inline RunDigest DigestOfRun(const std::vector<fw::headless::Shown>& record, const std::vector<std::string>& screens,
                             const CQzApp& app)
{
    RunDigest d;
    // Every entry ends with a newline, which lets Differences cut out the single line where two
    // runs part.
    for (const fw::headless::Shown& s : record)
        d.shown += s.name + " No." + std::to_string(s.number) + " " + s.caption + ": " + s.text + "\n";
    for (const std::string& screen : screens) d.shown += "results screen " + screen + "\n";
    // Results are left out because the state may still hold numbers that this run did not produce.
    if (screens.empty()) return d; // a run that stopped left nothing to compare
    d.report = report::text::BuildTextReport(app, report::text::TextReportScreenOf(app, 0));
    // Field by field: the areas have padding between their members. The
    // given lengths of the run's layout are left out: the run writes them
    // (in DESIGN, those of the run before it) and nothing reads them.
#define X(field) PutResult(d, #field, app.field)
    // ExternalResults
    X(m_bearingQultStatic); X(m_bearingSigmaVStatic); X(m_bearingEStatic); X(m_bearingFsStatic);
    X(m_bearingBaseLengthStatic); X(m_bearingForcesStatic); X(m_bearingQultSeismic); X(m_bearingSigmaVSeismic);
    X(m_bearingESeismic); X(m_bearingFsSeismic); X(m_bearingBaseLengthSeismic); X(m_bearingForcesSeismic);
    X(m_slidingResistStatic); X(m_slidingDriveStatic); X(m_slidingResistSeismic); X(m_slidingDriveSeismic);
    X(m_slidingFsStatic); X(m_slidingDetailStatic); X(m_slidingDetailSeismicA); X(m_slidingSearchSeismicExtra);
    X(m_slidingDetailSeismicB); X(m_eccSearchSeismicExtra); X(m_eccDetailSeismicB); X(m_slidingFsSeismic);
    X(m_slidingDetailSeismic); X(m_eccDetailStatic); X(m_eccEoverLStatic); X(m_eccDetailStatic2);
    X(m_eccDetailSeismic); X(m_eccEoverLSeismic); X(m_eccDetailSeismic2);
    // CheckResults
    X(m_pulloutCdrStaticAnalysis); X(m_pulloutCdrSeismicAnalysis); X(m_pulloutPrSeismic); X(m_designFailConnection);
    // A result field missing from this list is never compared, so a new one must be added by hand.
    // Listing a field that the project file stores does no harm, as PutResult skips it.
    X(m_designFailStrength); X(m_designFailPullout); X(m_designFailSliding); X(m_designFailEccentricity);
    X(m_dsnConnTcBreakStatic); X(m_dsnConnTcBreakSeismic); X(m_dsnConnTcPullStatic); X(m_dsnConnTcPullSeismic);
    X(m_dsnConnTavailStatic); X(m_dsnConnTavailSeismic); X(m_dsnConnCdrBreakStatic); X(m_dsnConnCdrBreakSeismic);
    X(m_dsnConnCdrPullStatic); X(m_dsnConnCdrPullSeismic); X(m_dsnConnCdrTavailStatic); X(m_dsnConnCdrTavailSeismic);
    X(m_requiredValueStatic); X(m_requiredValueSeismic); X(m_sumConnCdrPullStatic); X(m_sumConnCdrPullSeismic);
    X(m_sumConnCdrBreakStatic); X(m_sumConnCdrBreakSeismic); X(m_sumConnCdrStrengthStatic);
    X(m_sumConnCdrStrengthSeismic); X(m_sumPulloutCdrStatic); X(m_sumPulloutCdrSeismic); X(m_connTcBreakStatic);
    X(m_connTcBreakSeismic); X(m_connTcPullStatic); X(m_connTcPullSeismic); X(m_connTavailStatic);
    X(m_connTavailSeismic); X(m_connCdrBreakStatic); X(m_connCdrBreakSeismic); X(m_connCdrPullStatic);
    X(m_connCdrPullSeismic); X(m_connCdrTavailStatic); X(m_connCdrTavailSeismic);
    // InternalResults
    X(m_intTmaxNominal); X(m_intElevation); X(m_layerFaceX); X(m_layerFailureX); X(m_tmaxDesign); X(m_tmaxAnalysis);
    X(m_tmaxPulloutDesign); X(m_tmaxPulloutAnalysis); X(m_intRatioStatic); X(m_intFactorB1); X(m_intFactorB2);
    X(m_layerTooShort); X(m_tmaxAnalysisFirstPass); X(m_stiffDtmax); X(m_stiffSLocal); X(m_stiffSGlobal);
    X(m_strainStatic); X(m_strainSeismic); X(m_intRatioSeismicPass); X(m_intRatioFactored); X(m_intPassFlagA);
    X(m_intPassFlagB); X(m_tmaxAnalysisCgm); X(m_anaPulloutValueA); X(m_anaPulloutValueB); X(m_anaPulloutValueC);
    X(m_intProfileRatio); X(m_intProfileValue); X(m_kProfileDepth); X(m_kProfileDepth2); X(m_tributaryZ);
    X(m_intLevelValueA); X(m_intLevelValueB); X(m_intLevelValueC); X(m_intLevelValueD); X(m_tmaxUnfactoredPass);
    X(m_intSigmaH); X(m_ksii); X(m_intPassKind); X(m_intScalarA); X(m_intScalarB); X(m_seisIntValueA);
    X(m_seisIntValueB); X(m_seisIntValueC); X(m_tmaxPulloutAnalysisSeis); X(m_tmdAnalysis); X(m_tmdPulloutAnalysis);
    X(m_tTotalSeismicA); X(m_strengthCdrSeismicAnalysis); X(m_tmaxDesignSeis); X(m_spareLayerArray3);
    X(m_tmaxPulloutDesignSeis); X(m_spareLayerArray4); X(m_tmdDesign); X(m_tmdPulloutDesign); X(m_tTotalSeismicB);
    X(m_strengthCdrSeismicDesign); X(m_seisIntValueE); X(m_seisIntValueF); X(m_seisIntScalar);
    X(m_pulloutLeRequiredStatic); X(m_pulloutFsDesign); X(m_pulloutPrStatic); X(m_pulloutLeRequiredSeismic);
    X(m_pulloutCheckValue); X(m_connForceDesign); X(m_connForceDesignSeis); X(m_connRatioDesign);
    X(m_connForceAnalysis); X(m_connRatioAnalysis); X(m_connForceAnalysisSeis); X(m_layoutUniformLength);
    X(m_layoutLength); X(m_layoutRefLength);
    // Thrust
    X(m_moWedgeMaxD); X(m_kaeMethod); X(m_kaKaeMethod); X(m_moWedgeResult); X(m_moWedgeFlag); X(m_moWedgeExtra);
    X(m_cgmMomentO); X(m_cgmMomentR); X(m_cgmVertical); X(m_cgmSpare); X(m_cgmBaseMomentO); X(m_cgmBaseMomentR);
    X(m_cgmBaseVertical); X(m_cgmEccentricity); X(m_cgmSigmaV); X(m_cgmLevelForce); X(m_cgmLevelValue);
    X(m_cgmSigmaVOptionB); X(m_cgmOption); X(m_cgmScalarA); X(m_cgmScalarB); X(m_bearingDisplayStatic);
    X(m_bearingDisplaySeismic); X(m_stiffPhiLocal); X(m_stiffPhiAux); X(m_stiffPhiFb); X(m_stiffPhiGlobal);
    X(m_stiffAux); X(m_rcPerElevation); X(m_rcPerElevationOpen); X(m_layerRcInput); X(m_slipAngleNonAashto);
    X(m_slipAngleValue); X(m_useEquivalentBackslopeI); X(m_abutmentIgnoredInPae);
    // LayerValues
    X(m_layerTavailable); X(m_layerRc); X(m_layerLtds); X(m_layerSpecCdrStatic); X(m_layerSh); X(m_reqFsStrength);
    X(m_reqFsConnPullout); X(m_reqFsConnBreak); X(m_reservedFs3); X(m_reqFsBulgFailure); X(m_reqFsBulgService);
    X(m_lfEvInternal); X(m_lfEqInternal); X(m_rfTensionMatsStatic);
    X(m_rfTensionMatsSeismic); X(m_rfTensionStripsStatic); X(m_rfTensionStripsSeismic); X(m_rfTensionGeosynStatic);
    X(m_rfTensionGeosynSeismic); X(m_rfConnMatsStatic); X(m_rfConnMatsSeismic); X(m_rfConnStripsStatic);
    X(m_rfConnStripsSeismic); X(m_rfConnGeosynStatic); X(m_rfConnGeosynSeismic); X(m_rfPulloutGeosynStatic);
    X(m_rfPulloutGeosynSeismic); X(m_rfPulloutMetalStatic); X(m_rfPulloutMetalSeismic); X(m_lfEvSlidingStatic);
    X(m_lfEvSlidingSeismic); X(m_lfEvBearingStatic); X(m_lfEvBearingSeismic); X(m_lfEhStatic); X(m_lfEhSeismic);
    X(m_finesPercent); X(m_rfSlidingSoilStatic); X(m_rfSlidingReinfStatic); X(m_rfSlidingSoilSeismic);
    X(m_rfSlidingReinfSeismic); X(m_lfEqExternal); X(m_lfLsStatic); X(m_lfEsStatic); X(m_lfLsSeismic);
    X(m_lfEsSeismic); X(m_rfBearingStatic); X(m_rfBearingSeismic); X(m_reqCdrStrength); X(m_reqCdrConnBreak);
    X(m_tlotOption); X(m_typeTlot); X(m_khEmpirical); X(m_bearingUnfactoredStatic); X(m_bearingUnfactoredSeismic);
    // RunModel
    X(m_hingeHeightUsedDsn); X(m_hingeHeightUsedAna); X(m_hingeSigmaDsn); X(m_hingeSigmaAna); X(m_hingeDepthDsn);
    X(m_hingeDepthAna); X(m_hingeHeightDsn); X(m_hingeHeightAna); X(m_outsideRun); X(m_layoutLayerCount);
    X(m_layoutSpacing); X(m_layoutElevation); X(m_runHeight); X(m_runBackslopeAngle);
    X(m_runBackslopeRise); X(m_runBackslopeRun); X(m_runBatter); X(m_runSlopeAngleKa); X(m_runSlopeAngleEq);
    X(m_kaSlopeAngleOption); X(m_kaBatterOption); X(m_facingInertiaInternal); X(m_userKa); X(m_userKae);
    X(m_kaRootTerm); X(m_kae); X(m_kaeZero); X(m_dKae); X(m_kaInternal); X(m_bearingNc); X(m_bearingNgamma);
    X(m_bearingNq); X(m_levelStripLoadNotIncluded); X(m_levelIsolatedLoadNotIncluded); X(m_levelPointLoadNotIncluded);
    X(m_kaExternal); X(m_kaeExternal); X(m_bearingSearchStatic); X(m_reqLengthBearingStatic);
    X(m_bearingGoverningStatic); X(m_bearingSearchStatic2); X(m_bearingSearchSeismic); X(m_reqLengthBearingSeismic);
    X(m_bearingGoverningSeismic); X(m_bearingSearchSeismic2); X(m_seismicThrustDesign); X(m_bearingFactorTerms);
    X(m_reqLengthSlidingStatic); X(m_slidingSearchStaticScalars); X(m_reqLengthSlidingSeismic);
    X(m_slidingSearchSeismicScalars); X(m_reqLengthEccStatic); X(m_eccSearchStaticScalars); X(m_reqLengthEccSeismic);
    X(m_eccSearchSeismicScalars);
#undef X
    // The map sorts by name, so the order of the list above affects neither the comparison nor the
    // order in which Differences names the fields.
    return d;
}

// The first line of each text that differs, and the fields of results that do.
inline std::string Differences(const RunDigest& a, const RunDigest& b)
{
    // Finds the first position k where the texts part, then cuts the line around it from both. For
    // "ab\ncd\n" and "ab\nce\n", k is 4 and the line starts at 3, giving "cd" and "ce". One start
    // serves both texts because they are equal before k.
    auto firstLine = [](const std::string& x, const std::string& y) {
        std::size_t k = 0;
        while (k < x.size() && k < y.size() && x[k] == y[k]) ++k;
        // The search starts at k - 1 so that a newline at k itself counts as the end of the line,
        // not its start. With no earlier newline, npos + 1 wraps to 0. At k == 0 the subtraction
        // would wrap and search the whole text, hence the separate case.
        const std::size_t from = k == 0 ? 0 : x.rfind('\n', k - 1) + 1;
        // If no newline follows, the count is huge and substr stops at the end of the text. When
        // one text is a prefix of the other, its part may be empty.
        return "  " + x.substr(from, x.find('\n', k) - from) + "\n  " + y.substr(from, y.find('\n', k) - from) + "\n";
    };
    std::string out;
    if (a.shown != b.shown) out += "shown:\n" + firstLine(a.shown, b.shown);
    if (a.report != b.report) out += "report:\n" + firstLine(a.report, b.report);
    std::string fields;
    // Only names are listed, since most values are raw bytes. A field that b lacks counts as
    // different, as when b stopped before its results.
    for (const auto& [name, bytes] : a.results)
        if (const auto other = b.results.find(name); other == b.results.end() || other->second != bytes)
            fields += " " + name;
    if (!fields.empty()) out += "results:" + fields + "\n";
    return out;
}

} // namespace kolv::test
