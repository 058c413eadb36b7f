#pragma once
// The load and resistance factors in force for the project (dialog 979),
// internal and external stability, static and combined static / seismic;
// and its stiffness-method variant (dialog 1076) with the factors of that
// method. Read-only: nothing is computed or written.

#include "framework/ui/Dialog.h"

#include <span>
#include <string>

// Ids of the value texts, shared by both variants.
namespace lrfd_ids {
inline constexpr int kEvInternal = 3001, kEqInternal = 3002, kEvsf = 3003;
inline constexpr int kTensionStatic = 3004, kTensionSeismic = 3005;
inline constexpr int kPhiSf = 3006, kPhiFs = 3007;
inline constexpr int kConnStatic = 3008, kConnSeismic = 3009;
inline constexpr int kPulloutStatic = 3010, kPulloutSeismic = 3011;
inline constexpr int kTensionLabel = 3012, kConnLabel = 3013, kPulloutLabel = 3014;
inline constexpr int kEvSlidingStatic = 3015, kEvSlidingSeismic = 3016;
inline constexpr int kEvBearingStatic = 3017, kEvBearingSeismic = 3018;
inline constexpr int kEhStatic = 3019, kEhSeismic = 3020, kEqExternal = 3021;
inline constexpr int kLsStatic = 3022, kLsSeismic = 3023, kEsStatic = 3024, kEsSeismic = 3025;
inline constexpr int kSlidingSoilStatic = 3026, kSlidingSoilSeismic = 3027;
inline constexpr int kSlidingReinfStatic = 3028, kSlidingReinfSeismic = 3029;
inline constexpr int kBearingStatic = 3030, kBearingSeismic = 3031;
inline constexpr int kPulloutKindLabel = 3032;
// The row of the active earth pressure factor during earthquake: its
// texts, symbols and value (hidden under methods 5 and 6).
inline constexpr int kEhSeismicRowFirst = 3040, kEhSeismicRowLast = 3045;
} // namespace lrfd_ids

class CLRFD_Data : public fw::Dialog {
public:
    CLRFD_Data();
    bool OnInitDialog() override;

protected:
    CLRFD_Data(const fw::DialogTemplate& t, bool stiffness);

private:
    bool m_stiffness = false;
};

class CLRFD_Data_Stiff : public CLRFD_Data {
public:
    CLRFD_Data_Stiff();
};
