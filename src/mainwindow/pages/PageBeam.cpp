// Page 0: beam, steel and cross-section, with the three section-mode panels.
#include "mainwindow/pages/PageBeam.h"

#include "dialogs/UnitLists.h"
#include "platform/PictureBox.h"
#include "platform/WidgetBuild.h"
#include "platform/NumericField.h"
#include "section/ShapeSketch.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

using namespace WindowBuild;
using Mod_Vorlix::UnitList;

namespace {

// Runs `once` after the first Show event of the widget it watches, from the event loop.
class On_FirstShow final : public QObject {
public:
    // Parented to the watched widget, the filter is deleted with it; the callback is held until
    // the first Show.
    On_FirstShow(QWidget *watched, std::function<void()> once) : QObject(watched), m_once(std::move(once))
    {
        watched->installEventFilter(this);
    }
    // Only the first Show counts: the filter removes itself before queuing the callback. An empty
    // callback never fires, and the filter then stays installed. It returns false, so the Show
    // event still reaches the widget.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_once) {
            watched->removeEventFilter(this);
            // Queued on this object, the callback runs after the Show event has been handled. If
            // the filter is destroyed with its widget before the event loop gets to it, Qt drops
            // the call.
            QMetaObject::invokeMethod(this, std::move(m_once), Qt::QueuedConnection);
            // A moved-from std::function has an unspecified state; clearing it makes sure the
            // m_once test fails on any later event.
            m_once = nullptr;
        }
        return false;
    }

private:
    // Empty once it has been queued.
    std::function<void()> m_once;
};

// Keeps a widget no higher than it is wide (nor lower than its minimum height): its
// width is set by the layout across, its height follows.
class No_HigherThanWide final : public QObject {
public:
    // Parented to the watched widget, so it is deleted with it.
    explicit No_HigherThanWide(QWidget *watched) : QObject(watched) { watched->installEventFilter(this); }
    // On each resize the height cap becomes the larger of the width and the minimum height. For
    // example, width 180 and minimum height 100 give a cap of 180, while width 80 and minimum
    // height 100 give 100.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            auto *w = static_cast<QWidget *>(watched);
            const int most = std::max(w->width(), w->minimumHeight());
            // The cap is set only when it changes, so a resize that leaves it as it is causes no
            // further layout work.
            if (w->maximumHeight() != most)
                w->setMaximumHeight(most);
        }
        // The resize itself still reaches the widget.
        return false;
    }
};

// Declared here so that the constructor can call it; it is defined after the constructor.
QWidget *Build_SectionPanels(QWidget *parent, Page_Beam_Controls &c, Page_Shared_Controls &s,
                             std::function<void()> panelsShown);

} // namespace

// Builds the page and stores each control it creates into c (this page's controls) or s (the
// controls shared between pages). panelsShown is passed down to the section panels.
Page_Beam::Page_Beam(Page_Beam_Controls &c, Page_Shared_Controls &s,
                     std::function<void()> panelsShown)
{
    QWidget *page = this;
    auto *pageLayout = new QVBoxLayout(page);
    // The chained assignment stores the frame in s and keeps it locally for the layout.
    QGroupBox *top = s.Cdr_Trad[0] = Frame(page, Indexed("Cdr_Trad", 0), "Beam - Section - Steel");
    pageLayout->addWidget(top);
    auto *columns = new QHBoxLayout(top);

    // Beam
    auto *left = new QVBoxLayout;
    QGroupBox *beam = s.Cdr_Trad[1] = Frame(top, Indexed("Cdr_Trad", 1), "Beam");
    auto *gb = new QGridLayout(beam);
    s.Lbl_Trad[0] = NamedLabel(beam, Indexed("Lbl_Trad", 0), "Total Length   L");
    // The last argument of Field is the sign mode. It is 1 for every field on this page except
    // betaz, which gets 0; Limits_Text shows a field with sign mode 0 and a lower bound of 0 as
    // ranging from -upper to upper.
    c.Txt_L = Field(beam, QStringLiteral("Txt_L"), "10", 1);
    s.Unit_L[0] = UnitLabel(beam, Indexed("Unit_L", 0), UnitList::L);
    s.Lbl_Trad[1] = NamedLabel(beam, Indexed("Lbl_Trad", 1), "Nb elements   N");
    // The element count is chosen from a fixed list, and IsDataBeamOK reads its current text as N.
    c.Txt_NB = new QComboBox(beam);
    c.Txt_NB->setObjectName(QStringLiteral("Txt_NB"));
    {
        // As created the list shows no item; filling it is not a choice.
        const QSignalBlocker block(c.Txt_NB);
        c.Txt_NB->addItems({QStringLiteral("100"), QStringLiteral("120"), QStringLiteral("150"),
                          QStringLiteral("200")});
        c.Txt_NB->setCurrentIndex(-1);
    }
    gb->addWidget(s.Lbl_Trad[0], 0, 0);
    gb->addWidget(c.Txt_L, 0, 1);
    gb->addWidget(s.Unit_L[0], 0, 2);
    gb->addWidget(s.Lbl_Trad[1], 1, 0);
    gb->addWidget(c.Txt_NB, 1, 1);
    // The empty column 3 takes the spare width, so the fields and units stay packed on the left.
    gb->setColumnStretch(3, 1);
    left->addWidget(beam);

    // Steel: E always typed; one of G and nu typed, the other derived.
    QGroupBox *steel = s.Cdr_Trad[2] = Frame(top, Indexed("Cdr_Trad", 2), "Steel");
    auto *gs = new QGridLayout(steel);
    c.Txt_E = Field(steel, QStringLiteral("Txt_E"), "210000", 1);
    s.Unit_EG[0] = UnitLabel(steel, Indexed("Unit_EG", 0), UnitList::EG);
    c.Opt_G = Option(steel, QStringLiteral("Opt_G"), "G");
    c.Txt_G = Field(steel, QStringLiteral("Txt_G"), "80769", 1);
    s.Unit_EG[1] = UnitLabel(steel, Indexed("Unit_EG", 1), UnitList::EG);
    c.Opt_Nu = Option(steel, QStringLiteral("Opt_Nu"), "\xce\xbd"); // nu
    c.Txt_Nu = Field(steel, QStringLiteral("Txt_Nu"), "0.3", 1);
    // The button group makes G and nu exclusive, so IsDataBeamOK can tell from Opt_G alone which
    // of them is typed.
    auto *material = new QButtonGroup(steel);
    material->addButton(c.Opt_G);
    material->addButton(c.Opt_Nu);
    gs->addWidget(Caption(steel, "E"), 0, 0);
    gs->addWidget(c.Txt_E, 0, 1);
    gs->addWidget(s.Unit_EG[0], 0, 2);
    gs->addWidget(c.Opt_G, 1, 0);
    gs->addWidget(c.Txt_G, 1, 1);
    gs->addWidget(s.Unit_EG[1], 1, 2);
    gs->addWidget(c.Opt_Nu, 2, 0);
    gs->addWidget(c.Txt_Nu, 2, 1);
    gs->setColumnStretch(3, 1);
    left->addWidget(steel);
    left->addStretch(1);
    // Stretch 0 keeps the beam and steel column at its natural width.
    columns->addLayout(left, 0);

    // Section
    QGroupBox *section = s.Cdr_Trad[3] = Frame(top, Indexed("Cdr_Trad", 3), "Section");
    auto *gx = new QGridLayout(section);
    c.Opt_Catalogue = Option(section, QStringLiteral("Opt_Catalogue"), "In Catalogue");
    c.Opt_Dimensions = Option(section, QStringLiteral("Opt_Dimensions"), "By Dimensions");
    c.Opt_Properties = Option(section, QStringLiteral("Opt_Properties"), "By Properties");
    // Catalogue is the starting mode; the exclusive group below allows only one of the three modes
    // at a time.
    c.Opt_Catalogue->setChecked(true);
    auto *modes = new QButtonGroup(section);
    modes->addButton(c.Opt_Catalogue);
    modes->addButton(c.Opt_Dimensions);
    modes->addButton(c.Opt_Properties);
    auto *modeColumn = new QVBoxLayout;
    modeColumn->addWidget(c.Opt_Catalogue);
    modeColumn->addWidget(c.Opt_Dimensions);
    modeColumn->addWidget(c.Opt_Properties);
    c.Img_Section = Picture(section, QStringLiteral("Img_Section"), 200, 240);
    // The section's depth sets the drawing's scale: a picture no higher than wide shows
    // a profile as wide as it is deep whole. Below it, what height is left over.
    new No_HigherThanWide(c.Img_Section);
    // Stretch 1 gives the picture the column's spare height, up to the cap set by
    // No_HigherThanWide.
    modeColumn->addWidget(c.Img_Section, 1);
    modeColumn->addStretch(0);
    gx->addLayout(modeColumn, 0, 0);
    gx->addWidget(Build_SectionPanels(section, c, s, std::move(panelsShown)), 0, 1);
    gx->setColumnStretch(0, 1);
    // The beam and steel frames take the room they need, the section the rest: the
    // picture beside the widest panel stays wide enough for a wide profile.
    columns->addWidget(section, 1);
    // The trailing stretch holds the frame at the top of the page.
    pageLayout->addStretch(1);
}

namespace {

// The frame of the three section-mode panels, one shown at a time.
QWidget *Build_SectionPanels(QWidget *parent, Page_Beam_Controls &c, Page_Shared_Controls &s,
                             std::function<void()> panelsShown)
{
    // The frame holds the panel stack and is what the function returns to the constructor's grid.
    c.Cdr_TabSection = new QFrame(parent);
    c.Cdr_TabSection->setObjectName(QStringLiteral("Cdr_TabSection"));
    c.Cdr_TabSection->setFrameShape(QFrame::StyledPanel);
    auto *frameLayout = new QVBoxLayout(c.Cdr_TabSection);
    // Panels are added in the order catalogue, dimensions, properties, so their stack indices 0, 1
    // and 2 are one less than their Img_TabSection indices 1, 2 and 3.
    c.Section_Panels = new QStackedWidget(c.Cdr_TabSection);
    frameLayout->addWidget(c.Section_Panels);

    // A row of the property table: symbol, box, unit label.
    auto propertyRow = [](QGridLayout *g, int row, const char *symbol, QWidget *box,
                          QLabel *unit) {
        // The caption is parented to the box's own parent, so it lives on the same panel as the
        // box.
        g->addWidget(Caption(box->parentWidget(), symbol), row, 0);
        g->addWidget(box, row, 1);
        if (unit)
            g->addWidget(unit, row, 2);
    };
    // Fills Txt_Iz, Txt_It, Txt_Iw and Txt_Betaz at index k. Panel 3 gets ordinary fields the user
    // types into; panels 1 and 2 get computed fields plus a grey, read-only zS box, so Txt_zS[3]
    // is never set here.
    auto properties = [&c](QWidget *panel, int k) {
        // Iz, It and Iw take sign mode 1; betaz takes 0 and is bounded in magnitude only.
        const int sign = 1;
        if (k == 3) {
            c.Txt_Iz[k] = Field(panel, Indexed("Txt_Iz", k), "603.78", sign);
            c.Txt_It[k] = Field(panel, Indexed("Txt_It", k), "19.868", sign);
            c.Txt_Iw[k] = Field(panel, Indexed("Txt_Iw", k), "126332", sign);
            c.Txt_Betaz[k] = Field(panel, Indexed("Txt_Betaz", k), "0", 0);
        } else {
            // The catalogue panel starts with the values for the label's profile; the dimensions
            // panel starts at 0.
            const char *iz = k == 1 ? "603.78" : "0";
            const char *it = k == 1 ? "19.868" : "0";
            const char *iw = k == 1 ? "126332" : "0";
            c.Txt_Iz[k] = ComputedField(panel, Indexed("Txt_Iz", k), iz, sign);
            c.Txt_It[k] = ComputedField(panel, Indexed("Txt_It", k), it, sign);
            c.Txt_Iw[k] = ComputedField(panel, Indexed("Txt_Iw", k), iw, sign);
            c.Txt_Betaz[k] = ComputedField(panel, Indexed("Txt_Betaz", k), "0", 0);
            auto *zS = new QLineEdit(QStringLiteral("0"), panel);
            zS->setObjectName(Indexed("Txt_zS", k));
            zS->setReadOnly(true);
            zS->setFrame(false);
            zS->setAlignment(Qt::AlignHCenter);
            // This relies on Txt_Iz[k] having been created just above in the same branch.
            zS->setMaximumWidth(c.Txt_Iz[k]->maximumWidth());
            QPalette p = zS->palette();
            p.setColor(QPalette::Base, QColor(224, 224, 224));
            zS->setPalette(p);
            c.Txt_zS[k] = zS;
        }
        c.Txt_Iw[k]->setLetterEKept(true);
    };

    // 1: catalogue
    auto *cat = c.Img_TabSection[1] = new QWidget;
    cat->setObjectName(Indexed("Img_TabSection", 1));
    auto *gc = new QGridLayout(cat);
    s.Lbl_Trad[2] = NamedLabel(cat, Indexed("Lbl_Trad", 2), "Double symmetrical I profiles");
    s.Lbl_Trad[3] = NamedLabel(cat, Indexed("Lbl_Trad", 3), "Selected Profile");
    c.Lbl_SelectedProfile = NamedLabel(cat, QStringLiteral("Lbl_SelectedProfile"), "IPE 300");
    QFont bold = c.Lbl_SelectedProfile->font();
    bold.setBold(true);
    c.Lbl_SelectedProfile->setFont(bold);
    c.Cmd_Catalogue = Button(cat, QStringLiteral("Cmd_Catalogue"), "Open Catalogue");
    // This must come before the property rows below, which place the boxes it creates.
    properties(cat, 1);
    s.Unit_Izt[0] = UnitLabel(cat, Indexed("Unit_Izt", 0), UnitList::Izt);
    s.Unit_Izt[1] = UnitLabel(cat, Indexed("Unit_Izt", 1), UnitList::Izt);
    s.Unit_Iw[0] = UnitLabel(cat, Indexed("Unit_Iw", 0), UnitList::Iw);
    s.Unit_Dim[0] = UnitLabel(cat, Indexed("Unit_Dim", 0), UnitList::Dim);
    s.Unit_Dim[1] = UnitLabel(cat, Indexed("Unit_Dim", 1), UnitList::Dim);
    gc->addWidget(s.Lbl_Trad[2], 0, 0, 1, 3);
    gc->addWidget(s.Lbl_Trad[3], 1, 0, 1, 2);
    gc->addWidget(c.Lbl_SelectedProfile, 1, 2);
    gc->addWidget(c.Cmd_Catalogue, 2, 0, 1, 3);
    propertyRow(gc, 3, "Iz", c.Txt_Iz[1], s.Unit_Izt[0]);
    propertyRow(gc, 4, "It", c.Txt_It[1], s.Unit_Izt[1]);
    propertyRow(gc, 5, "Iw", c.Txt_Iw[1], s.Unit_Iw[0]);
    propertyRow(gc, 6, "\xce\xb2z", c.Txt_Betaz[1], s.Unit_Dim[0]);
    propertyRow(gc, 7, "zS", c.Txt_zS[1], s.Unit_Dim[1]);
    gc->setRowStretch(8, 1);
    c.Section_Panels->addWidget(cat);

    // 2: plate dimensions on the four shape pages, and the properties computed from them
    auto *dim = c.Img_TabSection[2] = new QWidget;
    dim->setObjectName(Indexed("Img_TabSection", 2));
    auto *gd = new QGridLayout(dim);
    c.Tab_Dim = new QTabWidget(dim);
    c.Tab_Dim->setObjectName(QStringLiteral("Tab_Dim"));
    c.Tab_Dim->setIconSize(QSize(24, 24));
    // Each of the four shape tabs has its own sketch and its own slot layout. Only slot 0 is
    // filled in this function.
    for (int k = 0; k < 4; ++k) {
        // Each page shows the sketch of its shape beside the place of the shared panel.
        auto *page = c.Img_FondDim[k] = new QWidget;
        page->setObjectName(Indexed("Img_FondDim", k));
        auto *row = new QHBoxLayout(page);
        c.Img_Dim[k] = new QLabel(page);
        c.Img_Dim[k]->setObjectName(Indexed("Img_Dim", k));
        c.Img_Dim[k]->setPixmap(QPixmap::fromImage(ShapeSketch::Sketch(k)));
        c.Img_Dim[k]->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        row->addWidget(c.Img_Dim[k], 0, Qt::AlignTop);
        c.Dim_Slot[k] = new QVBoxLayout;
        row->addLayout(c.Dim_Slot[k], 1);
        c.Tab_Dim->addTab(page, ShapeSketch::Icon(k), QString());
    }
    // The plate panel is created once, on page 0, and is placed in slot 0 further down.
    c.Img_DimSect = new QWidget(c.Img_FondDim[0]);
    c.Img_DimSect->setObjectName(QStringLiteral("Img_DimSect"));
    auto *gp = new QGridLayout(c.Img_DimSect);
    gp->setContentsMargins(0, 0, 0, 0);
    // unit indexes s.Unit_Dim and lbl indexes s.Lbl. For r1, unit 21 and lbl 68 store its unit
    // label in s.Unit_Dim[21] and its caption in s.Lbl[68].
    struct Plate {
        NumericField **box;
        const char *name;
        const char *initial;
        int unit;
        int lbl;
        const char *caption;
    };
    const Plate plates[] = {
        {&c.Txt_h, "Txt_h", "30", 2, 0, "h"},
        {&c.Txt_bf1, "Txt_bf1", "15", 3, 31, "bf1"},
        {&c.Txt_tf1, "Txt_tf1", "1.07", 4, 32, "tf1"},
        {&c.Txt_r1, "Txt_r1", "1.5", 21, 68, "r1"},
        {&c.Txt_bf2, "Txt_bf2", "15", 5, 33, "bf2"},
        {&c.Txt_tf2, "Txt_tf2", "1.07", 6, 34, "tf2"},
        {&c.Txt_r2, "Txt_r2", "1.5", 22, 69, "r2"},
        {&c.Txt_tw, "Txt_tw", "0.71", 7, 0, "tw"},
    };
    // After the eight plates, row is 8: the OK button goes in row 8 and the stretch in row 9.
    int row = 0;
    for (const Plate &pl : plates) {
        *pl.box = Field(c.Img_DimSect, QString::fromUtf8(pl.name), pl.initial, 1);
        s.Unit_Dim[pl.unit] = UnitLabel(c.Img_DimSect, Indexed("Unit_Dim", pl.unit), UnitList::Dim);
        // An lbl of 0, used by h and tw, gives a plain caption that is not stored in s.Lbl.
        QLabel *caption = pl.lbl ? (s.Lbl[pl.lbl] = NamedLabel(c.Img_DimSect, Indexed("Lbl", pl.lbl),
                                                             pl.caption))
                                 : Caption(c.Img_DimSect, pl.caption);
        gp->addWidget(caption, row, 0);
        gp->addWidget(*pl.box, row, 1);
        gp->addWidget(s.Unit_Dim[pl.unit], row, 2);
        ++row;
    }
    c.Cmd_Dimensions = Button(c.Img_DimSect, QStringLiteral("Cmd_Dimensions"), "OK");
    gp->addWidget(c.Cmd_Dimensions, row, 1);
    gp->setRowStretch(row + 1, 1);
    c.Dim_Slot[0]->addWidget(c.Img_DimSect);

    c.Cmd_MoreProperties = Button(dim, QStringLiteral("Cmd_MoreProperties"), "More...");
    // The computed boxes start at "0", not empty. IsDataBeamOK treats an empty Txt_Iz[2] as a
    // section that has not been computed.
    properties(dim, 2);
    s.Unit_Izt[2] = UnitLabel(dim, Indexed("Unit_Izt", 2), UnitList::Izt);
    s.Unit_Izt[3] = UnitLabel(dim, Indexed("Unit_Izt", 3), UnitList::Izt);
    s.Unit_Iw[1] = UnitLabel(dim, Indexed("Unit_Iw", 1), UnitList::Iw);
    s.Unit_Dim[8] = UnitLabel(dim, Indexed("Unit_Dim", 8), UnitList::Dim);
    s.Unit_Dim[9] = UnitLabel(dim, Indexed("Unit_Dim", 9), UnitList::Dim);
    auto *computed = new QGridLayout;
    propertyRow(computed, 0, "Iz", c.Txt_Iz[2], s.Unit_Izt[2]);
    propertyRow(computed, 1, "It", c.Txt_It[2], s.Unit_Izt[3]);
    propertyRow(computed, 2, "Iw", c.Txt_Iw[2], s.Unit_Iw[1]);
    propertyRow(computed, 3, "\xce\xb2z", c.Txt_Betaz[2], s.Unit_Dim[8]);
    propertyRow(computed, 4, "zS", c.Txt_zS[2], s.Unit_Dim[9]);
    computed->addWidget(c.Cmd_MoreProperties, 5, 1);
    computed->setColumnStretch(3, 1);
    gd->addWidget(c.Tab_Dim, 0, 0);
    gd->addLayout(computed, 1, 0);
    gd->setRowStretch(2, 1);
    c.Section_Panels->addWidget(dim);

    // 3: properties typed by the user
    auto *prop = c.Img_TabSection[3] = new QWidget;
    prop->setObjectName(Indexed("Img_TabSection", 3));
    auto *gt = new QGridLayout(prop);
    s.Lbl_Trad[4] = NamedLabel(prop, Indexed("Lbl_Trad", 4), "Give directly the properties");
    // These are the only property boxes that IsDataBeamOK range-checks in the properties mode.
    properties(prop, 3);
    s.Unit_Izt[4] = UnitLabel(prop, Indexed("Unit_Izt", 4), UnitList::Izt);
    s.Unit_Izt[5] = UnitLabel(prop, Indexed("Unit_Izt", 5), UnitList::Izt);
    s.Unit_Iw[2] = UnitLabel(prop, Indexed("Unit_Iw", 2), UnitList::Iw);
    s.Unit_Dim[10] = UnitLabel(prop, Indexed("Unit_Dim", 10), UnitList::Dim);
    gt->addWidget(s.Lbl_Trad[4], 0, 0, 1, 3);
    propertyRow(gt, 1, "Iz", c.Txt_Iz[3], s.Unit_Izt[4]);
    propertyRow(gt, 2, "It", c.Txt_It[3], s.Unit_Izt[5]);
    propertyRow(gt, 3, "Iw", c.Txt_Iw[3], s.Unit_Iw[2]);
    propertyRow(gt, 4, "\xce\xb2z", c.Txt_Betaz[3], s.Unit_Dim[10]);
    gt->setRowStretch(5, 1);
    c.Section_Panels->addWidget(prop);

    // Once the stack is first shown, panelsShown runs from the event loop; the filter is deleted
    // along with the stack.
    new On_FirstShow(c.Section_Panels, std::move(panelsShown));
    return c.Cdr_TabSection;
}

} // namespace
