/*
 * Builds, publishes, hides and destroys the project windows through one table of factories, shared
 * by the whole process and indexed by kind. CreateAll goes through the kinds in enum order, and
 * Recreate either reopens the kept object or runs Destroy and then Create. Factories have to be
 * registered before CreateAll for their windows to appear with the project.
 */
#include "app/ProjectWindows.h"

#include "state/CQzApp.h"
#include "framework/ui/Ids.h"
#include "framework/ui/Window.h"

namespace {

std::array<ProjectWindowFactory, kProjectWindowKinds>& Factories()
{
    // Built on the first call, so a registration made during static initialization finds it ready.
    static std::array<ProjectWindowFactory, kProjectWindowKinds> factories;
    return factories;
}

} // namespace

void SetProjectWindowFactory(ProjectWindowKind kind, ProjectWindowFactory factory)
{
    Factories()[static_cast<int>(kind)] = std::move(factory);
}

void ClearProjectWindowFactories()
{
    for (ProjectWindowFactory& f : Factories()) f = {};
}

// No CQzApp is at hand here, so the design state's pointers are not cleared; that takes
// DestroyAll.
ProjectWindowSet::~ProjectWindowSet()
{
    // Normally DestroyAll has run; the windows still go before their owner.
    for (auto& w : m_windows)
        if (w && w->IsCreated()) w->DestroyWindow();
}

void ProjectWindowSet::Create(CQzApp& app, ProjectWindowKind kind, fw::Window* parent)
{
    const int i = static_cast<int>(kind);
    const ProjectWindowFactory& f = Factories()[i];
    if (!f.create) return;
    m_windows[i] = f.create(parent);
    m_hidden[i] = false;
    if (m_windows[i] && f.publish) f.publish(app, m_windows[i].get());
}

void ProjectWindowSet::Destroy(CQzApp& app, ProjectWindowKind kind)
{
    const int i = static_cast<int>(kind);
    // An empty slot publishes nothing, which is why DestroyAll nulls the pointers itself
    // afterwards.
    if (!m_windows[i]) return;
    // The pointer goes first, so nothing reaches a window being torn down.
    if (const ProjectWindowFactory& f = Factories()[i]; f.publish) f.publish(app, nullptr);
    if (m_windows[i]->IsCreated()) m_windows[i]->DestroyWindow();
    m_windows[i].reset();
    m_hidden[i] = false;
}

void ProjectWindowSet::CreateAll(CQzApp& app, fw::Window* parent)
{
    m_live = true;
    for (int i = 0; i < kProjectWindowKinds; ++i) Create(app, static_cast<ProjectWindowKind>(i), parent);
}

void ProjectWindowSet::DestroyAll(CQzApp& app)
{
    for (int i = 0; i < kProjectWindowKinds; ++i) Destroy(app, static_cast<ProjectWindowKind>(i));
    // Also when a subsystem left its pointer behind.
    app.m_pProgramManager = nullptr;
    app.m_pWallGeometryWnd = nullptr;
    app.m_pTerrainWnd = nullptr;
    m_live = false;
}

bool ProjectWindowSet::Recreate(CQzApp& app, ProjectWindowKind kind, fw::Window* parent)
{
    const int i = static_cast<int>(kind);
    const ProjectWindowFactory& f = Factories()[i];
    if (!m_live || !f.create) return false;
    // Only the window goes, the object stays in its slot. It is therefore published again even
    // when reopen reports false.
    if (f.reopen && m_windows[i]) {
        if (f.publish) f.publish(app, nullptr);
        if (m_windows[i]->IsCreated()) m_windows[i]->DestroyWindow();
        m_hidden[i] = false;
        const bool opened = f.reopen(*m_windows[i], parent);
        if (f.publish) f.publish(app, m_windows[i].get());
        return opened;
    }
    Destroy(app, kind);
    Create(app, kind, parent);
    return Get(kind) != nullptr;
}

void ProjectWindowSet::HideAll()
{
    for (int i = 0; i < kProjectWindowKinds; ++i) {
        fw::Window* w = m_windows[i].get();
        // Remembers just the windows visible now, so one that was already hidden stays hidden
        // after ShowAll. Calls must pair: a second HideAll in a row would record false for all.
        m_hidden[i] = w && w->IsCreated() && w->IsWindowVisible();
        if (m_hidden[i]) w->ShowWindow(fw::SW_HIDE);
    }
}

void ProjectWindowSet::ShowAll()
{
    for (int i = 0; i < kProjectWindowKinds; ++i) {
        fw::Window* w = m_windows[i].get();
        if (m_hidden[i] && w && w->IsCreated()) w->ShowWindow(fw::SW_SHOW);
        m_hidden[i] = false;
    }
}
