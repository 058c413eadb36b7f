#include "input/seismicity/SeismicityDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "input/seismicity/CSeismicExternal.h"
#include "input/seismicity/CSeismicExternal_2020.h"
#include "input/seismicity/CSeismicity.h"
#include "input/seismicity/CSeismicityDesignLRFD.h"

namespace {

template <class Dlg>
void Register(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg(args.parent);
        const int result = dlg.DoModal();
        args.Set("continue", result == fw::IDOK ? 1 : 0);
        return result;
    });
}

// "inputA", "inputAs" (fractions of g) and "inputSpec" (the edition).
template <class Dlg>
void RegisterAcceleration(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg(args.parent);
        dlg.m_inputA = args.Value("inputA");
        dlg.m_inputAs = args.Value("inputAs");
        dlg.m_inputSpec = args.Int("inputSpec");
        return dlg.DoModal();
    });
}

} // namespace

void RegisterSeismicityDialogs()
{
    Register<CSeismicity>("CSeismicity");
    Register<CSeismicityAnalysis>("CSeismicityAnalysis");
    Register<CSeismicityDesignLRFD>("CSeismicityDesignLRFD");
    Register<CSeismicityAnalysisLRFD>("CSeismicityAnalysisLRFD");
    // The acceleration-coefficient dialogs take their inputs by name.
    RegisterAcceleration<CSeismicExternal>("CSeismicExternal");
    RegisterAcceleration<CSeismicExternal_LRFD>("CSeismicExternal_LRFD");
    RegisterAcceleration<CSeismicExternal_LRFD_2020>("CSeismicExternal_LRFD_2020");
    fw::RegisterDialog("CSeismicExternal_2020", [](fw::DialogArgs& args) {
        CSeismicExternal_2020 dlg(args.parent);
        dlg.m_infoOnly = args.Int("infoOnly");
        const int result = dlg.DoModal();
        args.Set("invokeAnswer", dlg.m_invokeAnswer);
        return result;
    });
}
