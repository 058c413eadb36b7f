#pragma once
// One planned page of the report drawn as OnPrint draws it (header, body,
// footer), at 96 dpi on the Qt backend, into a PNG.

#include "report/CQzView.h"

#include "framework/print/PrintInfo.h"
#include "framework/qt/WindowCapture.h"

#include <string>

namespace reporttest {

inline bool SavePrintedPagePng(CQzView& view, int page, const std::string& path)
{
    const fw::Bitmap bmp = fw::qt::RenderBitmap(fw::Size{816, 1056}, [&](fw::DC& dc) {
        dc.FillSolidRect(fw::Rect{0, 0, 816, 1056}, fw::kWhite);
        fw::PrintInfo info;
        info.m_nCurPage = static_cast<unsigned>(page);
        view.OnPrint(dc, info);
    });
    return fw::qt::SavePng(bmp, path);
}

} // namespace reporttest
