/*
 * Ties four modal displays to their names in the dialog registry, so that a caller can open one by
 * name with a set of arguments. Each callback copies the arguments into the dialog's members
 * before DoModal, as the dialog has nothing else from the caller here, and hands on its return
 * value. Three of them also write members back into the arguments afterwards.
 */
#include "global/drawings/GlobalDrawings.h"

#include "global/drawings/CGlobalCircleDisplay.h"
#include "global/drawings/CGlobalFsField.h"
#include "global/drawings/CGlobalFsFieldDeep.h"
#include "global/drawings/CGlobalShowCircles.h"
#include "global/results/GlobalDisplayArgs.h"

#include "framework/ui/DialogRegistry.h"

void RegisterGlobalDrawings()
{
    using namespace globalargs;
    fw::RegisterDialogClass<CGlobalCircleDisplay>(kCircleDisplay, [](CGlobalCircleDisplay& dlg, fw::DialogArgs& args) {
        dlg.m_exitPoint = args.Int(kExitPoint);
        dlg.m_seismic = args.Int(kSeismic);
        dlg.m_fs = args.Value(kFs);
        dlg.m_initialScale = args.Value(kInitialScale, 1.0);
        dlg.m_initialToeX = args.Value(kInitialToeX);
        dlg.m_initialToeY = args.Value(kInitialToeY);
        // Kept in a variable because the members are read back only after the dialog has ended.
        const int result = dlg.DoModal();
        // The view goes back however the display was closed.
        args.Set(kScale, dlg.m_scale);
        args.Set(kToeX, dlg.m_toeX);
        args.Set(kToeY, dlg.m_toeY);
        return result;
    });
    fw::RegisterDialogClass<CGlobalShowCircles>(kShowCircles, [](CGlobalShowCircles& dlg, fw::DialogArgs& args) {
        dlg.m_seismic = args.Int(kSeismic);
        dlg.m_governingExitStatic = args.Int(kGoverningExitStatic, -1);
        dlg.m_governingExitSeismic = args.Int(kGoverningExitSeismic, -1);
        return dlg.DoModal();
    });
    fw::RegisterDialogClass<CGlobalFsField>(kFsField, [](CGlobalFsField& dlg, fw::DialogArgs& args) {
        dlg.m_exitPoint = args.Int(kExitPoint);
        dlg.m_seismic = args.Int(kSeismic);
        const int result = dlg.DoModal();
        // The caller gets two answers: DoModal's return value and, under kResult, what the dialog
        // left in m_result.
        args.Set(kResult, dlg.m_result);
        return result;
    });
    fw::RegisterDialogClass<CGlobalFsFieldDeep>(kFsFieldDeep, [](CGlobalFsFieldDeep& dlg, fw::DialogArgs& args) {
        dlg.m_deepPoint = args.Int(kDeepPoint);
        dlg.m_seismic = args.Int(kSeismic);
        const int result = dlg.DoModal();
        args.Set(kResult, dlg.m_result);
        return result;
    });
}
