#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_targets.h"
#include "profiles/profile_db.h"
#include "profiles/profile_table.h"

/* The profile data: the bytes as the profile database (every record in
   turn, and the lookup of a name by its binary search and alias scan) and
   as the profile table (its binary search). */
int Fuzz_Profile_Data(const uint8_t* data, size_t size)
{
    std::string path = Fuzz_File("ProfilData.bin", data, size);
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return 0;
    std::string first_name = "HEB 200";
    ProfileDbRecord r;
    std::memset(&r, 0, sizeof r);
    for (bool first = true; Read_Db_Profile_Record(f, &r); first = false) {
        if (first && r.name)
            first_name = r.name;
        Free_Db_Profile_Record(&r);
    }
    Free_Db_Profile_Record(&r);

    /* the lookup reads DATA\ProfilData.bin: this folder for the moment */
    const char* data_env = std::getenv("DATA");
    std::string saved = data_env ? data_env : "";
    setenv("DATA", path.substr(0, path.rfind('/')).c_str(), 1);
    for (const std::string& name : {first_name, std::string("IPE 300"), std::string("~")}) {
        ProfileDbRecord* found = Load_Db_Profile(name.c_str());
        if (found) {
            Free_Db_Profile_Record(found);
            std::free(found);
        }
    }
    if (data_env)
        setenv("DATA", saved.c_str(), 1);
    else
        unsetenv("DATA");

    int n = (int)(size / TABLE_RECORD_SIZE);
    for (const char* name : {"HEB 200", "IPE300", "RRO 100x5"}) {
        char key[32];
        std::snprintf(key, sizeof key, "%s", name);
        float values[TABLE_VALUES];
        char class_code[5];
        Search_Profile_Table(key, f, n, values, class_code);
    }
    std::fclose(f);
    return 0;
}
