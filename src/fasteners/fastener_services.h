#ifndef FASTENERS_FASTENER_SERVICES_H
#define FASTENERS_FASTENER_SERVICES_H
/* The services of the frame, the text writer, the annex and the host that
   the fastener and weld code uses. The edition constants and the refresh
   flag are declared as the frame declares them (stahl_ec3/job.h and
   stahl_ec3/stahl_ec3.h), without pulling in the whole job record. */
#include "nad/nad.h"
#include "nad/nad_ec3.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

#include <cstdio>

#ifndef EDITION_2010
#define EDITION_2010 0
#endif
#ifndef EDITION_2025
#define EDITION_2025 1
#endif
extern int REFRESH_MODE;

#endif
