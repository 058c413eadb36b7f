#pragma once
// The read-only summary of what a run worked with (dialog 339): soils,
// loads, seismicity, backslope, Ka and Kae of external and internal
// stability, bearing capacity coefficients or the presumptive ultimate
// bearing capacity. CSoilLoadDisplay_2020 (dialog 1093) serves methods 5 and
// 6: the same upper half, its own Ka/Kae part. Headings, Greek labels and
// notes are texts of the template. Nothing is written.

#include "framework/ui/Dialog.h"

#include <span>
#include <string>

// Ids of the summary's texts and buttons (ours; both variants).
namespace soil_ids {
// soils
inline constexpr int kGammaReinf = 4001, kGammaReinfUnit = 4002, kPhiReinf = 4003;
inline constexpr int kGammaRetained = 4004, kGammaRetainedUnit = 4005, kPhiRetained = 4006;
inline constexpr int kCFound = 4007, kCFoundUnit = 4008, kGammaFound = 4009, kGammaFoundUnit = 4010, kPhiFound = 4011;
// loads and seismicity
inline constexpr int kA = 4020, kKhIntLabel = 4021, kKhInt = 4022, kKhExtLabel = 4023, kKhExt = 4024;
inline constexpr int kDead = 4025, kDeadUnit = 4026, kLive = 4027, kLiveUnit = 4028;
inline constexpr int kStrip1 = 4030, kStripUnit = 4033, kIso1 = 4034, kIsoUnit = 4037;
inline constexpr int kPoint = 4038, kPointUnit = 4039, kHoriz1 = 4040, kHorizUnit = 4042;
inline constexpr int kDemo82 = 4043;
// backslope
inline constexpr int kBeta = 4050, kBrokenBack = 4051;
inline constexpr int kHsSurcharge = 4052, kHsSigma2 = 4053, kHsLongText = 4054, kHs = 4055, kHsDefinition = 4056;
inline constexpr int kHsShortText = 4057, kZeroBatterText = 4058;
// external stability
inline constexpr int kKa = 4060, kDeltaPicture = 4061, kDelta = 4062, kNoteEq17 = 4063, kNoteEq16 = 4064;
inline constexpr int kKae = 4065, kKaeZero = 4066, kDKae = 4067, kNoteEq37 = 4068, kNoteMO = 4069;
inline constexpr int kViewWedges = 4070, kSearchDomain = 4071, kStar1 = 4072, kStar2 = 4073, kStar3 = 4074;
inline constexpr int kRootLine = 4075, kRootSeisFront = 4076, kRootSeisUnder = 4077;
inline constexpr int kRootStaticFront = 4078, kRootStaticUnder = 4079;
// internal stability
inline constexpr int kKaInt = 4080, kDeltaIntPicture = 4081, kDeltaInt = 4082, kNoteIntEq17 = 4083,
                     kNoteIntEq15 = 4084;
inline constexpr int kSlipLabel = 4085, kPsiPicture = 4086, kPsi = 4087;
inline constexpr int kNoteRightGeoCoulomb = 4088, kNoteRightGeoDemo = 4089, kNoteRightMetalCoulomb = 4090;
// bearing
inline constexpr int kNcLabel = 4091, kNc = 4092, kNgammaLabel = 4093, kNgamma = 4094, kNqLabel = 4095, kNq = 4096;
inline constexpr int kQult = 4097;
// the 2017-2020 variant
inline constexpr int kWhatIsI = 4100;
inline constexpr int kLeftHeading = 4110, kLeftSecond = 4111, kLeftKaLabel = 4112, kLeftKa = 4113,
                     kLeftKaeLabel = 4114, kLeftKae = 4115;
inline constexpr int kRightLine1 = 4116, kRightLine2 = 4117, kRightKaLabel = 4118, kRightKa = 4119,
                     kRightKaeLabel = 4120, kRightKae = 4121, kBrace = 4122, kRightStar1 = 4123, kRightStar2 = 4124;
inline constexpr int kCriticalWedges = 4125, kSearchDomain2020 = 4126, kSearchStar2020 = 4127, kCoulombHelp = 4128;
inline constexpr int kKhExtLine = 4130, kRootBetaFront = 4131, kRootUnder2020 = 4132, kRootConsider1 = 4133,
                     kRootConsider2 = 4134, kRootWedgeSound = 4135, kNoteIntZeroBatter = 4136, kNoteRightGeoDemo2020 = 4137;
} // namespace soil_ids

class CQzApp;

class CSoilLoadDisplay : public fw::Dialog {
public:
    CSoilLoadDisplay();
    bool OnInitDialog() override;

    // Display units copied when the dialog opens.
    int m_unitSystem = 0;
    double m_fLength = 1.0, m_fStress = 1.0, m_fLineLoad = 1.0, m_fForce = 1.0, m_fUnitWeight = 1.0;
    double m_fMm = 1.0; // the 2017-2020 variant only

protected:
    CSoilLoadDisplay(const fw::DialogTemplate& t, std::span<const fw::EventEntry> events, bool v2020);

    void SetText(int id, const std::string& text);
    void Show(int id, bool shown);
    // The steps both variants share: units, soils, loads, seismicity,
    // backslope angle and Hs line, internal stability, bearing.
    void FillCommon(const CQzApp& app);

    std::string AngleSuffix() const;
    bool AsianPacific() const { return m_asianPacific; }

    void OnHsDefinition();
    void OnViewWedges();

private:
    static const fw::EventEntry kEvents[];
    void OnDemo82();
    void FillExternal(const CQzApp& app);

    bool m_v2020 = false;
    bool m_asianPacific = false;
};

class CSoilLoadDisplay_2020 : public CSoilLoadDisplay {
public:
    CSoilLoadDisplay_2020();
    bool OnInitDialog() override;

private:
    static const fw::EventEntry kEvents[];
    void OnCoulombHelp();
    void OnWhatIsI();
    void FillExternal2020(const CQzApp& app);
};
