/* The supplied annex files, written from the compiled-in values. */
#include "nad/nad_supplied.h"
#include "nad/nad.h"
#include "nad/nad_files.h"
#include "platform/hostfs.h"

#include <cstdio>
#include <cstring>

void Build_Supplied_NAD(int german, NadRecord* r)
{
    if (!r)
        return;
    memset(r, 0, sizeof *r);
    Init_NAD_Record_Blocks(r);
    if (!german) {
        r->flag_index = 19;
        r->na_de_flag = 0;
        snprintf(r->name, sizeof r->name, "%s", "EC-Standardparameter");
        return;
    }
    r->flag_index = 18;
    r->na_de_flag = 1;
    snprintf(r->name, sizeof r->name, "%s", "Deutschland");
    /* EN 1990: provisional, the one set of compiled-in values; no German
       set of its own is held yet. */
    Init_NAD_EC0_Params(&r->ec0);
    /* EN 1992: the German set; values it leaves unchanged are the EN ones. */
    Init_NAD_EC2_Params(&r->ec2);
    Init_NAD_EC2_Params_For_Standard(1, &r->ec2);
    Init_NAD_EC3_Params_NA_DE(&r->ec3);
    /* EN 1995: provisional, the compiled-in values with the NA-DE rules
       switched on as an old block with the NA-DE flag derives them. */
    Init_NAD_EC5_Params(&r->ec5);
    r->ec5.wall_increase_na21 = 1;
    r->ec5.wall_reduction_na20 = 1;
    r->ec5.tension_reduction_na816 = 1;
    r->ec5.steel_hole_na7 = 1;
    r->ec5.k_shape_factor = 0.05;
    r->ec5.k_shape_max = 1.3;
    Init_NAD_EC6_Params_NA_DE(&r->ec6);
    Init_NAD_EC9_Params_NA_DE(&r->ec9);
    /* every block carries the header's flag, as loading gives it */
    Set_NAD_EC2_NA_DE_Flag(&r->ec2, 1);
    Set_NAD_EC3_NA_DE_Flag(&r->ec3, 1);
    Set_NAD_EC5_NA_DE_Flag(&r->ec5, 1);
    Set_NAD_EC6_NA_DE_Flag(&r->ec6, 1);
    Set_NAD_EC9_NA_DE_Flag(&r->ec9, 1);
}

static int _Write_One(const char* folder, const char* file_name, int german)
{
    char path[1024];
    int n = snprintf(path, sizeof path, "%s\\%s.NAD", folder, file_name);
    if (n < 0 || n >= (int)sizeof path)
        return 1;
    static NadRecord record;
    Build_Supplied_NAD(german, &record);
    HostReplacing replacing;
    FILE* f = Host_Open_Replacing(path, &replacing, 0);
    if (!f)
        return 1;
    Write_NAD_File(f, &record);
    return Host_Close_Replacing(f, &replacing, 0) == 0 ? 0 : 1;
}

int Write_Supplied_NAD_Files(const char* folder)
{
    if (!folder)
        return 1;
    int r = _Write_One(folder, "Standard", 0);
    r |= _Write_One(folder, "Deutschland", 1);
    return r;
}
