#ifndef NAD_PENDING_SERVICES_H
#define NAD_PENDING_SERVICES_H
/* TEMPORARY: declarations of frame and platform services that the annex and
   material code calls, until their owners' headers are on main. The weak
   stand-ins in pending_services.cpp give way to the real definitions. */
#include <cstdio>

const char* KWVGetEnv(const char* name);
FILE* Host_Fopen(const char* path, const char* mode);
int Read_Guillemet_String(FILE* stream, char* buffer);
int Check_Block_Version(int stored, int supported, int import_flag);
int pxDrawPartialTransparentDIB(const char* name, int src_x, int src_y, int width, int height,
                                int x0, int y0, int x1, int y1, int mode, int key,
                                int r, int g, int b);

#endif
