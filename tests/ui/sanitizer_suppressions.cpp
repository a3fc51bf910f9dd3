// Fontconfig and D-Bus keep their caches until the process ends; the leak
// checker of the sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
