#pragma once
#include <bitset>

// The keys held down on the keyboard at one moment, one bit a key code.
using HeldKeys = std::bitset<256>;
