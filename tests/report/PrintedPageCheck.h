#pragma once
// Every page of a report drawn as the print loop draws it (header, body,
// footer) on a recording DC of the report's page, and looked at as the
// reader gets it on paper: words that run into each other, marks over
// words, rules through them, and anything of a page's body over the
// header, under the footer or past the printable area.

#include "report/CQzView.h"
#include "report/ReportPlan.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/print/PrintInfo.h"
#include "state/CQzApp.h"
#include "support/DrawingLabels.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace reporttest {

// The page the report is laid out for, in twips (one device unit at 1440
// dpi): 11205 wide and, down to the footer's last rule at -15120, 15120
// high. The body keeps between the header's last rule (-620) and the
// footer's first (-14480).
inline constexpr fw::Rect kPrintedPage{0, 0, 11205, 15120};
inline constexpr int kHeaderBottom = 620;
inline constexpr int kFooterTop = 14480;

inline const char* PageKindName(report::PageKind kind)
{
    using K = report::PageKind;
    switch (kind) {
    case K::Cover: return "cover";
    case K::DesignData: return "design data";
    case K::Reinforcement: return "reinforcement";
    case K::UserFStar: return "user F*";
    case K::FaciaConnectionDesign:
    case K::FaciaConnectionAnalysis: return "facia and connection";
    case K::GeometryAndLoads: return "geometry and loads";
    case K::TrafficBarrier: return "traffic barrier";
    case K::LrfdFactors: return "LRFD factors";
    case K::DesignSummary: return "design summary";
    case K::CalculatedFactors: return "calculated factors";
    case K::CalculatedFactorsCombined: return "combined calculated factors";
    case K::BearingCapacity: return "bearing capacity";
    case K::SlidingEccentricity: return "sliding and eccentricity";
    case K::DirectSliding: return "direct sliding";
    case K::Eccentricity: return "eccentricity";
    case K::StrengthPullout: return "strength and pullout";
    case K::Strength: return "strength";
    case K::Pullout: return "pullout";
    case K::ConnectionCombined: return "combined connection";
    case K::ConnectionStatic: return "static connection";
    case K::ConnectionSeismic: return "seismic connection";
    case K::GlobalStability: return "global stability";
    case K::Count: break;
    }
    return "?";
}

// A recording of the report's page at `dpi`, in the twips mapping.
inline fw::RecordingDC::DeviceInfo PrintedPageDevice(int dpi)
{
    fw::RecordingDC::DeviceInfo device;
    device.width = kPrintedPage.Width() * dpi / 1440;
    device.height = kPrintedPage.Height() * dpi / 1440;
    device.dpiX = device.dpiY = dpi;
    return device;
}

// The resolution the letters of a page are looked at: a printer's. A
// preview of 96 dpi realises the 190-twip body font at 13 pixels, 2.6 %
// larger than paper prints it, and moves words from under the marks set
// beside them.
inline constexpr int kPrinterDpi = 600;

// One page drawn by a fresh view of the design state, as the print engine
// prepares it, on a recording of the report's page at `dpi` in twips.
inline std::unique_ptr<fw::RecordingDC> PrintAt(int dpi, const std::function<void(CQzView&, fw::DC&)>& page)
{
    CQzView view(theApp());
    view.PreparePrintValues();
    auto dc = std::make_unique<fw::RecordingDC>(PrintedPageDevice(dpi));
    dc->SetMapMode(fw::MapMode::Twips);
    page(view, *dc);
    return dc;
}

// The faults of every page of the view's plan, each as
// "<report> page 9 of 30 (calculated factors): <fault>". The bands and the
// printable area are checked to the twip (1440 dpi); the letters at a
// printer's resolution: words that run into each other, marks over words
// and rules through them. Lines of text 200 twips apart share a few twips
// of their cells, never of their letters. Marks raised or dropped into the
// next line are checked against the words on their own line only.
inline std::vector<std::string> PrintedPageFaults(CQzView& view, const std::string& report)
{
    const fw::RecordingDC::DeviceInfo twips = PrintedPageDevice(1440);
    const fw::RecordingDC::DeviceInfo printer = PrintedPageDevice(kPrinterDpi);
    // Header and footer draw as many items on every page: the body lies
    // between them in the recording.
    fw::RecordingDC header(twips), footer(twips);
    header.SetMapMode(fw::MapMode::Twips);
    footer.SetMapMode(fw::MapMode::Twips);
    view.PrintPageHeader(header);
    view.PrintPageFooter(footer);

    std::vector<std::string> faults;
    for (int page = 1; page <= view.m_pageCount; ++page) {
        fw::PrintInfo info;
        info.m_nCurPage = static_cast<unsigned>(page);
        fw::RecordingDC dc(twips);
        view.OnPrint(dc, info);
        kolv::test::PrintedPageArea area;
        area.printable = kPrintedPage;
        area.headerBottom = kHeaderBottom;
        area.footerTop = kFooterTop;
        area.bodyFirst = header.Items().size();
        area.bodyEnd = dc.Items().size() - footer.Items().size();
        std::vector<std::string> found = kolv::test::OffThePrintedPage(dc, area);
        fw::RecordingDC seen(printer);
        view.OnPrint(seen, info);
        const fw::Rect unbounded{-printer.width, -printer.height, 2 * printer.width, 2 * printer.height};
        for (std::string& f : kolv::test::UnreadableLabels(seen, unbounded, kolv::test::LabelExtent::Letters))
            found.push_back(std::move(f));
        for (std::string& f : kolv::test::MarksOverWords(seen)) found.push_back(std::move(f));
        for (std::string& f : kolv::test::RulesThroughWords(seen)) found.push_back(std::move(f));
        const std::string where = report + " page " + std::to_string(page) + " of " + std::to_string(view.m_pageCount) +
                                  " (" + PageKindName(view.Plan()[static_cast<std::size_t>(page - 1)].kind) + "): ";
        for (const std::string& f : found) faults.push_back(where + f);
    }
    return faults;
}

// The faults a line each, for a failure message.
inline std::string Lines(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& f : faults) text += f + "\n";
    return text;
}

} // namespace reporttest
