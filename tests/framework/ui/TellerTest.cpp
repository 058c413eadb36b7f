// What tells a check's refusal holds nothing of its dialog: a reading keeps
// it and tells it after the dialog has gone. Whatever could reach into the
// dialog is refused when the program is compiled; words are copied when
// the teller is made.

#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Teller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

namespace {

using Told = decltype(fw::FieldCheck::tell);

fw::Dialog* g_dialog = nullptr;
void TellOfDialog(fw::Dialog* const&) {}
void TellWords(const std::string&) {}
struct Kept {
    std::string words;
    int row = 0;
};
void TellKept(const Kept&) {}

// A check's teller may be a plain function, or one with words...
static_assert(std::is_assignable_v<Told&, decltype([] {})>);
static_assert(std::is_constructible_v<Told, decltype(&TellWords), std::string>);
static_assert(std::is_constructible_v<Told, decltype(&TellKept), Kept>);
// ...never a lambda that holds the dialog (or anything else), a function
// that may hold anything, nor a function told the dialog itself.
static_assert(!std::is_assignable_v<Told&, decltype([d = g_dialog] { (void)d; })>);
static_assert(!std::is_assignable_v<Told&, std::function<void()>>);
static_assert(!std::is_constructible_v<Told, decltype(&TellOfDialog), fw::Dialog*>);
static_assert(!std::is_constructible_v<Told, void (*)(const fw::Dialog&), fw::Dialog>);
static_assert(!std::is_constructible_v<Told, void (*)(const std::function<void()>&), std::function<void()>>);
// So is what makes one as the check fails.
static_assert(std::is_same_v<decltype(fw::FieldCheck{}.Teller()), fw::Teller>);

} // namespace

TEST(Teller, TellsTheWordsAsTheyWereWhenItWasMade)
{
    fw::headless::Session user;
    user.AllowUnscripted(true);
    std::string words = "Enter a number between 0 and 10.";
    const fw::Teller tell = fw::TellText(words);
    words = "changed since";
    tell();
    ASSERT_EQ(user.MessageTexts().size(), 1u);
    EXPECT_EQ(user.MessageTexts()[0], "Enter a number between 0 and 10.");
    // No teller tells nothing.
    fw::Teller none;
    EXPECT_FALSE(none);
    none();
    EXPECT_EQ(user.MessageTexts().size(), 1u);
}
