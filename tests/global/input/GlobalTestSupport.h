#pragma once
// What the global-dialog tests share: the scripted user and the numbered
// messages it saw.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Ids.h"
#include "support/ShownMessages.h"

namespace globaltest {

using fw::headless::Driver;
inline fw::headless::Session& S() { return *fw::headless::Session::Current(); }

using kolv::test::AcknowledgeAlways;
using kolv::test::LastMessageText;
using kolv::test::Messages;

} // namespace globaltest
