#ifndef STAHL_EC3_KOMPONENTEN_PENDING_ROW_STIFFENER_DISTANCE_H
#define STAHL_EC3_KOMPONENTEN_PENDING_ROW_STIFFENER_DISTANCE_H

/* TEMPORARY: the clear distance m2 of a bolt row to its nearest stiffener
   belongs to the column flange's resistance (Compute_Row_Stiffener_Distance);
   this stand-in, under a name of its own so that both can link, serves the
   end plate until that one is on main. Remove together with the .cpp. */

double Pending_Row_Stiffener_Distance(int i, int n, const double* y, const double* o, int n_st, const double* s);

#endif
