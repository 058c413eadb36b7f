#pragma once
// Ideal values for geogrid and geotextile reinforcement (dialog 573): per
// layer the required strength, the calculated Fs or CDR on strength and on
// connection break, and the ultimate strength T-ult or the coverage ratio
// Rc that would meet the target exactly; above it the global efficiency E.
// Static and seismic views, a note, Excel export and printing. It only
// reads the design state. In ANALYSIS mode the targets are those of
// CIdealFsAnalysis; in DESIGN mode the requirements of each layer's type.

#include "engine/dialogs/IdealValuesTable.h"
#include "notes/CNoteDialog.h"

#include <string>

class CIdealPlastics : public ideal::Dialog {
public:
    CIdealPlastics();

    bool OnInitDialog() override;

    // Set by the calling screen (1 from its IDEAL_AVAIL button, 0 from
    // IDEAL_ULT) and handed to the note.
    int m_noteVariant = 0;

private:
    static const fw::EventEntry kEvents[];
    void OnStaticValues();
    void OnSeismicValues();
    void OnIdealNote();
    void OnPrintTable();

    void SelectParameters(int i);
    void BuildGrid();
    void ShowStatic(bool opening);
    void ShowSeismic();
    void SetTargetTexts(double strength, double connection, const char* connectionLabelLrfd);

    double m_T2[100] = {};
    double m_FsS[100] = {}, m_FsC[100] = {}, m_Tav[100] = {}, m_Tca[100] = {};
    double m_CRu[100] = {}, m_RFdc[100] = {}, m_RFcc[100] = {};
};

// The note on the formulas of the ideal values (dialog 575).
class CIdealNotePlastics final : public CNoteDialog {
public:
    CIdealNotePlastics();
    void DoDataExchange(fw::DataExchange& dx) override;

    int m_variant = 0; // the calling screen's integer; nothing depends on it
    std::string m_line2046, m_line2047, m_line1841, m_line1842;

protected:
    void OnOpen() override;
};
