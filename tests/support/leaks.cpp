// The font and drawing libraries keep caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:librsvg\nleak:libpango\nleak:libglib-2.0\n";
}
