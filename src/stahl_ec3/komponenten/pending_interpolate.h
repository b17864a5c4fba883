#ifndef STAHL_EC3_KOMPONENTEN_PENDING_INTERPOLATE_H
#define STAHL_EC3_KOMPONENTEN_PENDING_INTERPOLATE_H
/* TEMPORARY stand-in for the materials subsystem's linear interpolation;
   delete both pending_interpolate files once it is on main. */

/* y = y1 + (y2 - y1)·(x - x1)/(x2 - x1); 1 when x lies on the segment
   ((x - x1)·(x2 - x) >= -0.0001·|y|), else 0. For |x2 - x1| < 1e-6: the mean
   when x equals x1, y1 + (x - x1) when y1 equals y2, else y = 0 and 0. */
int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double* y);

#endif
