/* Exchange with the sibling cross-section program. This module uses only
   the switch that turns on the engine's full mode. */
#ifndef QELTEXTR_QIMPORT_H
#define QELTEXTR_QIMPORT_H

/* Sets "exchange enabled" and the engine's full mode for the run. */
void Enable_Section_Import();

/* 1 once Enable_Section_Import has run. */
int Section_Import_Enabled();

#endif
