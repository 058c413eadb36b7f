/*
 * Binds six dialog classes to their names in the dialog registry. The two DESIGN screens go
 * through a template that passes on a selected level, while the other four are registered without
 * a launcher of their own.
 */
#include "results/external/ExternalScreens.h"

#include "framework/ui/DialogRegistry.h"
#include "results/external/CDirectSlidSynergy.h"
#include "results/external/CDirectSliding.h"
#include "results/external/CEccentricSynergy.h"
#include "results/external/CEccentricity.h"
#include "results/external/CExternalTables.h"

namespace {

// The DESIGN screens take the level their opener chose (102: none).
template <class Dlg>
void RegisterWithLevel(const char* className)
{
    // The level is set before DoModal because that call runs the whole dialog; an opener that
    // passes none gets 102.
    fw::RegisterDialogClass<Dlg>(className, [](Dlg& dlg, fw::DialogArgs& args) {
        dlg.m_selectedLevel = args.Int("m_selectedLevel", 102);
        return dlg.DoModal();
    });
}

} // namespace

void RegisterExternalScreens()
{
    RegisterWithLevel<CDirectSliding>("CDirectSliding");
    RegisterWithLevel<CEccentricity>("CEccentricity");
    fw::RegisterDialogClass<CDirectSlidSynergy>("CDirectSlidSynergy");
    fw::RegisterDialogClass<CEccentricSynergy>("CEccentricSynergy");
    fw::RegisterDialogClass<CDirectSlidSynergyTable>("CDirectSlidSynergyTable");
    fw::RegisterDialogClass<CEccentricSynergyTable>("CEccentricSynergyTable");
}
