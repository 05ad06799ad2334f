// Loading PLplot with dlopen and resolving its functions by name.
#include "shell/modelling/plplot_library.h"

#include <dlfcn.h>

namespace {

// Function is deduced from the member passed in, whose type is taken from plplot.h, so the cast
// always matches the declared signature. A name the library lacks gives a null pointer and false.
template <class Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

bool load(PlplotLibrary& functions) {
    // RTLD_LOCAL: its names stay out of the program's global scope. Its
    // drivers (svg, cairo) are loaded by PLplot itself.
    void* library = dlopen(plplot_library_name(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
    // The chain stops at the first missing name, leaving the members after it unset. Most symbols
    // carry the "c_" prefix because plplot.h maps the plain names to them by macro; the strings
    // must be the exported names.
    const bool complete =
        resolve(library, "c_plmkstrm", functions.mkstrm) &&
        resolve(library, "c_plsdev", functions.sdev) &&
        resolve(library, "c_plspage", functions.spage) &&
        resolve(library, "c_plscolbg", functions.scolbg) &&
        resolve(library, "c_plinit", functions.init) &&
        resolve(library, "c_plend1", functions.end1) &&
        resolve(library, "c_plgstrm", functions.gstrm) &&
        resolve(library, "c_plsstrm", functions.sstrm) &&
        resolve(library, "c_plscmap0n", functions.scmap0n) &&
        resolve(library, "c_plscol0", functions.scol0) &&
        resolve(library, "c_plcol0", functions.col0) &&
        resolve(library, "c_pllsty", functions.lsty) &&
        resolve(library, "c_plwidth", functions.width) &&
        resolve(library, "c_pljoin", functions.join) &&
        resolve(library, "c_plptex", functions.ptex) &&
        resolve(library, "c_plgspa", functions.gspa) &&
        resolve(library, "c_plgvpd", functions.gvpd) &&
        resolve(library, "c_plgchr", functions.gchr) &&
        resolve(library, "c_plvpor", functions.vpor) &&
        resolve(library, "c_plwind", functions.wind) &&
        resolve(library, "c_plfill", functions.fill) &&
        resolve(library, "c_plmtex", functions.mtex) &&
        resolve(library, "c_plline", functions.line) &&
        resolve(library, "c_plbox", functions.box) &&
        resolve(library, "c_plvpas", functions.vpas) &&
        resolve(library, "c_plarc", functions.arc) &&
        resolve(library, "c_pladv", functions.adv) &&
        resolve(library, "c_plschr", functions.schr) &&
        resolve(library, "plsError", functions.sError) &&
        resolve(library, "plsexit", functions.sexit) &&
        resolve(library, "plsabort", functions.sabort) &&
        resolve(library, "plgDevs", functions.gDevs) &&
        resolve(library, "plsfile", functions.sfile);
    // After a failed load the members resolved so far point into a closed library, so
    // plplot_library hands out null instead of the table. On success the handle is deliberately
    // not closed, which keeps the pointers valid.
    if (!complete) dlclose(library);
    return complete;
}

}  // namespace

const char* plplot_library_name() { return ANTENNA_PLPLOT_LIBRARY; }

std::string plplot_missing() { return "PLplot cannot be loaded (" + std::string(plplot_library_name()) + ")"; }

const PlplotLibrary* plplot_library() {
    static PlplotLibrary functions;
    // A static local is initialised once, even with several threads calling, so a failed load is
    // remembered and not tried again. `functions` must be declared first, since load writes into
    // it.
    static const bool loaded = load(functions);
    return loaded ? &functions : nullptr;
}
