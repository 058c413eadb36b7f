#pragma once
// The header texts of the stiffness method's columns 6 to 11, shared by its
// screen and its extended table.

#include <string>

class CQzApp;

namespace internal {

std::string StiffnessTmdHeader(const CQzApp& app, bool factored);
std::string StiffnessServiceHeader(const CQzApp& app);

} // namespace internal
