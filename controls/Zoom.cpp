/*
 * Holds the one zoom factor, which falls back to 1 when set outside 0 to 1.
 */
#include "Zoom.h"

#include <cmath>

namespace {
double current = 1.0;
} // namespace

double Zoom::factor()
{
    return current;
}

void Zoom::set(double factor)
{
    current = factor > 0 && factor < 1 ? factor : 1.0;
}

int Zoom::pixels(int designPixels)
{
    return int(std::lround(designPixels * current));
}
