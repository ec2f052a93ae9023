// Sanitizer builds only: D-Bus, which SDL's video start uses, keeps a buffer for the
// whole run and never gives it back. No leak of the game's; LeakSanitizer asks for this.

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_options();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

// The list above is expected to match: no report of it on every exit.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
