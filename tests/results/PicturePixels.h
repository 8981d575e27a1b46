// A white picture of a given size in pixels, drawn in its own scale (twips), and the
// colours read back from its pixels.
#pragma once

#include "platform/PictureBox.h"

#include <QImage>

#include <cmath>
#include <vector>

namespace TestPictures {

class Picture {
public:
    Picture(int w, int h)
    {
        p.resize(w, h);
        p.Cls();
        W = p.ScaleWidth();
        H = p.ScaleHeight();
        pw = w;
        ph = h;
    }
    // Units of the scale from pixels and back.
    double X(double px) const { return px * W / pw; }
    double Y(double py) const { return py * H / ph; }
    double PxX(double x) const { return x * pw / W; }
    double PxY(double y) const { return y * ph / H; }

    QImage Image() const { return p.image(); }
    // The colour at a pixel, or at any pixel within `reach` of it.
    bool Has(int px, int py, BgrColour c, int reach = 1) const
    {
        const QImage image = Image();
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint at(px + dx, py + dy);
                if (image.valid(at) && Mod_Vorlix::BgrOf(QColor(image.pixel(at))) == c)
                    return true;
            }
        return false;
    }
    bool Has(double px, double py, BgrColour c, int reach = 1) const
    {
        return Has(int(std::floor(px)), int(std::floor(py)), c, reach);
    }
    // The rows of a column that have the colour.
    std::vector<int> Rows(int px, BgrColour c) const
    {
        const QImage image = Image();
        std::vector<int> rows;
        for (int y = 0; y < image.height(); ++y)
            if (Mod_Vorlix::BgrOf(QColor(image.pixel(px, y))) == c)
                rows.push_back(y);
        return rows;
    }
    // How many pixels have the colour, in the whole picture or in an area of it.
    int Count(BgrColour c) const { return Count(c, QRect(0, 0, pw, ph)); }
    int Count(BgrColour c, const QRect &area) const
    {
        const QImage image = Image();
        const QRect inside = area & image.rect();
        int n = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                n += Mod_Vorlix::BgrOf(QColor(image.pixel(x, y))) == c;
        return n;
    }
    bool Blank() const
    {
        const QImage image = Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }

    PictureBox p;
    double W = 0, H = 0;
    int pw = 0, ph = 0;
};

} // namespace TestPictures
