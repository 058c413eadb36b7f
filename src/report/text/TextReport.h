#pragma once
// The plain-text report of an ANALYSIS run ("Save as Text" of the ANALYSIS
// results screen). The report is a function of the design state and of
// what the screen set when it opened (its unit flag, display factors,
// per-layer display values and wall summary, read back through
// results::BuildAnalysisSummary and results::AnalysisColumnsOf) and of the
// screen's global-search flag; it changes neither.
//
// Each section writer appends its lines to a UTF-8 string with "\n" line
// ends; EncodeTextReport turns the whole report into the file's bytes
// (ISO 8859-1, CR LF, no byte-order mark).

#include <string>
#include <string_view>

struct CQzApp;

namespace results {
struct AnalysisSummary;
}
namespace engine {
struct AnalysisScreenValues;
}

namespace report::text {

// The screen's values that the writers read, in display units.
struct TextReportScreen {
    int m_imperialUnits = 0;
    double m_lengthFactor = 1.0, m_stressFactor = 1.0, m_lineForceFactor = 1.0, m_forceFactor = 1.0;
    double m_unitWeightFactor = 1.0, m_millimetreFactor = 1.0, m_modulusFactor = 1.0, m_areaFactor = 1.0;

    int m_layerCount = 0; // 0..100
    double m_layerElevationShown[100] = {};
    double m_layerLengthShown[100] = {};
    double m_strengthCdrStaticShown[100] = {};

    double m_wallHeightShown = 0.0, m_batterShown = 0.0, m_backslopeAngleShown = 0.0, m_backslopeRiseShown = 0.0;
    double m_deadSurchargeShown = 0.0, m_liveSurchargeShown = 0.0;
    int m_hasStripLoadShown = 0, m_hasIsolatedLoadShown = 0, m_hasPointLoadShown = 0, m_hasHorizontalLoadShown = 0;
    double m_stripTotalShown[3] = {}, m_stripBShown[3] = {}, m_stripDShown[3] = {};
    double m_isoTotalShown[3] = {};
    double m_pointDShown = 0.0;
    double m_horizPhShown[2] = {}, m_horizZhShown[2] = {}, m_horizLbShown[2] = {};
    int m_stripLiveLoadActs = 0;

    // 1 when a global stability run from the screen completed.
    int m_globalStabilityDone = 0;
};

// The screen's values from its opening summary and columns.
TextReportScreen TextReportScreenOf(const results::AnalysisSummary& summary,
                                    const engine::AnalysisScreenValues& columns, int globalStabilityDone);
// The same from the design state as it stands (reads only).
TextReportScreen TextReportScreenOf(const CQzApp& app, int globalStabilityDone);

// The section writers, in the order of the report.
void WriteTextTitlePage(const CQzApp& app, const TextReportScreen& s, std::string& out);
void WriteTextSoilData(const CQzApp& app, const TextReportScreen& s, std::string& out);
void WriteTextReinforcementInput(const CQzApp& app, const TextReportScreen& s, std::string& out);
void WriteTextFacingInput(const CQzApp& app, const TextReportScreen& s, std::string& out);
void WriteTextGeometryInput(const CQzApp& app, const TextReportScreen& s, std::string& out);
// seismic 0: static conditions, 1: seismic conditions.
void WriteTextCalculatedFactors(const CQzApp& app, const TextReportScreen& s, int seismic, std::string& out);
void WriteTextBearingCapacity(const CQzApp& app, const TextReportScreen& s, std::string& out);
void WriteTextDirectSliding(const CQzApp& app, const TextReportScreen& s, std::string& out);
void WriteTextEccentricity(const CQzApp& app, const TextReportScreen& s, std::string& out);
void WriteTextStrength(const CQzApp& app, const TextReportScreen& s, std::string& out);
void WriteTextConnectionStatic(const CQzApp& app, const TextReportScreen& s, std::string& out);
void WriteTextConnectionSeismic(const CQzApp& app, const TextReportScreen& s, std::string& out);
void WriteTextPullout(const CQzApp& app, const TextReportScreen& s, std::string& out);
void WriteTextGlobalStability(const CQzApp& app, const TextReportScreen& s, std::string& out);

// The whole report as text (UTF-8, "\n" line ends): the sections in their
// order and under their conditions.
std::string BuildTextReport(const CQzApp& app, const TextReportScreen& s);

// The file's bytes: each character up to U+00FF as its one byte, "?" for
// a character above it or a byte that is not UTF-8, "\n" as CR LF; a CR
// already in the text stays.
std::string EncodeTextReport(std::string_view utf8);

} // namespace report::text
