#include "input/interaction/InteractionDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "input/interaction/CIP_TaVO_way.h"
#include "input/interaction/CInterParmMetalShow.h"
#include "input/interaction/CInterParmShow.h"
#include "input/interaction/CInteractionParm.h"
#include "input/interaction/CInteractionParmMetal.h"
#include "input/interaction/CInteraction_TaVO_Input.h"
#include "input/interaction/CUserInputFstar.h"

namespace {

int Finish(fw::DialogArgs& args, int result)
{
    args.Set("continue", result == fw::IDOK ? 1 : 0);
    return result;
}

template <class Dlg>
void Register(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg(args.parent);
        return Finish(args, dlg.DoModal());
    });
}

// Dialogs whose opener says how many types are in use.
template <class Dlg>
void RegisterWithTypeCount(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg(args.parent);
        if (args.Has("types")) dlg.m_typeCount = args.Int("types");
        if (args.Has("m_typeCount")) dlg.m_typeCount = args.Int("m_typeCount");
        return Finish(args, dlg.DoModal());
    });
}

} // namespace

void RegisterInteractionDialogs()
{
    fw::RegisterDialog("CIP_TaVO_way", [](fw::DialogArgs& args) {
        CIP_TaVO_way dlg(args.parent);
        const int result = dlg.DoModal();
        args.Set("m_fstarSource", dlg.m_fstarSource);
        args.Set("choice", dlg.m_fstarSource);
        return Finish(args, result);
    });
    RegisterWithTypeCount<CInteractionParm>("CInteractionParm");
    RegisterWithTypeCount<CInteractionParmA>("CInteractionParmA");
    RegisterWithTypeCount<CInteraction_TaVO_Input>("CInteraction_TaVO_Input");
    Register<CInteractionParmMetal>("CInteractionParmMetal");
    Register<CInteractionParmMetalA>("CInteractionParmMetalA");
    Register<CUserInputFstar>("CUserInputFstar");
    Register<CInterParmShow>("CInterParmShow");
    Register<CInterParmShowA>("CInterParmShowA");
    Register<CInterParmMetalShow>("CInterParmMetalShow");
    Register<CInterParmMetalShowA>("CInterParmMetalShowA");
}
