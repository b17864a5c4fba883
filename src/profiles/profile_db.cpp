/* Reading named profiles from the profile database and the profile table. */
#include "profiles/profile_db.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "formkit/uiutil.h"
#include "kwvlib/kwvscan.h"
#include "kwvlib/strhelp.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"
#include "profiles/profile.h"
#include "stahl_ec3/verdict.h"

const char PROFILE_CLASS_TYPE_LETTERS[10] = { 'D', 'U', 'T', 'L', 'R', 'K', 'Z', 'E', 'F', 'O' };

static int _Fold(int c)
{
    c &= 0xFF;
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}

int Compare_Db_Names(const char* a, const char* b)
{
    const unsigned char* p = (const unsigned char*)a;
    const unsigned char* q = (const unsigned char*)b;
    for (;; p++, q++) {
        int x = _Fold(*p), y = _Fold(*q);
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

static int _Same(const char* a, const char* b)
{
    return a != nullptr && b != nullptr && Compare_Db_Names(a, b) == 0;
}

static char* _Copy(const unsigned char* bytes, int n)
{
    char* s = (char*)std::malloc((size_t)n + 1);
    if (s != nullptr) {
        std::memcpy(s, bytes, (size_t)n);
        s[n] = '\0';
    }
    return s;
}

void Free_Db_Profile_Record(ProfileDbRecord* r)
{
    if (r == nullptr)
        return;
    std::free(r->name);
    std::free(r->alias);
    r->name = r->alias = nullptr;
}

int Read_Db_Profile_Record(FILE* file, ProfileDbRecord* r)
{
    unsigned char head[DB_HEADER_SIZE + DB_NAME_BLOCK];
    if (file == nullptr || r == nullptr)
        return 0;
    if (std::fread(head, 1, sizeof head, file) != sizeof head)
        return 0;
    unsigned char values[4 * DB_VALUE_COUNT];
    if (std::fread(values, 1, sizeof values, file) != sizeof values)
        return 0;               /* a short record counts as the end */
    float decoded[DB_VALUE_COUNT];
    if (Decode_Floats_LE(values, decoded, DB_VALUE_COUNT))
        return 0;               /* so does a record with a value that is no number */
    Free_Db_Profile_Record(r);
    int kind = head[0];
    r->type_letter = kind < 160 ? PROFILE_CLASS_TYPE_LETTERS[kind >> 4] : 0;
    r->code = head[3];
    r->flag_bit7 = (head[4] >> 7) & 1;
    r->flag_bit6 = (head[4] >> 6) & 1;
    r->flag_bits3_5 = (head[4] >> 3) & 7;
    r->flag_bits0_2 = head[4] & 7;
    int c = head[1], d = head[2];
    if (c + d > DB_NAME_BLOCK) {
        /* a damaged length may not read beyond the name block */
        if (c > DB_NAME_BLOCK)
            c = DB_NAME_BLOCK;
        d = DB_NAME_BLOCK - c;
    }
    unsigned char* block = head + DB_HEADER_SIZE;
    const unsigned n = (unsigned)(kind & 0x0F) % 8u;    /* rotations 8-15 act as n mod 8 */
    const size_t used = (size_t)(c + d) < (size_t)DB_NAME_BLOCK ? (size_t)(c + d) : (size_t)DB_NAME_BLOCK;
    if (n != 0)
        for (size_t i = 0; i < used; i++)
            block[i] = (unsigned char)((block[i] >> n) | (block[i] << (8u - n)));
    r->name = c > 0 ? _Copy(block, c) : nullptr;
    r->alias = d > 0 ? _Copy(block + c, d) : nullptr;
    for (int i = 0; i < DB_VALUE_COUNT; i++)
        r->values[i] = decoded[i];
    r->values[12] *= 0.1f;
    r->values[13] *= 0.1f;
    if (r->type_letter == 'Z')
        r->values[1] = 2 * r->values[1] - r->values[2];
    return 1;
}

static FILE* _Open_Data_File(const char* file_name)
{
    const char* data = KWVGetEnv("DATA");
    if (data == nullptr)
        return nullptr;
    char path[1024];
    int n = std::snprintf(path, sizeof path, "%s\\%s", data, file_name);
    if (n < 0 || n >= (int)sizeof path)
        return nullptr;
    return Host_Fopen(path, "rb");
}

static int _Read_At(FILE* file, long index, ProfileDbRecord* r)
{
    if (std::fseek(file, index * DB_RECORD_SIZE, SEEK_SET) != 0)
        return 0;
    return Read_Db_Profile_Record(file, r);
}

static ProfileDbRecord* _Found(FILE* file, ProfileDbRecord* r)
{
    std::fclose(file);
    r->next = nullptr;
    return r;
}

ProfileDbRecord* Load_Db_Profile(const char* name)
{
    if (name == nullptr)
        return nullptr;
    FILE* file = _Open_Data_File("ProfilData.bin");
    if (file == nullptr)
        return nullptr;
    ProfileDbRecord* r = (ProfileDbRecord*)std::calloc(1, sizeof *r);
    if (r == nullptr) {
        std::fclose(file);
        return nullptr;
    }
    long length = 0;
    if (std::fseek(file, 0, SEEK_END) == 0)
        length = std::ftell(file);
    long last = length / DB_RECORD_SIZE - 1;
    if (last >= 0) {
        if (_Read_At(file, 0, r) && _Same(r->name, name))
            return _Found(file, r);
        if (_Read_At(file, last, r) && _Same(r->name, name))
            return _Found(file, r);
        long lo = 0, hi = last, probe = last / 2;
        while (probe != 0) {
            if (!_Read_At(file, probe, r))
                break;
            int order = r->name != nullptr ? Compare_Db_Names(r->name, name) : -1;
            if (order == 0 && r->name != nullptr)
                return _Found(file, r);
            long next;
            if (order < 0) {
                lo = probe;
                next = (probe + hi) / 2;
            } else {
                hi = probe;
                next = (probe + lo) / 2;
            }
            if (next == probe)
                break;
            probe = next;
        }
        /* not found by name: its alias, record by record */
        if (std::fseek(file, 0, SEEK_SET) == 0) {
            while (Read_Db_Profile_Record(file, r))
                if (_Same(r->alias, name))
                    return _Found(file, r);
        }
    }
    std::fclose(file);
    Free_Db_Profile_Record(r);
    std::free(r);
    return nullptr;
}

/* Profiles read from the database stay for the run. */
static ProfileDbRecord* DB_LIST_HEAD = nullptr;
static ProfileDbRecord* DB_LIST_TAIL = nullptr;

ProfileDbRecord* Find_Db_Profile(const char* name)
{
    if (name == nullptr)
        return nullptr;
    for (ProfileDbRecord* r = DB_LIST_HEAD; r != nullptr; r = r->next)
        if (_Same(r->name, name) || _Same(r->alias, name))
            return r;
    ProfileDbRecord* r = Load_Db_Profile(name);
    if (r == nullptr)
        return nullptr;
    r->next = nullptr;
    if (DB_LIST_TAIL != nullptr)
        DB_LIST_TAIL->next = r;
    else
        DB_LIST_HEAD = r;
    DB_LIST_TAIL = r;
    return r;
}

int Convert_Db_Profile(const char* name, ManagerProfile* out)
{
    ProfileDbRecord* r = Find_Db_Profile(name);
    if (r == nullptr || out == nullptr)
        return 0;
    out->type_letter = (char)r->type_letter;
    for (int i = 0; i <= 8; i++)
        out->values[i] = r->values[i];
    /* value 9, the shear centre, is read from the record itself */
    for (int i = 9; i <= 25; i++)
        out->values[i] = r->values[i + 1];
    out->values[26] = r->values[27];
    /* names longer than the 18 places are cut */
    std::snprintf(out->name, sizeof out->name, "%s", r->alias != nullptr ? r->alias : "neues Profil   ");
    return 1;
}

/* ---- Names as typed ------------------------------------------------------ */

static int _Is_Digit(char c) { return c >= '0' && c <= '9'; }

void Profile_Name_Key(const char* name, char* key, size_t size)
{
    if (key == nullptr || size == 0)
        return;
    key[0] = '\0';
    if (name == nullptr)
        return;
    std::string k;
    for (const unsigned char* c = (const unsigned char*)name; *c; c++)
        if (*c != ' ' && *c != '~')
            k += (char)_Fold(*c);
    /* "HEB300" is the table's "HE300B": HE, the series AA, A, B, C or M,
       then the size and nothing else */
    if (k.size() > 3 && k.compare(0, 2, "HE") == 0) {
        size_t letters = 2;
        while (letters < k.size() && k[letters] >= 'A' && k[letters] <= 'Z')
            letters++;
        const std::string series = k.substr(2, letters - 2);
        bool size_only = letters < k.size();
        for (size_t i = letters; i < k.size(); i++)
            size_only = size_only && _Is_Digit(k[i]);
        if (size_only && (series == "AA" || series == "A" || series == "B" || series == "C" || series == "M"))
            k = "HE" + k.substr(letters) + series;
    }
    std::snprintf(key, size, "%s", k.c_str());
}

/* A table record's name: its 16 places, trimmed (a whole name is
   compared, also one that fills the field). */
static void _Table_Record_Name(const unsigned char* rec, char name[TABLE_NAME_SIZE + 1])
{
    std::memcpy(name, rec, TABLE_NAME_SIZE);
    name[TABLE_NAME_SIZE] = '\0';
    Trim_Blanks(name);
}

static int _Same_Key(const char* name, const char* key)
{
    if (name == nullptr)
        return 0;
    char k[DB_NAME_BLOCK + 1];
    Profile_Name_Key(name, k, sizeof k);
    return std::strcmp(k, key) == 0;
}

/* The database's spelling of the key: the typed name when the database
   spells a name or alias of the profile so, else its alias (the compact
   name) when that has the key, else its name; 0 when no record has it. */
static int _Db_Spelling(const char* typed, const char* key, char* spelling, size_t size)
{
    FILE* file = _Open_Data_File("ProfilData.bin");
    if (file == nullptr)
        return 0;
    int found = 0;
    ProfileDbRecord r;
    std::memset(&r, 0, sizeof r);
    while (!found && Read_Db_Profile_Record(file, &r)) {
        if (!_Same_Key(r.alias, key) && !_Same_Key(r.name, key))
            continue;
        if ((r.name && std::strcmp(r.name, typed) == 0) || (r.alias && std::strcmp(r.alias, typed) == 0))
            std::snprintf(spelling, size, "%s", typed);
        else
            std::snprintf(spelling, size, "%s", _Same_Key(r.alias, key) ? r.alias : r.name);
        found = 1;
    }
    Free_Db_Profile_Record(&r);
    std::fclose(file);
    return found;
}

/* The profile table's name of the key; 0 when no record has it. */
static int _Table_Spelling(const char* key, char* spelling, size_t size)
{
    FILE* file = _Open_Data_File("PROFIL");
    if (file == nullptr)
        return 0;
    int found = 0;
    unsigned char rec[TABLE_RECORD_SIZE];
    while (!found && std::fread(rec, 1, sizeof rec, file) == sizeof rec) {
        char table[TABLE_NAME_SIZE + 1];
        _Table_Record_Name(rec, table);
        if (_Same_Key(table, key)) {
            std::snprintf(spelling, size, "%s", table);
            found = 1;
        }
    }
    std::fclose(file);
    return found;
}

/* The data that give the values decide whether the name is found: the
   database with the new manager, else the profile table. The spelling is
   the database's where it holds the profile (the table keeps only upper
   case), so that "(w)" of a tube's name stays as the data write it. */
int Find_Profile_Data_Name(const char* name, char* table_name, size_t size)
{
    if (name == nullptr || table_name == nullptr || size == 0)
        return 0;
    char key[DB_NAME_BLOCK + 1];
    Profile_Name_Key(name, key, sizeof key);
    if (key[0] == '\0')
        return 0;
    char typed[DB_NAME_BLOCK + 1], db[DB_NAME_BLOCK + 1], table[TABLE_NAME_SIZE + 1];
    std::snprintf(typed, sizeof typed, "%s", name);
    Trim_Blanks(typed);
    const int in_db = _Db_Spelling(typed, key, db, sizeof db);
    if (Is_New_Profile_Manager_Available()) {
        if (in_db)
            std::snprintf(table_name, size, "%s", db);
        return in_db;
    }
    if (!_Table_Spelling(key, table, sizeof table))
        return 0;
    std::snprintf(table_name, size, "%s", in_db ? db : table);
    return 1;
}

static ManagerProfile MANAGER_PROFILE;

ManagerProfile* Get_Manager_Profile(const char* name)
{
    if (name == nullptr)
        return nullptr;
    if (Is_New_Profile_Manager_Available())
        return Convert_Db_Profile(name, &MANAGER_PROFILE) ? &MANAGER_PROFILE : nullptr;

    char key[DB_NAME_BLOCK + 1];
    Profile_Name_Key(name, key, sizeof key);
    if (key[0] == '\0')
        return nullptr;

    FILE* file = _Open_Data_File("PROFIL");
    if (file == nullptr)
        return nullptr;
    unsigned char rec[TABLE_RECORD_SIZE];
    while (std::fread(rec, 1, sizeof rec, file) == sizeof rec) {
        char table_name[TABLE_NAME_SIZE + 1];
        _Table_Record_Name(rec, table_name);
        /* the whole key: a shorter name is another profile, never the
           first one whose name begins with it */
        if (!_Same_Key(table_name, key))
            continue;
        std::fclose(file);
        /* the table's name, padded to its 15 places */
        std::snprintf(MANAGER_PROFILE.name, sizeof MANAGER_PROFILE.name, "%-15.15s", table_name);
        MANAGER_PROFILE.type_letter = (char)rec[TABLE_RECORD_SIZE - 1];
        if (Decode_Floats_LE(rec + TABLE_NAME_SIZE, MANAGER_PROFILE.values, MANAGER_VALUE_COUNT))
            return nullptr;     /* a value that is no number: the record cannot be read */
        return &MANAGER_PROFILE;
    }
    std::fclose(file);
    return nullptr;
}
