/* The drawing library (cairo) loaded on its first use, not at the start of
   the program: a batch run draws nothing and so never maps it and the font
   and display libraries it brings. Included after <cairo.h> by the files of
   the platform folder that call it (never by a header): each call of a
   cairo function goes through the table of the loaded library. A library
   that cannot be loaded ends the program with a message, as nothing can be
   drawn without it. Platform folder only. */
#ifndef PLATFORM_CAIRO_LAZY_H
#define PLATFORM_CAIRO_LAZY_H

#include <cairo.h>

#define CAIRO_FUNCTIONS(F) \
    F(cairo_arc) F(cairo_arc_negative) F(cairo_clip) F(cairo_clip_extents) F(cairo_close_path) \
    F(cairo_create) F(cairo_destroy) F(cairo_fill) F(cairo_fill_preserve) \
    F(cairo_get_target) F(cairo_font_options_create) F(cairo_font_options_set_antialias) \
    F(cairo_font_options_set_hint_metrics) F(cairo_font_options_set_hint_style) \
    F(cairo_get_current_point) F(cairo_glyph_free) F(cairo_has_current_point) \
    F(cairo_image_surface_create) F(cairo_image_surface_create_from_png) \
    F(cairo_image_surface_get_data) F(cairo_image_surface_get_height) \
    F(cairo_image_surface_get_stride) F(cairo_image_surface_get_width) F(cairo_line_to) \
    F(cairo_matrix_init_identity) F(cairo_matrix_init_scale) F(cairo_move_to) F(cairo_paint) \
    F(cairo_pdf_surface_add_outline) F(cairo_pdf_surface_create_for_stream) F(cairo_pdf_surface_set_metadata) \
    F(cairo_rectangle) F(cairo_restore) F(cairo_rotate) F(cairo_save) F(cairo_scale) \
    F(cairo_scaled_font_create) F(cairo_scaled_font_glyph_extents) \
    F(cairo_scaled_font_text_to_glyphs) F(cairo_select_font_face) F(cairo_set_antialias) \
    F(cairo_set_dash) F(cairo_set_fill_rule) F(cairo_set_font_options) F(cairo_set_font_size) F(cairo_set_line_cap) \
    F(cairo_set_line_width) F(cairo_set_scaled_font) F(cairo_set_source_rgb) \
    F(cairo_set_source_surface) F(cairo_show_glyphs) F(cairo_show_page) F(cairo_show_text) \
    F(cairo_status) F(cairo_stroke) F(cairo_surface_destroy) F(cairo_surface_finish) \
    F(cairo_surface_flush) F(cairo_surface_mark_dirty) F(cairo_surface_mark_dirty_rectangle) \
    F(cairo_surface_status) F(cairo_surface_write_to_png) F(cairo_text_extents) \
    F(cairo_toy_font_face_create) F(cairo_translate)

namespace kwv {

enum CairoFunction {
#define CAIRO_INDEX(name) CAIRO_INDEX_##name,
    CAIRO_FUNCTIONS(CAIRO_INDEX)
#undef CAIRO_INDEX
    CAIRO_FUNCTION_COUNT
};

/* The address of function index of the library, loaded on the first call. */
void* Cairo_Function(int index);

}

#define CAIRO_LAZY(name) (*reinterpret_cast<decltype(&name)>(kwv::Cairo_Function(kwv::CAIRO_INDEX_##name)))

#define cairo_arc CAIRO_LAZY(cairo_arc)
#define cairo_arc_negative CAIRO_LAZY(cairo_arc_negative)
#define cairo_clip CAIRO_LAZY(cairo_clip)
#define cairo_clip_extents CAIRO_LAZY(cairo_clip_extents)
#define cairo_close_path CAIRO_LAZY(cairo_close_path)
#define cairo_create CAIRO_LAZY(cairo_create)
#define cairo_destroy CAIRO_LAZY(cairo_destroy)
#define cairo_fill CAIRO_LAZY(cairo_fill)
#define cairo_fill_preserve CAIRO_LAZY(cairo_fill_preserve)
#define cairo_font_options_create CAIRO_LAZY(cairo_font_options_create)
#define cairo_font_options_set_antialias CAIRO_LAZY(cairo_font_options_set_antialias)
#define cairo_font_options_set_hint_metrics CAIRO_LAZY(cairo_font_options_set_hint_metrics)
#define cairo_font_options_set_hint_style CAIRO_LAZY(cairo_font_options_set_hint_style)
#define cairo_get_current_point CAIRO_LAZY(cairo_get_current_point)
#define cairo_get_target CAIRO_LAZY(cairo_get_target)
#define cairo_glyph_free CAIRO_LAZY(cairo_glyph_free)
#define cairo_has_current_point CAIRO_LAZY(cairo_has_current_point)
#define cairo_image_surface_create CAIRO_LAZY(cairo_image_surface_create)
#define cairo_image_surface_create_from_png CAIRO_LAZY(cairo_image_surface_create_from_png)
#define cairo_image_surface_get_data CAIRO_LAZY(cairo_image_surface_get_data)
#define cairo_image_surface_get_height CAIRO_LAZY(cairo_image_surface_get_height)
#define cairo_image_surface_get_stride CAIRO_LAZY(cairo_image_surface_get_stride)
#define cairo_image_surface_get_width CAIRO_LAZY(cairo_image_surface_get_width)
#define cairo_line_to CAIRO_LAZY(cairo_line_to)
#define cairo_matrix_init_identity CAIRO_LAZY(cairo_matrix_init_identity)
#define cairo_matrix_init_scale CAIRO_LAZY(cairo_matrix_init_scale)
#define cairo_move_to CAIRO_LAZY(cairo_move_to)
#define cairo_paint CAIRO_LAZY(cairo_paint)
#define cairo_pdf_surface_add_outline CAIRO_LAZY(cairo_pdf_surface_add_outline)
#define cairo_pdf_surface_create_for_stream CAIRO_LAZY(cairo_pdf_surface_create_for_stream)
#define cairo_pdf_surface_set_metadata CAIRO_LAZY(cairo_pdf_surface_set_metadata)
#define cairo_rectangle CAIRO_LAZY(cairo_rectangle)
#define cairo_restore CAIRO_LAZY(cairo_restore)
#define cairo_rotate CAIRO_LAZY(cairo_rotate)
#define cairo_save CAIRO_LAZY(cairo_save)
#define cairo_scale CAIRO_LAZY(cairo_scale)
#define cairo_scaled_font_create CAIRO_LAZY(cairo_scaled_font_create)
#define cairo_scaled_font_glyph_extents CAIRO_LAZY(cairo_scaled_font_glyph_extents)
#define cairo_scaled_font_text_to_glyphs CAIRO_LAZY(cairo_scaled_font_text_to_glyphs)
#define cairo_select_font_face CAIRO_LAZY(cairo_select_font_face)
#define cairo_set_antialias CAIRO_LAZY(cairo_set_antialias)
#define cairo_set_dash CAIRO_LAZY(cairo_set_dash)
#define cairo_set_fill_rule CAIRO_LAZY(cairo_set_fill_rule)
#define cairo_set_font_options CAIRO_LAZY(cairo_set_font_options)
#define cairo_set_font_size CAIRO_LAZY(cairo_set_font_size)
#define cairo_set_line_cap CAIRO_LAZY(cairo_set_line_cap)
#define cairo_set_line_width CAIRO_LAZY(cairo_set_line_width)
#define cairo_set_scaled_font CAIRO_LAZY(cairo_set_scaled_font)
#define cairo_set_source_rgb CAIRO_LAZY(cairo_set_source_rgb)
#define cairo_set_source_surface CAIRO_LAZY(cairo_set_source_surface)
#define cairo_show_glyphs CAIRO_LAZY(cairo_show_glyphs)
#define cairo_show_page CAIRO_LAZY(cairo_show_page)
#define cairo_show_text CAIRO_LAZY(cairo_show_text)
#define cairo_status CAIRO_LAZY(cairo_status)
#define cairo_stroke CAIRO_LAZY(cairo_stroke)
#define cairo_surface_destroy CAIRO_LAZY(cairo_surface_destroy)
#define cairo_surface_finish CAIRO_LAZY(cairo_surface_finish)
#define cairo_surface_flush CAIRO_LAZY(cairo_surface_flush)
#define cairo_surface_mark_dirty CAIRO_LAZY(cairo_surface_mark_dirty)
#define cairo_surface_mark_dirty_rectangle CAIRO_LAZY(cairo_surface_mark_dirty_rectangle)
#define cairo_surface_status CAIRO_LAZY(cairo_surface_status)
#define cairo_surface_write_to_png CAIRO_LAZY(cairo_surface_write_to_png)
#define cairo_text_extents CAIRO_LAZY(cairo_text_extents)
#define cairo_toy_font_face_create CAIRO_LAZY(cairo_toy_font_face_create)
#define cairo_translate CAIRO_LAZY(cairo_translate)

#endif
