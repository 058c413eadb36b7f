/*
 * Makes a teller that keeps its own text and shows it as a warning box when called.
 */
#include "framework/ui/Teller.h"

#include "framework/ui/MessageBox.h"

namespace fw {

namespace {
void ShowWarning(const std::string& text) { AfxMessageBox(text, MB_ICONWARNING); }
} // namespace

Teller TellText(std::string text) { return Teller(ShowWarning, std::move(text)); }

} // namespace fw
