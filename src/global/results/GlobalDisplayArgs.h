#pragma once
// The class names of the global stability displays and the names of the
// values their openers hand over and read back through fw::DialogArgs. The
// results screens open the displays by name; each display's registration
// reads and sets exactly these names, so both sides spell them from here.

#include <string_view>

namespace globalargs {

// Fs field over the grid of centres of one exit point (0..99 layer, 100 toe).
inline constexpr std::string_view kFsField = "CGlobalFsField";
// Fs field of one deep-seated point.
inline constexpr std::string_view kFsFieldDeep = "CGlobalFsFieldDeep";
// One critical circle over wall and terrain.
inline constexpr std::string_view kCircleDisplay = "CGlobalCircleDisplay";
// Every critical circle of one bank in one picture.
inline constexpr std::string_view kShowCircles = "CGlobalShowCircles";

// In: CGlobalFsField, CGlobalCircleDisplay. 0..99 layer, 100 toe; the circle
// display also takes 1000 + p for deep point p.
inline constexpr std::string_view kExitPoint = "m_exitPoint";
// In: CGlobalFsFieldDeep. Deep point p, 0..Np-1.
inline constexpr std::string_view kDeepPoint = "m_deepPoint";
// In: all four. 0 static bank, 1 seismic bank.
inline constexpr std::string_view kSeismic = "m_seismic";
// Out: both Fs fields. 1 left with RETURN (no circle display), 2 CONTINUE.
inline constexpr std::string_view kResult = "m_result";

// In: CGlobalCircleDisplay. The Fs shown and the view it opens with.
inline constexpr std::string_view kFs = "m_fs";
inline constexpr std::string_view kInitialToeY = "m_initialToeY";
inline constexpr std::string_view kInitialToeX = "m_initialToeX";
inline constexpr std::string_view kInitialScale = "m_initialScale";
// Out: CGlobalCircleDisplay. The view when it closed, however it closed.
inline constexpr std::string_view kToeY = "m_toeY";
inline constexpr std::string_view kToeX = "m_toeX";
inline constexpr std::string_view kScale = "m_scale";

// In: CGlobalShowCircles. Governing exit of each bank: 0..99, 100, 1000 + p,
// -1 for none (no circle marked).
inline constexpr std::string_view kGoverningExitStatic = "m_governingExitStatic";
inline constexpr std::string_view kGoverningExitSeismic = "m_governingExitSeismic";

} // namespace globalargs
