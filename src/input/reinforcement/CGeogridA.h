#pragma once
// The ANALYSIS entry of geosynthetic reinforcement: a hub without inputs of
// its own. "&S" leads to the type count, the table of types and the layer
// editor; the other buttons to the interaction parameters, the K windows
// and the product database (the NCMA windows under NCMA 1997).
//
// CGeogridA and CGeotextileA are one dialog with the texts of their twin.

#include "input/common/InputDialog.h"

#include <string_view>

namespace input {
struct GeosyntheticAnalysisTwin {
    const char* database;
    const char* specify;
    const char* interaction;
    std::string_view help;
};
} // namespace input

class CGeogridA : public input::InputDialog {
public:
    static constexpr int IDC_DATABASE = 1201;
    static constexpr int IDC_SPECIFY = 1202;
    static constexpr int IDC_SPECIFY_LABEL = 1203;
    static constexpr int IDC_IP = 1204;
    static constexpr int IDC_IP_LABEL = 1205;
    static constexpr int IDC_INTERNAL_K = 1206;
    static constexpr int IDC_EXTERNAL_K = 1207;

    CGeogridA();

    bool OnInitDialog() override;
    void OnOK() override;

protected:
    CGeogridA(const fw::DialogTemplate& t, const input::GeosyntheticAnalysisTwin& twin);

private:
    static const fw::EventEntry kEvents[];
    void OnSpecifyLayers();
    void OnInteractionParameters();
    void OnInternalK();
    void OnExternalK();
    void OnDatabase();
    void OnHelpInfo();

    const input::GeosyntheticAnalysisTwin& m_twin;
};

class CGeotextileA : public CGeogridA {
public:
    CGeotextileA();
};
