// Sanitizer settings built into every test program, so that they hold however the program is started
// (of the environment given to each discovered test, CTest keeps only the first variable).

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __ubsan_default_options();

// fontconfig leaks a block while it parses its configuration (inside FcInitLoadConfigAndFonts), once per
// process, unreachable and outside our code; without this the leak check fails every binary that lays out
// text.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
