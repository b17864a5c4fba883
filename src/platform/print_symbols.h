/* The symbols of the print font: code page 850 bytes that the print list,
   the pictures and the forms show as Greek letters and engineering signs
   (the table of the host fonts in cp850.cpp says which glyph each byte
   shows). Each name is a string literal, so that it joins the texts around
   it:  "Materialsicherheitsbeiwert " G_GAMMA "╬\\M0╬r".

   Three bytes show ψ, two θ and two α. The texts keep the byte each of them
   prints: the print lists written so far carry it, and the tests compare
   them byte for byte. */
#ifndef PLATFORM_PRINT_SYMBOLS_H
#define PLATFORM_PRINT_SYMBOLS_H

/* The mark-up escape of the print list: ╬\ starts a subscript, ╬/ a
   superscript, ╬H bold, ╬r returns to running text, ╬{C ...} sets the
   colour.
   Inside text literals it is written as ╬ itself (the build turns the UTF-8
   character into the byte 0xCE); where one byte is looked for, it is
   PRINT_ESCAPE_CHAR. */
#define PRINT_ESCAPE_CHAR '\xCE'

/* Greek letters */
#define G_ALPHA    "\xBA"   /* α */
#define G_ALPHA_2  "\xE0"   /* α, second byte */
#define G_BETA     "\xBB"   /* β */
#define G_GAMMA    "\xC0"   /* γ */
#define G_DELTA    "\xA3"   /* Δ (capital) */
#define G_EPS      "\xBE"   /* ε */
#define G_ZETA     "\xD3"   /* ζ */
#define G_ETA      "\xC1"   /* η */
#define G_THETA    "\xB0"   /* θ */
#define G_THETA_2  "\xDA"   /* θ, second byte */
#define G_LAMBDA   "\xC5"   /* λ, also for the relative slenderness λ̄ */
#define G_MU       "\xC6"   /* μ */
#define G_NU       "\xC7"   /* ν */
#define G_PI       "\xC9"   /* π */
#define G_RHO      "\xCB"   /* ρ */
#define G_SIGMA    "\xCC"   /* σ */
#define G_SUM      "\xB2"   /* Σ (capital sigma, the sum sign) */
#define G_TAU      "\xD6"   /* τ */
#define G_PHI      "\xA5"   /* Φ (capital) */
#define G_CHI      "\xBC"   /* χ */
#define G_PSI      "\xB8"   /* ψ */
#define G_PSI_2    "\xBD"   /* ψ, second byte */
#define G_PSI_3    "\xD2"   /* ψ, third byte */
#define G_OMEGA    "\xD0"   /* ω */

/* Signs */
#define G_ARROW    "\x88"   /* ⇒ (it follows, hence) */
#define G_PARALLEL "\x86"   /* ∥ */
#define G_PERPENDICULAR "\x87"  /* ⊥ */
#define G_PERMILLE "\x89"   /* ‰ */
#define G_DIAMETER "\x8C"   /* ⌀ */
#define G_INFINITY "\xEC"   /* ∞ */
#define G_GE       "\xF2"   /* ≥ */
#define G_LE       "\xF3"   /* ≤ */
#define G_APPROX   "\xF7"   /* ≈ */
#define G_CUBE     "\xFA"   /* ³ (the print font's; the standard ³ is 0xFC) */
#define G_DEGREE   "\xF8"   /* ° */
#define G_ROOT     "\xFB"   /* √ (the page's font; the print list raises "1/2") */
#define G_DOT      "\xF9"   /* · between factors (the page's font and the boxes; the
                               print list raises "."; the standard glyph is ¨) */

#endif
