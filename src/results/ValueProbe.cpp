/*
 * Finds the curve under the pointer by pixel colour and shows a floating label beside it. Scan
 * checks a small square of device pixels around the pointer against an ordered list of candidate
 * colours. Sample_Position turns a hit's abscissa into the index of a diagram sample. Label_Place
 * and Show_Label size the label and put it beside the hit. New_Label builds the label hidden and
 * attaches a filter to the picture that hides the label when the pointer leaves.
 */
#include "results/ValueProbe.h"

#include "platform/PictureBox.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>

#include <cmath>

namespace ValueProbe {

namespace {

// Hides a probe's label when the pointer leaves its picture: no move over the picture
// tells it then that the pointer is no longer on the curve.
class LeaveHider final : public QObject {
public:
    explicit LeaveHider(QLabel *label) : QObject(label), m_label(label) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Leave)
            m_label->hide();
        // Returning false lets the Leave event reach the picture as usual; the filter only watches
        // it.
        return false;
    }

private:
    QLabel *m_label;
};

} // namespace

Hit Scan(const PictureBox &picture, double x, double y, const std::vector<BgrColour> &candidates)
{
    // The steps are one device pixel expressed in picture units, so the square covers the same
    // screen pixels at any scale.
    const double tx = picture.DevicePixelWidth(), ty = picture.DevicePixelHeight();
    for (int i = -Reach; i <= Reach; ++i) {
        for (int j = -Reach; j <= Reach; ++j) {
            const double px = x + i * tx, py = y + j * ty;
            const long colour = picture.Point(px, py);
            if (colour < 0)
                continue; // outside the picture
            for (std::size_t c = 0; c < candidates.size(); ++c)
                if (BgrColour(colour) == (candidates[c] & 0xFFFFFFu))
                    return Hit{int(c), px, py};
        }
    }
    return Hit{};
}

int Sample_Position(double x, double x0, double dx, int nb)
{
    // Before any diagram was drawn there is no element width to divide by.
    if (!(dx > 0.0) || nb < 1 || !std::isfinite(x) || !std::isfinite(x0) || !std::isfinite(dx))
        return 0;
    const double q = (x - x0) / dx;
    if (!std::isfinite(q))
        return 0;
    // With x0 = 0, dx = 100 and nb = 4, x = 250 gives k = 3 and n = 5. x = 470 gives k = 5, still
    // within nb + 1, so n = 9, which is capped at 8. x = 520 gives k = 6, which is reset to 4, so
    // n = 7.
    double k = std::floor(q) + 1.0;
    if (k < 1.0)
        k = 1.0;
    if (k > nb + 1.0)
        k = nb;
    const int n = 2 * int(k) - 1;
    return n > 2 * nb ? 2 * nb : n;
}

QPointF Label_Place(double x, double y, const QSizeF &size, const QSizeF &picture, bool flip)
{
    double left = x + Offset_X, top = y - Offset_Y;
    if (flip) {
        // The negated comparison also takes the flipped side when a size is not a number, because
        // any comparison with NaN is false.
        if (!(x + Offset_X + size.width() < picture.width()))
            left = x - size.width() - Offset_X;
        if (!(y - Offset_Y + size.height() < picture.height()))
            top = y - size.height() + Offset_Y;
    }
    return QPointF(left, top);
}

void Show_Label(QLabel &label, const PictureBox &picture, const QFont &font, const QString &caption,
                double x, double y, bool flip)
{
    label.setFont(font);
    label.setText(caption);
    // The label is sized before its size is read, so the size converted to picture units for
    // placement is the final one.
    label.adjustSize();
    const QSizeF size = picture.ScaleSize(QSizeF(label.size()));
    const QPointF at = Label_Place(x, y, size, QSizeF(picture.ScaleWidth(), picture.ScaleHeight()), flip);
    label.move(picture.WidgetPoint(at.x(), at.y()).toPoint());
    label.show();
    // raise puts the label above the picture's other children, so the curves' widgets cannot hide
    // it.
    label.raise();
}

QLabel *New_Label(PictureBox *picture, const QString &name)
{
    auto *label = new QLabel(picture);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A small box of its own, so that it reads over the curves and the grid.
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Box);
    label->setMargin(1);
    QPalette p = label->palette();
    // The label's box takes the current palette's tooltip colours.
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    label->setPalette(p);
    label->hide();
    // The hider is a child of the label, so it is deleted along with the label.
    picture->installEventFilter(new LeaveHider(label));
    return label;
}

} // namespace ValueProbe
