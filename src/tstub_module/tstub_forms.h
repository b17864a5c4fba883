#ifndef TSTUB_MODULE_TSTUB_FORMS_H
#define TSTUB_MODULE_TSTUB_FORMS_H
/* Input forms and screen sketches of the stand-alone component. A form is
   built between its record-to-form and form-to-record conversions (display
   units: kN); its sketch paints later, within the host's drawing of the
   view, and reports the height it used, which its own form reads at its
   next build. Forms return the new y, also stored through y. */
#include "tstub_module/tstub_module.h"

/* ---- T-stub in compression ---- */
int Fastener_Weld_TStub_Compression_Form(CompressionTStub* record, int view, int x, int* y, int step, int step2,
                                         int right, int enabled);
CompressionTStub* Fastener_Weld_TStub_Compression_Record_To_Form(CompressionTStub* record);
CompressionTStub* Fastener_Weld_TStub_Compression_Form_To_Record(CompressionTStub* record);
/* Below 0.01: 2/3; no upper bound. */
double* Fastener_Weld_TStub_Clamp_Joint_Coefficient(double* value);
/* Paint callback (data: the CompressionTStub). */
void Fastener_Weld_TStub_Compression_Sketch(int x0, int y0, int x1, int y1, void* data);
int Fastener_Weld_TStub_Compression_Sketch_Height(void);

/* ---- Weld connection ---- */
int Fastener_Weld_TStub_Weld_Form(WeldConnection* connection, int view, int x, int* y, int step, int step2,
                                  int right, int enabled);
WeldConnection* Fastener_Weld_TStub_Weld_Record_To_Form(WeldConnection* connection);
WeldConnection* Fastener_Weld_TStub_Weld_Form_To_Record(WeldConnection* connection);
/* Paint callback (data: the WeldConnection). */
void Fastener_Weld_TStub_Weld_Sketch(int x0, int y0, int x1, int y1, void* data);
int Fastener_Weld_TStub_Weld_Sketch_Height(void);

/* ---- T-stub in tension ---- */
int Fastener_Weld_TStub_Tension_Form(TStub* tstub, int view, int x, int* y, int step, int step2, int right,
                                     int enabled);
/* Row forces to kN, the bolt set to display values, the form state from
   the record; 1 with four bolts per row. */
int Fastener_Weld_TStub_Tension_Record_To_Form(TStub* tstub);
/* Back to N; rows := integer part of (form rows + 0.1), bolts per row 4
   or 2 from the form state. */
void Fastener_Weld_TStub_Tension_Form_To_Record(TStub* tstub);
/* The form state: four-bolt list index and the row count being edited. */
int Fastener_Weld_TStub_Tension_Form_Four_Bolts(void);
double* Fastener_Weld_TStub_Tension_Form_Rows(void);
/* Paint callback (data: the TStub). */
void Fastener_Weld_TStub_Tension_Sketch(int x0, int y0, int x1, int y1, void* data);
int Fastener_Weld_TStub_Tension_Sketch_Height(void);

/* ---- Fastener connection ---- */
int Fastener_Weld_TStub_Fastener_Form(FastenerConnection* connection, int view, int x, int* y, int step, int step2,
                                      int right, int enabled);
FastenerConnection* Fastener_Weld_TStub_Fastener_Record_To_Form(FastenerConnection* connection);
FastenerConnection* Fastener_Weld_TStub_Fastener_Form_To_Record(FastenerConnection* connection);
/* Below 1: 1, above 2: 2; others (and NaN) stay. */
double* Clamp_One_To_Two(double* value);
/* Paint callback (data: the FastenerConnection). */
void Fastener_Weld_TStub_Fastener_Sketch(int x0, int y0, int x1, int y1, void* data);
int Fastener_Weld_TStub_Fastener_Sketch_Height(void);
/* A plate cut at a hole of width w centred at x, from y to y + h, reaching
   a to the left and b to the right; nothing for h <= 0. */
void Draw_Plate_Section_At_Hole(int x, int y, int w, int h, int a, int b, int fill_colour);
/* The twelve corners of a pin's fork left of the hole (width `hole` about
   the axis xc): the two plates of thickness t2 at tops up and down joined by
   the back from xb to the slot's end xs, the outer corners chamfered by
   t2 / 2, the slot's inner corners by the gap g. Corner 2 to 3 is the back
   edge. */
void Fastener_Weld_TStub_Fork_Outline(int xc, int hole, int xb, int xs, int up, int down, int t2, int g, int x[12],
                                      int y[12]);

/* Shared pieces of the forms and sketches. */
void Fastener_Weld_TStub_Utilisation_Text(double U, char* text, int size, int* colour);
void Draw_Weld_Triangle(int x, int y, int w, int orientation, int fill_colour);

#endif
