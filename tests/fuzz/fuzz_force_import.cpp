#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "formkit/forceimport.h"
#include "fuzz/fuzz_targets.h"

/* The result file of the force selection tool (Kraftwahl.res in TEMP), read
   by the single and by the multi-cut import. The tool stands in as a
   program that does nothing: the file is there before it runs. */

namespace fuzz_force_import {
namespace {

/* The environment value for the call, and back afterwards. */
struct Scoped_Env {
    const char* name;
    std::string saved;
    bool had;
    Scoped_Env(const char* n, const std::string& value) : name(n)
    {
        const char* old = std::getenv(n);
        had = old != nullptr;
        if (had)
            saved = old;
        setenv(n, value.c_str(), 1);
    }
    ~Scoped_Env()
    {
        if (had)
            setenv(name, saved.c_str(), 1);
        else
            unsetenv(name);
    }
};

}  // namespace
}  // namespace fuzz_force_import

int Fuzz_Force_Import(const uint8_t* data, size_t size)
{
    std::string result = Fuzz_File("Kraftwahl.res", data, size);
    std::string folder = result.substr(0, result.rfind('/'));
    std::string tool = folder + "/Kraftwahl";
    if (access(tool.c_str(), X_OK) != 0 && symlink("/bin/true", tool.c_str()) != 0)
        return 0;
    fuzz_force_import::Scoped_Env exec("EXEC", folder), temp("TEMP", folder);
    ComponentSelection component;
    std::memset(&component, 0, sizeof component);
    std::snprintf(component.name1, sizeof component.name1, "Fuzz");
    std::snprintf(component.export_path, sizeof component.export_path, "%s/pos", folder.c_str());
    int n = Import_Force_Sets(&component, 1, 2, 3, 4);
    float values[FORCE_IMPORT_MAX_CUT_RESULTS * 64];
    for (int i = 0; i < n && i < 20; ++i) {
        if (Get_Force_Value_Count() <= (int)(sizeof values / sizeof values[0]))
            Get_Force_Values(i, values);
        Get_Force_Name(i);
        Get_Force_Info(i, 5);
    }
    const char* const extra[2] = {"x=0", "x=1"};
    n = Import_BeamCutMultiResults0(&component, 1, 0, 0, 0, 2, extra);
    for (int cut = 0; cut < 2; ++cut) {
        Get_Cut_Definition(cut);
        Get_Cut_Result_Count(cut);
    }
    Free_Force_Import();
    return 0;
}
