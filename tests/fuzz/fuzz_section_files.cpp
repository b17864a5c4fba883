#include <cstdio>
#include <string>

#include "fuzz/fuzz_targets.h"
#include "kwvlib/kwvfile.h"
#include "profiles/profile_cache.h"
#include "profiles/profile_section.h"
#include "qeltextr/qimport.h"
#include "qeltextr/qsections.h"

/* The files of the sibling cross-section program. Their names are formed
   from the file-name base; here the base is empty and the name is the
   whole path, and both are put back afterwards. */

namespace fuzz_section_files {
namespace {

struct EmptyPrefix {
    std::string saved = Get_File_Prefix();
    EmptyPrefix() { Set_File_Prefix(""); }
    ~EmptyPrefix() { Set_File_Prefix(saved.c_str()); }
};

/* What a reader takes from a section's exchange text. */
void _Read_Exchange_Text(const ImportedSection* section)
{
    static const char* const KEYS[] = {"NODES", "LINES", "NEWLINES", "FEMVALUES", "POLYS", "A", "IY"};
    for (const char* key : KEYS) {
        int count = 0;
        double value = 0;
        Find_Section_Block(section, key, &count);
        Get_Section_Value(section, key, &value);
    }
    int lines = Load_Section_Lines(section);
    for (int i = 0; i < lines && i < 200; ++i)
        Line_Side_Count(section, i);
    int polygons = Load_Section_Polygons(section);
    for (int i = 0; i < polygons && i < 200; ++i)
        Polygon_Point_Count(section, i);
}

}  // namespace
}  // namespace fuzz_section_files

/* The section input file (SEKA.EIN): the blocks of the first imported
   sections read into the thin-walled engine. */
int Fuzz_Section_File(const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(Fuzz_File("SEKA.EIN", data, size), "rb");
    if (!f)
        return 0;
    static const char* const KEYS[] = {"    #Q000001", "    #Q000002", "    #Q000003"};
    for (const char* key : KEYS) {
        SectionHeader header = {};
        header.grade_id = 5;
        header.shape_code = SHAPE_CODE_IMPORTED;
        std::snprintf(header.key_text, sizeof header.key_text, "%s", key);
        Invalidate_Profile_Cache();           /* a key read before would come from the cache */
        SectionMessages messages;
        messages.text[0] = '\0';
        std::rewind(f);
        Calc_Profile_Section(nullptr, &header, header.key_text, nullptr, 1, f, &messages);
    }
    Invalidate_Profile_Cache();
    std::fclose(f);
    return 0;
}

/* The store of imported sections (.PSX), with the exchange text of each
   section it holds. */
int Fuzz_Section_Store(const uint8_t* data, size_t size)
{
    std::string path = Fuzz_File("Store.PSX", data, size);
    fuzz_section_files::EmptyPrefix prefix;
    Set_Store_Extension(path.c_str());
    Read_Section_Store(-1);
    for (int i = 1; i <= Count_Imported_Sections() && i <= 50; ++i)
        fuzz_section_files::_Read_Exchange_Text(Get_Imported_Section(i));
    Set_Store_Extension(".PSX");
    Read_Section_Store(-2);                  /* no such file: the list is emptied */
    return 0;
}

/* The exchange file (XPRT.TMP) the sibling program answers with. */
int Fuzz_Exchange_File(const uint8_t* data, size_t size)
{
    std::string path = Fuzz_File("XPRT.TMP", data, size);
    fuzz_section_files::EmptyPrefix prefix;
    Set_Exchange_File_Name(path.c_str());
    ImportedSection* section = New_Imported_Section();
    if (section) {
        Read_Exchange_File(section);
        fuzz_section_files::_Read_Exchange_Text(section);
        Delete_Imported_Section(section);
    }
    Set_Exchange_File_Name("XPRT.TMP");
    return 0;
}
