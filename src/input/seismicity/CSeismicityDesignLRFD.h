#pragma once
// The seismicity of a project under the load-and-resistance-factor methods
// (3 to 6): the static-only switch, the edition whose rules give Kh with
// its ground motion (A; PGA and Fpga of 2008-2010 and of 2017-2020), the
// Kh of external stability, the seismic earth-pressure options, F*, the
// seismic e/L limits and kh of global stability. While the user works it
// shows the internal Kh of every edition, the external candidates and,
// under 2017-2020, whether seismicity is to be conducted (RefreshKh, a
// plain function in SeismicityCoefficients.h).
//
// One class for the twins: CSeismicityDesignLRFD (dialog 958) and
// CSeismicityAnalysisLRFD (dialog 959); their differences are one row of
// the twin table in CSeismicityDesignLRFD.cpp. The state of the dialog
// (2007, 2008-2010, 2017-2020 or not applicable) decides what the user can
// reach, by the table of SeismicityLrfdLayout.h.
//
// Every option handler reads the typed numbers and the choices of the
// radios without handlers quietly before it shows the working values, so
// a click never reverts what was typed. A Kh that cannot be computed (no
// displacement, a negative As) is never shown or used: its edit keeps its
// text, a note beside it says so, and the AASHTO 2017 question is not
// asked on it.

#include "input/common/InputDialog.h"
#include "input/seismicity/SeismicityCoefficients.h"

#include <optional>
#include <string>

class CSeismicityDesignLRFD : public input::InputDialog {
public:
    enum class Twin { Design, Analysis };
    struct TwinTraits;

    explicit CSeismicityDesignLRFD(fw::Window* parent = nullptr) : CSeismicityDesignLRFD(Twin::Design, parent) {}

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<fw::FieldCheck> Checks() override;
    void KeepOutOfReach(int id) override;

    // The refresh of the coefficients and texts; ends by showing the values.
    void RefreshKh();

    // Working values.
    int m_notApplicable = 1;
    int m_spec = 0;
    double m_a = 0.1, m_pga2008 = 0.1, m_fpga2008 = 1.0, m_pga2020 = 0.1, m_fpga2020 = 1.0;
    int m_externalOption = 0, m_khEmpirical = 0, m_source2020 = 0;
    int m_kaeMethod = 0, m_kaKaeMethod = 0, m_slopeAngle = 0, m_batter = 0;
    double m_userKa = 1.0, m_userKae = 10.0;
    double m_fstar = 80, m_eolSliding = 0.4, m_eolBearing = 0.4;
    int m_globalChoice = 1, m_facingInertia = 0;

    // Display values.
    std::string m_kh2007Text = "0", m_kh2008Text = "0", m_kh2020Text = "0";
    double m_kh2020 = 0.0;
    std::optional<double> m_current2020 = 0.0; // the current 2017-2020 Kh; nothing when not computed
    seismicity::KhDisplay m_display;

protected:
    CSeismicityDesignLRFD(Twin twin, fw::Window* parent);

private:
    static const fw::EventEntry kEvents[];
    // The first fault OK finds in PGA and Fpga of the edition in use: the
    // field and the words that tell it.
    struct GroundMotionFault {
        int id;
        std::string text;
    };
    std::optional<GroundMotionFault> GroundMotionFaultOf() const;
    void OnStaticOnly();
    void OnEdition2007();
    void OnEdition2008();
    void OnEdition2017();
    void OnKillfocusA();
    void OnKillfocus2008();
    void OnKillfocus2020();
    void OnRefreshButton();
    void OnSameAsInternal();
    void OnEmpiricalRadio();
    void OnEmpiricalCheck();
    void OnSection11();
    void OnAppendix();
    void OnKaeEquation();
    void OnKaeWedge();
    void OnKaKaeCoulomb();
    void OnKaKaeWedge();
    void OnKaKaeUser();
    void OnDefault();
    void OnCalculator();
    void OnNote2099();
    void OnSiteClasses();
    void OnSection11Help();
    void OnKhReductionNote();
    void OnFacingNote();
    void OnImportant();
    void OnInertiaHelp();
    void OnAngleIHelp();
    void OnOmegaHelp();
    void OnCoulombHelp();
    void OnUserKaHelp();
    void OnPaint(fw::DC& dc);

    void ApplyLayout(bool opening);
    bool EditionCommon(int edition);
    void ReadChoicesQuietly();
    void AskInvokeQuestion();
    void ShowInfo2020();

    const TwinTraits& m_twin;
};

class CSeismicityAnalysisLRFD : public CSeismicityDesignLRFD {
public:
    explicit CSeismicityAnalysisLRFD(fw::Window* parent = nullptr) : CSeismicityDesignLRFD(Twin::Analysis, parent) {}
};

// The limit-value panel that the analysis twin paints in a client area of
// width x height pixels (every vertical position 44 pixels lower).
void PaintSeismicityLrfdLimitPanel(fw::DC& dc, int width, int height);
