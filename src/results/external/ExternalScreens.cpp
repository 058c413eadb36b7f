#include "results/external/ExternalScreens.h"

#include "framework/ui/DialogRegistry.h"
#include "results/external/CDirectSlidSynergy.h"
#include "results/external/CDirectSliding.h"
#include "results/external/CEccentricSynergy.h"
#include "results/external/CEccentricity.h"
#include "results/external/CExternalTables.h"

namespace {

// A screen that takes nothing from its opener but the window it opens over.
template <class Dlg>
void Register(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg;
        if (args.parent) dlg.SetParent(args.parent);
        return dlg.DoModal();
    });
}

// The DESIGN screens take the level their opener chose (102: none).
template <class Dlg>
void RegisterWithLevel(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg;
        if (args.parent) dlg.SetParent(args.parent);
        dlg.m_selectedLevel = args.Int("m_selectedLevel", 102);
        return dlg.DoModal();
    });
}

} // namespace

void RegisterExternalScreens()
{
    RegisterWithLevel<CDirectSliding>("CDirectSliding");
    RegisterWithLevel<CEccentricity>("CEccentricity");
    Register<CDirectSlidSynergy>("CDirectSlidSynergy");
    Register<CEccentricSynergy>("CEccentricSynergy");
    Register<CDirectSlidSynergyTable>("CDirectSlidSynergyTable");
    Register<CEccentricSynergyTable>("CEccentricSynergyTable");
}
