/* The drawing library loaded on its first use (see cairo_lazy.h). */
#include <cairo.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "platform/cairo_lazy.h"

namespace {

const char* const CAIRO_LIBRARY = "libcairo.so.2";

const char* const CAIRO_NAMES[kwv::CAIRO_FUNCTION_COUNT] = {
#define CAIRO_NAME(name) #name,
    CAIRO_FUNCTIONS(CAIRO_NAME)
#undef CAIRO_NAME
};

void* FUNCTIONS[kwv::CAIRO_FUNCTION_COUNT];

[[noreturn]] void _Missing(const char* what)
{
    std::fprintf(stderr, "Zeichnen nicht möglich: %s fehlt (Debian-Paket libcairo2).\n", what);
    std::exit(1);
}

/* The whole table at once: a library without one of the functions is
   refused before anything is drawn with it. */
void _Load()
{
    void* handle = dlopen(CAIRO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        _Missing("die Bibliothek libcairo.so.2");
    for (int i = 0; i < kwv::CAIRO_FUNCTION_COUNT; i++) {
        FUNCTIONS[i] = dlsym(handle, CAIRO_NAMES[i]);
        if (!FUNCTIONS[i])
            _Missing(CAIRO_NAMES[i]);
    }
}

}

namespace kwv {

void* Cairo_Function(int index)
{
    if (!FUNCTIONS[index])
        _Load();
    return FUNCTIONS[index];
}

}
