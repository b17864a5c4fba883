#ifndef FASTENERS_FASTENER_SERVICES_H
#define FASTENERS_FASTENER_SERVICES_H
/* The services of the frame, the text writer, the annex and the host that
   the fastener and weld code uses. */
#include "base/edition.h"
#include "base/run_mode.h"
#include "nad/nad.h"
#include "nad/nad_ec3.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

#include <cstdio>

#endif
