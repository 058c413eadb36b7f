#pragma once
// The roundings of the input dialogs (TRUNCATE, database refills); they live
// in the framework so that the engine's option dialogs share the same rule.

#include "framework/core/Rounding.h"

namespace input {

using fw::RoundHalfUp3;
using fw::Truncate3;

} // namespace input
