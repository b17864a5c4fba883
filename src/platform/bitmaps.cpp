/* Bitmap files drawn onto the screen: a BMP reader (1, 4, 8, 24 and 32 bits,
   both row orders) with a cache, the bitmap folder lookup and the drawing
   with a transparent key colour. */
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host_internal.h"
#include "platform/hostfs.h"
#include "platform/terminal.h"
#include "platform/screen.h"
#include "platform/vodudiredu.h"

namespace {

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned int> rgb;           /* 0xRRGGBB, top row first */
};

unsigned int _U16(const unsigned char* p) { return p[0] | (p[1] << 8); }
unsigned int _U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((unsigned int)p[3] << 24); }

bool _Read_BMP(const std::string& path, Image& img)
{
    /* a pipe of a bitmap's name would hold the page for good */
    FILE* f = Host_Open_Regular(path.c_str(), "rb", nullptr);
    if (!f)
        return false;
    std::vector<unsigned char> d;
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && d.size() < (64u << 20))
        d.insert(d.end(), buf, buf + n);
    std::fclose(f);
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M')
        return false;
    unsigned int offset = _U32(&d[10]);
    unsigned int header = _U32(&d[14]);
    int w = (int)_U32(&d[18]);
    int h = (int)_U32(&d[22]);
    int bpp = (int)_U16(&d[28]);
    unsigned int compression = _U32(&d[30]);
    if (w <= 0 || w > 16384 || h == 0 || h > 16384 || h < -16384 || (compression != 0 && compression != 3))
        return false;
    bool top_down = h < 0;
    if (top_down)
        h = -h;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        return false;
    std::vector<unsigned int> palette;
    if (bpp <= 8) {
        unsigned int colours = _U32(&d[46]);
        if (colours == 0 || colours > 256u)
            colours = 1u << bpp;
        size_t p = 14 + header;
        for (unsigned int i = 0; i < colours && p + 4 <= d.size(); ++i, p += 4)
            palette.push_back((d[p + 2] << 16) | (d[p + 1] << 8) | d[p]);
    }
    size_t stride = (((size_t)w * bpp + 31) / 32) * 4;
    if (offset + stride * h > d.size())
        return false;
    img.width = w;
    img.height = h;
    img.rgb.assign((size_t)w * h, 0);
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = &d[offset + stride * (top_down ? y : h - 1 - y)];
        for (int x = 0; x < w; ++x) {
            unsigned int v = 0;
            if (bpp == 24 || bpp == 32) {
                const unsigned char* px = row + x * (bpp / 8);
                v = (px[2] << 16) | (px[1] << 8) | px[0];
            } else {
                unsigned int index;
                if (bpp == 8)
                    index = row[x];
                else if (bpp == 4)
                    index = (row[x / 2] >> ((x % 2) ? 0 : 4)) & 0xF;
                else
                    index = (row[x / 8] >> (7 - x % 8)) & 1;
                v = index < palette.size() ? palette[index] : 0;
            }
            img.rgb[(size_t)y * w + x] = v;
        }
    }
    return true;
}

std::map<std::string, std::shared_ptr<Image>> CACHE;

std::string _Bitmap_Folder()
{
    const char* dir = KWVGetEnv("KWV_BITMAPS");
    if (dir && *dir)
        return dir;
#ifdef KWV_BUILD_BITMAPS
    return KWV_BUILD_BITMAPS;
#else
    return ".";
#endif
}

bool FOLDER_CHECKED = false;

/* A page drawn without its bitmap folder lacks its toolbar pictures and
   table headings without a word: the first picture asked for on the screen
   names the missing folder, once. */
void _Check_Folder()
{
    if (FOLDER_CHECKED || !kwv::Screen_Is_Open())
        return;
    FOLDER_CHECKED = true;
    std::string dir = _Bitmap_Folder();
    struct stat st;
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        std::fprintf(stderr, "Die Bilder der Seite fehlen: der Ordner %s ist nicht da.\n", Path_Text(dir.c_str()).c_str());
        std::fflush(stderr);
    }
}

/* The mapped name if it exists, else its last two and then its last
   component in the bitmap folder. */
std::shared_ptr<Image> _Find(const char* file)
{
    if (!file || !*file)
        return nullptr;
    _Check_Folder();
    auto it = CACHE.find(file);
    if (it != CACHE.end())
        return it->second;
    std::string norm = file;
    for (char& c : norm)
        if (c == '\\')
            c = '/';
    std::vector<std::string> candidates;
    candidates.push_back(norm);
    size_t last = norm.find_last_of('/');
    if (last != std::string::npos) {
        size_t prev = last > 0 ? norm.find_last_of('/', last - 1) : std::string::npos;
        if (prev != std::string::npos)
            candidates.push_back(_Bitmap_Folder() + "/" + norm.substr(prev + 1));
        else
            candidates.push_back(_Bitmap_Folder() + "/" + norm);
    }
    candidates.push_back(_Bitmap_Folder() + "/" + (last == std::string::npos ? norm : norm.substr(last + 1)));
    std::shared_ptr<Image> img;
    for (const std::string& c : candidates) {
        char mapped[4096];
        if (Host_Path(c.c_str(), mapped, sizeof mapped, 0) != 0 || Host_Access(mapped, 4) != 0)
            continue;
        auto candidate = std::make_shared<Image>();
        if (_Read_BMP(mapped, *candidate)) {
            img = candidate;
            break;
        }
    }
    CACHE[file] = img;                       /* a missing bitmap is looked up once */
    return img;
}

void _Draw(const Image& img, int sx, int sy, int sw, int sh, int dx0, int dy0, int dx1, int dy1,
           int r, int g, int b)
{
    /* source rectangles are clipped to the image */
    if (sx < 0) { sw += sx; sx = 0; }
    if (sy < 0) { sh += sy; sy = 0; }
    if (sx + sw > img.width) sw = img.width - sx;
    if (sy + sh > img.height) sh = img.height - sy;
    if (sw <= 0 || sh <= 0)
        return;
    if (dx0 > dx1) std::swap(dx0, dx1);
    if (dy0 > dy1) std::swap(dy0, dy1);
    int dw = dx1 - dx0 + 1, dh = dy1 - dy0 + 1;
    bool keyed = r >= 0 && g >= 0 && b >= 0;
    unsigned int key = ((unsigned int)r << 16) | ((unsigned int)g << 8) | (unsigned int)b;
    for (int y = 0; y < dh; ++y) {
        int src_y = sy + (int)((long long)y * sh / dh);   /* nearest neighbour */
        for (int x = 0; x < dw; ++x) {
            int src_x = sx + (int)((long long)x * sw / dw);
            unsigned int v = img.rgb[(size_t)src_y * img.width + src_x];
            if (keyed && v == key)
                continue;                    /* key pixels leave the screen unchanged */
            kwv::Screen_Set_Pixel(dx0 + x, dy0 + y, v);
        }
    }
}

}

namespace kwv {
void Reset_Bitmaps()
{
    std::lock_guard<std::recursive_mutex> lock(kwv::Screen_Mutex());
    CACHE.clear();
    FOLDER_CHECKED = false;
}
}

void pxDrawTransparentDIB(const char* file, int x0, int y0, int x1, int y1,
                          int mode, int a7, int r, int g, int b)
{
    kwv::Record_Call("pxDrawTransparentDIB(%s,%d,%d,%d,%d,%d,%d,%d,%d,%d)", file ? file : "",
                     x0, y0, x1, y1, mode, a7, r, g, b);
    (void)mode;
    (void)a7;
    std::lock_guard<std::recursive_mutex> lock(kwv::Screen_Mutex());
    std::shared_ptr<Image> img = _Find(file);
    if (!img || !kwv::Screen_Is_Open())
        return;
    _Draw(*img, 0, 0, img->width, img->height, x0, y0, x1, y1, r, g, b);
}

void pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1, int sy1,
                                 int dx0, int dy0, int dx1, int dy1,
                                 int mode, int a11, int r, int g, int b)
{
    kwv::Record_Call("pxDrawPartialTransparentDIB(%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d)",
                     file ? file : "", sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1, mode, a11, r,
                     g, b);
    (void)mode;
    (void)a11;
    std::lock_guard<std::recursive_mutex> lock(kwv::Screen_Mutex());
    std::shared_ptr<Image> img = _Find(file);
    if (!img || !kwv::Screen_Is_Open())
        return;
    /* Callers pass corners; a few pass x, y, width, height: when the second
       corner is not beyond the first, the four values are the latter, and a
       negative width or height reaches to the picture's edge. */
    int sw, sh;
    if (sx1 <= sx0 || sy1 <= sy0) {
        sw = sx1 < 0 ? img->width - sx0 : sx1;
        sh = sy1 < 0 ? img->height - sy0 : sy1;
    } else {
        sw = sx1 - sx0 + 1;
        sh = sy1 - sy0 + 1;
    }
    _Draw(*img, sx0, sy0, sw, sh, dx0, dy0, dx1, dy1, r, g, b);
}

void Draw_TreeViewImage(const KWVImage* image, int cx, int cy, int colour)
{
    kwv::Record_Call("Draw_TreeViewImage(%d,%d,%d)", cx, cy, colour);
    (void)colour;
    if (!image || !image->pixels || image->width <= 0 || image->height <= 0)
        return;
    int x0 = cx - image->width / 2, y0 = cy - image->height / 2;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            unsigned int v = image->pixels[(size_t)y * image->width + x];
            if ((v >> 24) == 0)
                continue;                    /* transparent */
            kwv::Screen_Set_Pixel(x0 + x, y0 + y, v & 0xFFFFFF);
        }
}

void Draw_RPC_File(const char* file, int a, int b)
{
    kwv::Record_Call("Draw_RPC_File(%s,%d,%d)", file ? file : "", a, b);
}
