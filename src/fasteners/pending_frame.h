#ifndef FASTENERS_PENDING_FRAME_H
#define FASTENERS_PENDING_FRAME_H
/* The services of the frame, the text writer, the annex and the host that
   the fastener and weld code uses. TEMPORARY: the edition constants and the
   refresh flag are declared here until the frame's own header has them. */
#include "nad/nad.h"
#include "nad/nad_ec3.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

#include <cstdio>

enum { EDITION_2010 = 0, EDITION_2025 = 1 };
extern int REFRESH_MODE;

#endif
