// PLplot, loaded when a picture is first to be drawn rather than linked:
// the program's other runs (every answer, the screens) do not pay for
// loading it and the dozen libraries it brings at start-up. Every function
// the plot calls is reached through here, named after its PLplot function
// without the "pl" (plline is `line`).
#pragma once

#include <plplot.h>

#include <string>

struct PlplotLibrary {
    decltype(&c_plmkstrm) mkstrm;
    decltype(&c_plsdev) sdev;
    decltype(&c_plspage) spage;
    decltype(&c_plscolbg) scolbg;
    decltype(&c_plinit) init;
    decltype(&c_plend1) end1;
    decltype(&c_plgstrm) gstrm;
    decltype(&c_plsstrm) sstrm;
    decltype(&c_plscmap0n) scmap0n;
    decltype(&c_plscol0) scol0;
    decltype(&c_plcol0) col0;
    decltype(&c_pllsty) lsty;
    decltype(&c_plwidth) width;
    decltype(&c_pljoin) join;
    decltype(&c_plptex) ptex;
    decltype(&c_plgspa) gspa;
    decltype(&c_plgvpd) gvpd;
    decltype(&c_plgchr) gchr;
    decltype(&c_plvpor) vpor;
    decltype(&c_plwind) wind;
    decltype(&c_plfill) fill;
    decltype(&c_plmtex) mtex;
    decltype(&c_plline) line;
    decltype(&c_plbox) box;
    decltype(&c_plvpas) vpas;
    decltype(&c_plarc) arc;
    decltype(&c_pladv) adv;
    decltype(&c_plschr) schr;
    decltype(&plsError) sError;
    decltype(&plsexit) sexit;
    decltype(&plsabort) sabort;
    decltype(&plgDevs) gDevs;
    decltype(&plsfile) sfile;
};

// The library, loaded by the first call; null, then and ever after, when it
// is not installed or lacks a function. It stays loaded once loaded.
// Prints nothing.
const PlplotLibrary* plplot_library();

// The library's file name, as dlopen looks it up ("libplplot.so.17").
const char* plplot_library_name();

// Why there is no library: "PLplot cannot be loaded (libplplot.so.17)".
std::string plplot_missing();
