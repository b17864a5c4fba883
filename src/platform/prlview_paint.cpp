/* Print-list viewer, the painter: the cairo drawing of every op the layout
   sets on a page, and the PDF of the laid-out pages with its outline,
   written through a temporary file. */
#include "platform/prlview.h"
#include "platform/prlview_internal.h"

#include <cairo-pdf.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/cp850.h"
#include "platform/hostfs.h"
#include "platform/terminal.h"
#include "platform/cairo_lazy.h"

namespace prlview {

namespace {

void _Apply_Line(cairo_t* cr, const GState& g)
{
    cairo_set_source_rgb(cr, g.colour.r, g.colour.g, g.colour.b);
    cairo_set_line_width(cr, g.width);
    if (g.dashes.empty())
        cairo_set_dash(cr, nullptr, 0, 0);
    else
        cairo_set_dash(cr, g.dashes.data(), (int)g.dashes.size(), 0);
}

/* Fills the current path with the pattern of g; box holds the path's
   points. The hatch spans the box: it is taken from the points, as measuring
   the filled path costs time that grows with the square of its crossings. */
void _Fill_Pattern(cairo_t* cr, const GState& g, const Extent& box)
{
    if (g.pattern == 0) {
        cairo_set_source_rgb(cr, 1, 1, 1);   /* paper white blanks label boxes and holes */
        cairo_fill(cr);
        return;
    }
    if (g.pattern == 55 || g.pattern == 59 || g.pattern == 64) {
        cairo_set_source_rgb(cr, g.colour.r, g.colour.g, g.colour.b);
        cairo_fill(cr);
        return;
    }
    if (g.pattern % 2 == 0) {               /* tint */
        double t = 0.25 + 0.5 * ((g.pattern % 8) / 8.0);
        cairo_set_source_rgb(cr, 1 - (1 - g.colour.r) * t, 1 - (1 - g.colour.g) * t,
                             1 - (1 - g.colour.b) * t);
        cairo_fill(cr);
        return;
    }
    /* hatch: parallel lines clipped to the shape */
    double x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, g.colour.r, g.colour.g, g.colour.b);
    cairo_set_line_width(cr, 0.01);
    double step = 0.1 + 0.05 * ((g.pattern / 2) % 3);
    double span = (x1 - x0) + (y1 - y0);
    bool rising = (g.pattern / 2) % 2 == 0;
    /* only the lines that cross the clip (the shape inside the picture's
       box) are drawn: a shape far larger than its window costs no more than
       one that fits */
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    double lo = rising ? cx0 + cy0 - x0 - y1 : cx0 - cy1 - x0 + y0;
    double hi = rising ? cx1 + cy1 - x0 - y1 : cx1 - cy0 - x0 + y0;
    double last = std::floor(2 * span / step);
    double k0 = std::max(0.0, std::ceil((lo - step + span) / step));
    double k1 = std::min(last, std::floor((hi + step + span) / step));
    for (double k = k0; k <= k1; k += 1) {
        double d = -span + k * step;
        if (rising) {
            cairo_move_to(cr, x0 + d, y1);
            cairo_line_to(cr, x0 + d + (y1 - y0), y0);
        } else {
            cairo_move_to(cr, x0 + d, y0);
            cairo_line_to(cr, x0 + d + (y1 - y0), y1);
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

std::string _Creation_Date()
{
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoch || !*epoch)
        return std::string();
    time_t t = (time_t)std::strtoll(epoch, nullptr, 10);
    struct tm tmv;
    if (!gmtime_r(&t, &tmv))
        return std::string();
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tmv);
    return buf;
}

/* The PDF on its way into its temporary file. The drawing library does not
   report a write its own file writer could not finish (a full disk, a
   file-size limit), so the PDF is handed over through this stream and every
   write is checked; the first failure's errno is kept and refuses what
   follows. */
struct PdfSink {
    FILE* file = nullptr;
    int error = 0;
    int folder_error = 0;       /* the PDF replaced, its folder's sync failed so */
    bool list_replaced = false; /* the list was replaced while its PDF was made */
};

cairo_status_t _Write_PDF(void* closure, const unsigned char* data, unsigned int length)
{
    PdfSink* sink = static_cast<PdfSink*>(closure);
    if (sink->error != 0)
        return CAIRO_STATUS_WRITE_ERROR;
    errno = 0;
    if (std::fwrite(data, 1, length, sink->file) != length) {
        sink->error = errno != 0 ? errno : EIO;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

/* The title of the list and the date of the PDF, when one is set. */
void _Set_Metadata(cairo_surface_t* pdf, const Layout& L)
{
    if (!L.title.empty())
        cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, L.title.c_str());
    std::string date = _Creation_Date();
    if (!date.empty()) {
        cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
        cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
    }
}

/* The outline: the contents entry is the root; kind 0 a child at the
   current level, 16 a child that becomes the parent, 17 closes a level. */
void _Add_Outline(cairo_surface_t* pdf, const Layout& L)
{
    int root = CAIRO_PDF_OUTLINE_ROOT;
    if (!L.title.empty())
        root = cairo_pdf_surface_add_outline(pdf, CAIRO_PDF_OUTLINE_ROOT, L.title.c_str(), "page=1",
                                             CAIRO_PDF_OUTLINE_FLAG_OPEN);
    std::vector<int> parents{root};
    for (const Bookmark& b : L.bookmarks) {
        if (b.kind == 17) {
            if (parents.size() > 1)
                parents.pop_back();
            continue;
        }
        if (b.kind != 0 && b.kind != 16)
            continue;
        char dest[128];
        std::snprintf(dest, sizeof dest, "page=%d pos=[%.2f %.2f]", b.page + 1, 0.0, b.y * PT_PER_CM);
        int id = cairo_pdf_surface_add_outline(pdf, parents.back(), b.text.c_str(), dest,
                                               CAIRO_PDF_OUTLINE_FLAG_OPEN);
        if (b.kind == 16)
            parents.push_back(id);
    }
}

/* Page p of the PDF: its header (contents entry, page number, rule), then
   its ops. A record cairo refused is damaged, and the page goes on in a new
   context cr. */
void _Paint_Page(cairo_surface_t* pdf, cairo_t*& cr, const Page& page, int p, const PdfSink& sink, Lines& in)
{
    cairo_save(cr);
    cairo_scale(cr, PT_PER_CM, PT_PER_CM);
    /* header: contents entry, page number, rule */
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 0.3);
    cairo_move_to(cr, AREA_LEFT, HEAD_TOP + 0.45);
    cairo_show_text(cr, page.header.c_str());
    char page_text[32];
    std::snprintf(page_text, sizeof page_text, "Seite %d", p + 1);
    cairo_text_extents_t e;
    cairo_text_extents(cr, page_text, &e);
    cairo_move_to(cr, AREA_LEFT + AREA_WIDTH - e.x_advance, HEAD_TOP + 0.45);
    cairo_show_text(cr, page_text);
    cairo_set_line_width(cr, 0.02);
    cairo_move_to(cr, AREA_LEFT, HEAD_TOP + 0.65);
    cairo_line_to(cr, AREA_LEFT + AREA_WIDTH, HEAD_TOP + 0.65);
    cairo_stroke(cr);
    for (const DrawOp& op : page.ops) {
        cairo_save(cr);
        op(cr);
        cairo_restore(cr);
        if (sink.error != 0)
            break;                           /* the file, not the record, failed */
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
            /* cairo refused what a record asked for, and a context in
               error draws nothing more: the rest of the page goes on in
               a new one */
            in.Damaged(0);
            cairo_destroy(cr);
            cr = cairo_create(pdf);
            cairo_save(cr);
            cairo_scale(cr, PT_PER_CM, PT_PER_CM);
        }
    }
    cairo_restore(cr);
    cairo_show_page(cr);
}

/* Puts the complete temporary file of a PDF in place of target. Beside a
   list (prl_path) it goes in only while the list it was made from stands
   there: in the lock of its folder (the one every run of the item takes to
   put a list in place), the list at prl_path must still be the file that
   was read (read); otherwise the temporary file goes and sink.list_replaced
   says so. Without prl_path it is a file of the caller's own, which no run
   of the item writes. */
void _Put_In(PdfSink& sink, const char* temp, const char* target, const char* prl_path, const HostFileStamp& read)
{
    errno = 0;
    const int lock = prl_path ? Host_Lock_Folder_Of(target) : -1;
    if (prl_path) {
        HostFileStamp now;
        Host_File_Stamp(prl_path, &now);
        if (now != read) {
            Host_Unlock_Folder(lock);
            Host_Remove(temp);
            sink.list_replaced = true;
            return;
        }
    }
    const int replaced = Host_End_Replace(temp, target);
    Host_Unlock_Folder(lock);
    if (replaced == -2)
        sink.folder_error = errno != 0 ? errno : EIO;
    else if (replaced != 0)
        sink.error = errno != 0 ? errno : EIO;
}

/* Finishes the PDF and its temporary file and puts it in place of target
   (_Put_In; temp null: the PDF was written in place); the first failure's
   errno stays in sink. */
void _Close_PDF(cairo_surface_t* pdf, PdfSink& sink, const char* temp, const char* target, const char* prl_path,
                const HostFileStamp& read)
{
    cairo_surface_finish(pdf);
    cairo_status_t status = cairo_surface_status(pdf);
    cairo_surface_destroy(pdf);
    /* what the library still holds in the stream's buffer is written by the
       flush and the close; either may be the first to fail */
    if (sink.error == 0 && std::fflush(sink.file) != 0)
        sink.error = errno != 0 ? errno : EIO;
    if (std::fclose(sink.file) != 0 && sink.error == 0)
        sink.error = errno != 0 ? errno : EIO;
    if (sink.error == 0 && status != CAIRO_STATUS_SUCCESS)
        sink.error = status == CAIRO_STATUS_NO_MEMORY ? ENOMEM : EIO;
    errno = 0;
    if (sink.error != 0)
        return;
    Host_Kill_Point(prl_path ? "pdf made" : "own pdf made");
    if (temp)
        _Put_In(sink, temp, target, prl_path, read);
}

/* The result of a PDF put in place, as Render_Print_List_PDF gives it
   (damaged records counted elsewhere: 0 here). */
int _Put_Result(const PdfSink& sink, const char* temp, PrintListDamage* damage)
{
    if (sink.list_replaced)
        return PDF_LIST_REPLACED;
    if (sink.error != 0) {
        if (temp)
            Host_Remove(temp);
        if (damage)
            damage->pdf_error = sink.error;
        return 2;
    }
    if (damage)
        damage->pdf_error = sink.folder_error;
    return sink.folder_error != 0 ? PDF_NOT_KNOWN_ON_DISK : 0;
}


}

const cairo_font_options_t* _Unhinted()
{
    static cairo_font_options_t* options = nullptr;
    if (!options) {
        options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    }
    return options;
}

DrawOp _Text_Op(const std::string& utf8, double x, double baseline, double size, bool bold,
                RGB colour, bool underline, double width, const char* family, double angle_deg)
{
    std::string fam = family;
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
        cairo_set_font_options(cr, _Unhinted());
        cairo_select_font_face(cr, fam.c_str(), CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
        cairo_move_to(cr, x, baseline);
        if (angle_deg != 0)
            cairo_rotate(cr, -angle_deg * M_PI / 180.0);
        cairo_show_text(cr, utf8.c_str());
        cairo_restore(cr);
        if (underline) {
            cairo_save(cr);
            cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
            cairo_set_line_width(cr, size * 0.06);
            cairo_move_to(cr, x, baseline + size * 0.12);
            cairo_line_to(cr, x + width, baseline + size * 0.12);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    };
}

DrawOp _Clipped_Op(DrawOp op, double clip_x, double top, double line_h)
{
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, top - 1.0, clip_x, line_h + 2.0);
        cairo_clip(cr);
        op(cr);
        cairo_restore(cr);
    };
}

DrawOp _Table_Rule_Op(double xa, double ya, double xb, double yb)
{
    return [=](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 0.02);
        cairo_move_to(cr, xa, ya);
        cairo_line_to(cr, xb, yb);
        cairo_stroke(cr);
    };
}

DrawOp _Table_Area_Op(double xa, double ya, double xb, double yb)
{
    return [=](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
        cairo_rectangle(cr, xa, ya, xb - xa, yb - ya);
        cairo_fill(cr);
    };
}

/* ---- Graphics -------------------------------------------------------------------- */

DrawOp _Line_Op(const GState& s, double a, double b, double c, double d)
{
    return [=](cairo_t* cr) {
        _Apply_Line(cr, s);
        cairo_move_to(cr, a, b);
        cairo_line_to(cr, c, d);
        cairo_stroke(cr);
    };
}

DrawOp _Picture_Text_Op(const std::string& u, double size, double ax, double ay, double angle, int hpart,
                        int vpart, RGB colour)
{
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, u.c_str(), &e);
        double dx = 0, dy = 0;
        if (hpart == 4)
            dx = -e.x_advance;
        else if (hpart != 1)
            dx = -e.x_advance / 2;           /* centre, also when the part is missing */
        double cap = size * 0.73;
        if (vpart == 32)
            dy = cap;
        else if (vpart != 8)
            dy = cap / 2;
        cairo_translate(cr, ax, ay);
        cairo_rotate(cr, -angle * M_PI / 180.0);
        cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
        cairo_move_to(cr, dx, dy);
        cairo_show_text(cr, u.c_str());
        cairo_restore(cr);
    };
}

DrawOp _Polygon_Op(const GState& s, const std::vector<double>& pts, const Extent& box)
{
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_move_to(cr, pts[0], pts[1]);
        for (size_t k = 2; k + 1 < pts.size(); k += 2)
            cairo_line_to(cr, pts[k], pts[k + 1]);
        cairo_close_path(cr);
        _Fill_Pattern(cr, s, box);
        cairo_restore(cr);
    };
}

DrawOp _Rectangle_Op(const GState& s, const Extent& box)
{
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_rectangle(cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
        _Fill_Pattern(cr, s, box);
        cairo_restore(cr);
    };
}

void _Image_Size(const std::string& file, double& w, double& h)
{
    cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
    w = 1.5;
    h = 1.0;                                 /* the frame drawn for a missing picture */
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
        w = cairo_image_surface_get_width(img) * 2.54 / 300.0;
        h = cairo_image_surface_get_height(img) * 2.54 / 300.0;
    }
    cairo_surface_destroy(img);
}

DrawOp _Image_Op(const std::string& file, const std::string& name, double bx, double by)
{
    return [=](cairo_t* cr) {
        cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
            double w = cairo_image_surface_get_width(img) * 2.54 / 300.0;
            double h = cairo_image_surface_get_height(img) * 2.54 / 300.0;
            cairo_save(cr);
            cairo_translate(cr, bx, by - h);
            cairo_scale(cr, w / cairo_image_surface_get_width(img),
                        h / cairo_image_surface_get_height(img));
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        } else {
            cairo_save(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_set_line_width(cr, 0.01);
            cairo_rectangle(cr, bx, by - 1.0, 1.5, 1.0);
            cairo_stroke(cr);
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, 0.15);
            cairo_move_to(cr, bx + 0.05, by - 0.5);
            cairo_show_text(cr, name.c_str());
            cairo_restore(cr);
        }
        cairo_surface_destroy(img);
    };
}

DrawOp _Picture_Op(const std::vector<DrawOp>& ops, double left, double dx, double oy, double fit, double cx0,
                   double cy0, double cw, double ch)
{
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, left + dx, oy);
        cairo_scale(cr, fit, fit);
        cairo_translate(cr, -left, 0);
        cairo_rectangle(cr, cx0, cy0, cw, ch);
        cairo_clip(cr);
        for (const DrawOp& op : ops)
            op(cr);
        cairo_restore(cr);
    };
}

}

using namespace prlview;

namespace {

/* Render_Print_List_PDF; beside 0: the PDF is a file of the caller's own
   (Render_Print_List_Own_PDF), read gets the stamp of the list read. */
int _Render_PDF(const char* prl_path, const char* pdf_path, PrintListDamage* damage, FILE* list, bool beside,
                HostFileStamp* read)
{
    if (damage) {
        damage->skipped = 0;
        damage->first_line = 0;
        damage->pdf_error = 0;
    }
    ListLines lines;
    if (!prl_path)
        return 1;
    HostFileStamp list_read;
    const int result = list ? _Read_Lines(list, lines, &list_read) : _Read_Lines(prl_path, lines, &list_read);
    if (read)
        *read = list_read;
    if (result != PRINT_LIST_READ)
        return result;
    if (!pdf_path)
        return 2;

    Measuring measure;
    Layout L(measure.cr);
    Lines in(std::move(lines));
    _Run(L, in);

    /* beside a list the PDF goes into a temporary file beside it and
       replaces an old one only when every byte of it was written; a file of
       the caller's own (Host_Make_Own_File in TEMP, 0600) is written in
       place, through the descriptor that made it,
       so that no other name, nor a moment of wider permissions, comes
       between the PDF and the program it is handed to */
    char target[4096], temp[4096];
    const char* through = temp;
    PdfSink sink;
    errno = 0;
    if (!beside) {
        through = nullptr;
        sink.file = Host_Open_Own_File(pdf_path);
    } else if (Host_Begin_Replace(pdf_path, target, sizeof target, temp, sizeof temp) != 0) {
        if (damage)
            damage->pdf_error = errno != 0 ? errno : EACCES;
        return 2;
    } else {
        sink.file = Host_Fopen(temp, "wb");
    }
    if (!sink.file) {
        if (damage)
            damage->pdf_error = errno != 0 ? errno : EIO;
        if (through)
            Host_Remove(through);
        return 2;
    }
    cairo_surface_t* pdf =
        cairo_pdf_surface_create_for_stream(_Write_PDF, &sink, PAGE_W * PT_PER_CM, PAGE_H * PT_PER_CM);
    if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pdf);
        std::fclose(sink.file);
        if (damage)
            damage->pdf_error = ENOMEM;
        if (through)
            Host_Remove(through);
        return 2;
    }
    _Set_Metadata(pdf, L);
    cairo_t* cr = cairo_create(pdf);
    _Add_Outline(pdf, L);

    int count = (int)L.pages.size();
    for (int p = 0; p < count && sink.error == 0; ++p)
        _Paint_Page(pdf, cr, L.pages[p], p, sink, in);
    cairo_destroy(cr);
    _Close_PDF(pdf, sink, through, target, beside ? prl_path : nullptr, list_read);
    const int put = _Put_Result(sink, through, damage);
    if (put != 0 && put != PDF_NOT_KNOWN_ON_DISK)
        return put;
    if (damage) {
        damage->skipped = in.skipped;
        damage->first_line = in.first_skipped;
    }
    if (put != 0)
        return put;
    return in.skipped > 0 ? 3 : 0;
}

}

int Render_Print_List_PDF(const char* prl_path, const char* pdf_path, PrintListDamage* damage, FILE* list)
{
    return _Render_PDF(prl_path, pdf_path, damage, list, true, nullptr);
}

int Render_Print_List_Own_PDF(const char* prl_path, FILE* list, const char* pdf_path, PrintListDamage* damage,
                              HostFileStamp* read)
{
    return _Render_PDF(prl_path, pdf_path, damage, list, false, read);
}

int Put_Print_List_PDF(const char* own_pdf, const char* prl_path, const HostFileStamp& read, const char* pdf_path,
                       PrintListDamage* damage)
{
    if (damage) {
        damage->skipped = 0;
        damage->first_line = 0;
        damage->pdf_error = 0;
    }
    char target[4096], temp[4096];
    errno = 0;
    if (!own_pdf || !prl_path || !pdf_path
        || Host_Begin_Replace(pdf_path, target, sizeof target, temp, sizeof temp) != 0) {
        if (damage)
            damage->pdf_error = errno != 0 ? errno : EACCES;
        return 2;
    }
    PdfSink sink;
    FILE* from = Host_Fopen(own_pdf, "rb");
    sink.file = from ? Host_Fopen(temp, "wb") : nullptr;
    if (!sink.file) {
        sink.error = errno != 0 ? errno : EIO;
    } else {
        char block[65536];
        size_t n;
        while (sink.error == 0 && (n = std::fread(block, 1, sizeof block, from)) > 0)
            if (std::fwrite(block, 1, n, sink.file) != n)
                sink.error = errno != 0 ? errno : EIO;
        if (sink.error == 0 && std::ferror(from))
            sink.error = EIO;           /* a copy cut short is no copy */
        if (std::fflush(sink.file) != 0 && sink.error == 0)
            sink.error = errno != 0 ? errno : EIO;
        if (std::fclose(sink.file) != 0 && sink.error == 0)
            sink.error = errno != 0 ? errno : EIO;
    }
    if (from)
        std::fclose(from);
    if (sink.error == 0) {
        Host_Kill_Point("pdf made");
        _Put_In(sink, temp, target, prl_path, read);
    }
    return _Put_Result(sink, temp, damage);
}

void Report_PDF_Not_Known_On_Disk(FILE* to, const char* pdf_path, int error)
{
    char text[512];
    std::snprintf(text, sizeof text,
                  "PDF geschrieben, aber nicht sicher auf dem Datenträger: %s: der Ordner lässt sich nicht "
                  "synchronisieren (%s)\n", Path_Text(pdf_path).c_str(), std::strerror(error));
    std::fputs(text, to);
    std::fflush(to);
}

void Report_PDF_Result(FILE* to, const char* prl_path, const char* pdf_path, int result,
                       const PrintListDamage& damage)
{
    if (result == 3)
        Report_Print_List_Damage(to, prl_path, damage);
    else if (result == 4)
        Report_Print_List_Too_Long(to, prl_path);
    else if (result == 2)
        Report_PDF_Not_Written(to, pdf_path, damage.pdf_error);
    else if (result == PDF_NOT_KNOWN_ON_DISK)
        Report_PDF_Not_Known_On_Disk(to, pdf_path, damage.pdf_error);
    else if (result == PDF_LIST_REPLACED)
        Report_PDF_List_Replaced(to, pdf_path);
    else if (result != 0)
        Report_Print_List_Unread(to, prl_path, result);
}

int Print_List_To_PDF_Command(const char* prl_path, const char* pdf_path)
{
    PrintListDamage damage;
    const int result = Render_Print_List_PDF(prl_path, pdf_path, &damage);
    Report_PDF_Result(stderr, prl_path, pdf_path, result, damage);
    return result == 0 || result == 3 || result == 4 ? result : 1;
}

void Report_PDF_List_Replaced(FILE* to, const char* pdf_path)
{
    std::fprintf(to, "PDF nicht geschrieben: %s: die Druckliste wurde w\x84hrenddessen ersetzt\n",
                 Path_Text(pdf_path).c_str());
    std::fflush(to);
}

void Report_PDF_Not_Written(FILE* to, const char* pdf_path, int error)
{
    const char* why;
    char others[4400];
    bool his = false;
    switch (error) {
    case EFBIG:
        why = "Datei zu groß";
        break;
    case ENOSPC:
    case EDQUOT:
        why = "kein Platz auf dem Datenträger";
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        /* another user's file at its name is his, not an old PDF */
        his = pdf_path && error == EPERM && Host_Others_Link_Text(pdf_path, others, sizeof others);
        why = his ? others : "schreibgeschützt";
        break;
    case EISDIR:
        why = "ist ein Ordner";
        break;
    case ENODEV:
        why = "ist keine Datei";        /* a pipe or a device of that name */
        break;
    case ENOENT:
        why = "der Ordner fehlt";
        break;
    case ENOTDIR:
        why = "ein Teil des Pfads ist kein Ordner";
        break;
    case ELOOP:
        /* another user's link at its name: not followed */
        why = pdf_path && Host_Others_Link_Text(pdf_path, others, sizeof others) ? others : std::strerror(error);
        break;
    case 0:
        why = "Schreibfehler";
        break;
    default:
        why = std::strerror(error);
        break;
    }
    /* an old PDF stays whole; said only where there is one */
    char mapped[4096];
    struct stat st;
    const bool old = pdf_path && error != ELOOP && !his && Host_Path(pdf_path, mapped, sizeof mapped, 1) == 0
                     && ::stat(mapped, &st) == 0 && S_ISREG(st.st_mode);
    char text[9000];
    /* the text is CP850 like every message: the stream shows it in the
       terminal's encoding, and the path goes in as the system names it */
    std::snprintf(text, sizeof text, "PDF nicht geschrieben: %s: %s%s\n", Path_Text(pdf_path).c_str(), why,
                  old ? ", die alte Datei bleibt" : "");
    std::fputs(text, to);
    std::fflush(to);
}
