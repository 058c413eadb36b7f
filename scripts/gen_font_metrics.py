#!/usr/bin/env python3
"""Writes src/framework/gfx/FontMetricsData.cpp: advance widths and vertical
metrics of the Liberation faces that stand in for the program's fonts.

The recording device measures text from this table, so that a page laid out
without a window system measures as the Qt backend measures it. Only the
standard library is used; the TrueType tables read are head, hhea, hmtx,
OS/2 and cmap (format 4, BMP only).

Usage: scripts/gen_font_metrics.py [FONT_DIR] [OUTPUT]
"""

import os
import struct
import sys

FONT_DIR = "/usr/share/fonts/truetype/liberation"
OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "framework", "gfx", "FontMetricsData.cpp")

# Order must match fw::FontFamily and FaceIndex() in FontMetrics.cpp.
FAMILIES = [
    ("Liberation Sans", "LiberationSans"),
    ("Liberation Serif", "LiberationSerif"),
    ("Liberation Sans Narrow", "LiberationSansNarrow"),
    ("Liberation Mono", "LiberationMono"),
]
STYLES = [("Regular", False, False), ("Bold", True, False), ("Italic", False, True), ("BoldItalic", True, True)]

# Code points measured: Basic Latin, Latin-1, Latin Extended-A, Greek and
# the punctuation and signs the drawings and reports use.
RANGES = [
    (0x0020, 0x007E),
    (0x00A0, 0x017F),
    (0x0370, 0x03FF),
    (0x2013, 0x2014),
    (0x2018, 0x2022),
    (0x2026, 0x2026),
    (0x2030, 0x2030),
    (0x2032, 0x2033),
    (0x20AC, 0x20AC),
    (0x2122, 0x2122),
    (0x2190, 0x2193),
    (0x2202, 0x2202),
    (0x2206, 0x2206),
    (0x2211, 0x2212),
    (0x221A, 0x221A),
    (0x221E, 0x221E),
    (0x2248, 0x2248),
    (0x2260, 0x2260),
    (0x2264, 0x2265),
]


def tables(data):
    num = struct.unpack(">H", data[4:6])[0]
    out = {}
    for i in range(num):
        tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i: 28 + 16 * i])
        out[tag.decode("latin-1")] = data[off: off + length]
    return out


def cmap4(cmap):
    """Code point -> glyph index from the Unicode BMP subtable."""
    count = struct.unpack(">H", cmap[2:4])[0]
    best = None
    for i in range(count):
        pid, eid, off = struct.unpack(">HHI", cmap[4 + 8 * i: 12 + 8 * i])
        fmt = struct.unpack(">H", cmap[off: off + 2])[0]
        if fmt == 4 and (pid, eid) in ((3, 1), (0, 3), (0, 4), (0, 1)):
            best = off
            if (pid, eid) == (3, 1):
                break
    if best is None:
        raise SystemExit("no cmap format 4 subtable")
    sub = cmap[best:]
    segx2 = struct.unpack(">H", sub[6:8])[0]
    n = segx2 // 2
    ends = struct.unpack(">%dH" % n, sub[14: 14 + segx2])
    starts = struct.unpack(">%dH" % n, sub[16 + segx2: 16 + 2 * segx2])
    deltas = struct.unpack(">%dh" % n, sub[16 + 2 * segx2: 16 + 3 * segx2])
    ro_pos = 16 + 3 * segx2
    offsets = struct.unpack(">%dH" % n, sub[ro_pos: ro_pos + segx2])
    mapping = {}
    for s in range(n):
        for c in range(starts[s], ends[s] + 1):
            if c == 0xFFFF:
                continue
            if offsets[s] == 0:
                g = (c + deltas[s]) & 0xFFFF
            else:
                addr = ro_pos + 2 * s + offsets[s] + 2 * (c - starts[s])
                g = struct.unpack(">H", sub[addr: addr + 2])[0]
                if g:
                    g = (g + deltas[s]) & 0xFFFF
            if g:
                mapping[c] = g
    return mapping


def read_font(path):
    with open(path, "rb") as f:
        data = f.read()
    t = tables(data)
    units_per_em = struct.unpack(">H", t["head"][18:20])[0]
    hhea_asc, hhea_desc, hhea_gap = struct.unpack(">hhh", t["hhea"][4:10])
    num_hmetrics = struct.unpack(">H", t["hhea"][34:36])[0]
    hmtx = t["hmtx"]
    advances = [struct.unpack(">H", hmtx[4 * i: 4 * i + 2])[0] for i in range(num_hmetrics)]
    os2 = t.get("OS/2", b"")
    # Vertical metrics as Qt 6 takes them for a scalable font: hhea first,
    # then OS/2 overrides, typo metrics when USE_TYPO_METRICS is set,
    # otherwise the win metrics.
    ascent, descent, gap = hhea_asc, -hhea_desc, hhea_gap
    win_asc = win_desc = None
    if len(os2) >= 78:
        fs_selection = struct.unpack(">H", os2[62:64])[0]
        typo_asc, typo_desc, typo_gap, win_asc, win_desc = struct.unpack(">hhhHH", os2[68:78])
        if fs_selection & 0x80:
            if typo_asc or typo_desc:
                ascent, descent, gap = typo_asc, -typo_desc, typo_gap
        elif win_asc or win_desc:
            ascent, descent, gap = win_asc, win_desc, 0
    # External leading as the original text metrics report it: the line gap
    # the hhea table asks for beyond the win metrics' cell.
    if win_asc is None:
        ext_leading = max(0, hhea_gap)
    else:
        ext_leading = max(0, hhea_gap - ((win_asc + win_desc) - (hhea_asc - hhea_desc)))
    cmap = cmap4(t["cmap"])

    def adv(glyph):
        return advances[glyph] if glyph < num_hmetrics else advances[-1]

    widths = []
    for first, last in RANGES:
        for c in range(first, last + 1):
            g = cmap.get(c, 0)
            widths.append(adv(g) if g else 0)  # 0: the face lacks it
    return {
        "upem": units_per_em,
        "ascent": ascent,
        "descent": descent,
        "gap": gap,
        "extLeading": ext_leading,
        "missing": adv(0),
        "widths": widths,
    }


def main():
    font_dir = sys.argv[1] if len(sys.argv) > 1 else FONT_DIR
    output = sys.argv[2] if len(sys.argv) > 2 else OUTPUT
    lines = []
    w = lines.append
    w("// Generated by scripts/gen_font_metrics.py from the Liberation fonts; do not edit.")
    w("// Advance widths in font units per em, one per code point of kMetricRanges; 0 where the face has no glyph.")
    w("")
    w('#include "framework/gfx/FontMetrics.h"')
    w("")
    w("namespace fw::gfx {")
    w("")
    w("namespace {")
    faces = []
    for family, stem in FAMILIES:
        for style, bold, italic in STYLES:
            name = "%s-%s" % (stem, style)
            m = read_font(os.path.join(font_dir, name + ".ttf"))
            ident = "k" + stem + style
            faces.append((family, bold, italic, ident, m))
            w("")
            w("constexpr std::uint16_t %s[] = {" % ident)
            ws = m["widths"]
            for i in range(0, len(ws), 16):
                w("    " + ", ".join(str(x) for x in ws[i: i + 16]) + ",")
            w("};")
    w("")
    w("} // namespace")
    w("")
    w("const CodeRange kMetricRanges[] = {")
    for first, last in RANGES:
        w("    {0x%04X, 0x%04X}," % (first, last))
    w("};")
    w("const std::size_t kMetricRangeCount = %d;" % len(RANGES))
    w("")
    w("// family, bold, italic, units per em, ascent, descent, line gap, external leading, missing-glyph advance, advances")
    w("const FaceMetrics kFaceMetrics[] = {")
    for family, bold, italic, ident, m in faces:
        w('    {"%s", %s, %s, %d, %d, %d, %d, %d, %d, %s},' % (
            family, "true" if bold else "false", "true" if italic else "false",
            m["upem"], m["ascent"], m["descent"], m["gap"], m["extLeading"], m["missing"], ident))
    w("};")
    w("const std::size_t kFaceMetricsCount = %d;" % len(faces))
    w("")
    w("} // namespace fw::gfx")
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
