/* 2-D geometry: points, directions and transforms. */
#include "itools/geomlib.h"

#include <cmath>

#include "itools/numlib.h"

// Computes with directed lines, angles and point arrays in plain double arithmetic, keeping no
// state between calls. Most of the line functions first call Get_Line_Frame and then work with its
// sine and cosine, so its treatment of near-vertical and zero-length lines carries over to them.
// Points are turned into along and across coordinates, changed there and turned back. The
// functions that average or normalize angles first pass them through Bounded_Angle, which keeps
// their period-by-period loops short. Results go to the caller's pointers, and several functions
// overwrite their input arrays.
static const double PI = 3.14159265358979323846;

/* The doubles nearest to cos(pi/2) and cos(3*pi/2), as the library's frames
   of vertical lines have always carried them. */
static const double COS_HALF_PI = 6.123233995736766e-17;
static const double COS_THREE_HALF_PI = -1.8369701987210297e-16;

void Get_Line_Frame(double x1, double y1, double x2, double y2, LineFrame* frame)
{
    // Taken before the slope is formed, so the division below never meets a zero difference.
    // Coincident points fail y2 > y1 and count as pointing down.
    if (std::fabs(x2 - x1) < 1e-5) {
        if (y2 > y1) {
            frame->theta = PI / 2;
            frame->s = 1.0;
            frame->c = COS_HALF_PI;
        } else {
            frame->theta = 3 * PI / 2;
            frame->s = -1.0;
            frame->c = COS_THREE_HALF_PI;
        }
        return;
    }
    // The arctangent only covers directions to the right; half a turn is added for those to the
    // left. From (0, 0) to (-1, -1) the slope is 1, giving pi/4 + pi = 5*pi/4.
    double theta = std::atan((y2 - y1) / (x2 - x1));
    if (x2 < x1)
        theta += PI;
    frame->theta = theta;
    frame->s = std::sin(theta);
    frame->c = std::cos(theta);
}

void Rotate_Points(double* x, double* y, int n, double cx, double cy, double angle, double scale)
{
    if (n <= 0)
        return;
    double c = std::cos(angle);
    double s = std::sin(angle);
    for (int i = 0; i < n; i++) {
        // Both differences are taken before x[i] is overwritten, because the new y needs the old
        // x.
        double dx = x[i] - cx;
        double dy = y[i] - cy;
        x[i] = scale * (dx * c + dy * s);
        y[i] = scale * (dy * c - dx * s);
    }
}

void Rotate_Points_Back(double* x, double* y, int n, double cx, double cy, double angle,
                        double scale)
{
    if (n <= 0)
        return;
    double c = std::cos(angle);
    double s = std::sin(angle);
    // The scale must not be zero. Undoing the scale comes before the turn and the shift, the
    // reverse of the order in Rotate_Points.
    double k = 1.0 / scale;
    for (int i = 0; i < n; i++) {
        double X = x[i] * k;
        double Y = y[i] * k;
        x[i] = cx + X * c - Y * s;
        y[i] = cy + X * s + Y * c;
    }
}

static int _Round_Half_Away(double v)
{
    // The cast cuts towards zero, so the half is added with the sign of v: -2.5 becomes -3.0 and
    // then -3. The result must fit an int.
    return v >= 0 ? (int)(v + 0.5) : (int)(v - 0.5);
}

void Rotate_Points_To_Int(double* x, double* y, int n, double cx, double cy, double angle,
                          double scale, int* ix, int* iy)
{
    // Works in place, so x and y hold the unrounded transformed coordinates afterwards.
    Rotate_Points(x, y, n, cx, cy, angle, scale);
    for (int i = 0; i < n; i++) {
        ix[i] = _Round_Half_Away(x[i]);
        iy[i] = _Round_Half_Away(y[i]);
    }
}

double Calc_Line_Angle(double x1, double y1, double x2, double y2)
{
    LineFrame frame;
    Get_Line_Frame(x1, y1, x2, y2, &frame);
    return frame.theta;
}

double Calc_Line_Angle_2Pi(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1;
    double dy = y2 - y1;
    if (std::fabs(dx) < 1e-5)
        return dy > 0 ? PI / 2 : 3 * PI / 2;
    // Without this snap, a tiny negative dy on a line to the right would come out just below 2*pi
    // instead of 0.
    if (std::fabs(dy) < 1e-5)
        return dx > 0 ? 0.0 : PI;
    double angle = std::atan2(dy, dx);
    if (angle < 0)
        angle += 2 * PI;
    return angle;
}

double Calc_Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3,
                                double y3, double x4, double y4)
{
    double ux = x2 - x1, uy = y2 - y1;
    double vx = x4 - x3, vy = y4 - y3;
    double c = (ux * vx + uy * vy) / std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
    // Rounding can lift c slightly above 1 for parallel lines; the clamp below keeps the root
    // real. A segment of zero length makes c, and so the result, NaN.
    double s2 = 1.0 - c * c;
    return std::atan2(std::sqrt(s2 > 0 ? s2 : 0.0), c);
}

double Bounded_Angle(double angle, double period)
{
    if (!std::isfinite(angle))
        return 0.0;
    // The remainder keeps the sign of the angle: -6000 with period 360 gives -240, which callers
    // still have to lift above zero.
    if (std::fabs(angle) > 16 * period)
        return std::fmod(angle, period);
    return angle;
}

double Mean_Angle_Degrees(double a, double b)
{
    a = Bounded_Angle(a, 360.0);
    b = Bounded_Angle(b, 360.0);
    // The test rounds to 3 decimals, so a direction a hair below zero is not sent to nearly 360.
    while (Round_to_Decimals(a, 3) < 0)
        a += 360.0;
    while (Round_to_Decimals(b, 3) < 0)
        b += 360.0;
    if (a < b) {
        double t = a;
        a = b;
        b = t;
    }
    // With a the larger, this is the plain mean. If the two lie more than 180 apart it bisects the
    // larger angle and is turned by half a circle: 300 and 10 give 155, then -25, and finally 335.
    double m = b - (b - a) / 2.0;
    if (Round_to_Decimals((a - b) - 180.0, 3) > 0)
        m -= 180.0;
    while (Round_to_Decimals(m, 3) < 0)
        m += 360.0;
    return m;
}

double Mean_Angle_Radians(double a, double b)
{
    return Mean_Angle_Degrees(a * 180.0 / PI, b * 180.0 / PI) * PI / 180.0;
}

double Normalize_Angle(double angle)
{
    angle = Bounded_Angle(angle, 2 * PI);
    while (Round_to_Decimals(angle, 4) < 0)
        angle += 2 * PI;
    return angle;
}

void Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_second,
                      double* x, double* y)
{
    LineFrame f;
    Get_Line_Frame(x1, y1, x2, y2, &f);
    double u = from_second ? x2 * f.c + y2 * f.s : x1 * f.c + y1 * f.s;
    u += d;
    // The across coordinate is the same for every point of the line, so P1 serves for both
    // starting points.
    double v = y1 * f.c - x1 * f.s;
    *x = u * f.c - v * f.s;
    *y = u * f.s + v * f.c;
}

int Point_Along_Segment(double x1, double y1, double x2, double y2, double d, double* x,
                        double* y)
{
    LineFrame f;
    Get_Line_Frame(x1, y1, x2, y2, &f);
    if (d > 0) {
        *x = x1 + d * f.c;
        *y = y1 + d * f.s;
    } else {
        *x = x2 + d * f.c;
        *y = y2 + d * f.s;
    }
    // The point is written even when it falls beyond the segment; the return value only reports
    // that.
    double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    return length < std::fabs(d) ? 1 : 0;
}

int Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int n)
{
    double ordinate;
    if (x2 == x1) {
        if (y1 == y2)
            ordinate = y1;
        else
            ordinate = x >= 0 ? 1e100 : -1e100;
    } else {
        ordinate = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    }
    return Round_to_Decimals(std::fabs(ordinate - y), n) == 0 ? 1 : 0;
}

void Offset_Segment(double* x1, double* y1, double* x2, double* y2, double d)
{
    LineFrame f;
    // The frame is taken before either end moves. (-s, c) is the left normal: a line running right
    // with d = 2 rises by 2.
    Get_Line_Frame(*x1, *y1, *x2, *y2, &f);
    *x1 -= d * f.s;
    *y1 += d * f.c;
    *x2 -= d * f.s;
    *y2 += d * f.c;
}

double Projected_Width(int n, const double* x, const double* y, double angle)
{
    if (n < 1)
        return 2e100;
    double c = std::cos(angle), s = std::sin(angle);
    // Both limits start from the first point, so projections that are all negative still give the
    // right extent.
    double low = x[0] * c + y[0] * s, high = low;
    for (int i = 1; i < n; i++) {
        double p = x[i] * c + y[i] * s;
        if (p < low)
            low = p;
        if (p > high)
            high = p;
    }
    return high - low;
}

void Project_Points_On_Line(int n, double* x, double* y, double x1, double y1, double x2,
                            double y2)
{
    LineFrame f;
    Get_Line_Frame(x1, y1, x2, y2, &f);
    double v = y1 * f.c - x1 * f.s;
    for (int i = 0; i < n; i++) {
        double u = x[i] * f.c + y[i] * f.s;
        x[i] = u * f.c - v * f.s;
        y[i] = u * f.s + v * f.c;
    }
}

double Point_Line_Distance(double x, double y, double x1, double y1, double x2, double y2)
{
    LineFrame f;
    Get_Line_Frame(x1, y1, x2, y2, &f);
    // Difference of the across coordinates of the point and P2. For the line (0, 0) to (10, 0) and
    // the point (3, 4), s = 0 and c = 1 give 4.
    return std::fabs(f.s * (x2 - x) + f.c * (y - y2));
}

double Mirror_Value(double a, double b)
{
    return 2 * b - a;
}

int Circle_As_Polygon(double r, double cx, double cy, int n, double* x, double* y)
{
    if (n < 1)
        return 0;
    double phi = 2 * PI / n;
    // A regular n-gon has the area n/2 * R*R * sin(phi); setting it equal to pi*r*r gives this
    // radius. It holds from n = 3 on; for n = 4, R is about 1.253 r.
    double R = r * std::sqrt(phi / std::sin(phi));
    x[0] = cx + R;
    y[0] = cy;
    for (int i = 1; i < n; i++) {
        x[i] = cx + R * std::cos(i * phi);
        y[i] = cy + R * std::sin(i * phi);
    }
    return 0;
}

void Rectangle_Corners(double width, double height, double cx, double cy, double* x, double* y)
{
    x[0] = cx - width / 2;
    y[0] = cy - height / 2;
    x[1] = cx + width / 2;
    y[1] = cy - height / 2;
    x[2] = cx + width / 2;
    y[2] = cy + height / 2;
    x[3] = cx - width / 2;
    y[3] = cy + height / 2;
}

int Bounding_Box(int n, const double* x, const double* y, double* min_x, double* min_y,
                 double* max_x, double* max_y)
{
    *min_x = 1e100;
    *min_y = 1e100;
    *max_x = -1e100;
    *max_y = -1e100;
    for (int i = 0; i < n; i++) {
        if (x[i] < *min_x)
            *min_x = x[i];
        if (y[i] < *min_y)
            *min_y = y[i];
        // Not an else branch of the minimum test, since the first point has to set both limits.
        if (x[i] > *max_x)
            *max_x = x[i];
        if (y[i] > *max_y)
            *max_y = y[i];
    }
    return 0;
}
