#pragma once
// The DESIGN entry of geosynthetic reinforcement: how the layer lengths are
// found, how strength and spacing are given (one type equally or optimally
// spaced, or several types), and three minimum lengths. A hub: its spacing
// radios open their dialogs at once, its buttons the interaction
// parameters, the K windows and the product database.
//
// CGeogrid and CGeotextile are one dialog; they differ only in the texts of
// their twin entry (GeosyntheticTwin).

#include "input/common/InputDialog.h"

#include <string>
#include <string_view>
#include <vector>

namespace input {

// The texts that tell the geogrid hubs from the geotextile ones.
struct GeosyntheticTwin {
    const char* uniformLength;
    const char* perLayer;
    const char* database;
    const char* equal;
    const char* optimal;
    const char* multiple;
    const char* interaction;
    std::string_view help;
};

} // namespace input

class CGeogrid : public input::InputDialog {
public:
    // Control ids.
    static constexpr int IDC_UNIFORM_LENGTH = 1101;
    static constexpr int IDC_PER_LAYER = 1102;
    static constexpr int IDC_DATABASE = 1103;
    static constexpr int IDC_EQUAL = 1104;
    static constexpr int IDC_OPTIMAL = 1105;
    static constexpr int IDC_MULTIPLE = 1106;
    static constexpr int IDC_IP = 1107;
    static constexpr int IDC_IP_LABEL = 1108;
    static constexpr int IDC_LE = 1109;
    static constexpr int IDC_L_HD = 1110;
    static constexpr int IDC_L = 1111;
    static constexpr int IDC_LE_UNIT = 1112;
    static constexpr int IDC_L_UNIT = 1113;
    static constexpr int IDC_INTERNAL_K = 1114;
    static constexpr int IDC_EXTERNAL_K = 1115;
    static constexpr int IDC_DEFAULT = 1013;
    static constexpr int IDC_TRUNCATE = 2098;

    CGeogrid();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    // A spacing or length option left without a choice (Errors No.144 and
    // No.145), where the Tab key enters its group.
    std::vector<input::OkCheck> OkChecks() override;

    int m_lengthOption = -1;
    int m_spacingOption = -1;
    double m_le = 0.0;   // display length
    double m_lHd = 0.0;  // L / Hd
    double m_l = 0.0;    // display length
    std::string m_leUnit, m_lUnit;

protected:
    CGeogrid(const fw::DialogTemplate& t, const input::GeosyntheticTwin& twin);

private:
    static const fw::EventEntry kEvents[];
    void OnEquallySpaced();
    void OnOptimallySpaced();
    void OnMultipleTypes();
    void OnMinimumLengthEachLayer();
    void OnInteractionParameters();
    void OnInternalK();
    void OnExternalK();
    void OnDefault();
    void OnTruncate();
    void OnDatabase();
    void OnHelpInfo();
    int NextFocus(int from) const;
    bool IsBackToBack() const;

    const input::GeosyntheticTwin& m_twin;
};

class CGeotextile : public CGeogrid {
public:
    CGeotextile();
};
