#pragma once
// The true/false values of the program's state and of user.txt: -1 and 0,
// as the files store them.
#include <cstdint>

namespace store {

using Flag = std::int16_t;  // -1 true, 0 false: the only two values ever stored
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

}  // namespace store
