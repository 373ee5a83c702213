#pragma once
// No exception crosses Qt. Every entry from Qt into the program's code (a slot or lambda given
// to connect, an event handler that can throw, a timer's callback) runs through Hlidej: an
// error thrown there ends that handler only, is shown in an error box, and the program goes on.
#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace ui {

// What the error box says of an exception that is not one of the program's own errors: its
// own text is a library's English, so a Czech sentence takes its place.
QString TextCiziChyby(const std::exception& e);

// Runs fn. A BrindelError or any std::exception is shown through platform::ChybovaZprava;
// true when fn ran to its end.
bool Hlidej(const std::function<void()>& fn);

// A functor for connect that runs f through Hlidej. It takes the signal's arguments and
// hands them on when f takes them.
template <typename F>
auto Hlidane(F f)
{
    return [f = std::move(f)](auto&&... argumenty) mutable {
        Hlidej([&] {
            if constexpr (std::is_invocable_v<F&, decltype(argumenty)...>)
                f(std::forward<decltype(argumenty)>(argumenty)...);
            else
                f();
        });
    };
}

} // namespace ui
