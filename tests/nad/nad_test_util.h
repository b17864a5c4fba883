#ifndef TESTS_NAD_NAD_TEST_UTIL_H
#define TESTS_NAD_NAD_TEST_UTIL_H
/* Helpers of the annex tests: a unique temporary folder, whole files, a
   print stream caught in memory and the table records cut out of it. */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace nadtest {

namespace fs = std::filesystem;

struct Folder {
    fs::path path;
    Folder()
    {
        const char* base = getenv("TEMP");
        fs::path root = base && *base ? fs::path(base) : fs::temp_directory_path();
        std::random_device rd;
        path = root / ("nadfiles_" + std::to_string(rd()) + "_" + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~Folder() { std::error_code ec; fs::remove_all(path, ec); }
    std::string str() const { return path.string(); }
};

inline void Write(const fs::path& p, const std::string& bytes)
{
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

inline std::string Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/* Everything fn writes into a fresh stream. */
template <class Fn>
std::string Capture(Fn fn)
{
    FILE* f = tmpfile();
    if (!f)
        return "";
    fn(f);
    fflush(f);
    long n = ftell(f);
    rewind(f);
    std::string s(n > 0 ? (size_t)n : 0, '\0');
    if (n > 0 && fread(&s[0], 1, (size_t)n, f) != (size_t)n)
        s.clear();
    fclose(f);
    return s;
}

/* The "#SHOWTABLE" ... "#END_OF_TEXT\n" blocks, in order. */
inline std::vector<std::string> Tables(const std::string& text)
{
    std::vector<std::string> out;
    size_t pos = 0;
    for (;;) {
        size_t a = text.find("#SHOWTABLE", pos);
        if (a == std::string::npos)
            break;
        size_t b = text.find("#END_OF_TEXT\n", a);
        if (b == std::string::npos)
            break;
        b += 13;
        out.push_back(text.substr(a, b - a));
        pos = b;
    }
    return out;
}

/* Sets or (null) removes an environment value for the test's process. */
inline void Env(const char* name, const char* value)
{
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

}

#endif
