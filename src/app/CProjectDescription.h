#pragma once
// "  KOLV -- Project  Identification" (dialog 233): the seventeen
// identification texts of the project, the company block kept for future
// runs in COMPANY.INF and the logo path in CoLogoK.INF. Enter moves along
// the fields; only the OK button closes the dialog, and only with a
// designer's name. The texts reach the design state with OK; the logo
// path goes there at once.

#include "framework/ui/Dialog.h"

#include <array>
#include <string>
#include <vector>

class CProjectDescription : public fw::Dialog {
public:
    CProjectDescription();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<fw::FieldCheck> Checks() override;

    // The Enter order, a cycle: Title, Number, its second part, Client,
    // Designer, Station Number, the company block, Description.
    static const std::array<int, 16> kEnterOrder;
    // The field after `id` in the Enter order, or 0 when `id` is not in it.
    static int NextInEnterOrder(int id);

    // The company file's nine lines, in its order.
    std::array<std::string*, 9> CompanyMembers();

    std::string m_companyName, m_companyState, m_companyStreet, m_companyStreet2, m_projectDescription,
        m_projectDesigner, m_projectNumber, m_projectNumberSuffix, m_projectTitle, m_companyCity, m_projectClient,
        m_projectDateTime, m_companyZip, m_companyEmail, m_companyFax, m_companyPhone, m_projectStation;

private:
    void OnSaveCompanyData();
    void OnSaveLogo();
    void OnRetrieveLogo();
    void StoreIntoState() const;
    static const fw::EventEntry kEvents[];
};

// The data-folder files of the dialog.
inline constexpr const char* kCompanyFileName = "\\COMPANY.INF";
inline constexpr const char* kLogoFileName = "\\CoLogoK.INF";
