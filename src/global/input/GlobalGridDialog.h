#pragma once
// What the search-grid dialogs share: two corner centres (X1, Y1), (X2, Y2)
// in display lengths with the origin at the toe, the counts Nx and Ny, the
// four unit labels, the checks of OK (Errors 1201 to 1204 in this order),
// Default and TRUNCATE. Each dialog says where its grid comes from and
// goes to, and how its corners are rounded.

#include "input/common/InputDialog.h"

#include <string>
#include <vector>

class GlobalGridDialog : public input::InputDialog {
public:
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    // Enter along the chain; with the focus on OK the checks, then Store.
    void OnOK() override;
    void OnCancel() override;
    // Errors 1201 to 1204, each on the value it names first.
    std::vector<input::OkCheck> OkChecks() override;

    double m_x1 = 0.0, m_y1 = 0.0, m_x2 = 0.0, m_y2 = 0.0; // display lengths
    int m_nx = 11, m_ny = 11;
    int m_accepted = 0; // 1 after an accepted OK

    // Control ids shared by the family.
    static constexpr int kX1 = 1294, kY1 = 1060, kX2 = 1295, kY2 = 1061;
    static constexpr int kNx = 2115, kNy = 2116;
    static constexpr int kDefault = 1013, kTruncate = 2098, kPicture = 2235;

    // The rows the family shares, appended to a dialog's template: the
    // explanation (width 301 from 7, `top`), the corners right of the
    // picture (from `top`), the counts (from `top`) and the buttons with the
    // resource-name label (from `top`).
    static void AddExplanation(std::vector<fw::ControlTemplate>& c, int top);
    static void AddCorners(std::vector<fw::ControlTemplate>& c, int top);
    static void AddCounts(std::vector<fw::ControlTemplate>& c, int top);
    static void AddButtons(std::vector<fw::ControlTemplate>& c, int top, std::string_view resourceName);

protected:
    GlobalGridDialog(const fw::DialogTemplate& t, std::span<const fw::EventEntry> events, fw::Window* parent,
                     bool deep);

    // Loads the grid into the members (display units) before they are shown.
    virtual void Load() = 0;
    // Writes the accepted values into the design state.
    virtual void Store() = 0;
    // Values rounded by TRUNCATE besides the corners (each by Truncate).
    virtual void TruncateMore() {}
    // Rounds `member` to three decimals as TRUNCATE shows it. The pressed
    // button counts as an edit: OK then stores what it shows.
    void Truncate(double& member);

    double LengthFactor() const { return FactorOf(input::Quantity::Length); }
    // Puts a stored length (m) into `member` as shown: `shown`, the stored
    // value in display units as the dialog rounds it.
    void ShowStored(double& member, double stored, double shown);
    // What to store for `member`: its stored value while it still holds
    // what it was shown with, else `typed`. So OK without an edit stores
    // what it found, to the bit.
    double StoredOr(const double& member, double typed) const;
    // `member` was set by a button: it no longer stands for its stored value.
    void Edited(const double& member);
    // Refuses a length (display units) that no project file holds.
    static void DDV_ProjectLength(fw::DataExchange& dx, double value);
    std::string m_unit; // "[m]" or "[ft]"

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
    void OnHelpInfo();
    void OnDrawPicture(fw::DC& dc, const fw::Rect& r);
    bool m_deep;
    struct Shown {
        const double* member;
        double stored, shown;
    };
    std::vector<Shown> m_shown;
};
