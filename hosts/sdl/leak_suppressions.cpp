// Sanitizer builds only: allocations that libraries under SDL keep for the whole run
// and never give back are no leaks of the game's. LeakSanitizer asks for this list.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libLLVM\n"
           "leak:swrast_dri.so\n";
}

extern "C" const char* __lsan_default_options();

// The list above is expected to match; no report of it on every exit.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
