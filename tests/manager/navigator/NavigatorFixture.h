#pragma once
// The input navigator in a headless session, with a stand-in registered
// for every dialog it opens by class name: a dialog with the template
// number and resource name of the real one and two buttons, NEXT (IDOK)
// and Cancel, that hands back the continue flag as the real dialogs do and
// remembers the facing context it was given. A test scripts each stand-in
// by its resource name, as it will script the real dialog.

#include "manager/navigator/CModifyInput.h"
#include "manager/navigator/NavigatorRouting.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace navtest {

using fw::headless::Driver;
using fw::headless::Session;

inline Session& S() { return *Session::Current(); }

inline constexpr int kIdFacia = 2359;
inline constexpr int kIdReinforcement = 1031;
inline constexpr int kIdWater = 1033;
inline constexpr int kIdSeismic = 1032;
inline constexpr int kIdSimplified = 1170;
inline constexpr int kIdCoherentGravity = 1171;
inline constexpr int kIdCgmOption = 2740;
inline constexpr int kIdLimits = 1036;
inline constexpr int kIdInternalFactors = 2387;
inline constexpr int kIdExternalFactors = 2388;
inline constexpr int kIdMethodFrame = 1841;

// One opening of a stand-in: its class and the facing context it got (-1 none).
struct Opened {
    std::string className;
    int facingContext = -1;
    friend bool operator==(const Opened&, const Opened&) = default;
};

class NavigatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const fw::ControlTemplate kControls[] = {
            {fw::IDOK, fw::ControlKind::DefButton, "NEXT", {10, 40, 50, 14}},
            {fw::IDCANCEL, fw::ControlKind::Button, "&Cancel", {70, 40, 50, 14}},
        };
        for (const navigator::DialogStep& d : navigator::AllNavigatorDialogs()) {
            m_templates.push_back(fw::DialogTemplate{d.templateId, d.resourceName, d.className, {0, 0, 130, 60},
                                                     {"MS Sans Serif", 8}, kControls});
            const fw::DialogTemplate* t = &m_templates.back();
            const std::string name(d.className);
            fw::RegisterDialog(name, [this, t, name](fw::DialogArgs& args) {
                m_opened.push_back({name, args.Int(navigator::kArgFacingContext, -1)});
                fw::Dialog dlg(*t, {}, args.parent);
                const int result = dlg.DoModal();
                if (result == fw::IDOK)
                    if (auto it = m_onNext.find(name); it != m_onNext.end()) it->second();
                args.Set(navigator::kArgContinue, result == fw::IDOK ? 1 : 0);
                return result;
            });
        }
    }
    void TearDown() override
    {
        for (const navigator::DialogStep& d : navigator::AllNavigatorDialogs()) fw::RegisterDialog(d.className, {});
    }

    // A project with its choices made as the program manager makes them.
    static CQzApp& Project(int mode, int method, int reinforcement, int facing)
    {
        CQzApp& app = theApp();
        app.m_mode = mode;
        app.m_designMethod = method;
        app.m_ncmaActive = 0;
        app.m_reinforcementKind = reinforcement;
        app.m_facingType = mode == MODE_DESIGN ? facing : FACING_WRAP_AROUND;
        app.m_facingTypeAnl = mode == MODE_DESIGN ? FACING_WRAP_AROUND : facing;
        app.m_geometryKind = GEOMETRY_SIMPLE;
        app.m_structureKind = 0;
        app.m_waterExists = 0;
        app.m_foundationWaterOption = 0;
        app.m_frontSoilSloping = 0;
        return app;
    }

    // The stand-in with this resource name answers NEXT or Cancel.
    static void Next(const std::string& resourceName, fw::headless::Times times = fw::headless::Times::Once)
    {
        S().OnDialog(resourceName, [](Driver& d) { d.Click(fw::IDOK); }, times);
    }
    static void Cancel(const std::string& resourceName)
    {
        S().OnDialog(resourceName, [](Driver& d) { d.Click(fw::IDCANCEL); });
    }
    static std::string NameOf(std::string_view className)
    {
        const navigator::DialogStep* d = navigator::FindNavigatorDialog(className);
        return d ? std::string(d->resourceName) : std::string();
    }

    // Opens the navigator and runs the script in it.
    static int RunNavigator(std::function<void(Driver&)> script)
    {
        S().OnDialog("IDD_MODIFY_INPUT", std::move(script));
        CModifyInput dlg;
        return dlg.DoModal();
    }

    // The resource names shown, without the navigator itself.
    static std::vector<std::string> DialogsOpened()
    {
        std::vector<std::string> names;
        for (const auto& shown : S().Record())
            if (shown.kind == fw::headless::ShownKind::Dialog && shown.name != "IDD_MODIFY_INPUT")
                names.push_back(shown.name);
        return names;
    }

    std::deque<fw::DialogTemplate> m_templates;
    std::vector<Opened> m_opened;
    std::map<std::string, std::function<void()>> m_onNext;
};

} // namespace navtest
