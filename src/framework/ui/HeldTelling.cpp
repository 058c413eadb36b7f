/*
 * Swaps in a backend that records modal dialogs and message boxes and answers them with their
 * defaults, until the HeldTelling ends.
 */
#include "framework/ui/HeldTelling.h"

#include "framework/ui/Dialog.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/UnseenBackend.h"

namespace fw {

class HeldTelling::Holder final : public UnseenBackend {
public:
    explicit Holder(Backend& outer) : UnseenBackend(outer) {}

    void RunModal(Dialog& dlg) override
    {
        m_held.push_back({dlg.GetMessageNumber(), dlg.GetMessageNumber() != 0 ? dlg.GetMessageText() : WordsOf(dlg)});
        // A dialog that has already ended keeps its own result.
        if (!dlg.HasEnded()) dlg.EndDialog(dlg.GetDefaultAnswer());
    }
    int ShowMessageBox(const MessageBoxRequest& request) override
    {
        m_held.push_back({0, request.text});
        return request.DefaultButton();
    }

    std::vector<HeldMessage> m_held;
};

// The holder wraps the current backend before replacing it, which relies on m_holder being
// declared before m_previous. Nested instances must end in reverse order.
HeldTelling::HeldTelling() : m_holder(std::make_unique<Holder>(GetBackend())), m_previous(SetBackend(m_holder.get())) {}

HeldTelling::~HeldTelling() { SetBackend(m_previous); }

const std::vector<HeldMessage>& HeldTelling::Held() const { return m_holder->m_held; }

} // namespace fw
