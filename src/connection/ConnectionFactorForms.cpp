/*
 * Registers the connection dialogs under their class names so that openers can start them by name
 * and pass values through DialogArgs. The reduction-factor forms share one template that runs the
 * form modally and hands its confirmation flag back. The other screens use the framework's class
 * registration, and CBulgingSRW adds a function that copies its input before the screen opens.
 */
#include "connection/ConnectionFactorForms.h"

#include "connection/CBulging.h"
#include "connection/CBulgingSRW.h"
#include "connection/CGeogridRFactNew.h"
#include "connection/CGeogridRFactors.h"
#include "connection/CMetalRFactors.h"
#include "connection/CNcmaBulging.h"
#include "connection/CNcmaCRuCRs.h"
#include "connection/CNcmaRFactors.h"
#include "framework/ui/DialogRegistry.h"

namespace {

template <class Form>
void RegisterForm(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Form form(args.parent);
        // Only forms that have an m_facingCase member compile this part. When the opener passes no
        // facingContext, the form keeps its own initial value.
        if constexpr (requires { form.m_facingCase; })
            if (args.Has("facingContext")) form.m_facingCase = args.Int("facingContext");
        const int result = form.DoModal();
        args.Set("continue", form.m_confirmed);
        return result;
    });
}

} // namespace

void RegisterConnectionFactorForms()
{
    RegisterForm<CGeogridRFactors>("CGeogridRFactors");
    RegisterForm<CGeogridRFactorsA>("CGeogridRFactorsA");
    RegisterForm<CGeogridRFactorsD_LRFD>("CGeogridRFactorsD_LRFD");
    RegisterForm<CGeogridRFactorsA_2020>("CGeogridRFactorsA_2020");
    RegisterForm<CGeogridRFactNew>("CGeogridRFactNew");
    RegisterForm<CGeogridRFactNew_LRFD>("CGeogridRFactNew_LRFD");
    RegisterForm<CGeogridRFactNew_2020>("CGeogridRFactNew_2020");
    RegisterForm<CMetalRFactors>("CMetalRFactors");
    RegisterForm<CMetalRFactorsA>("CMetalRFactorsA");
    RegisterForm<CNcmaRFactors>("CNcmaRFactors");
    fw::RegisterDialogClass<CNcmaCRuCRs>("CNcmaCRuCRs");
    fw::RegisterDialogClass<CNcmaBulging>("CNcmaBulging");
    fw::RegisterDialogClass<CBulging>("CBulging");
    fw::RegisterDialogClass<CBulgingSRW>("CBulgingSRW", [](CBulgingSRW& srw, fw::DialogArgs& args) {
        // A reference into the dialog itself, so these assignments must come before DoModal.
        connection::BulgingSrwInput& in = srw.m_input;
        in.view = args.Int("view");
        in.blockWeight = args.Value("weight");
        in.hasFactors = args.Int("hasFactors", 1) != 0;
        in.fsVu = args.Value("fsVu");
        in.fsVuService = args.Value("fsVuService");
        in.stressTop = args.Value("stressTop");
        in.stressTopLayer = args.Value("stressTopLayer");
        in.height = args.Value("height");
        return srw.DoModal();
    });
}
