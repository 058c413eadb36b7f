#pragma once
// Variation of the earth-pressure coefficient with depth: K/Ka at Z = 0..6 m
// (the 6 m value holds below), and how Ka itself is obtained (the AASHTO /
// Demo 82 rule or Coulomb with delta). One family of four dialogs that
// differ only in the profile they edit and a few texts:
//   CEarthPressure           (164) geosynthetics, DESIGN mode
//   CEarthPressureA          (226) geosynthetics, ANALYSIS mode (same profile)
//   CEarthPressureMetalGrid  (490) metal bar mats and grids
//   CEarthPressureMetalStrip (491) metal strips
// Each edits a working copy and stores it, with m_kaMethod, only on OK
// pressed on the OK button itself; Enter in a value moves to the next one.

#include "framework/gfx/Geometry.h"
#include "framework/ui/Dialog.h"

#include <string>
#include <vector>

namespace fw {
class DC;
}

// The K/Ka diagram of these dialogs and of the coherent-mass display: a
// yellow plot of K/Ka 0..3 across and depth 0..10 m down, its grid, ticks
// and labels, and the profile in red (the 6 m value continued to 10 m).
struct KKaDiagram {
    double values[7] = {};
    int unitSystem = 0;
    double originYFactor = 0.368;     // y0 = trunc(f H)
    double columnFactor = 0.528;      // q = trunc(f W / 6)
    bool pulloutLine = false;         // the metal-grid legend and the fixed Tmax-for-pullout line
};
void DrawKKaDiagram(fw::DC& dc, int width, int height, const KKaDiagram& diagram);

// The depth labels of the table rows (Z = 0..6 m) in the display units.
const char* const* EarthPressureDepthLabels(int unitSystem);

enum class EarthPressureKind { GeosyntheticDesign, GeosyntheticAnalysis, MetalGrid, MetalStrip };

class CEarthPressure : public fw::Dialog {
public:
    CEarthPressure();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    // Coulomb's Ka under a load and resistance factor method (Error No.1091).
    std::vector<fw::FieldCheck> Checks() override;

    EarthPressureKind Kind() const { return m_kind; }
    // The Default values of the dialog's kind at Z = 0..6 m.
    static const double* DefaultProfile(EarthPressureKind kind);

    double m_values[7];  // working K/Ka at Z = 0..6 m
    int m_kaOption;      // working KA_DEMO82 or KA_COULOMB
    std::string m_depthLabels[7];
    std::string m_firstRadioCaption;

protected:
    explicit CEarthPressure(EarthPressureKind kind);

private:
    static const fw::EventEntry kEvents[];
    double* StoredProfile() const;
    void ShowHeadings();
    void OnDemo82Radio();
    void OnCoulombRadio();
    void OnValueKillFocus();
    void OnDefault();
    void OnCalculator();
    void OnAccessDemo82();
    void OnPaint(fw::DC& dc);

    EarthPressureKind m_kind;
    int m_paintWidth = 0;  // client size at the last paint, for the repaint after an entry
    int m_paintHeight = 0;
};

class CEarthPressureA : public CEarthPressure {
public:
    CEarthPressureA() : CEarthPressure(EarthPressureKind::GeosyntheticAnalysis) {}
};

class CEarthPressureMetalGrid : public CEarthPressure {
public:
    CEarthPressureMetalGrid() : CEarthPressure(EarthPressureKind::MetalGrid) {}
};

class CEarthPressureMetalStrip : public CEarthPressure {
public:
    CEarthPressureMetalStrip() : CEarthPressure(EarthPressureKind::MetalStrip) {}
};
