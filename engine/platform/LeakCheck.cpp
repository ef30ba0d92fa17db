#if __has_feature(address_sanitizer)

/// Keeps the graphics driver loaded until the leak check has run. What its statics hold would otherwise be reported
/// as lost, from a module with no name left to suppress.
extern "C" int dlclose(void*) { return 0; }

#endif
