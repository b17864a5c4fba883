/* Profile table access of the profile-description path. The table
   "PROFIL" in the DATA folder holds 160-byte records sorted by name: a
   16-character name, 35 single-precision values (cm) and a 4-character
   class code. */
#include "profiles/profile_table.h"

#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kwvlib/kwvscan.h"
#include "kwvlib/kwvtext.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"
#include "profiles/profile.h"
#include "profiles/profile_class.h"
#include "profiles/profile_db.h"

// Answers questions about steel profiles by name: the names per series, the tube diameters and
// walls, and the 35 values and class code of one profile. Find_Profile_Values is the central
// lookup. It takes a name from a one-entry cache, or else from the profile database when that is
// available, or else by a search in the sorted table file. The registry stores its results under
// integer keys, and the functions ending in _Fixed wrap both for callers that pass names with a
// length. Cache and registry are static data that last for the run, so a name must be registered
// before it can be fetched by key.
enum { RECORD = 160, NAME_FIELD = 16, CLASS_AT = 156, SEARCH_ROUNDS = 11, NAME_PLACES = 37 };

/* ------------------------------------------------------------ series */

/* half I sections */
static const char* const SERIES_1[] = {
    "1/2IPE100", "1/2IPE120", "1/2IPE140", "1/2IPE160", "1/2IPE180", "1/2IPE200", "1/2IPE220",
    "1/2IPE240", "1/2IPE270", "1/2IPE300", "1/2IPE330", "1/2IPE360", "1/2IPE400", "1/2IPE450",
    "1/2IPE500", "1/2IPE550", "1/2IPE600", "1/2IPE80", "½ HE300A", "½ HE300B", "½ IPE200",
    "½ IPE300" };
/* parallel flange channels */
static const char* const SERIES_2[] = {
    "UPE100", "UPE120", "UPE140", "UPE160", "UPE180", "UPE200", "UPE220", "UPE240", "UPE270",
    "UPE300", "UPE330", "UPE360", "UPE400", "UPE80" };
/* wide flange H sections: HD, HE, HL */
static const char* const SERIES_4[] = {
    "HD260X114", "HD260X142", "HD260X172", "HD260X225", "HD260X299", "HD260X54.1", "HD260X68.2",
    "HD260X93", "HD320X127", "HD320X158", "HD320X198", "HD320X245", "HD320X300", "HD320X74.2",
    "HD320X97.6", "HD360X134", "HD360X147", "HD360X162", "HD360X179", "HD360X196", "HD400X1086",
    "HD400X1202", "HD400X1299", "HD400X187", "HD400X216", "HD400X237", "HD400X262", "HD400X287",
    "HD400X314", "HD400X347", "HD400X382", "HD400X421", "HD400X463", "HD400X509", "HD400X551",
    "HD400X592", "HD400X634", "HD400X677", "HD400X744", "HD400X818", "HD400X900", "HD400X990",
    "HE1000A", "HE1000AA", "HE1000B", "HE1000M", "HE1000X249", "HE1000X393", "HE1000X415",
    "HE1000X438", "HE1000X494", "HE1000X584", "HE100A", "HE100AA", "HE100B", "HE100C", "HE100M",
    "HE120A", "HE120AA", "HE120B", "HE120C", "HE120M", "HE140A", "HE140AA", "HE140B", "HE140C",
    "HE140M", "HE160A", "HE160AA", "HE160B", "HE160C", "HE160M", "HE180A", "HE180AA", "HE180B",
    "HE180C", "HE180M", "HE200A", "HE200AA", "HE200B", "HE200C", "HE200M", "HE220A", "HE220AA",
    "HE220B", "HE220C", "HE220M", "HE240A", "HE240AA", "HE240B", "HE240C", "HE240M", "HE260A",
    "HE260AA", "HE260B", "HE260C", "HE260M", "HE280A", "HE280AA", "HE280B", "HE280C", "HE280M",
    "HE300A", "HE300AA", "HE300B", "HE300C", "HE300M", "HE320A", "HE320AA", "HE320B", "HE320C",
    "HE320M", "HE340A", "HE340AA", "HE340B", "HE340M", "HE360A", "HE360AA", "HE360B", "HE360M",
    "HE400A", "HE400AA", "HE400B", "HE400M", "HE450A", "HE450AA", "HE450B", "HE450M", "HE500A",
    "HE500AA", "HE500B", "HE500M", "HE550A", "HE550AA", "HE550B", "HE550M", "HE600A", "HE600AA",
    "HE600B", "HE600M", "HE600X337", "HE600X399", "HE650A", "HE650AA", "HE650B", "HE650M",
    "HE650X343", "HE650X407", "HE700A", "HE700AA", "HE700B", "HE700M", "HE700X352", "HE700X418",
    "HE800A", "HE800AA", "HE800B", "HE800M", "HE800X373", "HE800X444", "HE900A", "HE900AA",
    "HE900B", "HE900M", "HE900X391", "HE900X466", "HL1000A", "HL1000AA", "HL1000B", "HL1000M",
    "HL1000X443", "HL1000X483", "HL1000X539", "HL1000X554", "HL1000X591", "HL1000X642",
    "HL1000X748", "HL1000X883", "HL1000X976", "HL920X1077", "HL920X1194", "HL920X1269",
    "HL920X1377", "HL920X344", "HL920X368", "HL920X390", "HL920X420", "HL920X449", "HL920X491",
    "HL920X537", "HL920X588", "HL920X656", "HL920X725", "HL920X787", "HL920X970" };
/* the I sections in the table's order, the narrow ones first; the
   descriptor's default entry 32 is "IPE300" */
static const char* const SERIES_5[] = {
    "IPN100", "IPN120", "IPN140", "IPN160", "IPN180", "IPN200", "IPN220", "IPN240", "IPN260",
    "IPN280", "IPN300", "IPN320", "IPN340", "IPN360", "IPN380", "IPN400", "IPN425", "IPN450",
    "IPN475", "IPN500", "IPN550", "IPN600", "IPN80",
    "IPE100", "IPE120", "IPE140", "IPE160", "IPE180", "IPE200", "IPE220", "IPE240", "IPE270",
    "IPE300", "IPE330", "IPE360", "IPE400", "IPE450", "IPE500", "IPE550", "IPE600", "IPE750X134",
    "IPE750X147", "IPE750X173", "IPE750X196", "IPE750X220", "IPE80", "IPEA100", "IPEA120",
    "IPEA140", "IPEA160", "IPEA180", "IPEA200", "IPEA220", "IPEA240", "IPEA270", "IPEA300",
    "IPEA330", "IPEA360", "IPEA400", "IPEA450", "IPEA500", "IPEA550", "IPEA600", "IPEA80",
    "IPEAA100", "IPEAA120", "IPEAA140", "IPEAA160", "IPEAA180", "IPEAA200", "IPEAA220", "IPEAA240",
    "IPEAA80", "IPEO180", "IPEO200", "IPEO220", "IPEO240", "IPEO270", "IPEO300", "IPEO330",
    "IPEO360", "IPEO400", "IPEO450", "IPEO500", "IPEO550", "IPEO600", "IPEV400", "IPEV450",
    "IPEV500", "IPEV550", "IPEV600" };
/* equal and unequal angles */
static const char* const SERIES_6[] = {
    "L100X10", "L100X12", "L100X65X10", "L100X65X11", "L100X65X12", "L100X65X8", "L100X65X9",
    "L100X8", "L110X10", "L110X70X10", "L110X70X12", "L120X10", "L120X12", "L120X8", "L120X80X10",
    "L120X80X12", "L120X80X8", "L130X12", "L130X90X10", "L130X90X12", "L130X90X14", "L140X90X10",
    "L140X90X12", "L140X90X14", "L140X90X8", "L150X10", "L150X100X10", "L150X100X12", "L150X100X14",
    "L150X12", "L150X14", "L150X15", "L150X16", "L150X17", "L150X18", "L150X19", "L150X20",
    "L150X90X10", "L150X90X11", "L150X90X12", "L160X12", "L160X13", "L160X14", "L160X15", "L160X16",
    "L160X17", "L160X18", "L160X19", "L160X20", "L180X13", "L180X14", "L180X15", "L180X16",
    "L180X17", "L180X18", "L180X19", "L180X20", "L180X22", "L200X100X10", "L200X100X12",
    "L200X100X14", "L200X100X15", "L200X100X16", "L200X12", "L200X13", "L200X14", "L200X15",
    "L200X17", "L200X18", "L200X19", "L200X20", "L200X21", "L200X22", "L200X23", "L200X24",
    "L200X25", "L200X26", "L200X27", "L200X28", "L250X90X12", "L250X90X14", "L250X90X16", "L25X3",
    "L25X4", "L30X3", "L30X4", "L35X4", "L35X5", "L40X4", "L40X5", "L45X4.5", "L50X4", "L50X5",
    "L50X6", "L60X5", "L60X6", "L60X8", "L65X7", "L70X6", "L70X7", "L75X6", "L75X8", "L80X10",
    "L80X8", "L90X10", "L90X6", "L90X7", "L90X8", "L90X9" };
/* square and rectangular hollow sections */
static const char* const SERIES_8[] = {
    "MSH100X100X10", "MSH100X100X3.6", "MSH100X100X4", "MSH100X100X5", "MSH100X100X6.3",
    "MSH100X100X8", "MSH100X50X10", "MSH100X50X3.2", "MSH100X50X3.6", "MSH100X50X4", "MSH100X50X5",
    "MSH100X50X6.3", "MSH100X50X8", "MSH100X60X10", "MSH100X60X3.2", "MSH100X60X3.6", "MSH100X60X4",
    "MSH100X60X5", "MSH100X60X6.3", "MSH100X60X8", "MSH120X120X10", "MSH120X120X12.5",
    "MSH120X120X4", "MSH120X120X5", "MSH120X120X6.3", "MSH120X120X8", "MSH120X60X10",
    "MSH120X60X3.6", "MSH120X60X4", "MSH120X60X5", "MSH120X60X6.3", "MSH120X60X8", "MSH120X80X10",
    "MSH120X80X3.6", "MSH120X80X4", "MSH120X80X5", "MSH120X80X6.3", "MSH120X80X8", "MSH140X140X10",
    "MSH140X140X12.5", "MSH140X140X14.2", "MSH140X140X16", "MSH140X140X5", "MSH140X140X6.3",
    "MSH140X140X8", "MSH150X100X10", "MSH150X100X12.5", "MSH150X100X4", "MSH150X100X5",
    "MSH150X100X6.3", "MSH150X100X8", "MSH150X150X10", "MSH150X150X12.5", "MSH150X150X14.2",
    "MSH150X150X16", "MSH150X150X4", "MSH150X150X5", "MSH150X150X6.3", "MSH150X150X8",
    "MSH160X160X10", "MSH160X160X12.5", "MSH160X160X14.2", "MSH160X160X16", "MSH160X160X5",
    "MSH160X160X6.3", "MSH160X160X8", "MSH160X80X10", "MSH160X80X12.5", "MSH160X80X4",
    "MSH160X80X5", "MSH160X80X6.3", "MSH160X80X8", "MSH180X180X10", "MSH180X180X12.5",
    "MSH180X180X14.2", "MSH180X180X16", "MSH180X180X6.3", "MSH180X180X8", "MSH200X100X10",
    "MSH200X100X12.5", "MSH200X100X14.2", "MSH200X100X16", "MSH200X100X4", "MSH200X100X5",
    "MSH200X100X6.3", "MSH200X100X8", "MSH200X120X10", "MSH200X120X12.5", "MSH200X120X14.2",
    "MSH200X120X16", "MSH200X120X5", "MSH200X120X6.3", "MSH200X120X8", "MSH200X150X10",
    "MSH200X150X12.5", "MSH200X150X14.2", "MSH200X150X16", "MSH200X150X5", "MSH200X150X6.3",
    "MSH200X150X8", "MSH200X200X10", "MSH200X200X12.5", "MSH200X200X14.2", "MSH200X200X16",
    "MSH200X200X17.5", "MSH200X200X5", "MSH200X200X6.3", "MSH200X200X8", "MSH220X220X10",
    "MSH220X220X12.5", "MSH220X220X14.2", "MSH220X220X16", "MSH220X220X17.5", "MSH220X220X8",
    "MSH250X100X10", "MSH250X100X12.5", "MSH250X100X14.2", "MSH250X100X16", "MSH250X100X5",
    "MSH250X100X6.3", "MSH250X100X8", "MSH250X150X10", "MSH250X150X12.5", "MSH250X150X14.2",
    "MSH250X150X16", "MSH250X150X17.5", "MSH250X150X5", "MSH250X150X6.3", "MSH250X150X8",
    "MSH250X250X10", "MSH250X250X12.5", "MSH250X250X14.2", "MSH250X250X16", "MSH250X250X17.5",
    "MSH250X250X5", "MSH250X250X6.3", "MSH250X250X8", "MSH260X260X10", "MSH260X260X12.5",
    "MSH260X260X14.2", "MSH260X260X16", "MSH260X260X17.5", "MSH300X100X10", "MSH300X100X12.5",
    "MSH300X100X14.2", "MSH300X100X16", "MSH300X100X17.5", "MSH300X100X5", "MSH300X100X6.3",
    "MSH300X100X8", "MSH300X200X10", "MSH300X200X12.5", "MSH300X200X14.2", "MSH300X200X16",
    "MSH300X200X17.5", "MSH300X200X5", "MSH300X200X6.3", "MSH300X200X8", "MSH300X300X10",
    "MSH300X300X12.5", "MSH300X300X14.2", "MSH300X300X16", "MSH300X300X17.5", "MSH300X300X6.3",
    "MSH300X300X8", "MSH350X150X10", "MSH350X150X12.5", "MSH350X150X14.2", "MSH350X150X16",
    "MSH350X150X17.5", "MSH350X150X5", "MSH350X150X6.3", "MSH350X150X8", "MSH350X250X10",
    "MSH350X250X12.5", "MSH350X250X14.2", "MSH350X250X16", "MSH350X250X17.5", "MSH350X250X6.3",
    "MSH350X250X8", "MSH350X350X10", "MSH350X350X12.5", "MSH350X350X14.2", "MSH350X350X16",
    "MSH350X350X17.5", "MSH350X350X8", "MSH400X200X10", "MSH400X200X12.5", "MSH400X200X14.2",
    "MSH400X200X16", "MSH400X200X17.5", "MSH400X200X6.3", "MSH400X200X8", "MSH400X300X10",
    "MSH400X300X12.5", "MSH400X300X14.2", "MSH400X300X16", "MSH400X300X17.5", "MSH400X300X8",
    "MSH400X400X10", "MSH400X400X12.5", "MSH400X400X14.2", "MSH400X400X16", "MSH400X400X17.5",
    "MSH400X400X8", "MSH40X40X3.2", "MSH40X40X3.6", "MSH40X40X4", "MSH40X40X5", "MSH40X40X6.3",
    "MSH450X250X10", "MSH450X250X12.5", "MSH450X250X14.2", "MSH450X250X16", "MSH450X250X17.5",
    "MSH450X250X8", "MSH500X200X10", "MSH500X200X12.5", "MSH500X200X14.2", "MSH500X200X16",
    "MSH500X200X17.5", "MSH500X200X8", "MSH500X300X10", "MSH500X300X12.5", "MSH500X300X14.2",
    "MSH500X300X16", "MSH500X300X17.5", "MSH500X300X8", "MSH50X30X3.2", "MSH50X30X3.6",
    "MSH50X30X4", "MSH50X30X5", "MSH50X30X6.3", "MSH50X50X3.2", "MSH50X50X3.6", "MSH50X50X4",
    "MSH50X50X5", "MSH50X50X6.3", "MSH50X50X8", "MSH60X40X3.2", "MSH60X40X3.6", "MSH60X40X4",
    "MSH60X40X5", "MSH60X40X6.3", "MSH60X40X8", "MSH60X60X3.2", "MSH60X60X3.6", "MSH60X60X4",
    "MSH60X60X5", "MSH60X60X6.3", "MSH60X60X8", "MSH70X70X10", "MSH70X70X3.2", "MSH70X70X3.6",
    "MSH70X70X4", "MSH70X70X5", "MSH70X70X6.3", "MSH70X70X8", "MSH80X40X3.2", "MSH80X40X3.6",
    "MSH80X40X4", "MSH80X40X5", "MSH80X40X6.3", "MSH80X40X8", "MSH80X80X10", "MSH80X80X3.2",
    "MSH80X80X3.6", "MSH80X80X4", "MSH80X80X5", "MSH80X80X6.3", "MSH80X80X8", "MSH90X50X10",
    "MSH90X50X3.2", "MSH90X50X3.6", "MSH90X50X4", "MSH90X50X5", "MSH90X50X6.3", "MSH90X50X8",
    "MSH90X90X10", "MSH90X90X3.6", "MSH90X90X4", "MSH90X90X5", "MSH90X90X6.3", "MSH90X90X8" };
/* taper flange channels */
static const char* const SERIES_11[] = {
    "U100", "U120", "U140", "U160", "U180", "U200", "U220", "U240", "U260", "U280", "U300", "U320",
    "U350", "U380", "U400", "U50", "U65", "U80" };

// One series as a pointer to its static name list and the list's length. An empty series has a
// null list and count 0, so the count must be tested before names is indexed.
struct SeriesRow {
    const char* const* names;
    int count;
};

// The length is taken from the array itself, so a name added to a list is counted without further
// change. This works for true arrays only; a pointer passed here would give a wrong count.
#define SERIES(list) { list, (int)(sizeof list / sizeof list[0]) }

/* Series the table holds no family for are empty. */
static const SeriesRow PROFILE_SERIES[PROFILE_SERIES_COUNT] = {
    SERIES(SERIES_1), SERIES(SERIES_2), { nullptr, 0 }, SERIES(SERIES_4), SERIES(SERIES_5),
    SERIES(SERIES_6), { nullptr, 0 }, SERIES(SERIES_8), { nullptr, 0 }, { nullptr, 0 },
    SERIES(SERIES_11), { nullptr, 0 }, { nullptr, 0 } };

// Series numbers are 1-based while the array is 0-based. An unknown number and a series with no
// names both give 0, so a loop over the count needs no separate check.
int Get_Profile_Series_Count(int series)
{
    if (series < 1 || series > PROFILE_SERIES_COUNT)
        return 0;
    return PROFILE_SERIES[series - 1].count;
}

// The entry is 0-based. Series 2 has 14 names, so entry 0 is "UPE100", entry 13 is "UPE80" and
// entry 14 gives null.
const char* Get_Profile_Series_Name(int series, int entry)
{
    int n = Get_Profile_Series_Count(series);
    // This test also covers a bad series number: its count is 0, so no entry passes and the array
    // below is not read outside its bounds.
    if (entry < 0 || entry >= n)
        return nullptr;
    return PROFILE_SERIES[series - 1].names[entry];
}

/* ------------------------------------------------------- round tubes */

static const char* const TUBE_WALLS[TUBE_WALL_COUNT] = {
    " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2",
    " 3.6", " 4.0", " 4.5", " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0",
    "11.0", "12.5", "14.2", "16.0", "17.5", "20.0", "22.2", "25.0", "28.0", "30.0",
    "32.0", "36.0", "40.0", "45.0", "50.0", "55.0", "60.0", "65.0" };

// A tube diameter in cm-free text form, padded on the left to six characters, with the walls
// offered for it. Both first and last are indices into TUBE_WALLS and both are included: " 42.4"
// has 1 to 19, which is 1.2 to 10.0.
struct TubeDiameter {
    const char* text;
    int first, last;
};

static const TubeDiameter TUBE_DIAMETERS[TUBE_DIAMETER_COUNT] = {
    { "  10.2", 0, 7 },   { "  13.5", 0, 10 },  { "  16.0", 0, 11 },  { "  17.2", 0, 12 },
    { "  19.0", 0, 13 },  { "  20.0", 0, 13 },  { "  21.3", 0, 13 },  { "  25.0", 0, 15 },
    { "  26.9", 0, 16 },  { "  30.0", 0, 16 },  { "  31.8", 0, 17 },  { "  33.7", 0, 17 },
    { "  38.0", 0, 18 },  { "  42.4", 1, 19 },  { "  44.5", 1, 20 },  { "  48.3", 1, 21 },
    { "  51.0", 1, 22 },  { "  54.0", 1, 22 },  { "  57.0", 1, 23 },  { "  60.3", 1, 23 },
    { "  63.5", 2, 23 },  { "  70.0", 3, 24 },  { "  73.0", 3, 24 },  { "  76.1", 3, 25 },
    { "  82.5", 3, 26 },  { "  88.9", 3, 27 },  { " 101.6", 5, 28 },  { " 108.0", 5, 29 },
    { " 114.3", 5, 30 },  { " 127.0", 5, 31 },  { " 133.0", 5, 31 },  { " 139.7", 5, 32 },
    { " 152.4", 5, 33 },  { " 159.0", 5, 33 },  { " 168.3", 8, 34 },  { " 177.8", 8, 35 },
    { " 193.7", 8, 36 },  { " 219.1", 9, 37 },  { " 244.5", 9, 37 },  { " 273.0", 9, 37 },
    { " 298.5", 9, 37 },  { " 323.9", 9, 37 },  { " 355.6", 9, 37 },  { " 406.4", 10, 37 },
    { " 457.0", 10, 37 }, { " 508.0", 10, 37 }, { " 559.0", 12, 37 }, { " 610.0", 12, 37 },
    { " 660.0", 12, 37 }, { " 711.0", 12, 30 }, { " 762.0", 12, 31 }, { " 813.0", 12, 32 },
    { " 864.0", 12, 32 }, { " 914.0", 12, 32 }, { "1016.0", 12, 32 } };

// The text keeps its leading blanks, and the pointer refers to static storage, so the caller must
// not free it.
const char* Get_Tube_Diameter_Text(int i)
{
    return i >= 0 && i < TUBE_DIAMETER_COUNT ? TUBE_DIAMETERS[i].text : nullptr;
}

const char* Get_Tube_Wall_Text(int j)
{
    return j >= 0 && j < TUBE_WALL_COUNT ? TUBE_WALLS[j] : nullptr;
}

// Gives the inclusive range of wall indices for a diameter; either output may be null.
void Get_Tube_Wall_Range(int i, int* first, int* last)
{
    // A bad diameter index yields 0 to -1, an empty range, so a loop from first to last does not
    // run.
    int a = 0, b = -1;
    if (i >= 0 && i < TUBE_DIAMETER_COUNT) {
        a = TUBE_DIAMETERS[i].first;
        b = TUBE_DIAMETERS[i].last;
    }
    if (first)
        *first = a;
    if (last)
        *last = b;
}

/* ------------------------------------------------------- table file */

static FILE* _Open_Table()
{
    // Without the DATA setting there is no table, and callers treat the null result like a file
    // that cannot be opened. The caller closes an opened file.
    const char* data = KWVGetEnv("DATA");
    if (data == nullptr)
        return nullptr;
    char path[1024];
    int n = std::snprintf(path, sizeof path, "%s\\PROFIL", data);
    // A path that was cut to fit the buffer could name a different file, so it is refused instead
    // of opened.
    if (n < 0 || n >= (int)sizeof path)
        return nullptr;
    return Host_Fopen(path, "rb");
}

/* Records in the table: its length / 160 (the file says how many it holds). */
static int _Record_Count(FILE* f)
{
    // This leaves the file position at the end. The readers below seek to their record themselves,
    // so they do not depend on it.
    if (std::fseek(f, 0, SEEK_END) != 0)
        return 0;
    long length = std::ftell(f);
    if (length < 0)
        return 0;
    // The integer division drops an incomplete record at the end of the file.
    long n = length / RECORD;
    // The cap keeps the count within int and the later offsets (k - 1) * 160 below 160 million,
    // which fits a 32-bit long.
    return n > 1000000 ? 1000000 : (int)n;
}

/* Name of record k (1-based) cut at its first blank or after 15
   characters; 0 on a short read. */
static int _Read_Name(FILE* f, int k, char name[NAME_FIELD])
{
    if (k < 1 || std::fseek(f, (long)(k - 1) * RECORD, SEEK_SET) != 0)
        return 0;
    char raw[NAME_FIELD];
    if (std::fread(raw, 1, NAME_FIELD, f) != NAME_FIELD)
        return 0;
    int i = 0;
    // Of the 16 bytes in the name field at most 15 are taken, which leaves room for the
    // terminator. A search name longer than 15 characters therefore matches no record.
    while (i < NAME_FIELD - 1 && raw[i] != ' ' && raw[i] != '\0') {
        name[i] = raw[i];
        i++;
    }
    name[i] = '\0';
    return 1;
}

// Reads the whole record k and splits it into values and class code. It does not check k itself;
// the search passes a record number whose name it has just read. On failure the outputs may not be
// relied on, and the search overwrites them through _Not_Found.
static int _Read_Values(FILE* f, int k, float values[TABLE_VALUES], char class_code[5])
{
    unsigned char rec[RECORD];
    if (std::fseek(f, (long)(k - 1) * RECORD, SEEK_SET) != 0 ||
        std::fread(rec, 1, RECORD, f) != RECORD)
        return 0;
    // The file stores the floats with the low byte first, so they are decoded from bytes and not
    // copied straight into the array.
    if (Decode_Floats_LE(rec + NAME_FIELD, values, TABLE_VALUES))
        return 0;               /* a value that is no number: the record cannot be read */
    // The class code fills its four bytes in the file without a terminator, hence the fifth
    // character here.
    std::memcpy(class_code, rec + CLASS_AT, 4);
    class_code[4] = '\0';
    return 1;
}

static int _Upper(int c)
{
    // A plain char may be negative for codes above 127. The mask brings it to 0..255, so such
    // characters compare by their byte value, and only the letters a to z are changed.
    c &= 0xFF;
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}

// Both sides are put in upper case, so "ipe300" equals "IPE300". The names must also end together:
// "IPE30" is not equal to "IPE300".
static int _Same_Name(const char* search, const char* table)
{
    for (;; search++, table++) {
        if (_Upper(*search) != _Upper(*table))
            return 0;
        if (*search == '\0')
            return 1;
    }
}

/* The search name, each character in upper case, against a table name: a
   table name that ends first is smaller; a search name that ends first, or
   an equal one, is not greater. */
static int _Greater(const char* search, const char* table)
{
    for (;; search++, table++) {
        // Only the search name is put in upper case; the table byte is taken as stored, because
        // the order of the file rests on the stored bytes.
        int s = _Upper(*search), t = (unsigned char)*table;
        if (s == 0)
            return 0;
        if (t == 0)
            return 1;
        if (s != t)
            return s > t;
    }
}

// Gives a failed lookup a defined result, zero values and the class code "ERR", so a caller does
// not go on with data from an earlier profile.
static void _Not_Found(float values[TABLE_VALUES], char class_code[5])
{
    if (values)
        std::memset(values, 0, sizeof(float) * TABLE_VALUES);
    if (class_code) {
        std::memset(class_code, 0, 5);
        std::memcpy(class_code, "ERR", 3);
    }
}

// Returns the 1-based record number, or 0 with the not-found results. The records must be sorted
// by name in byte order. A range lo..hi is narrowed by comparing at its middle and again at a
// quarter point. With 100 records and the name at 80, the range goes from 1..100 to 75..100,
// 75..81 and 79..81, whose middle is the match.
int Search_Profile_Table(char* name, FILE* f, int n, float values[TABLE_VALUES], char class_code[5])
{
    float v[TABLE_VALUES];
    char c[5];
    // Scratch arrays stand in for outputs the caller does not want, so the code below can write
    // without testing for null.
    if (values == nullptr)
        values = v;
    if (class_code == nullptr)
        class_code = c;
    if (name == nullptr || f == nullptr || n < 1) {
        _Not_Found(values, class_code);
        return 0;
    }
    // The cut is made in the caller's own buffer, so the name must be writable and may come back
    // shorter. Find_Profile_Values passes a copy for this reason.
    char* blank = std::strchr(name, ' ');
    if (blank)
        *blank = '\0';
    int lo = 1, hi = n;
    // The fixed number of rounds is what ends a search for an absent name, since the range is not
    // tested for being exhausted.
    for (int round = 0; round < SEARCH_ROUNDS; round++) {
        int mid = (lo + hi) / 2;
        char n_lo[NAME_FIELD], n_hi[NAME_FIELD], n_mid[NAME_FIELD];
        if (!_Read_Name(f, lo, n_lo) || !_Read_Name(f, hi, n_hi) || !_Read_Name(f, mid, n_mid))
            break;
        int found = 0;
        // Both ends are tested as well as the middle, because the narrowing keeps its border
        // records in the range. With two records left, the middle is the lower one, and the upper
        // one is found only through the test of hi.
        if (_Same_Name(name, n_lo))
            found = lo;
        else if (_Same_Name(name, n_mid))
            found = mid;
        else if (_Same_Name(name, n_hi))
            found = hi;
        // If the name matches but its record cannot be decoded, the search gives up and reports
        // the profile as not found.
        if (found) {
            if (!_Read_Values(f, found, values, class_code))
                break;
            return found;
        }
        if (_Greater(name, n_mid)) {
            // The name lies after the middle. A second comparison halfway between the middle and
            // hi decides which of the two upper quarters stays.
            int q = (mid + hi) / 2;
            char n_q[NAME_FIELD];
            if (!_Read_Name(f, q, n_q))
                break;
            if (_Greater(name, n_q)) {
                lo = q;
            } else {
                lo = mid;
                hi = q;
            }
        } else {
            int q = (lo + mid) / 2;
            char n_q[NAME_FIELD];
            if (!_Read_Name(f, q, n_q))
                break;
            if (_Greater(name, n_q))
                lo = q;
            else
                hi = q;
        }
    }
    _Not_Found(values, class_code);
    return 0;
}

// Turns the search result around: 1 for a missing name, an unreadable record or unusable
// arguments, 0 for a hit. It has the same side effects as the search, so the outputs are filled
// and the name is cut at its first blank.
int Profile_Not_In_Table(char* name, FILE* f, int n, float values[TABLE_VALUES], char class_code[5])
{
    return Search_Profile_Table(name, f, n, values, class_code) == 0 ? 1 : 0;
}

/* The one-entry cache of Find_Profile_Values, for the run. */
static char CACHED_NAME[NAME_PLACES];
// Copies of the last successful lookup. They are meaningful only while CACHED_RESULT is above 0.
static float CACHED_VALUES[TABLE_VALUES];
static char CACHED_CLASS[5];
// The return value that belongs to the cached name; 0 marks the cache as empty.
static int CACHED_RESULT = 0;

// The old values and class code stay in memory, but the zero result keeps them from being used.
static void _Empty_Cache()
{
    CACHED_NAME[0] = '\0';
    CACHED_RESULT = 0;
}

/* Database values V0..V38 as table values T0..T34. */
static void _Map_Db_Values(const ProfileDbRecord* r, float t[TABLE_VALUES])
{
    // The two layouts differ by gaps, so the copy runs in pieces. V0..V8 keep their places, V9 is
    // left out and V10..V27 move down by one to T9..T26. V28 is left out too, which puts V29 at
    // T27.
    for (int i = 0; i <= 8; i++)
        t[i] = r->values[i];
    for (int i = 9; i <= 26; i++)
        t[i] = r->values[i + 1];
    t[27] = r->values[29];
    // T28 and T34 get no database value and are set to 0, so the array is completely defined.
    // V30..V34 go to T29..T33.
    t[28] = 0;
    for (int i = 29; i <= 33; i++)
        t[i] = r->values[i + 1];
    t[34] = 0;
    // Negative database values in T24..T33 are replaced by 0, so users of these places see no
    // negative number. The earlier places keep their sign.
    for (int i = 24; i <= 33; i++)
        if (i != 28 && t[i] < 0)
            t[i] = 0;
}

// Returns a value above 0 for a hit: the record number in the table file, or ENTRY_FROM_DB. The
// two sources are not mixed: if the database is available but lacks the name, the table file is
// not tried. Both outputs may be null.
int Find_Profile_Values(const char* name, float values[TABLE_VALUES], char class_code[5])
{
    float v[TABLE_VALUES];
    char c[5];
    if (values == nullptr)
        values = v;
    if (class_code == nullptr)
        class_code = c;
    char key[NAME_PLACES];
    Copy_Trim_Pad(name, key, NAME_PLACES, TRIM_LEADING | TRIM_TRAILING);
    // The comparison is exact, so another spelling such as "ipe300" after "IPE300" misses the
    // cache and is looked up afresh. The test of the result comes first because an empty cache
    // holds no valid name.
    if (CACHED_RESULT > 0 && std::strcmp(key, CACHED_NAME) == 0) {
        std::memcpy(values, CACHED_VALUES, sizeof CACHED_VALUES);
        std::memcpy(class_code, CACHED_CLASS, sizeof CACHED_CLASS);
        return CACHED_RESULT;
    }
    int result;
    // The source is chosen anew at each lookup that misses the cache.
    if (Is_New_Profile_Manager_Available()) {
        ProfileDbRecord* r = Find_Db_Profile(key);
        if (r == nullptr) {
            _Not_Found(values, class_code);
            // A failed lookup also drops the previous profile, so the cache reflects the last
            // lookup or is empty.
            _Empty_Cache();
            return 0;
        }
        _Map_Db_Values(r, values);
        // Database records get this fixed class code. The five bytes copied include the
        // terminator.
        std::memcpy(class_code, "0   ", 5);
        result = ENTRY_FROM_DB;
    } else {
        FILE* f = _Open_Table();
        if (f == nullptr) {
            _Not_Found(values, class_code);
            _Empty_Cache();
            return 0;
        }
        char search[NAME_PLACES];
        // The search may shorten its name argument, while the key is still needed unchanged for
        // the cache.
        std::memcpy(search, key, sizeof search);
        result = Search_Profile_Table(search, f, _Record_Count(f), values, class_code);
        std::fclose(f);
        // The search has already set the not-found outputs here, so only the cache needs to be
        // emptied.
        if (result < 1) {
            _Empty_Cache();
            return result;
        }
    }
    std::memcpy(CACHED_NAME, key, sizeof CACHED_NAME);
    std::memcpy(CACHED_VALUES, values, sizeof CACHED_VALUES);
    std::memcpy(CACHED_CLASS, class_code, sizeof CACHED_CLASS);
    CACHED_RESULT = result;
    return result;
}

/* ----------------------------------------------------- tube names */

static double _Number(const char* text)
{
    // strtod skips leading blanks, so the padded texts of the diameter and wall tables can be
    // passed as they are.
    return std::strtod(text, nullptr);
}

/* The tubes stand together in the sorted table under names "R<d>X<t>";
   the scan starts at the first such name and ends after the last. */
void Find_Tube_Name(int i, int j, char name[17])
{
    // Finds the table's own spelling for diameter index i and wall index j, where j counts in the
    // whole wall table and not from the diameter's first wall. The name stays at its placeholder
    // if the indices do not fit together, the file cannot be opened or no record matches.
    if (name == nullptr)
        return;
    std::snprintf(name, 17, " ??? ");
    if (i < 0 || i >= TUBE_DIAMETER_COUNT || j < TUBE_DIAMETERS[i].first ||
        j > TUBE_DIAMETERS[i].last)
        return;
    assert(TUBE_DIAMETERS[i].last < TUBE_WALL_COUNT);    /* a diameter's walls lie in the wall table */
    double D = _Number(TUBE_DIAMETERS[i].text), T = _Number(TUBE_WALLS[j]);
    FILE* f = _Open_Table();
    if (f == nullptr)
        return;
    int n = _Record_Count(f);
    int in_block = 0;
    // The records are read one after another, since the indices give numbers and not the exact
    // spelling the sorted search would need.
    for (int k = 1; k <= n; k++) {
        char raw[NAME_FIELD + 1];
        if (std::fseek(f, (long)(k - 1) * RECORD, SEEK_SET) != 0 ||
            std::fread(raw, 1, NAME_FIELD, f) != NAME_FIELD)
            break;
        raw[NAME_FIELD - 1] = '\0';         /* the name cut to 15 characters */
        float d, t;
        // Both numbers must be read for a record to count as a tube. Before the block such records
        // are skipped; after it the first one ends the scan.
        if (Scan_Values(raw, "R%fX%f", &d, &t) != 2) {
            if (in_block)
                break;
            continue;
        }
        in_block = 1;
        // The table text is read as float and the wanted sizes as double, so 60.3 differs slightly
        // between them. The tolerance absorbs this and stays far below the smallest step in the
        // lists, which is 0.2 for the walls.
        if (std::fabs(D - d) < 0.01 && std::fabs(T - t) < 0.01) {
            char* end = std::strchr(raw, ' ');
            if (end)
                *end = '\0';
            std::snprintf(name, 17, "%s", raw);
            break;
        }
    }
    std::fclose(f);
}

// The reverse of Find_Tube_Name, done without the file. "R60.3X5.0" gives diameter index 19 and
// wall index 13; the walls of that diameter start at 1, so the relative wall is 12. Returns 1 only
// if diameter and wall both match. For a known diameter with an unlisted wall it returns 0, but
// still reports the diameter index, with both wall results 0.
int Parse_Tube_Name(const char* name, int* diameter_index, int* relative_wall, int* wall_index)
{
    int di = 0, rel = 0, wi = 0, found = 0;
    if (name != nullptr && name[0] == 'R') {
        char text[64];
        std::snprintf(text, sizeof text, "%s", name);
        // With the letters replaced by blanks, the rest is two plain numbers, which one scan can
        // read. The work is done on a copy because the name is const.
        for (char* c = text; *c; c++)
            if (*c == 'R' || *c == 'X')
                *c = ' ';
        double d, t;
        if (Scan_Values(text, "%lf%lf", &d, &t) == 2) {
            for (int i = 0; i < TUBE_DIAMETER_COUNT; i++) {
                if (std::fabs(_Number(TUBE_DIAMETERS[i].text) - d) < 0.01) {
                    di = i;
                    // Only the walls offered for this diameter are compared, so a wall that exists
                    // for other diameters does not count as a match.
                    for (int j = TUBE_DIAMETERS[i].first; j <= TUBE_DIAMETERS[i].last; j++) {
                        if (std::fabs(_Number(TUBE_WALLS[j]) - t) < 0.01) {
                            wi = j;
                            rel = j - TUBE_DIAMETERS[i].first;
                            found = 1;
                            break;
                        }
                    }
                    break;
                }
            }
        }
    }
    if (diameter_index)
        *diameter_index = di;
    if (relative_wall)
        *relative_wall = rel;
    if (wall_index)
        *wall_index = wi;
    return found;
}

// Brings a pair of indices into the valid range and derives the relative wall. A null input index
// counts as 0. For diameter index 34, whose walls are 8 to 34, a wall index of 5 becomes 8 and the
// relative wall becomes 0.
void Clamp_Tube_Indices(int* diameter_index, int* wall_index, int* relative_wall)
{
    // The diameter is settled first, because the limits for the wall depend on it.
    int i = diameter_index ? *diameter_index : 0;
    if (i < 0)
        i = 0;
    if (i >= TUBE_DIAMETER_COUNT)
        i = TUBE_DIAMETER_COUNT - 1;
    int j = wall_index ? *wall_index : 0;
    if (j < TUBE_DIAMETERS[i].first)
        j = TUBE_DIAMETERS[i].first;
    if (j > TUBE_DIAMETERS[i].last)
        j = TUBE_DIAMETERS[i].last;
    if (diameter_index)
        *diameter_index = i;
    if (wall_index)
        *wall_index = j;
    if (relative_wall)
        *relative_wall = j - TUBE_DIAMETERS[i].first;
}

void Fill_Tube_Diameter_List(void* sheet, void* list)
{
    (void)sheet;
    // The texts are handed over in table order, which makes the order of the list that of the
    // diameter index.
    for (int i = 0; i < TUBE_DIAMETER_COUNT; i++)
        Fill_Stringlist_of_PS(list, TUBE_DIAMETERS[i].text, 0);
}

void Fill_Tube_Wall_List(int diameter_index, void* sheet, void* list)
{
    (void)sheet;
    // An unknown diameter adds nothing to the list.
    if (diameter_index < 0 || diameter_index >= TUBE_DIAMETER_COUNT)
        return;
    assert(TUBE_DIAMETERS[diameter_index].last < TUBE_WALL_COUNT);
    // The first text handed over is the diameter's first wall, so positions counted from there,
    // starting at 0, are relative walls as Parse_Tube_Name and Clamp_Tube_Indices report them.
    for (int j = TUBE_DIAMETERS[diameter_index].first; j <= TUBE_DIAMETERS[diameter_index].last; j++)
        Fill_Stringlist_of_PS(list, TUBE_WALLS[j], 0);
}

/* ---------------------------------------------------------- registry */

struct ProfileRegistryEntry {
    // The position in the registry plus 1 plus REGISTRY_KEY_BASE. Get_Registered_Profile reverses
    // this sum, so entries must keep their places.
    int key;
    int type;
    char name[36];
    float values[TABLE_VALUES];
};

// Grows by realloc and may move, so a pointer to an entry is valid only until the next
// registration. Keys stay valid, because they are built from the position and not the address.
static ProfileRegistryEntry* REGISTRY = nullptr;
static int REGISTRY_COUNT = 0;
static int REGISTRY_CAPACITY = 0;

// Trims the name as registration does, then compares exactly. Names that differ only in case are
// separate entries. Returns null if there is none.
static ProfileRegistryEntry* _Find_Entry(const char* name)
{
    char key[36];
    Copy_Trim_Pad(name, key, sizeof key, TRIM_LEADING | TRIM_TRAILING);
    for (int i = 0; i < REGISTRY_COUNT; i++)
        if (std::strcmp(REGISTRY[i].name, key) == 0)
            return &REGISTRY[i];
    return nullptr;
}

// Returns the existing key for a name already registered, without a new lookup. Otherwise the
// profile is looked up and added. A result of 0 means a null name, an unknown profile or no
// memory, and the registry is then unchanged.
int Register_Profile_Name(const char* name)
{
    if (name == nullptr)
        return 0;
    ProfileRegistryEntry* e = _Find_Entry(name);
    if (e != nullptr)
        return e->key;
    char key[36];
    Copy_Trim_Pad(name, key, sizeof key, TRIM_LEADING | TRIM_TRAILING);
    float values[TABLE_VALUES];
    char class_code[5];
    // The lookup comes before the array is enlarged, so an unknown name takes no place in the
    // registry.
    if (Find_Profile_Values(key, values, class_code) == 0)
        return 0;
    if (REGISTRY_COUNT == REGISTRY_CAPACITY) {
        // The result goes to a separate pointer first: if realloc fails, the old array is still
        // valid and must not be lost.
        void* grown = std::realloc(REGISTRY, sizeof(ProfileRegistryEntry) * (size_t)(REGISTRY_CAPACITY + 10));
        if (grown == nullptr)
            return 0;
        REGISTRY = (ProfileRegistryEntry*)grown;
        REGISTRY_CAPACITY += 10;
    }
    e = &REGISTRY[REGISTRY_COUNT];
    // Memory from realloc is not initialised, so the entry is cleared before its fields are set.
    std::memset(e, 0, sizeof *e);
    std::memcpy(e->name, key, sizeof e->name);
    std::memcpy(e->values, values, sizeof e->values);
    e->type = Get_Profile_Table_Type(key);
    // The key uses the count before it is raised, so the first entry gets REGISTRY_KEY_BASE + 1.
    e->key = REGISTRY_COUNT + 1 + REGISTRY_KEY_BASE;
    REGISTRY_COUNT++;
    return e->key;
}

// Copies as many values as the caller has room for. If the caller asks for more than the entry
// holds, the rest is set to 0: with count 40, 35 values are followed by 5 zeros. Null values or a
// count below 1 skip the copy, while the type is still given.
static void _Copy_Entry(const ProfileRegistryEntry* e, float* values, int count, int* type)
{
    if (values != nullptr && count >= 1) {
        int n = count < TABLE_VALUES ? count : TABLE_VALUES;
        for (int i = 0; i < count; i++)
            values[i] = i < n ? e->values[i] : 0;
    }
    if (type)
        *type = e->type;
}

// Looks in the registry only and does not register a missing name. On a result of 0 the outputs
// are left as they were.
int Find_Registered_Profile(const char* name, float* values, int count, int* type)
{
    if (name == nullptr)
        return 0;
    ProfileRegistryEntry* e = _Find_Entry(name);
    if (e == nullptr)
        return 0;
    _Copy_Entry(e, values, count, type);
    return e->key;
}

int Get_Registered_Profile(int key, char* name, int size, float* values, int count, int* type)
{
    // Reverses the key formula of Register_Profile_Name, so the entry is reached directly without
    // a search.
    int i = key - REGISTRY_KEY_BASE - 1;
    if (i < 0 || i >= REGISTRY_COUNT)
        return 0;
    const ProfileRegistryEntry* e = &REGISTRY[i];
    // A name that does not fit the buffer is cut, but it is still terminated.
    if (name != nullptr && size > 0)
        std::snprintf(name, (size_t)size, "%s", e->name);
    _Copy_Entry(e, values, count, type);
    return e->key;
}

/* ------------------------------------------------ fixed-length names */

static void _Fixed_Name(const char* name, int length, char out[36])
{
    // Makes a terminated string from a name given by its length, which need not end in a zero
    // byte. At most 35 characters are taken. Trailing blanks remain here and are trimmed by the
    // lookup functions.
    int n = length < 35 ? length : 35;
    if (n < 0 || name == nullptr)
        n = 0;
    // memcpy must not get a null pointer even for 0 bytes, hence the empty string in place of a
    // null name.
    std::memcpy(out, name ? name : "", (size_t)n);
    out[n] = '\0';
}

// Works with the database only: without it the result is -1, which differs from the 0 for an
// unknown profile.
void Find_Profile_Values_Fixed(int* result, float values[TABLE_VALUES], const char* name, int length)
{
    if (result == nullptr)
        return;
    if (!Is_New_Profile_Manager_Available()) {
        *result = -1;
        return;
    }
    char key[36];
    _Fixed_Name(name, length, key);
    float v[TABLE_VALUES];
    char c[5];
    *result = Find_Profile_Values(key, v, c);
    // The lookup fills a local array, so after a failure the caller's values stay unchanged
    // instead of being set to zero.
    if (*result > 0 && values != nullptr)
        std::memcpy(values, v, sizeof v);
}

// The key is set to 0 if the name could not be registered.
void Register_Profile_Name_Fixed(int* key, const char* name, int length)
{
    char text[36];
    _Fixed_Name(name, length, text);
    int k = Register_Profile_Name(text);
    if (key)
        *key = k;
}

void Find_Registered_Profile_Fixed(int* key, float* values, int* count, int* type, const char* name,
                                   int length)
{
    char text[36];
    _Fixed_Name(name, length, text);
    // A null count is taken as 0, so no values are copied, but the key and the type are still
    // given.
    int k = Find_Registered_Profile(text, values, count ? *count : 0, type);
    if (key)
        *key = k;
}

void Get_Registered_Profile_Fixed(int* result, const int* key, float* values, int* count, int* type,
                                  char* name, int length)
{
    char text[36];
    int k = Get_Registered_Profile(key ? *key : 0, text, sizeof text, values, count ? *count : 0, type);
    if (result)
        *result = k;
    // The local text is filled only for a valid key, so it must not be read when k is 0.
    if (k != 0 && name != nullptr && length > 0) {
        // The name goes back padded with blanks and without a terminator: for length 10, "IPE300"
        // is followed by four blanks. A longer name is cut to the given length.
        int n = (int)std::strlen(text);
        for (int i = 0; i < length; i++)
            name[i] = i < n ? text[i] : ' ';
    }
}
