#pragma once

// Debian's emscripten (3.1.6) comes with a libc++ that lacks std::bit_cast although its
// compiler has the builtin; the web build includes this ahead of every file.
#include <bit>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept
{
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
