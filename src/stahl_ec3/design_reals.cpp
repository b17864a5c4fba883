#include "stahl_ec3/design_reals.h"

template <auto Record, auto Member>
static const double* _At(const JobRecord* job)
{
    return &(job->*Record.*Member);
}

template <auto Record, auto Member>
static const double* _Row_Table(const JobRecord* job)
{
    return &(job->*Record.*Member)[0];
}

static const DesignReal DESIGN_REALS[] = {
    /* the lever arm of the last tension row: a small one lowers U as the
       formula says */
    {1, "h_r", DESIGN_REAL_SMALL, _At<&JobRecord::column_web_panel, &ColumnWebPanelRecord::h_r>, 1},
    /* the longitudinal compressive stress in the column web */
    {2, "sigma_com,Ed", DESIGN_REAL_ACTION,
     _At<&JobRecord::column_web_compression, &ColumnWebCompressionRecord::sigma_com_Ed>, 1},
    /* the transformation parameter of the web panel: 0 for a two-sided
       joint whose moments balance */
    {2, "beta", DESIGN_REAL_ZERO, _At<&JobRecord::column_web_compression, &ColumnWebCompressionRecord::beta>, 1},
    {3, "beta", DESIGN_REAL_ZERO, _At<&JobRecord::column_web_tension, &ColumnWebTensionRecord::beta>, 1},
    /* an end plate flush with the beam's tension flange */
    {5, "h_pu", DESIGN_REAL_ZERO, _At<&JobRecord::end_plate, &EndPlateRecord::h_pu>, 1},
    /* the shear force beside the compressed beam flange */
    {7, "V_Ed", DESIGN_REAL_ACTION, _At<&JobRecord::beam_flange_compression, &BeamFlangeCompressionRecord::V_Ed>, 1},
    /* a bolt without a countersunk head */
    {12, "t_ks", DESIGN_REAL_ZERO,
     [](const JobRecord* job) -> const double* { return &job->plate_bearing.fastener.t_ks; }, 1},
    /* the actions on the thermal end plate, the place of a row's force
       (0: at the system axis) and the beam's height, which the layer's
       check takes as typed */
    {15, "M_k", DESIGN_REAL_ACTION, _At<&JobRecord::thermal_end_plate, &ThermalEndPlateRecord::M_k>, 1},
    {15, "z_r", DESIGN_REAL_ZERO, _Row_Table<&JobRecord::thermal_end_plate, &ThermalEndPlateRecord::z_r>,
     THERMAL_MAX_ROWS},
    {15, "h_b", DESIGN_REAL_SMALL, _At<&JobRecord::thermal_end_plate, &ThermalEndPlateRecord::h_b>, 1},
};

const DesignReal* Design_Real_At(const JobRecord* job, int component, const double* value)
{
    for (const DesignReal& r : DESIGN_REALS) {
        if (r.component != component)
            continue;
        const double* first = r.at(job);
        if (value >= first && value < first + r.count)
            return &r;
    }
    return nullptr;
}

const DesignReal* Design_Reals(int* count)
{
    *count = (int)(sizeof DESIGN_REALS / sizeof DESIGN_REALS[0]);
    return DESIGN_REALS;
}
