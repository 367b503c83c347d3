// A sample engine header with a face's texts, for the layer test: its include
// and its literal are refused, the line after them stays.
#pragma once
#include "common/Cp437Literal.h"
inline constexpr auto kKopf = "│ bis DM  │"_cp;
inline constexpr int kZahl = 1;
