#pragma once
// The abutment geometry that both bridge-seat load dialogs show read-only
// beside their loads: bf, cf, d, h', b, t, fh and fw in display units.
// It belongs to the bridge-abutment dialog and is never stored from here.

namespace input {
class InputDialog;
}

struct BridgeSeatGeometry {
    static constexpr int kCount = 8;
    // Edits of bf, cf, d, h', b, t, fh, fw.
    static constexpr int kIds[kCount] = {1674, 1675, 1668, 1673, 1667, 1669, 1676, 1677};

    // Copies the design state into display units and binds the edits for
    // display only.
    void Bind(input::InputDialog& dialog);
    // TRUNCATE of the displayed values.
    void Truncate();

    double values[kCount] = {};
};
