/* The concrete and reinforcement records in kN/m² as versioned text records:
   a structure version line, then one line of fields. Records of the first
   program versions have no version line and begin with their name. */
#include "material/concrete_kn.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "formkit/verrec.h"

/* A field version below every stored version: the field is read. Used
   where this reader decides itself whether the record holds a field,
   because a record without a version line pushes no version. */
static const double FIELD_PRESENT = -HUGE_VAL;

/* Field versions of the concrete record. */
static const double CONCRETE_MODULUS_SINCE = 1.1;
static const double CONCRETE_AUTOMATIC_E_SINCE = 1.2;

/* Ranges a stored value must lie in; a value outside is a read error. */
static const double STRENGTH_MAX = 1.0e7;    /* kN/m² */
static const double MODULUS_MAX = 1.0e10;    /* kN/m² */
static const double STRAIN_MAX = 1.0;
static const double FACTOR_MAX = 100.0;      /* α, n */
static const double DENSITY_MAX = 10000.0;   /* kg/m³ */

static int _Write_Name(const char* name, int size)
{
    char text[CONCRETE_KN_NAME_SIZE];
    const size_t n = strnlen(name, (size_t)size);
    const size_t kept = n < sizeof text ? n : sizeof text - 1;
    memcpy(text, name, kept);
    text[kept] = '\0';
    return Write_Record_Field(text, 't');
}

static int _Write_Double(double value) { return Write_Record_Field(&value, 'd'); }
static int _Write_Int(int value) { return Write_Record_Field(&value, 'i'); }

/* A double of the record: read when the record's version holds the field,
   else the default; finite and within [low, high]. 0 ok, 1 error. */
static int _Read_Double(double record_version, double field_version, double* value, double default_value,
                        double low, double high)
{
    if (field_version > record_version) {
        *value = default_value;
        return 0;
    }
    double read = 0.0;
    if (Read_Record_Field(&read, 'd', FIELD_PRESENT, 0.0, 0) != 0 || !std::isfinite(read) || read < low ||
        read > high)
        return 1;
    *value = read;
    return 0;
}

/* A switch of the record: 0 or 1. */
static int _Read_Flag(double record_version, double field_version, int* value, int default_value)
{
    if (field_version > record_version) {
        *value = default_value;
        return 0;
    }
    int read = 0;
    if (Read_Record_Field(&read, 'i', FIELD_PRESENT, 0.0, 0) != 0 || read < 0 || read > 1)
        return 1;
    *value = read;
    return 0;
}

/* The beginning of a record: its structure version and its name, or only
   the name of a record without a version. The name is cut to the record's
   field size. On 0 *version is the record's version (0 without one) and
   *pushed tells whether a structure version was pushed, which the caller
   pops when it is done. */
static int _Read_Version_And_Name(double program_version, char* name, double* version, bool* pushed)
{
    *pushed = false;
    *version = 0.0;
    const long start = Tell_Record_Position();
    if (Read_Record_Field(name, 't', FIELD_PRESENT, 0.0, CONCRETE_KN_NAME_SIZE) != 0)
        return 1;
    if (!isdigit((unsigned char)name[0]))
        return 0;                            /* the old form: read as version 0 */
    Seek_Record_Position(start);
    const int result = Read_Struct_Version(program_version);
    /* the text began with a digit, so 1 means the version stack is full
       and nothing was pushed; 2 (a newer record) pushed its version */
    if (result == 2)
        End_Struct_Version();
    if (result != 0)
        return 1;
    *pushed = true;
    *version = Get_Record_Version();
    if (!std::isfinite(*version) ||
        Read_Record_Field(name, 't', FIELD_PRESENT, 0.0, CONCRETE_KN_NAME_SIZE) != 0) {
        End_Struct_Version();
        *pushed = false;
        return 1;
    }
    return 0;
}

/* Reads a record into a copy of *record: version and name, then the
   fields; the record takes the copy only when everything was read. */
template <class Record>
static int _Read_Record(Record* record, double program_version, int (*read_fields)(double version, Record* copy))
{
    if (!record)
        return 1;
    Record read = *record;
    double version;
    bool pushed;
    if (_Read_Version_And_Name(program_version, read.name, &version, &pushed) != 0)
        return 1;
    const int result = read_fields(version, &read);
    if (pushed)
        End_Struct_Version();
    if (result != 0)
        return 1;
    *record = read;
    return 0;
}

/* ---- Concrete: version 1.2 ---- */

int Write_Concrete_Record_KN(const ConcreteRecordKN* record)
{
    if (!record)
        return 1;
    /* ε_c1 and ε_cu1 are not stored */
    if (Write_Struct_Version(CONCRETE_KN_RECORD_VERSION) != 0 || _Write_Name(record->name, sizeof record->name) != 0 ||
        _Write_Double(record->f_ck) != 0 || _Write_Double(record->alpha) != 0 ||
        _Write_Double(record->eps_c2) != 0 || _Write_Double(record->eps_cu2) != 0 ||
        _Write_Double(record->n) != 0 || _Write_Int(record->lightweight) != 0 ||
        _Write_Double(record->density) != 0 || _Write_Double(0.0) != 0 ||    /* reserved */
        _Write_Int(record->automatic_E) != 0 || _Write_Double(record->E_cm) != 0)
        return 1;
    return End_Record_Line() != 0 ? 1 : 0;
}

static int _Read_Concrete_Fields(double v, ConcreteRecordKN* c)
{
    double stored_density = 0.0, reserved = 0.0;
    if (_Read_Double(v, 0.0, &c->f_ck, 0.0, 0.0, STRENGTH_MAX) != 0 ||
        _Read_Double(v, 0.0, &c->alpha, 0.0, 0.0, FACTOR_MAX) != 0 ||
        _Read_Double(v, 0.0, &c->eps_c2, 0.0, -STRAIN_MAX, STRAIN_MAX) != 0 ||
        _Read_Double(v, 0.0, &c->eps_cu2, 0.0, -STRAIN_MAX, STRAIN_MAX) != 0 ||
        _Read_Double(v, 0.0, &c->n, 0.0, 0.0, FACTOR_MAX) != 0 || _Read_Flag(v, 0.0, &c->lightweight, 0) != 0 ||
        _Read_Double(v, 0.0, &stored_density, 0.0, 0.0, DENSITY_MAX) != 0 ||
        _Read_Double(v, 0.0, &reserved, 0.0, -HUGE_VAL, HUGE_VAL) != 0 ||
        _Read_Flag(v, CONCRETE_AUTOMATIC_E_SINCE, &c->automatic_E, 1) != 0)
        return 1;
    c->density = c->lightweight ? stored_density : CONCRETE_KN_DENSITY_NORMAL;
    /* before E_cm was stored it always followed f_ck (DIN 1045-1, 9.1.3
       and 9.1.7) */
    const double derived =
        Compute_Concrete_Ecm_DIN(c->f_ck) * (c->lightweight ? Lightweight_Modulus_Factor(c->density) : 1.0);
    return _Read_Double(v, CONCRETE_MODULUS_SINCE, &c->E_cm, derived, 0.0, MODULUS_MAX);
}

int Read_Concrete_Record_KN(ConcreteRecordKN* record)
{
    return _Read_Record(record, CONCRETE_KN_RECORD_VERSION, _Read_Concrete_Fields);
}

/* ---- Reinforcement: version 1 ---- */

int Write_Reinforcement_Record_KN(const ReinforcementRecordKN* record)
{
    if (!record)
        return 1;
    if (Write_Struct_Version(REINFORCEMENT_KN_RECORD_VERSION) != 0 ||
        _Write_Name(record->name, sizeof record->name) != 0 || _Write_Double(record->f_yk) != 0 ||
        _Write_Double(record->f_tk) != 0 || _Write_Double(record->eps_su) != 0 ||
        _Write_Double(record->E_s) != 0 || _Write_Double(0.0) != 0)    /* reserved */
        return 1;
    return End_Record_Line() != 0 ? 1 : 0;
}

static int _Read_Reinforcement_Fields(double v, ReinforcementRecordKN* s)
{
    double reserved = 0.0;
    return _Read_Double(v, 0.0, &s->f_yk, 0.0, 0.0, STRENGTH_MAX) != 0 ||
           _Read_Double(v, 0.0, &s->f_tk, 0.0, 0.0, STRENGTH_MAX) != 0 ||
           _Read_Double(v, 0.0, &s->eps_su, 0.0, -STRAIN_MAX, STRAIN_MAX) != 0 ||
           _Read_Double(v, 0.0, &s->E_s, 0.0, 0.0, MODULUS_MAX) != 0 ||
           _Read_Double(v, 0.0, &reserved, 0.0, -HUGE_VAL, HUGE_VAL) != 0;
}

int Read_Reinforcement_Record_KN(ReinforcementRecordKN* record)
{
    return _Read_Record(record, REINFORCEMENT_KN_RECORD_VERSION, _Read_Reinforcement_Fields);
}
