/*
 * Formats single values and line ends for the section writers. Num and NumOr differ only in what
 * replaces a value that is not finite, while Ratio leaves that test to the results rules. The
 * functions keep no state; Line and Closing append to the caller's string.
 */
#include "report/text/TextReportLines.h"

#include "engine/EngineKinds.h"
#include "framework/core/Format.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <cmath>
#include <cstdlib>

namespace report::text::lines {

std::string NotApplicableOfWidth(const char* fmt)
{
    // "%10.3f" -> 10; a format without a width gives the bare "N/A".
    const char* p = fmt;
    while (*p && *p != '%') ++p;
    if (*p == '%') ++p;
    // atoi stops at the decimal point, so "10.3f" gives 10 and ".3f" gives 0, which means no
    // padding.
    const int width = std::atoi(p);
    std::string text(results::kNotApplicableText);
    if (width > static_cast<int>(text.size())) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string Num(const char* fmt, double value)
{
    return std::isfinite(value) ? fw::Format(fmt, value) : NotApplicableOfWidth(fmt);
}

std::string NumOr(const char* fmt, double value, std::string_view notApplicable)
{
    return std::isfinite(value) ? fw::Format(fmt, value) : std::string(notApplicable);
}

std::string Ratio(const char* fmt, double value, std::string_view notApplicable)
{
    return results::IsUnboundedRatio(value) ? std::string(notApplicable) : fw::Format(fmt, value);
}

std::string Int(const char* fmt, int value) { return fw::Format(fmt, value); }

void Line(std::string& out, std::string_view text)
{
    out += text;
    out += '\n';
}

void Closing(std::string& out) { out += "  \n\n\n\n"; }

// The count is cast to an unsigned size, so callers must pass zero or more; a negative count would
// become a huge length.
std::string Repeat(char c, int count) { return std::string(static_cast<std::size_t>(count), c); }

bool CaretLabels(const CQzApp& app)
{
    return app.m_unitLabelVariant != UNIT_LABELS_WESTERN && app.m_unitLabelVariant != UNIT_LABELS_UNREAD;
}

bool CdrWording(const CQzApp& app) { return IsLrfdMethod(app.m_designMethod); }

int TypeRow(int typeNumber) { return engine::TypeIndex(typeNumber); }

} // namespace report::text::lines
