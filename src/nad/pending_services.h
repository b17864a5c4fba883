#ifndef NAD_PENDING_SERVICES_H
#define NAD_PENDING_SERVICES_H
/* TEMPORARY: declarations of frame services that the annex and material code
   calls, until their owner's header is on main. The weak stand-ins in
   pending_services.cpp give way to the real definitions. */

int Check_Block_Version(int stored, int supported, int import_flag);

#endif
