/*
 * Registers two dialogs under text names, so an opener needs only the name and a set of arguments.
 * Each lambda copies the arguments into the dialog's public fields before DoModal runs, and hands
 * back DoModal's result.
 */
#include "global/screens/GlobalScreens.h"

#include "global/screens/CDriveResistMoments.h"
#include "global/screens/CReinforcementContribution.h"

#include "framework/ui/DialogRegistry.h"

void RegisterGlobalScreens()
{
    fw::RegisterDialogClass<CDriveResistMoments>("CDriveResistMoments",
                                                 [](CDriveResistMoments& dlg, fw::DialogArgs& args) {
                                                     dlg.m_exitIndex = args.Int("m_exitIndex");
                                                     dlg.m_seismic = args.Int("m_seismic");
                                                     dlg.m_exitX = args.Value("m_exitX");
                                                     return dlg.DoModal();
                                                 });
    fw::RegisterDialogClass<CReinforcementContribution>(
        "CReinforcementContribution", [](CReinforcementContribution& dlg, fw::DialogArgs& args) {
            // The keys are matched as text, so the compiler does not notice when one differs from
            // what the opener sets; change both sides together.
            dlg.m_exitIndex = args.Int("m_exitIndex");
            dlg.m_radius = args.Value("m_radius");
            dlg.m_centreX = args.Value("m_centreX");
            dlg.m_centreY = args.Value("m_centreY");
            dlg.m_fs = args.Value("m_fs");
            dlg.m_seismic = args.Int("m_seismic");
            return dlg.DoModal();
        });
}
