/*
 * Enters the interaction dialogs into the framework's registry under their class names, each with
 * an opener that takes the dialog and the caller's arguments. The openers all go through
 * RunChainDialog; what differs is the exchange around it, as some copy a type count in first and
 * one copies its F* source out afterwards. RegisterInteractionDialogs has to run before a window
 * asks for one of these names.
 */
#include "input/interaction/InteractionDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "input/InputDialogs.h"
#include "input/interaction/CIP_TaVO_way.h"
#include "input/interaction/CInterParmMetalShow.h"
#include "input/interaction/CInterParmShow.h"
#include "input/interaction/CInteractionParm.h"
#include "input/interaction/CInteractionParmMetal.h"
#include "input/interaction/CInteraction_TaVO_Input.h"
#include "input/interaction/CUserInputFstar.h"

namespace {

// Dialogs whose opener says how many types are in use.
template <class Dlg>
void RegisterWithTypeCount(const char* className)
{
    fw::RegisterDialogClass<Dlg>(className, [](Dlg& dlg, fw::DialogArgs& args) {
        if (args.Has("types")) dlg.m_typeCount = args.Int("types");
        // Read second, so with types = 3 and m_typeCount = 5 the dialog gets 5; with neither given
        // it keeps its own count.
        if (args.Has("m_typeCount")) dlg.m_typeCount = args.Int("m_typeCount");
        return RunChainDialog(dlg, args);
    });
}

} // namespace

void RegisterInteractionDialogs()
{
    fw::RegisterDialogClass<CIP_TaVO_way>("CIP_TaVO_way", [](CIP_TaVO_way& dlg, fw::DialogArgs& args) {
        const int result = RunChainDialog(dlg, args);
        // Copied after the run, because the mark is final only once the dialog has closed.
        args.Set("m_fstarSource", dlg.m_fstarSource);
        args.Set("choice", dlg.m_fstarSource);
        return result;
    });
    RegisterWithTypeCount<CInteractionParm>("CInteractionParm");
    RegisterWithTypeCount<CInteractionParmA>("CInteractionParmA");
    RegisterWithTypeCount<CInteraction_TaVO_Input>("CInteraction_TaVO_Input");
    fw::RegisterDialogClass<CInteractionParmMetal>("CInteractionParmMetal", RunChainDialog);
    fw::RegisterDialogClass<CInteractionParmMetalA>("CInteractionParmMetalA", RunChainDialog);
    fw::RegisterDialogClass<CUserInputFstar>("CUserInputFstar", RunChainDialog);
    fw::RegisterDialogClass<CInterParmShow>("CInterParmShow", RunChainDialog);
    fw::RegisterDialogClass<CInterParmShowA>("CInterParmShowA", RunChainDialog);
    fw::RegisterDialogClass<CInterParmMetalShow>("CInterParmMetalShow", RunChainDialog);
    fw::RegisterDialogClass<CInterParmMetalShowA>("CInterParmMetalShowA", RunChainDialog);
}
