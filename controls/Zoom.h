#pragma once

// How much smaller than Qt's scale of 1 the program draws its own windows. Qt 6.4 cannot paint
// widgets at a device pixel ratio below 1 (its painter draws at 1 while the window is laid out
// smaller, which leaves parts black or cut), so a scale below 1 is carried out here, with Qt
// left at 1: twips turn into fewer pixels, fonts are that much smaller and the pieces are drawn
// that much smaller. Lines and borders keep their whole pixels. 1 draws as designed.
class Zoom {
public:
    static double factor();
    // Set before the look is installed and the first window made; 0 < factor <= 1.
    static void set(double factor);
    // A length the design gives in pixels, at this zoom.
    static int pixels(int designPixels);
};
