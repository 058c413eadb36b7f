#pragma once
// A push button whose mnemonic (Alt+S) presses it at once, as the
// program's own dialogs do, not after Qt's animated press of a tenth of a
// second.

#include <QPushButton>
#include <QShortcutEvent>

namespace fw::qt {

class MnemonicButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(e)->isAmbiguous() && isEnabled()) {
            click();
            return true;
        }
        return QPushButton::event(e);
    }
};

} // namespace fw::qt
