#pragma once

// The kinds of standard type that a field may have. A class derived from a container counts as that container.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Engine::Detail {

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool kIsArray = false;
template <class T, size_t Size>
inline constexpr bool kIsArray<std::array<T, Size>> = true;

template <class T>
concept Nullable = kIsA<T, std::optional> || kIsA<T, std::shared_ptr> || kIsA<T, std::unique_ptr>;

template <class T>
concept MapLike = requires { typename T::mapped_type; };

template <class T>
concept ListLike = !kIsA<T, std::basic_string> && requires(T& list) {
    typename T::value_type;
    list.begin();
};

}  // namespace Engine::Detail
