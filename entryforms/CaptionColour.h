#pragma once
// The caption colours of a character box, which show its click mode.
#include "entryforms/EntryFormControls.h"

namespace entryforms::CaptionColour {

using entryforms::Colour;
using entryforms::Rgb;

inline constexpr Colour Black = Rgb(0, 0, 0);
inline constexpr Colour Blue = Rgb(0, 0, 255);
inline constexpr Colour Cyan = Rgb(0, 255, 255);
inline constexpr Colour Green = Rgb(0, 255, 0);
inline constexpr Colour Magenta = Rgb(255, 0, 255);
inline constexpr Colour Yellow = Rgb(255, 255, 0);
inline constexpr Colour White = Rgb(255, 255, 255);
inline constexpr Colour Purple = Rgb(192, 0, 192);     // a box just checked into an OR pair
inline constexpr Colour PurpleAgain = Rgb(191, 0, 191);  // re-marked box; the last match's OR pairs
inline constexpr Colour Orange = Rgb(255, 128, 0);

// Colours of a shown species' characters against the last match.
inline constexpr Colour MatchedGreen = Rgb(0, 128, 0);
inline constexpr Colour UnmatchedRed = Rgb(255, 0, 0);

}  // namespace entryforms::CaptionColour
