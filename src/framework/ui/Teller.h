#pragma once
// What tells a refusal as its dialog tells it. A reading of the dialogs
// keeps it and tells it again after the dialog has closed (a run stopping
// at the value), so it must hold nothing of the dialog: it is a plain
// function (a lambda that captures nothing), or a plain function and a
// copy of the words it is given, made as the check fails. Words are
// values: no pointer, no reference, no callable, no window; so a teller
// that would reach into its dialog does not compile.

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace fw {

class Window;

template <class Words>
concept TellerWords = std::is_object_v<Words> && std::copy_constructible<Words> && !std::is_pointer_v<Words> &&
                      !std::is_member_pointer_v<Words> && !std::is_invocable_v<Words&> &&
                      !std::is_base_of_v<Window, Words>;

class Teller {
public:
    Teller() = default;
    // A plain function.
    template <class Plain>
        requires std::convertible_to<Plain, void (*)()>
    Teller(Plain plain) // NOLINT: implicit, as a check's lambda is written in its place
        : m_tell([fn = static_cast<void (*)()>(plain)] { fn(); })
    {
    }
    // A plain function told `words`, a copy.
    template <class Plain, class Words>
        requires TellerWords<std::decay_t<Words>> && std::convertible_to<Plain, void (*)(const std::decay_t<Words>&)>
    Teller(Plain plain, Words&& words)
        : m_tell([fn = static_cast<void (*)(const std::decay_t<Words>&)>(plain),
                  kept = std::decay_t<Words>(std::forward<Words>(words))] { fn(kept); })
    {
    }

    explicit operator bool() const { return static_cast<bool>(m_tell); }
    void operator()() const
    {
        if (m_tell) m_tell();
    }

private:
    std::function<void()> m_tell;
};

// Shows `text` as a warning box: the framework's own words, kept.
Teller TellText(std::string text);

} // namespace fw
