#pragma once
// What the metal reinforcement dialogs share: the row of the current metal
// kind, the Fs shown beside FS, product names, and the dialogs of other
// subsystems they open by class name.

#include <string>
#include <string_view>

namespace fw {
class Window;
}

namespace input::metal {

// Control ids shared by the metal dialogs.
inline constexpr int kIdDefault = 1013;
inline constexpr int kIdCalculator = 1857;
inline constexpr int kIdTruncate = 2098;
inline constexpr int kIdCorrosionNote = 1792;

// Row of the two-row metal tables: 0 for metal mats or grids, 1 for any
// other kind (strips).
int KindRow();
bool MatsKind();

// Fs = 1/FS cut to three decimals, as the boxes show it at opening and when
// FS is left. False when FS is 0, where there is no Fs to show.
bool FsCut(double fsFactor, double& fs);
// Fs from an FS refilled from a database: 1/FS rounded half up.
bool FsRounded(double fsFactor, double& fs);
// The text of a read-only Fs box: the number in the framework's format.
std::string FsText(double fs);

// "Not used" shows as "---".
std::string ShownProductName(const std::string& name);

// The design-area and corrosion guidance of the current kind.
void ShowCorrosionNote();
// The product database of metal reinforcement with its target text
// ("Mats1".."Strips5", "OptMat", "OptStrip", "DataBase").
void OpenMetalDatabase(std::string_view target);
// A dialog of a later subsystem, by class name; its result is ignored.
void OpenByName(std::string_view className);
// CALCULATOR: the desktop calculator, or a message saying why not.
void StartCalculatorOrSay();

} // namespace input::metal
