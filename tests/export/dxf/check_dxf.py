#!/usr/bin/python3
"""Reads DXF files the export tests wrote with ezdxf and checks them against
the expectations the tests worked by hand (one JSON file per drawing):

  {"file": path,
   "layers": {name: colour, ...},          subset of the file's layer table
   "counts": {layer: entities, ...},       entities per layer in model space
   "polylines": [{"layer": l, "vertices": [[x, y], ...]}, ...],   in order
   "lines": [{"layer": l, "start": [x, y], "end": [x, y]}, ...],  in order
   "arcs": [{"layer": l, "center": [x, y], "radius": r, "start": deg,
             "end": deg, "start_point": [x, y], "end_point": [x, y]}, ...],             in order
   "tol": 1e-3}

Every key but "file" is optional. Prints one line per mismatch and exits 1
when there is one."""

import json
import math
import sys

import ezdxf

ALLOWED = {"LINE", "ARC", "POLYLINE"}


def close(a, b, tol):
    return abs(a - b) <= tol * max(1.0, abs(b))


def angle_close(a, b, tol):
    d = (a - b) % 360.0
    return min(d, 360.0 - d) <= tol * 10


def check(expected):
    errors = []
    path = expected["file"]
    tol = expected.get("tol", 1e-3)
    try:
        doc = ezdxf.readfile(path)
    except Exception as exc:  # the reader's own complaint is the message
        return [f"{path}: not read: {exc}"]
    audit = doc.audit()
    if audit.errors:
        errors.append(f"{path}: audit errors: {[str(e.message) for e in audit.errors]}")
    layers = {layer.dxf.name: layer.color for layer in doc.layers}
    for name, colour in expected.get("layers", {}).items():
        if name not in layers:
            errors.append(f"{path}: layer {name} missing")
        elif layers[name] != colour:
            errors.append(f"{path}: layer {name} colour {layers[name]}, expected {colour}")
    msp = list(doc.modelspace())
    for e in msp:
        if e.dxftype() not in ALLOWED:
            errors.append(f"{path}: entity {e.dxftype()} on {e.dxf.layer}")
    if "counts" in expected:
        counts = {}
        for e in msp:
            counts[e.dxf.layer] = counts.get(e.dxf.layer, 0) + 1
        if counts != expected["counts"]:
            errors.append(f"{path}: entities per layer {counts}, expected {expected['counts']}")

    def by_type(kind):
        return [e for e in msp if e.dxftype() == kind]

    if "polylines" in expected:
        got = by_type("POLYLINE")
        if len(got) != len(expected["polylines"]):
            errors.append(f"{path}: {len(got)} polylines, expected {len(expected['polylines'])}")
        for i, (e, want) in enumerate(zip(got, expected["polylines"])):
            pts = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
            if e.dxf.layer != want["layer"]:
                errors.append(f"{path}: polyline {i} on {e.dxf.layer}, expected {want['layer']}")
            if len(pts) != len(want["vertices"]) or not all(
                close(p[0], w[0], tol) and close(p[1], w[1], tol) for p, w in zip(pts, want["vertices"])
            ):
                errors.append(f"{path}: polyline {i} vertices {pts}, expected {want['vertices']}")
    if "lines" in expected:
        got = by_type("LINE")
        if len(got) != len(expected["lines"]):
            errors.append(f"{path}: {len(got)} lines, expected {len(expected['lines'])}")
        for i, (e, want) in enumerate(zip(got, expected["lines"])):
            s, t = e.dxf.start, e.dxf.end
            ok = e.dxf.layer == want["layer"] and all(
                close(a, b, tol) for a, b in zip((s.x, s.y, t.x, t.y), want["start"] + want["end"])
            )
            if not ok:
                errors.append(f"{path}: line {i} {e.dxf.layer} {tuple(s)}-{tuple(t)}, expected {want}")
    if "arcs" in expected:
        got = by_type("ARC")
        if len(got) != len(expected["arcs"]):
            errors.append(f"{path}: {len(got)} arcs, expected {len(expected['arcs'])}")
        for i, (e, want) in enumerate(zip(got, expected["arcs"])):
            c, r = e.dxf.center, e.dxf.radius
            a0, a1 = e.dxf.start_angle, e.dxf.end_angle
            ok = (
                e.dxf.layer == want["layer"]
                and close(c.x, want["center"][0], tol)
                and close(c.y, want["center"][1], tol)
                and close(r, want["radius"], tol)
            )
            if "start" in want:
                ok = ok and angle_close(a0, want["start"], tol)
            if "end" in want:
                ok = ok and angle_close(a1, want["end"], tol)
            if "start_point" in want:
                sx = c.x + r * math.cos(math.radians(a0))
                sy = c.y + r * math.sin(math.radians(a0))
                ok = ok and close(sx, want["start_point"][0], tol) and close(sy, want["start_point"][1], tol)
            if "end_point" in want:
                ex = c.x + r * math.cos(math.radians(a1))
                ey = c.y + r * math.sin(math.radians(a1))
                ok = ok and close(ex, want["end_point"][0], tol) and close(ey, want["end_point"][1], tol)
            if not ok:
                errors.append(
                    f"{path}: arc {i} {e.dxf.layer} centre ({c.x}, {c.y}) r {r} angles {a0} {a1}, expected {want}"
                )
    return errors


def main():
    errors = []
    for name in sys.argv[1:]:
        with open(name, encoding="utf-8") as f:
            errors += check(json.load(f))
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
