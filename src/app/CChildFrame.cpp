#include "app/CChildFrame.h"

CChildFrame::CChildFrame() = default;

CChildFrame::~CChildFrame()
{
    if (IsCreated()) DestroyWindow();
}

bool CChildFrame::PreCreateWindow(CreateStruct& cs)
{
    cs.position = kPosition;
    cs.size = kSize;
    // Out of sight: only the printed report uses the frame's view.
    cs.visible = false;
    return true;
}

bool CChildFrame::CreateFrame(fw::Window* parent)
{
    CreateStruct cs;
    if (!PreCreateWindow(cs)) return false;
    if (!Create("KOLV", cs.size, parent, cs.visible)) return false;
    m_position = cs.position;
    return true;
}

std::optional<std::uint32_t> CChildFrame::ResolveHelpContext(std::uint32_t helpContext) const
{
    if (helpContext != 0) return helpContext;
    if (m_trackingCommand > kIdleMessage) return static_cast<std::uint32_t>(m_trackingCommand) + kHelpBaseCommand;
    if (m_viewHelp) return std::nullopt;
    return kMainWindowHelp;
}

bool CChildFrame::OnCommandHelp(int wParam, std::uint32_t helpContext)
{
    const std::optional<std::uint32_t> context = ResolveHelpContext(helpContext);
    if (!context) return m_viewHelp(wParam, helpContext);
    // Resolved, a context is never 0; without a help operation no help was given.
    if (*context == 0 || !m_help) return false;
    m_help(*context);
    return true;
}
