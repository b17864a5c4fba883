/* The yardstick of the whole-run timings: a process that starts, writes one
   line into the file named by its argument and ends. */
#include <cstdio>

int main(int argc, char** argv)
{
    FILE* f = std::fopen(argc > 1 ? argv[1] : "trivial.txt", "w");
    if (!f)
        return 1;
    std::fprintf(f, "%s\n", "one line");
    return std::fclose(f) == 0 ? 0 : 1;
}
