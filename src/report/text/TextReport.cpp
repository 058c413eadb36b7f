/*
 * Turns an analysis run into a plain-text report in three steps. TextReportScreenOf copies the
 * display factors and shown values into one flat snapshot, BuildTextReport passes that snapshot
 * and the design state to the section writers, and EncodeTextReport converts the joined text to
 * file bytes. The writers share a single output string, so the order of the calls is the order of
 * the sections. Encoding comes last and once: a second pass would double the CRs and turn bytes
 * above 0x7F into question marks.
 */
#include "report/text/TextReport.h"

#include "engine/AnalysisColumns.h"
#include "results/AnalysisResults.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>

namespace report::text {

TextReportScreen TextReportScreenOf(const results::AnalysisSummary& m, const engine::AnalysisScreenValues& c,
                                    int globalStabilityDone)
{
    TextReportScreen s;
    // Any unit code other than UNITS_SI counts as imperial.
    s.m_imperialUnits = m.m_units != UNITS_SI ? 1 : 0;
    s.m_lengthFactor = m.m_fLength;
    s.m_stressFactor = m.m_fStress;
    s.m_lineForceFactor = m.m_fLineLoad;
    s.m_forceFactor = m.m_fForce;
    s.m_unitWeightFactor = m.m_fUnitWeight;
    s.m_millimetreFactor = m.m_fMm;
    s.m_modulusFactor = m.m_fMpa;
    s.m_areaFactor = m.m_fArea;
    // Keeps the count within the 100-entry arrays below, so a writer may loop up to it unchecked:
    // 130 becomes 100 and -1 becomes 0.
    s.m_layerCount = std::clamp(m.m_layerCount, 0, 100);
    // Copies all 100 slots whatever the layer count, so entries from m_layerCount on are not
    // layers of the design.
    for (int i = 0; i < 100; ++i) {
        s.m_layerElevationShown[i] = m.m_layerElevation[i];
        s.m_layerLengthShown[i] = m.m_layerLength[i];
        s.m_strengthCdrStaticShown[i] = c.m_strengthStatic[i];
    }
    s.m_wallHeightShown = m.m_drawH;
    s.m_batterShown = m.m_drawBatter;
    s.m_backslopeAngleShown = m.m_drawBackslope;
    s.m_backslopeRiseShown = m.m_drawBackslopeRise;
    s.m_deadSurchargeShown = m.m_drawDeadSurcharge;
    s.m_liveSurchargeShown = m.m_drawLiveSurcharge;
    s.m_hasStripLoadShown = m.m_drawHasStrip;
    s.m_hasIsolatedLoadShown = m.m_drawHasIsolated;
    s.m_hasPointLoadShown = m.m_drawHasPoint;
    s.m_hasHorizontalLoadShown = m.m_drawHasHorizontal;
    for (int k = 0; k < 3; ++k) {
        s.m_stripTotalShown[k] = m.m_drawStripP[k];
        s.m_stripBShown[k] = m.m_drawStripB[k];
        s.m_stripDShown[k] = m.m_drawStripD[k];
        s.m_isoTotalShown[k] = m.m_drawIsoP[k];
    }
    s.m_pointDShown = m.m_drawPointD;
    for (int k = 0; k < 2; ++k) {
        s.m_horizPhShown[k] = m.m_drawHorizP[k];
        s.m_horizZhShown[k] = m.m_drawHorizZh[k];
        s.m_horizLbShown[k] = m.m_drawHorizLb[k];
    }
    s.m_stripLiveLoadActs = m.m_stripLiveActive;
    // Only exactly 1 counts as done; any other value leaves the global stability section out of
    // the report.
    s.m_globalStabilityDone = globalStabilityDone == 1 ? 1 : 0;
    return s;
}

TextReportScreen TextReportScreenOf(const CQzApp& app, int globalStabilityDone)
{
    return TextReportScreenOf(results::BuildAnalysisSummary(app), results::AnalysisColumnsOf(app), globalStabilityDone);
}

// The snapshot holds copies, so it must be taken again if the design state changes before this
// call.
std::string BuildTextReport(const CQzApp& app, const TextReportScreen& s)
{
    std::string out;
    out.reserve(64 * 1024);
    // Governs both the seismic factors and the seismic connection section, which also needs a
    // facing other than wrap-around.
    const bool seismic = app.m_seismicNotApplicable != 1;
    const bool connection = app.m_facingTypeAnl != FACING_WRAP_AROUND;
    WriteTextTitlePage(app, s, out);
    WriteTextSoilData(app, s, out);
    WriteTextReinforcementInput(app, s, out);
    WriteTextFacingInput(app, s, out);
    WriteTextGeometryInput(app, s, out);
    WriteTextCalculatedFactors(app, s, 0, out);
    if (seismic) WriteTextCalculatedFactors(app, s, 1, out);
    WriteTextBearingCapacity(app, s, out);
    WriteTextDirectSliding(app, s, out);
    WriteTextEccentricity(app, s, out);
    WriteTextStrength(app, s, out);
    if (connection) WriteTextConnectionStatic(app, s, out);
    if (connection && seismic) WriteTextConnectionSeismic(app, s, out);
    WriteTextPullout(app, s, out);
    if (s.m_globalStabilityDone == 1) WriteTextGlobalStability(app, s, out);
    return out;
}

std::string EncodeTextReport(std::string_view text)
{
    std::string bytes;
    // The extra sixteenth leaves room for the added CRs when lines average 16 bytes or more;
    // shorter lines only cost a reallocation.
    bytes.reserve(text.size() + text.size() / 16);
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            bytes += "\r\n";
            ++i;
            continue;
        }
        if (c < 0x80) {
            bytes += static_cast<char>(c);
            ++i;
            continue;
        }
        // A UTF-8 sequence: its length from the lead byte; what is not
        // well formed, and every character above U+00FF, has no byte.
        int length = 0;
        unsigned code = 0;
        // Lead bytes from 0xC2 on: no overlong form reaches a code below
        // U+0080 (a hidden line feed), and three or four bytes stay above U+00FF.
        if (c >= 0xC2 && c <= 0xDF) length = 2, code = c & 0x1Fu;
        else if (c >= 0xE0 && c <= 0xEF) length = 3, code = 0x100u;
        else if (c >= 0xF0 && c <= 0xF4) length = 4, code = 0x100u;
        // Length stays 0 for a stray continuation byte or an invalid lead byte. The bounds test
        // must come before the loop, which reads up to length - 1 bytes ahead.
        bool good = length > 0 && i + static_cast<std::size_t>(length) <= n;
        for (int k = 1; good && k < length; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0u) != 0x80u) good = false;
            else code = (code << 6) | (cc & 0x3Fu);
        }
        // Only one byte is consumed, so a broken sequence can give several marks: E2 82 followed
        // by a line feed yields two question marks, then CR LF.
        if (!good) {
            bytes += '?';
            ++i; // the next byte starts afresh, so no line end is swallowed
            continue;
        }
        // C3 A9 gives (3 << 6) | 0x29 = 0xE9, written as one byte. E2 82 AC starts from 0x100 and
        // ends at 0x1000AC, not its real code point but surely above 0xFF, so the whole sequence
        // becomes a single question mark.
        bytes += code <= 0xFFu ? static_cast<char>(code) : '?';
        i += static_cast<std::size_t>(length);
    }
    return bytes;
}

} // namespace report::text
