#pragma once
// The three modeless windows that live as long as a project: the program
// manager, the wall-geometry window and the terrain window. Their
// subsystems register how each is built; the document creates and
// destroys them here, in one place, and owns them. The design state's
// pointers (m_pProgramManager and the others) are published on creation
// and cleared before the window goes, so none of them can dangle.
//
// A kind without a registered factory is simply not created.

#include <array>
#include <functional>
#include <memory>

class CQzApp;

namespace fw {
class Window;
}

enum class ProjectWindowKind { ProgramManager = 0, WallGeometry = 1, Terrain = 2 };
inline constexpr int kProjectWindowKinds = 3;

struct ProjectWindowFactory {
    // Builds the window and creates it over the parent (the main window).
    std::function<std::unique_ptr<fw::Window>(fw::Window* parent)> create;
    // Stores the window in its design-state pointer; called with null
    // before the window is destroyed.
    std::function<void(CQzApp&, fw::Window*)> publish;
    // Opens a new window for the object kept ("Retrieve lost window"), for
    // a window whose object must live as long as the project (the program
    // manager holds the engine state of the runs). Unset: a new object.
    std::function<bool(fw::Window& window, fw::Window* parent)> reopen = nullptr;
};

// Registers (or, with an empty factory, removes) how a kind is built.
void SetProjectWindowFactory(ProjectWindowKind kind, ProjectWindowFactory factory);
// Tests: every factory removed.
void ClearProjectWindowFactories();

class ProjectWindowSet {
public:
    ProjectWindowSet() = default;
    ~ProjectWindowSet();
    ProjectWindowSet(const ProjectWindowSet&) = delete;
    ProjectWindowSet& operator=(const ProjectWindowSet&) = delete;

    // Creates the windows in the order program manager, wall geometry,
    // terrain; the set is live from then on, also when no kind has a
    // factory yet.
    void CreateAll(CQzApp& app, fw::Window* parent);
    // Destroys them in the same order and clears their pointers.
    void DestroyAll(CQzApp& app);
    // Destroys one window and builds it anew ("Retrieve lost window"), on
    // the same object when the factory reopens. False when the kind has no
    // factory or the set is not live.
    bool Recreate(CQzApp& app, ProjectWindowKind kind, fw::Window* parent);

    bool IsLive() const { return m_live; }
    fw::Window* Get(ProjectWindowKind kind) const { return m_windows[static_cast<int>(kind)].get(); }

    // Print preview hides the windows and shows them again when it ends.
    void HideAll();
    void ShowAll();

private:
    void Destroy(CQzApp& app, ProjectWindowKind kind);
    void Create(CQzApp& app, ProjectWindowKind kind, fw::Window* parent);

    std::array<std::unique_ptr<fw::Window>, kProjectWindowKinds> m_windows;
    std::array<bool, kProjectWindowKinds> m_hidden{};
    bool m_live = false;
};
