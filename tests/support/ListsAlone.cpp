// In the tests of the program, a dialog that refuses outside its list of
// checks fails whichever test drives it there, whatever value trips it:
// no reading at Open or at a run would see that refusal.

#include "framework/ui/DialogProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

// The point tables of the connection data, whose OKs still keep checks of
// their own beside their lists (their cells and their curves are being
// reworked); every other dialog of the program is held to its list, but
// those that keep no value of the project (Dialog::KeepsProjectValues).
const std::set<std::string, std::less<>> kOwnChecksYet = {
    "IDD_CALCULATE_CRuCRs", "IDD_CALCULATE_CRultCRcr", "IDD_CRcr", "IDD_CRs", "IDD_CRu", "IDD_CRult",
    "IDD_GEOGRID_CRuCRs", "IDD_GEOGRID_CRultCRcr", "IDD_GEOGRID_CRultCRcr_2020", "IDD_NCMA_CRuCRs",
    "IDD_T_CONN_3o4", "IDD_T_ULTCONN", "IDD_Vup", "IDD_Vuu", "IDD_NCMA_BULGING",
};

bool OfOwnChecksYet(const std::string& what)
{
    return kOwnChecksYet.contains(what.substr(0, what.find(' ')));
}

class ListsAlone : public ::testing::Environment {
public:
    void SetUp() override
    {
        fw::SetUnlistedRefusalHandler([](const std::string& what) {
            if (!OfOwnChecksYet(what)) ADD_FAILURE() << what;
        });
    }
    void TearDown() override { fw::SetUnlistedRefusalHandler({}); }
};

[[maybe_unused]] const ::testing::Environment* const g_listsAlone =
    ::testing::AddGlobalTestEnvironment(new ListsAlone);

} // namespace
