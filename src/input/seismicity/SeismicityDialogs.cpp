/*
 * Ties dialog class names to launchers that run the dialog and return its result. The chain
 * dialogs share RunChainDialog. The others get a lambda that copies the caller's named arguments
 * into public members before DoModal, so the values are in place when the dialog opens.
 */
#include "input/seismicity/SeismicityDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "input/InputDialogs.h"
#include "input/seismicity/CSeismicExternal.h"
#include "input/seismicity/CSeismicExternal_2020.h"
#include "input/seismicity/CSeismicity.h"
#include "input/seismicity/CSeismicityDesignLRFD.h"

namespace {

// "inputA", "inputAs" (fractions of g) and "inputSpec" (the edition).
template <class Dlg>
void RegisterAcceleration(const char* className)
{
    // One lambda body serves three classes that need share no base: it compiles for a class that
    // has m_inputA, m_inputAs and m_inputSpec and fails to compile for one that lacks any.
    fw::RegisterDialogClass<Dlg>(className, [](Dlg& dlg, fw::DialogArgs& args) {
        dlg.m_inputA = args.Value("inputA");
        dlg.m_inputAs = args.Value("inputAs");
        dlg.m_inputSpec = args.Int("inputSpec");
        return dlg.DoModal();
    });
}

} // namespace

void RegisterSeismicityDialogs()
{
    fw::RegisterDialogClass<CSeismicity>("CSeismicity", RunChainDialog);
    fw::RegisterDialogClass<CSeismicityAnalysis>("CSeismicityAnalysis", RunChainDialog);
    fw::RegisterDialogClass<CSeismicityDesignLRFD>("CSeismicityDesignLRFD", RunChainDialog);
    fw::RegisterDialogClass<CSeismicityAnalysisLRFD>("CSeismicityAnalysisLRFD", RunChainDialog);
    // The acceleration-coefficient dialogs take their inputs by name.
    RegisterAcceleration<CSeismicExternal>("CSeismicExternal");
    RegisterAcceleration<CSeismicExternal_LRFD>("CSeismicExternal_LRFD");
    RegisterAcceleration<CSeismicExternal_LRFD_2020>("CSeismicExternal_LRFD_2020");
    fw::RegisterDialogClass<CSeismicExternal_2020>(
        "CSeismicExternal_2020", [](CSeismicExternal_2020& dlg, fw::DialogArgs& args) {
            dlg.m_infoOnly = args.Int("infoOnly");
            const int result = dlg.DoModal();
            // Set after DoModal, which may change the answer, and whatever the result is, so a
            // cancelled dialog hands back its answer too.
            args.Set("invokeAnswer", dlg.m_invokeAnswer);
            return result;
        });
}
