#pragma once
// What the four limit-value dialogs share: the minimum factors of safety
// (ASD methods) or capacity-demand ratios (LRFD methods) against pullout,
// sliding and bearing, the maximum eccentricity ratios, and the factors of
// safety against compound failure. The DESIGN dialogs ("Desired Limit
// Values") add the foundation material with an e/L for rock and for soil;
// the ANALYSIS dialogs ("Acceptable Limit Values") hold one e/L.
//
// Enter in a field moves to the next field; only OK with the focus on the
// OK button writes the design state.

#include "framework/ui/Dialog.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CQzApp;

class CLimitValues : public fw::Dialog {
public:
    enum class Mode { Design, Analysis };
    enum class Family { Asd, Lrfd };

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    // The stored limit behind edit `id`, with the range the dialog takes.
    std::optional<fw::BoundNumber> BoundNumberOf(int id) const override;

    // The controls of the dialog of `mode` and `family`, whose template is
    // `resourceName`: the four dialogs differ only in their words and in the
    // foundation fields of DESIGN.
    static std::vector<fw::ControlTemplate> Controls(Mode mode, Family family, std::string_view resourceName);

    // The field the Enter key moves to from `focus`; 0 keeps the focus.
    int NextInEnterChain(int focus) const;

    double m_limitPullout = 0.0;
    double m_limitSliding = 0.0;
    double m_limitELLayers = 0.0;
    double m_limitCompoundStatic = 0.0;
    double m_limitCompoundSeismic = 0.0;
    double m_limitBearing = 0.0;
    double m_limitELSoil = 0.0;
    double m_limitELRock = 0.0;   // DESIGN dialogs
    int m_limitFoundation = 1;    // DESIGN dialogs: 0 rock, 1 soil
    std::string m_eLReference;    // LRFD dialogs

    static constexpr int kPullout = 1172, kSliding = 1173, kELLayers = 1531, kCompoundStatic = 1174;
    static constexpr int kCompoundSeismic = 1182, kBearing = 1180, kELSoil = 1181, kELRock = 1175;
    static constexpr int kRock = 1176, kSoil = 1177, kDefault = 1013, kEoverLNote = 1861, kFscompNote = 1862;
    static constexpr int kCdrNote = 2391, kReference = 2509;

protected:
    CLimitValues(const fw::DialogTemplate& t, Mode mode, Family family);

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnRock();
    void OnSoil();
    void OnEoverLNote();
    void OnFscompNote();
    void OnCdrNote();
    void OnPaint(fw::DC& dc);
    void EnableFoundationEdits();
    void Store(CQzApp& app) const;

    Mode m_mode;
    Family m_family;
};
