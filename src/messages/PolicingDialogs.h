#pragma once
// What the message dialogs share once they are on screen: their colours,
// the resource-name label, and the number that the record and the test
// scripts know a message by. Used by the .cpp files of this folder only.

#include "messages/MendPlace.h"

#include "framework/gfx/Geometry.h"
#include "framework/ui/Dialog.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace policing {

inline constexpr fw::Color kMessageBackground = fw::RGB(183, 231, 241);
inline constexpr fw::Color kLongNoteBackground = fw::RGB(255, 255, 255);
inline constexpr int kIdResourceName = 2346;
inline constexpr int kIdNumber = 1757;
// The place where what a message refuses is changed, and its button.
inline constexpr int kIdPlace = 2776;
inline constexpr int kIdGoThere = 2777;
// What else stops the run, under the place.
inline constexpr int kIdOthers = 2779;

// Colours (black text on the dialog's own background), the resource-name
// label hidden while hideDialogIds is 1, the number label, and the
// number and text the record shows.
void SetUpMessageDialog(fw::Dialog& dlg, fw::Color background, int hideDialogIds, const std::string& number,
                        const std::string& recordText);

// Shows the place where what the message refuses is changed in control
// kIdPlace, and the button that goes there where the program can open it,
// then what else stops the run in kIdOthers (or under the place, in a
// dialog without it); the record reads the message with both after it.
void ShowMendPlace(fw::Dialog& dlg, const MendPlace& place, const std::string& message);

// The parts of a message built in pieces, shown as one text that reads on:
// a part that ends without a blank ("Design Guidance:", "rendered.") is
// kept apart from the next by one.
std::string JoinedParts(std::initializer_list<std::string_view> parts);

// A message dialog's template laid out for its texts: each area named
// grows to the lines its text takes, and what stands below it moves down
// with it, up to what the screen holds; the first area then keeps the
// height left and scrolls (a read-only text the keys reach), so every
// text reads whole. An area never shrinks below its template's height.
class GrownLayout {
public:
    GrownLayout(const fw::DialogTemplate& t, std::initializer_list<std::pair<int, std::string_view>> areas);
    GrownLayout(const GrownLayout&) = delete;
    GrownLayout& operator=(const GrownLayout&) = delete;

    const fw::DialogTemplate& Template() const { return m_template; }

private:
    std::vector<fw::ControlTemplate> m_controls;
    fw::DialogTemplate m_template;
};

// A message dialog whose only behaviour is its text: the template's OK
// and Cancel end it as the framework does. `defaultAnswer` is what a batch
// run answers.
class TextMessageDialog : public fw::Dialog {
public:
    TextMessageDialog(const fw::DialogTemplate& t, int messageId, const std::string& message, const std::string& number,
                      int hideDialogIds, int defaultAnswer, fw::Window* parent);
    bool OnInitDialog() override;

private:
    int m_messageId;
    const std::string& m_message;
    const std::string& m_number;
    int m_hideDialogIds;
};

} // namespace policing
