// One picture drawn through PLplot, held in memory, with PLplot kept from
// ending the program or printing: its exit and abort handlers are the
// session's own (an exit leaves the drawing by longjmp), its error text is
// kept rather than printed, and what it writes to standard output and
// error meanwhile is caught and dropped (or given as the reason when it
// fails without one).
#pragma once

#include <string>
#include <string_view>

#include "shell/modelling/plplot_library.h"

// The drawing, called with the library on the session's stream once PLplot
// is started on a page. PLplot's exit handler leaves it by longjmp, so it
// must hold no object with a destructor: only numbers, pointers and
// references to what was prepared before.
using PlplotDrawing = void (*)(const PlplotLibrary& pl, const void* picture);

struct PlplotPage {
    const char* device;  // "svg", "pngcairo"
    int width;           // in the device's units (points, pixels)
    int height;
};

struct PlplotOutput {
    std::string bytes;  // the whole file, when drawn
    std::string error;  // one line, when not
};

// Whether PLplot is installed and offers the device (its driver installed).
bool plplot_has_device(std::string_view device);

// Draws `picture` with `draw` on a new stream of the page's device and
// gives the file it wrote; PLplot not installed is one more failure.
PlplotOutput plplot_render(const PlplotPage& page, PlplotDrawing draw, const void* picture);
