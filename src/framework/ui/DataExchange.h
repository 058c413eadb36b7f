#pragma once
// Data exchange between a dialog's members and its controls. A dialog's
// DoDataExchange lists its controls once; UpdateData(false) shows the
// members, UpdateData(true) reads and checks them back:
//
//   void CGeometry::DoDataExchange(fw::DataExchange& dx)
//   {
//       fw::DDX_Text(dx, 1022, m_height);
//       fw::DDV_MinMaxDouble(dx, m_height, 0.0, 100.0);
//       fw::DDX_Check(dx, 1053, m_stripLoad);
//       fw::DDX_Radio(dx, 1168, m_liveTmaxOption);
//   }
//
// When reading fails (text that is not a number, a value out of range) the
// user is told ("Enter a number."), the focus goes back to the control, and
// every later DDX and DDV call of the exchange does nothing, so nothing
// after that control is stored; UpdateData returns false.

#include <string>

namespace fw {

class Control;
class Dialog;

class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saveAndValidate);
    Dialog& GetDialog() const { return m_dialog; }
    bool IsSaving() const { return m_save; }
    bool HasFailed() const { return m_failed; }
    // Ends the exchange as failed, with the focus back on the last control.
    void Fail();
    // The control the next DDV call checks. Null when there is no such control.
    Control* PrepareCtrl(int id);
    int LastControl() const { return m_lastId; }
    // False when the exchange has failed already: the caller does nothing.
    bool Active() const { return !m_failed; }

private:
    Dialog& m_dialog;
    bool m_save;
    bool m_failed = false;
    int m_lastId = 0;
};

// Edits and statics. Doubles are shown with 15 significant digits.
void DDX_Text(DataExchange& dx, int id, double& value);
void DDX_Text(DataExchange& dx, int id, int& value);
void DDX_Text(DataExchange& dx, int id, std::string& value);
// Check boxes: BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE.
void DDX_Check(DataExchange& dx, int id, int& value);
// Radio groups: `id` is the first button of the group; the value is the
// index of the checked button in template order from 0, -1 when none.
void DDX_Radio(DataExchange& dx, int id, int& value);
// Combo boxes: the index of the selected item (-1 none), or its text.
void DDX_CBIndex(DataExchange& dx, int id, int& value);
void DDX_CBString(DataExchange& dx, int id, std::string& value);
void DDX_CBStringExact(DataExchange& dx, int id, std::string& value);
// List boxes.
void DDX_LBIndex(DataExchange& dx, int id, int& value);
void DDX_LBString(DataExchange& dx, int id, std::string& value);

// Checks of the value just read from the last control; only while saving.
void DDV_MinMaxDouble(DataExchange& dx, double value, double minValue, double maxValue);
void DDV_MinMaxInt(DataExchange& dx, int value, int minValue, int maxValue);
void DDV_MaxChars(DataExchange& dx, const std::string& value, int maxChars);

// The text a double is shown with (15 significant digits).
std::string FormatDouble(double value);
// The range prompt of DDV_MinMaxDouble, for checks of values outside an
// edit (grid cells, a rule the range of an edit cannot say).
std::string NumberBetweenPrompt(double minValue, double maxValue);
// Reads a whole text as a number, blanks around it allowed.
bool ParseDouble(const std::string& text, double& value);
bool ParseInt(const std::string& text, int& value);

} // namespace fw
