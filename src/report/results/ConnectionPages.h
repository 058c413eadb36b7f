#pragma once
// The connection result pages: static and seismic, one page per block of
// 50 layers, and the combined page of a layout of at most 23 layers. Each
// comes as a geosynthetic table (columns by mode, method, NCMA and facing)
// and a metal table.

class CQzView;

namespace fw {
class DC;
}

namespace report {

// block 0: layers 1 to 50; any other value: layers 51 to 100.
void PrintConnectionStaticPage(CQzView& view, fw::DC& dc, int block);
void PrintConnectionSeismicPage(CQzView& view, fw::DC& dc, int block);
// Static and seismic tables of every layer on one page.
void PrintConnectionPage(CQzView& view, fw::DC& dc);

} // namespace report
