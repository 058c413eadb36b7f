#pragma once
// What the page tests share: a recording DC of 1440 dpi in twips, so one
// device pixel is one twip and device y is minus the twip y, and lookups
// of texts by their twip position and row.

#include "framework/gfx/RecordingDC.h"
#include "framework/print/PrintInfo.h"
#include "report/CQzView.h"
#include "state/CQzApp.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reporttest {

inline std::unique_ptr<fw::RecordingDC> TwipsDC()
{
    fw::RecordingDC::DeviceInfo info;
    info.width = 11205;
    info.height = 15105;
    info.dpiX = info.dpiY = 1440;
    auto dc = std::make_unique<fw::RecordingDC>(info);
    dc->SetMapMode(fw::MapMode::Twips);
    return dc;
}

// Every page of the view's plan drawn as the print loop draws it (header,
// page, footer), each on a fresh recording DC of the report's page at
// 1440 dpi; the number of items recorded on them all.
inline std::size_t PrintEveryPage(CQzView& view)
{
    fw::RecordingDC::DeviceInfo device;
    device.width = 11205;
    device.height = 15105;
    device.dpiX = device.dpiY = 1440;
    std::size_t items = 0;
    for (int page = 1; page <= view.m_pageCount; ++page) {
        fw::RecordingDC dc(device);
        fw::PrintInfo info;
        info.m_nCurPage = static_cast<unsigned>(page);
        view.OnPrint(dc, info);
        items += dc.Items().size();
    }
    return items;
}

// The pages of the view's plan as the print loop draws them (header, page,
// footer), each on its own recording DC of 1440 dpi.
inline std::vector<std::unique_ptr<fw::RecordingDC>> PrintedPages(CQzView& view)
{
    std::vector<std::unique_ptr<fw::RecordingDC>> pages;
    for (int page = 1; page <= view.m_pageCount; ++page) {
        auto dc = TwipsDC();
        fw::PrintInfo info;
        info.m_nCurPage = static_cast<unsigned>(page);
        view.OnPrint(*dc, info);
        pages.push_back(std::move(dc));
    }
    return pages;
}

// The text item drawn at the twip point (x, y), or null.
inline const fw::RecordedItem* At(const fw::RecordingDC& dc, int x, int y)
{
    for (const auto& item : dc.Items())
        if (item.kind == fw::ItemKind::Text && item.points[0] == fw::Point{x, -y}) return &item;
    return nullptr;
}

inline std::string TextAt(const fw::RecordingDC& dc, int x, int y)
{
    const fw::RecordedItem* item = At(dc, x, y);
    return item ? item->text : std::string("<none>");
}

// Rows of every text with this content, in drawing order: row n covers y
// from -200 n + 100 (texts 100 above it) to -200 n - 100.
inline std::vector<int> RowsOf(const fw::RecordingDC& dc, std::string_view text)
{
    std::vector<int> rows;
    for (const auto& item : dc.Items())
        if (item.kind == fw::ItemKind::Text && item.text == text) rows.push_back((item.points[0].y + 100) / 200);
    return rows;
}

// A page drawn by a fresh view of the design state, as the print engine
// prepares it, on a twips DC.
inline std::unique_ptr<fw::RecordingDC> PrintWith(void (*page)(CQzView&, fw::DC&))
{
    CQzView view(theApp());
    view.PreparePrintValues();
    auto dc = TwipsDC();
    page(view, *dc);
    return dc;
}

inline bool HasText(const fw::RecordingDC& dc, std::string_view text) { return dc.FindText(text) != nullptr; }

// The first text drawn that starts with `prefix`, or "<none>".
inline std::string TextStarting(const fw::RecordingDC& dc, std::string_view prefix)
{
    for (const auto& item : dc.Items())
        if (item.kind == fw::ItemKind::Text && std::string_view(item.text).substr(0, prefix.size()) == prefix)
            return item.text;
    return "<none>";
}

} // namespace reporttest
