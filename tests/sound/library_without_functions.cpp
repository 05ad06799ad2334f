// A shared library that stands where libasound would be found but has none
// of its functions: the program must treat it as no library at all.
extern "C" int library_without_functions_marker() { return 0; }
