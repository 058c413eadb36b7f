#pragma once
// Quantities and cost of the reinforcement (dialog 689): per type #1 to #5
// the reinforcement per unit length of wall of the last run's layout (an
// area for geosynthetics, a length for metal), times a unit cost the user
// types, and the total; printed on one page or saved as a text file. The
// unit costs and the remarks stay in the design state (not in the project
// file) when the dialog is left with RETURN.

#include "framework/ui/Dialog.h"

#include <string>
#include <vector>

struct CQzApp;

// What the dialog computes when it opens, from the design state alone.
struct QuantityTable {
    int units = 0;             // copy of m_unitSystem
    double lengthFactor = 1.0; // 3.28084 when units is not 0
    int layerCount = 0;
    double quantity[5] = {};   // m2/m (ft2/ft) or lineal m/m (ft/ft), types #1 to #5
};
QuantityTable ComputeQuantities(const CQzApp& app);

// The unit cost as "%f" reads it into a float: leading blanks, a sign and
// as much of a number as the text starts with; 0 when it starts with none
// or the number is not finite ("inf", "nan").
float ReadUnitCost(const std::string& text);

class CQuantities : public fw::Dialog {
public:
    explicit CQuantities(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    // The lines of the text file, without their line ends, as the program
    // holds its texts (UTF-8); written as ISO 8859-1 with CR LF.
    std::vector<std::string> QuantitiesTextLines() const;

    int m_units = 0;
    double m_lengthFactor = 1.0;
    int m_layerCount = 0;
    double m_quantity[5] = {};
    double m_cost[5] = {};

    std::string m_title;
    std::string m_typeLabel;
    std::string m_unitCostText[5];
    std::string m_costText[5];
    std::string m_totalText;
    std::string m_quantityText[5];
    std::string m_costUnitLabel;
    std::string m_quantityUnitLabel;
    std::string m_quantityLabel;
    std::string m_costLabel;
    std::string m_remarks;

private:
    void OnUnitCostChange(int type);
    void OnCost1Change() { OnUnitCostChange(0); }
    void OnCost2Change() { OnUnitCostChange(1); }
    void OnCost3Change() { OnUnitCostChange(2); }
    void OnCost4Change() { OnUnitCostChange(3); }
    void OnCost5Change() { OnUnitCostChange(4); }
    void CheckUnitCostText(int type);
    void CheckCharacter(char c);
    void UpdateTotal();
    // Costs of the five types and the total from the unit-cost texts.
    void ComputeCosts();
    double Total() const;
    void PrintQuantities();
    void OnSaveAsText();

    static const fw::EventEntry kEvents[];
};
