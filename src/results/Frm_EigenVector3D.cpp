/*
 * Shows the buckling mode in three dimensions in a modal dialog: a picture box on the left, and on
 * the right scroll bars, reset buttons and two radio buttons that steer the view. m_model holds
 * the view. Each control, mouse event or resize calls one of its methods, and Show_Drawing clears
 * the picture and renders whatever drawing comes back. A scroll bar passes only the direction of
 * each change, which Step_Of finds against the value remembered for that bar. Printing sends the
 * model's current drawing through the same Render. Until Form_Load ends, resizes draw nothing.
 */
#include "results/Frm_EigenVector3D.h"

#include "results/ModalDialog.h"

#include "app/Apply_Language.h"
#include "core/Messages.h"
#include "platform/PictureBox.h"
#include "platform/PicturePrinter.h"
#include "platform/ScreenMetrics.h"
#include "platform/TextHelpers.h"
#include "platform/Ui.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Mod_Vorlix;
using namespace Mod_TriD;

namespace {

// Every scroll bar's range; only the direction of a change counts.
constexpr int ScrollRange = 10000;
// Least height of the window, in twips.
constexpr double MinHeightTwips = 5460;
// Width of the panel of view controls, in pixels.
constexpr int PanelWidth = 220;

// Each bar starts in the middle of ±ScrollRange, and its steps of 1 mean every click or arrow key
// moves it by one and raises a single change.
QScrollBar *Scroll(QWidget *parent, const QString &name, Qt::Orientation orientation)
{
    auto *bar = new QScrollBar(orientation, parent);
    bar->setObjectName(name);
    bar->setRange(-ScrollRange, ScrollRange);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(0);
    // One change when the thumb is released, not one per position it passes.
    bar->setTracking(false);
    return bar;
}

// A reset button just wide enough for three zeros plus 12 pixels. autoDefault is off, so a focused
// reset button does not become the dialog's default button for Enter.
QPushButton *Reset(QWidget *parent, const QString &name, const char *caption)
{
    auto *button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(name);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    button->setAutoDefault(false);
    return button;
}

QLabel *Caption(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// An arrow head at `tip` pointing along (dx, dy).
void Head(QPainterPath &path, QPointF tip, double dx, double dy, double size = 5)
{
    // With tip (16, 3), direction (0, -1) and size 5, the wings start at (20, 8) and end at (12,
    // 8), a V opening away from the tip. The direction must not be zero, since it is divided by
    // its length.
    const double n = std::hypot(dx, dy);
    const double ux = dx / n, uy = dy / n;
    path.moveTo(tip.x() - size * ux - size * uy * 0.8, tip.y() - size * uy + size * ux * 0.8);
    path.lineTo(tip);
    path.lineTo(tip.x() - size * ux + size * uy * 0.8, tip.y() - size * uy - size * ux * 0.8);
}

// A cursor of black strokes with a white outline, its hot spot at the centre.
QCursor Drawn(const QPainterPath &path)
{
    // The wide white stroke is drawn first and stays around the thin black one, so the cursor
    // shows on light and dark pictures alike; the rest of the 32×32 pixmap is transparent.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.end();
    return QCursor(pixmap, 16, 16);
}

// The frame of the model: x along the beam, z up, y into the picture.
QPixmap AxesPicture()
{
    QPixmap pixmap(110, 84);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin sits near the bottom left: x runs right, z up, and y diagonally up and right as a
    // receding axis.
    const QPointF o(26, 62);
    auto axis = [&](QPointF end, const QColor &colour, const char *name, QPointF at) {
        QPainterPath path;
        path.moveTo(o);
        path.lineTo(end);
        Head(path, end, end.x() - o.x(), end.y() - o.y(), 6);
        p.setPen(QPen(colour, 1.5));
        p.drawPath(path);
        p.drawText(at, QString::fromLatin1(name));
    };
    axis(QPointF(96, 62), Mod_Vorlix::ColourOf(Colour_Axis), "x", QPointF(98, 76));
    axis(QPointF(26, 8), Qt::black, "z", QPointF(12, 14));
    axis(QPointF(56, 40), Mod_Vorlix::ColourOf(Colour_Web), "y", QPointF(60, 38));
    return pixmap;
}

} // namespace

// Each cursor is drawn in a 32×32 box about (16, 16), the hot spot Drawn sets. Any cursor without
// a drawing, Default included, is the standard arrow.
QCursor Frm_EigenVector3D::Cursor_Of(Cursor3D cursor)
{
    QPainterPath path;
    switch (cursor) {
    case Cursor3D::RotX: // a drag up or down turns about the horizontal axis
        path.moveTo(16, 3);
        path.lineTo(16, 29);
        Head(path, QPointF(16, 3), 0, -1);
        Head(path, QPointF(16, 29), 0, 1);
        path.addEllipse(QPointF(16, 16), 10, 4);
        return Drawn(path);
    case Cursor3D::RotZ: // a drag across turns about the vertical axis
        path.moveTo(3, 16);
        path.lineTo(29, 16);
        Head(path, QPointF(3, 16), -1, 0);
        Head(path, QPointF(29, 16), 1, 0);
        path.addEllipse(QPointF(16, 16), 4, 10);
        return Drawn(path);
    case Cursor3D::RotY: { // a drag around the middle turns in the picture's plane
        const QRectF box(5, 5, 22, 22);
        // The arc runs 290° counter-clockwise from 100° on the circle of radius 11 about (16, 16)
        // and ends at 390°, that is 30°. The head sits at that end and points along (-sin a, -cos
        // a), the arc's direction of travel with y growing downward.
        path.arcMoveTo(box, 100);
        path.arcTo(box, 100, 290);
        const double a = (100 + 290) * 3.14159265358979 / 180;
        Head(path, QPointF(16 + 11 * std::cos(a), 16 - 11 * std::sin(a)), -std::sin(a), -std::cos(a), 6);
        return Drawn(path);
    }
    case Cursor3D::TransXY:
        path.moveTo(16, 2);
        path.lineTo(16, 30);
        path.moveTo(2, 16);
        path.lineTo(30, 16);
        Head(path, QPointF(16, 2), 0, -1);
        Head(path, QPointF(16, 30), 0, 1);
        Head(path, QPointF(2, 16), -1, 0);
        Head(path, QPointF(30, 16), 1, 0);
        return Drawn(path);
    case Cursor3D::Default:
        break;
    }
    return QCursor(Qt::ArrowCursor);
}

Frm_EigenVector3D::Frm_EigenVector3D(const Type_View3DData &data, QWidget *parent)
    : QDialog(parent), m_data(data)
{
    ModalDialog::Set_Up(*this, "Frm_EigenVector3D", "Buckling Mode - 3D View");
    // Print is among the menus taken here and is connected below with the others.
    const ModalDialog::Menus menus = ModalDialog::Build_Menus(*this, true);
    Menu_Bar = menus.Bar;
    Menu_File = menus.File;
    Menu_File_Print = menus.Print;
    Menu_File_Quit = menus.Quit;
    Menu_Edit = menus.Edit;
    Menu_Edit_Copy = menus.Copy;
    Menu_Quid = menus.Quid;
    Menu_Quid_Help = menus.Help;

    Img_Plot3D = new PictureBox(this);
    Img_Plot3D->setObjectName(QStringLiteral("Img_Plot3D"));
    Img_Plot3D->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Img_Plot3D->setMinimumSize(60, 60);

    // The panel of view controls at the right.
    Cdr_Effects = new QGroupBox(QStringLiteral("Effects"), this);
    Cdr_Effects->setObjectName(QStringLiteral("Cdr_Effects"));
    Cdr_Effects->setFixedWidth(PanelWidth);
    QWidget *panel = Cdr_Effects;

    Img_Axes = new QLabel(panel);
    Img_Axes->setObjectName(QStringLiteral("Img_Axes"));
    Img_Axes->setPixmap(AxesPicture());
    Img_Axes->setAlignment(Qt::AlignCenter);

    auto *rows = new QGridLayout;
    rows->setColumnStretch(1, 1);
    int row = 0;
    auto add = [&](QLabel *label, QScrollBar *bar, QPushButton *button) {
        rows->addWidget(label, row, 0);
        rows->addWidget(bar, row, 1);
        rows->addWidget(button, row, 2);
        ++row;
    };
    // Each row pairs a caption, a bar and its reset button. The reset caption is 1 for zoom and 0
    // for every other bar.
    Scroll_RapDep = Scroll(panel, QStringLiteral("Scroll_RapDep"), Qt::Horizontal);
    Cmd_RapDep0 = Reset(panel, QStringLiteral("Cmd_RapDep0"), "0");
    add(Caption(panel, QStringLiteral("Lbl_RapDep"), QStringLiteral("v, θ")), Scroll_RapDep, Cmd_RapDep0);
    Scroll_Zoom = Scroll(panel, QStringLiteral("Scroll_Zoom"), Qt::Horizontal);
    Cmd_Zoom1 = Reset(panel, QStringLiteral("Cmd_Zoom1"), "1");
    add(Caption(panel, QStringLiteral("Lbl_Zoom"), QStringLiteral("Zoom")), Scroll_Zoom, Cmd_Zoom1);
    // Index 0 is unused: the global-rotation controls are indexed 1 to 3 for X, Y and Z, as
    // Scroll_RotGlob_Change and Cmd_RotGlob0_Click expect.
    const char *const axes[4] = {"", "X", "Y", "Z"};
    for (int k = 1; k <= 3; ++k) {
        Scroll_RotGlob[k] = Scroll(panel, QStringLiteral("Scroll_RotGlob[%1]").arg(k), Qt::Horizontal);
        Cmd_RotGlob0[k] = Reset(panel, QStringLiteral("Cmd_RotGlob0[%1]").arg(k), "0");
        add(Caption(panel, QStringLiteral("Lbl_RotGlob[%1]").arg(k), QString::fromLatin1(axes[k])),
            Scroll_RotGlob[k], Cmd_RotGlob0[k]);
    }
    Scroll_RotLocX = Scroll(panel, QStringLiteral("Scroll_RotLocX"), Qt::Horizontal);
    Cmd_RotLocX0 = Reset(panel, QStringLiteral("Cmd_RotLocX0"), "0");
    add(Caption(panel, QStringLiteral("Lbl_RotLocX"), QStringLiteral("x")), Scroll_RotLocX, Cmd_RotLocX0);

    // The pan: across below, up and down at the right, re-centring in the corner.
    auto *pan = new QGridLayout;
    Scroll_X = Scroll(panel, QStringLiteral("Scroll_X"), Qt::Horizontal);
    Scroll_Z = Scroll(panel, QStringLiteral("Scroll_Z"), Qt::Vertical);
    Scroll_Z->setMinimumHeight(70);
    Cmd_ReCenter = Reset(panel, QStringLiteral("Cmd_ReCenter"), "0");
    auto *arrows = Caption(panel, QStringLiteral("Lbl_Pan"), QStringLiteral("↔ ↕"));
    arrows->setAlignment(Qt::AlignCenter);
    pan->addWidget(arrows, 0, 0);
    pan->addWidget(Scroll_Z, 0, 1, Qt::AlignHCenter);
    pan->addWidget(Scroll_X, 1, 0);
    pan->addWidget(Cmd_ReCenter, 1, 1);
    pan->setColumnStretch(0, 1);

    // Both buttons share the panel, so Qt makes them exclusive: checking Light unchecks All
    // sections.
    Opt_DrawAllSections = new QRadioButton(QStringLiteral("All sections"), panel);
    Opt_DrawAllSections->setObjectName(QStringLiteral("Opt_DrawAllSections"));
    Opt_DrawAllSections->setChecked(true);
    Opt_DrawLight = new QRadioButton(QStringLiteral("Light"), panel);
    Opt_DrawLight->setObjectName(QStringLiteral("Opt_DrawLight"));

    auto *column = new QVBoxLayout(panel);
    column->addWidget(Img_Axes);
    column->addLayout(rows);
    column->addSpacing(8);
    column->addLayout(pan);
    column->addSpacing(8);
    column->addWidget(Opt_DrawAllSections);
    column->addWidget(Opt_DrawLight);
    column->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->setMenuBar(Menu_Bar);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Img_Plot3D, 1);
    layout->addWidget(Cdr_Effects);

    // No smaller than 5460 twips high and twice the panel wide.
    setMinimumSize(2 * PanelWidth, int(std::lround(MinHeightTwips / TwipsPerPixelY())));

    // The picture box calls back here to redraw itself. The callback returns false and draws
    // nothing until Form_Load has built the model.
    Img_Plot3D->Set_OwnerDrawing([this] { return Img_Plot3D_Resize(); });
    connect(Img_Plot3D, &PictureBox::MouseDown, this, &Frm_EigenVector3D::Img_Plot3D_MouseDown);
    connect(Img_Plot3D, &PictureBox::MouseMove, this, &Frm_EigenVector3D::Img_Plot3D_MouseMove);
    connect(Img_Plot3D, &PictureBox::MouseUp, this, &Frm_EigenVector3D::Img_Plot3D_MouseUp);
    connect(Opt_DrawAllSections, &QRadioButton::clicked, this, &Frm_EigenVector3D::Opt_DrawAllSections_Click);
    connect(Opt_DrawLight, &QRadioButton::clicked, this, &Frm_EigenVector3D::Opt_DrawLight_Click);
    connect(Scroll_RapDep, &QScrollBar::valueChanged, this, &Frm_EigenVector3D::Scroll_RapDep_Change);
    connect(Scroll_Zoom, &QScrollBar::valueChanged, this, &Frm_EigenVector3D::Scroll_Zoom_Change);
    for (int k = 1; k <= 3; ++k) {
        // Each index is captured by value, so the three bars and their buttons reach the shared
        // handlers with their own index.
        connect(Scroll_RotGlob[k], &QScrollBar::valueChanged, this, [this, k] { Scroll_RotGlob_Change(k); });
        connect(Cmd_RotGlob0[k], &QPushButton::clicked, this, [this, k] { Cmd_RotGlob0_Click(k); });
    }
    connect(Scroll_RotLocX, &QScrollBar::valueChanged, this, &Frm_EigenVector3D::Scroll_RotLocX_Change);
    connect(Scroll_X, &QScrollBar::valueChanged, this, &Frm_EigenVector3D::Scroll_X_Change);
    connect(Scroll_Z, &QScrollBar::valueChanged, this, &Frm_EigenVector3D::Scroll_Z_Change);
    connect(Cmd_RapDep0, &QPushButton::clicked, this, &Frm_EigenVector3D::Cmd_RapDep0_Click);
    connect(Cmd_Zoom1, &QPushButton::clicked, this, &Frm_EigenVector3D::Cmd_Zoom1_Click);
    connect(Cmd_RotLocX0, &QPushButton::clicked, this, &Frm_EigenVector3D::Cmd_RotLocX0_Click);
    connect(Cmd_ReCenter, &QPushButton::clicked, this, &Frm_EigenVector3D::Cmd_ReCenter_Click);
    connect(Menu_File_Print, &QAction::triggered, this, &Frm_EigenVector3D::Menu_File_Print_Click);
    connect(Menu_File_Quit, &QAction::triggered, this, &Frm_EigenVector3D::Menu_File_Quit_Click);
    connect(Menu_Edit_Copy, &QAction::triggered, this, &Frm_EigenVector3D::Menu_Edit_Copy_Click);
    connect(Menu_Quid_Help, &QAction::triggered, this, &Frm_EigenVector3D::Menu_Quid_Help_Click);
}

Frm_EigenVector3D *Frm_EigenVector3D::Create(const Type_View3DData &data, QWidget *parent)
{
    // File data has no 3D view: Create returns null, and Show_View then shows nothing.
    if (data.FileData)
        return nullptr;
    auto *view = new Frm_EigenVector3D(data, parent);
    view->Form_Load();
    return view;
}

std::function<int(Frm_EigenVector3D &)> &Frm_EigenVector3D::Modal_Runner()
{
    return ModalDialog::Modal_Runner<Frm_EigenVector3D>();
}

void Frm_EigenVector3D::Show_View(const Type_View3DData &data, QWidget *parent)
{
    if (Frm_EigenVector3D *view = Create(data, parent))
        Modal_Runner()(*view);
}

void Frm_EigenVector3D::Form_Load()
{
    Apply_Language(this);
    // A size that shows the beam well, within the screen.
    QSize size(960, 640);
    // A 1280×720 screen bounds the size to 1152×648, which leaves 960×640; an 800×600 screen gives
    // 720×540. An empty screen size keeps 960×640, and the size is never below the window's
    // minimum.
    const QSize screen = Screen_Size();
    if (!screen.isEmpty())
        size = size.boundedTo(screen * 0.9);
    resize(size.expandedTo(minimumSize()));
    // The layout is settled before PictureSize reads the box, so the model is built for the box's
    // final size.
    layout()->activate();
    ModalDialog::Centre_OnScreen(*this);

    const QSizeF picture = PictureSize();
    const Section3D &s = m_data.Section;
    // Init_3D builds the model for this beam, section and mode, then Set_DefaultView sets the
    // starting view; each returned drawing is shown in turn.
    Show_Drawing(m_model.Init_3D(m_data.L, m_data.NB, s.Bf1, s.Bf2, s.Zf1, s.Zf2, m_data.Mode,
                         picture.width(), picture.height()));
    Show_Drawing(m_model.Set_DefaultView());
    // The remembered values match the bars, which all start at 0, so the first move of any bar
    // makes a step.
    m_prevX = m_prevZ = m_prevRotLocX = m_prevZoom = m_prevRapDep = 0;
    m_prevRotGlob[1] = m_prevRotGlob[2] = m_prevRotGlob[3] = 0;
    // This is set last, because Img_Plot3D_Resize draws only once the model exists.
    m_loaded = true;
}

QSizeF Frm_EigenVector3D::PictureSize() const { return QSizeF(Img_Plot3D->contentsRect().size()); }

// Scrolls and Remembered list the bars and their remembered values in the same order, so entry i
// of one belongs to entry i of the other.
QList<QScrollBar *> Frm_EigenVector3D::Scrolls() const
{
    return {Scroll_RapDep, Scroll_Zoom, Scroll_RotGlob[1], Scroll_RotGlob[2],
            Scroll_RotGlob[3], Scroll_RotLocX, Scroll_X, Scroll_Z};
}

QList<int> Frm_EigenVector3D::Remembered() const
{
    return {m_prevRapDep, m_prevZoom, m_prevRotGlob[1], m_prevRotGlob[2],
            m_prevRotGlob[3], m_prevRotLocX, m_prevX, m_prevZ};
}

// ---- drawing ----------------------------------------------------------------------------------

void Frm_EigenVector3D::Render(PictureTarget &target, const Scale3D &scale, const Drawing3D &drawing)
{
    // The target's coordinates become the scale's rectangle, so the primitives' coordinates are
    // used as they stand.
    target.Scale(scale.Left, scale.Top, scale.Left + scale.Width, scale.Top + scale.Height);
    for (const Primitive3D &p : drawing.Items) {
        switch (p.kind) {
        case Primitive3D::Line:
            target.Line(p.x1, p.y1, p.x2, p.y2, p.colour);
            break;
        // For a circle, x2 is the radius.
        case Primitive3D::Circle:
            target.Circle(p.x1, p.y1, p.x2, p.colour);
            break;
        case Primitive3D::Label: {
            const QString text = QString::fromLatin1(p.text);
            target.ForeColor = p.colour;
            // x2 moves the text by a fraction of its width: 0 starts it at x1, -0.5 centres it
            // there and -1 ends it there.
            target.CurrentX = p.x1 + p.x2 * target.TextWidth(text);
            target.CurrentY = p.y1;
            target.Print(text);
            break;
        }
        }
    }
    // The colour returns to black afterwards, so later text on the target does not keep the last
    // label's colour.
    target.ForeColor = Colour_Black;
}

void Frm_EigenVector3D::Show_Drawing(const Drawing3D &drawing)
{
    // Each drawing replaces the whole picture; m_shown counts the drawings shown.
    Img_Plot3D->Cls();
    Render(*Img_Plot3D, m_model.Picture, drawing);
    ++m_shown;
}

void Frm_EigenVector3D::Show_Drawing(const Drawing3D *drawing)
{
    // A null drawing leaves the picture as it is.
    if (drawing)
        Show_Drawing(*drawing);
}

void Frm_EigenVector3D::Show_Cursor()
{
    // Default falls back to the widget's inherited cursor rather than setting an explicit arrow.
    if (m_model.Cursor == Cursor3D::Default)
        Img_Plot3D->unsetCursor();
    else
        Img_Plot3D->setCursor(Cursor_Of(m_model.Cursor));
}

bool Frm_EigenVector3D::Img_Plot3D_Resize()
{
    if (!m_loaded)
        return false;
    // The model is rescaled to the box's new contents size and the whole view is redrawn at that
    // scale.
    const QSizeF picture = PictureSize();
    m_model.Set_Scale3D(picture.width(), picture.height());
    Show_Drawing(m_model.Draw_3D());
    return true;
}

// ---- mouse -------------------------------------------------------------------------------------

void Frm_EigenVector3D::Img_Plot3D_MouseDown(int button, int, double x, double y)
{
    // The button and the position go to the model; the second argument is not used. The cursor is
    // read after each event, so it follows the state the model's event left in Cursor.
    Show_Drawing(m_model.Plot3D_MouseDown(x, y, button));
    Show_Cursor();
}

void Frm_EigenVector3D::Img_Plot3D_MouseMove(int button, int, double x, double y)
{
    Show_Drawing(m_model.Plot3D_MouseMove(x, y, button));
    Show_Cursor();
}

void Frm_EigenVector3D::Img_Plot3D_MouseUp(int, int, double, double)
{
    // The release passes neither a position nor a button to the model.
    Show_Drawing(m_model.Plot3D_MouseUp());
    Show_Cursor();
}

void Frm_EigenVector3D::Opt_DrawAllSections_Click()
{
    // Both radio handlers send whether All sections is checked, so a click on either gives the
    // model the new state.
    Show_Drawing(m_model.Update_DrawOption(Opt_DrawAllSections->isChecked()));
}

void Frm_EigenVector3D::Opt_DrawLight_Click()
{
    Show_Drawing(m_model.Update_DrawOption(Opt_DrawAllSections->isChecked()));
}

// ---- scroll bars and their resets -------------------------------------------------------------

int Frm_EigenVector3D::Step_Of(const QScrollBar *bar, int &previous, int whenUp)
{
    // With whenUp = 1, a bar moved from 0 to 37 gives 1 and one moved from 37 to 12 gives -1,
    // however far it moved. An unchanged value gives 0 and leaves previous as it was.
    const int value = bar->value();
    if (value == previous)
        return 0;
    const int d = value > previous ? whenUp : -whenUp;
    previous = value;
    return d;
}

void Frm_EigenVector3D::Reset_Scroll(QScrollBar *bar, int &previous)
{
    // The remembered value first: the change the bar then raises makes no step.
    previous = 0;
    // A bar already at 0 raises no change at all.
    bar->setValue(0);
}

void Frm_EigenVector3D::Scroll_RapDep_Change()
{
    if (const int d = Step_Of(Scroll_RapDep, m_prevRapDep, 1))
        Show_Drawing(m_model.Change_RapDep(d));
}

void Frm_EigenVector3D::Scroll_Zoom_Change()
{
    if (const int d = Step_Of(Scroll_Zoom, m_prevZoom, 1))
        Show_Drawing(m_model.Zoom_View(d));
}

void Frm_EigenVector3D::Scroll_RotGlob_Change(int index)
{
    // The guard keeps the index within the arrays, whose element 0 is unused.
    if (index < 1 || index > 3)
        return;
    // Turning about X goes the other way round from the bar.
    if (const int d = Step_Of(Scroll_RotGlob[index], m_prevRotGlob[index], index == 1 ? -1 : 1))
        Show_Drawing(m_model.Rotate_Global(d, index));
}

void Frm_EigenVector3D::Scroll_RotLocX_Change()
{
    // Raising this bar gives a step of -1, as it does for both pan bars.
    if (const int d = Step_Of(Scroll_RotLocX, m_prevRotLocX, -1))
        Show_Drawing(m_model.Rotate_Local(d));
}

void Frm_EigenVector3D::Scroll_X_Change()
{
    if (const int d = Step_Of(Scroll_X, m_prevX, -1))
        Show_Drawing(m_model.Translate_X(d));
}

void Frm_EigenVector3D::Scroll_Z_Change()
{
    if (const int d = Step_Of(Scroll_Z, m_prevZ, -1))
        Show_Drawing(m_model.Translate_Z(d));
}

void Frm_EigenVector3D::Cmd_RapDep0_Click()
{
    // Each reset first calls the model with a step of 0 and only then puts the bar back to 0,
    // which Reset_Scroll arranges to make no further step.
    Show_Drawing(m_model.Change_RapDep(0));
    Reset_Scroll(Scroll_RapDep, m_prevRapDep);
}

void Frm_EigenVector3D::Cmd_Zoom1_Click()
{
    Show_Drawing(m_model.Zoom_View(0));
    Reset_Scroll(Scroll_Zoom, m_prevZoom);
}

void Frm_EigenVector3D::Cmd_RotGlob0_Click(int index)
{
    if (index < 1 || index > 3)
        return;
    Show_Drawing(m_model.Rotate_Global(0, index));
    Reset_Scroll(Scroll_RotGlob[index], m_prevRotGlob[index]);
}

void Frm_EigenVector3D::Cmd_RotLocX0_Click()
{
    Show_Drawing(m_model.Rotate_Local(0));
    Reset_Scroll(Scroll_RotLocX, m_prevRotLocX);
}

void Frm_EigenVector3D::Cmd_ReCenter_Click()
{
    // Both pan bars go back to 0.
    Show_Drawing(m_model.ReCenter_View());
    Reset_Scroll(Scroll_X, m_prevX);
    Reset_Scroll(Scroll_Z, m_prevZ);
}

// ---- menus ---------------------------------------------------------------------------------------

void Frm_EigenVector3D::Menu_File_Print_Click()
{
    // The scale is later derived from printer.width() and printer.height(), in this mode's device
    // units.
    QPrinter printer(QPrinter::HighResolution);
    PrintDialogRequest request;
    request.parent = this;
    if (!Ui().choosePrinter(request, printer))
        return; // cancelled: nothing is printed
    // The current view on the page chosen: the span across its width, centred, no pan.
    const Drawing3D &drawing = m_model.Draw_3D();
    // An empty drawing returns before any PicturePrinter is made, so no error message is shown.
    if (drawing.Items.empty())
        return;
    PicturePrinter target(printer);
    // Labels are written in the picture box's font.
    target.Font = Img_Plot3D->font();
    Render(target, Scale_For(m_model.L_3D, printer.width(), printer.height()), drawing);
    // A failed EndDoc is reported with the output file's name when printing to a file, and with
    // the printer's name otherwise.
    if (!target.EndDoc()) {
        const QString name = printer.outputFileName().isEmpty() ? printer.printerName()
                                                                : printer.outputFileName();
        MsgBox(QStr(Msg_PictureNotPrinted) + QLatin1Char('\n') + name, MsgButtons::Ok,
               MsgIcon::Exclamation, 0, this);
    }
}

// The picture box copies its own picture to the clipboard.
void Frm_EigenVector3D::Menu_Edit_Copy_Click() { Img_Plot3D->Copy_ToClipboard(); }

void Frm_EigenVector3D::Menu_File_Quit_Click() { close(); }

void Frm_EigenVector3D::Menu_Quid_Help_Click() { ModalDialog::Show_Help(*this, Img_Plot3D); }
