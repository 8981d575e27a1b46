// Page 0: beam, steel and cross-section, with the three section-mode panels.
#include "mainwindow/Frm_Vorlix.h"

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
    // Parented to the watched widget, so it is deleted with it.
    On_FirstShow(QWidget *watched, std::function<void()> once) : QObject(watched), m_once(std::move(once))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Testing m_once makes only the first Show count; later Show events pass through
        // untouched.
        if (event->type() == QEvent::Show && m_once) {
            watched->removeEventFilter(this);
            // Queued, the callback runs from the event loop after this Show event has been
            // handled, not inside it.
            QMetaObject::invokeMethod(this, std::move(m_once), Qt::QueuedConnection);
            // A std::function left by a move has an unspecified state; clearing it explicitly
            // makes the test above fail from now on.
            m_once = nullptr;
        }
        // Returning false lets the watched widget handle the event as usual.
        return false;
    }

private:
    std::function<void()> m_once;
};

// Keeps a widget no higher than it is wide (nor lower than its minimum height): its
// width is set by the layout across, its height follows.
class No_HigherThanWide final : public QObject {
public:
    // Parented to the watched widget, it watches it for its whole life.
    explicit No_HigherThanWide(QWidget *watched) : QObject(watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            auto *w = static_cast<QWidget *>(watched);
            // Example: width 180 and minimum height 120 give a maximum height of 180; width 100
            // and minimum height 120 give 120, so the minimum always wins.
            const int most = std::max(w->width(), w->minimumHeight());
            // Set only on a change: each call makes the layout work again, and setting it on every
            // resize would queue more resizes.
            if (w->maximumHeight() != most)
                w->setMaximumHeight(most);
        }
        return false;
    }
};

} // namespace

QWidget *Frm_Vorlix::Build_PageBeam()
{
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    // Frame builds the group box and the chain also stores it in Cdr_Trad[0].
    QGroupBox *top = Cdr_Trad[0] = Frame(page, Indexed("Cdr_Trad", 0), "Beam - Section - Steel");
    pageLayout->addWidget(top);
    auto *columns = new QHBoxLayout(top);

    // Beam
    auto *left = new QVBoxLayout;
    QGroupBox *beam = Cdr_Trad[1] = Frame(top, Indexed("Cdr_Trad", 1), "Beam");
    auto *gb = new QGridLayout(beam);
    Lbl_Trad[0] = NamedLabel(beam, Indexed("Lbl_Trad", 0), "Total Length   L");
    Txt_L = Field(beam, QStringLiteral("Txt_L"), "10", 1);
    Unit_L[0] = UnitLabel(beam, Indexed("Unit_L", 0), UnitList::L);
    Lbl_Trad[1] = NamedLabel(beam, Indexed("Lbl_Trad", 1), "Nb elements   N");
    // A plain QComboBox, not a numeric Field like the other inputs.
    Txt_NB = new QComboBox(beam);
    Txt_NB->setObjectName(QStringLiteral("Txt_NB"));
    {
        // As created the list shows no item; filling it is not a choice.
        const QSignalBlocker block(Txt_NB);
        Txt_NB->addItems({QStringLiteral("100"), QStringLiteral("120"), QStringLiteral("150"),
                          QStringLiteral("200")});
        // Index -1 leaves the list showing no item until one is chosen or loaded.
        Txt_NB->setCurrentIndex(-1);
    }
    gb->addWidget(Lbl_Trad[0], 0, 0);
    gb->addWidget(Txt_L, 0, 1);
    gb->addWidget(Unit_L[0], 0, 2);
    gb->addWidget(Lbl_Trad[1], 1, 0);
    gb->addWidget(Txt_NB, 1, 1);
    gb->setColumnStretch(3, 1);
    left->addWidget(beam);

    // Steel: E always typed; one of G and nu typed, the other derived.
    QGroupBox *steel = Cdr_Trad[2] = Frame(top, Indexed("Cdr_Trad", 2), "Steel");
    auto *gs = new QGridLayout(steel);
    Txt_E = Field(steel, QStringLiteral("Txt_E"), "210000", 1);
    Unit_EG[0] = UnitLabel(steel, Indexed("Unit_EG", 0), UnitList::EG);
    Opt_G = Option(steel, QStringLiteral("Opt_G"), "G");
    Txt_G = Field(steel, QStringLiteral("Txt_G"), "80769", 1);
    Unit_EG[1] = UnitLabel(steel, Indexed("Unit_EG", 1), UnitList::EG);
    Opt_Nu = Option(steel, QStringLiteral("Opt_Nu"), "\xce\xbd"); // nu
    Txt_Nu = Field(steel, QStringLiteral("Txt_Nu"), "0.3", 1);
    // The group makes G and nu exclusive; neither is checked here.
    auto *material = new QButtonGroup(steel);
    material->addButton(Opt_G);
    material->addButton(Opt_Nu);
    gs->addWidget(Caption(steel, "E"), 0, 0);
    gs->addWidget(Txt_E, 0, 1);
    gs->addWidget(Unit_EG[0], 0, 2);
    gs->addWidget(Opt_G, 1, 0);
    gs->addWidget(Txt_G, 1, 1);
    gs->addWidget(Unit_EG[1], 1, 2);
    gs->addWidget(Opt_Nu, 2, 0);
    gs->addWidget(Txt_Nu, 2, 1);
    gs->setColumnStretch(3, 1);
    left->addWidget(steel);
    left->addStretch(1);
    columns->addLayout(left, 0);

    // Section
    QGroupBox *section = Cdr_Trad[3] = Frame(top, Indexed("Cdr_Trad", 3), "Section");
    auto *gx = new QGridLayout(section);
    Opt_Catalogue = Option(section, QStringLiteral("Opt_Catalogue"), "In Catalogue");
    Opt_Dimensions = Option(section, QStringLiteral("Opt_Dimensions"), "By Dimensions");
    Opt_Properties = Option(section, QStringLiteral("Opt_Properties"), "By Properties");
    // Catalogue mode is checked at start, matching the catalogue panel added first to the stacked
    // panels.
    Opt_Catalogue->setChecked(true);
    auto *modes = new QButtonGroup(section);
    modes->addButton(Opt_Catalogue);
    modes->addButton(Opt_Dimensions);
    modes->addButton(Opt_Properties);
    auto *modeColumn = new QVBoxLayout;
    modeColumn->addWidget(Opt_Catalogue);
    modeColumn->addWidget(Opt_Dimensions);
    modeColumn->addWidget(Opt_Properties);
    Img_Section = Picture(section, QStringLiteral("Img_Section"), 200, 240);
    // The section's depth sets the drawing's scale: a picture no higher than wide shows
    // a profile as wide as it is deep whole. Below it, what height is left over.
    new No_HigherThanWide(Img_Section);
    // Stretch 1 gives the picture the column's spare height, up to the cap No_HigherThanWide sets.
    modeColumn->addWidget(Img_Section, 1);
    modeColumn->addStretch(0);
    gx->addLayout(modeColumn, 0, 0);
    // The panel stack sits in the second column, beside the mode buttons and the picture.
    gx->addWidget(Build_SectionPanels(section), 0, 1);
    gx->setColumnStretch(0, 1);
    // The beam and steel frames take the room they need, the section the rest: the
    // picture beside the widest panel stays wide enough for a wide profile.
    columns->addWidget(section, 1);
    pageLayout->addStretch(1);
    return page;
}

QWidget *Frm_Vorlix::Build_SectionPanels(QWidget *parent)
{
    // The frame wraps the stacked panels; panel k (1 catalogue, 2 dimensions, 3 properties) sits
    // at stack index k - 1.
    Cdr_TabSection = new QFrame(parent);
    Cdr_TabSection->setObjectName(QStringLiteral("Cdr_TabSection"));
    Cdr_TabSection->setFrameShape(QFrame::StyledPanel);
    auto *frameLayout = new QVBoxLayout(Cdr_TabSection);
    m_sectionPanels = new QStackedWidget(Cdr_TabSection);
    frameLayout->addWidget(m_sectionPanels);

    // A row of the property table: symbol, box, unit label.
    auto propertyRow = [](QGridLayout *g, int row, const char *symbol, QWidget *box,
                          QLabel *unit) {
        g->addWidget(Caption(box->parentWidget(), symbol), row, 0);
        g->addWidget(box, row, 1);
        if (unit)
            g->addWidget(unit, row, 2);
    };
    // Builds the Iz, It, Iw and betaz boxes of panel k. Panel 3 gets typed Fields; panels 1 and 2
    // get ComputedFields plus a zS box, so Txt_zS[3] is never set. Only panel 1 starts with
    // nonzero numbers; panel 2 shows zeros until computed from its plates.
    auto properties = [this](QWidget *panel, int k) {
        const int sign = 1;
        if (k == 3) {
            Txt_Iz[k] = Field(panel, Indexed("Txt_Iz", k), "603.78", sign);
            Txt_It[k] = Field(panel, Indexed("Txt_It", k), "19.868", sign);
            Txt_Iw[k] = Field(panel, Indexed("Txt_Iw", k), "126332", sign);
            Txt_Betaz[k] = Field(panel, Indexed("Txt_Betaz", k), "0", 0);
        } else {
            const char *iz = k == 1 ? "603.78" : "0";
            const char *it = k == 1 ? "19.868" : "0";
            const char *iw = k == 1 ? "126332" : "0";
            Txt_Iz[k] = ComputedField(panel, Indexed("Txt_Iz", k), iz, sign);
            Txt_It[k] = ComputedField(panel, Indexed("Txt_It", k), it, sign);
            Txt_Iw[k] = ComputedField(panel, Indexed("Txt_Iw", k), iw, sign);
            Txt_Betaz[k] = ComputedField(panel, Indexed("Txt_Betaz", k), "0", 0);
            // zS is a plain read-only QLineEdit with no frame and a grey base, made as wide as the
            // Iz box so the column lines up.
            auto *zS = new QLineEdit(QStringLiteral("0"), panel);
            zS->setObjectName(Indexed("Txt_zS", k));
            zS->setReadOnly(true);
            zS->setFrame(false);
            zS->setAlignment(Qt::AlignHCenter);
            zS->setMaximumWidth(Txt_Iz[k]->maximumWidth());
            QPalette p = zS->palette();
            p.setColor(QPalette::Base, QColor(224, 224, 224));
            zS->setPalette(p);
            Txt_zS[k] = zS;
        }
        // Applied to the Iw box of each panel, typed or computed.
        Txt_Iw[k]->setLetterEKept(true);
    };

    // 1: catalogue
    auto *cat = Img_TabSection[1] = new QWidget;
    cat->setObjectName(Indexed("Img_TabSection", 1));
    auto *gc = new QGridLayout(cat);
    Lbl_Trad[2] = NamedLabel(cat, Indexed("Lbl_Trad", 2), "Double symmetrical I profiles");
    Lbl_Trad[3] = NamedLabel(cat, Indexed("Lbl_Trad", 3), "Selected Profile");
    Lbl_SelectedProfile = NamedLabel(cat, QStringLiteral("Lbl_SelectedProfile"), "IPE 300");
    QFont bold = Lbl_SelectedProfile->font();
    bold.setBold(true);
    Lbl_SelectedProfile->setFont(bold);
    Cmd_Catalogue = Button(cat, QStringLiteral("Cmd_Catalogue"), "Open Catalogue");
    properties(cat, 1);
    Unit_Izt[0] = UnitLabel(cat, Indexed("Unit_Izt", 0), UnitList::Izt);
    Unit_Izt[1] = UnitLabel(cat, Indexed("Unit_Izt", 1), UnitList::Izt);
    Unit_Iw[0] = UnitLabel(cat, Indexed("Unit_Iw", 0), UnitList::Iw);
    Unit_Dim[0] = UnitLabel(cat, Indexed("Unit_Dim", 0), UnitList::Dim);
    Unit_Dim[1] = UnitLabel(cat, Indexed("Unit_Dim", 1), UnitList::Dim);
    gc->addWidget(Lbl_Trad[2], 0, 0, 1, 3);
    gc->addWidget(Lbl_Trad[3], 1, 0, 1, 2);
    gc->addWidget(Lbl_SelectedProfile, 1, 2);
    gc->addWidget(Cmd_Catalogue, 2, 0, 1, 3);
    propertyRow(gc, 3, "Iz", Txt_Iz[1], Unit_Izt[0]);
    propertyRow(gc, 4, "It", Txt_It[1], Unit_Izt[1]);
    propertyRow(gc, 5, "Iw", Txt_Iw[1], Unit_Iw[0]);
    propertyRow(gc, 6, "\xce\xb2z", Txt_Betaz[1], Unit_Dim[0]);
    propertyRow(gc, 7, "zS", Txt_zS[1], Unit_Dim[1]);
    gc->setRowStretch(8, 1);
    m_sectionPanels->addWidget(cat);

    // 2: plate dimensions on the four shape pages, and the properties computed from them
    auto *dim = Img_TabSection[2] = new QWidget;
    dim->setObjectName(Indexed("Img_TabSection", 2));
    auto *gd = new QGridLayout(dim);
    Tab_Dim = new QTabWidget(dim);
    Tab_Dim->setObjectName(QStringLiteral("Tab_Dim"));
    Tab_Dim->setIconSize(QSize(24, 24));
    // Each of the four shape tabs has an empty slot layout; the single plate panel built below
    // starts in the first slot and is shared by all four.
    for (int k = 0; k < 4; ++k) {
        // Each page shows the sketch of its shape beside the place of the shared panel.
        auto *page = Img_FondDim[k] = new QWidget;
        page->setObjectName(Indexed("Img_FondDim", k));
        auto *row = new QHBoxLayout(page);
        Img_Dim[k] = new QLabel(page);
        Img_Dim[k]->setObjectName(Indexed("Img_Dim", k));
        Img_Dim[k]->setPixmap(QPixmap::fromImage(ShapeSketch::Sketch(k)));
        Img_Dim[k]->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        row->addWidget(Img_Dim[k], 0, Qt::AlignTop);
        m_dimSlot[k] = new QVBoxLayout;
        row->addLayout(m_dimSlot[k], 1);
        Tab_Dim->addTab(page, ShapeSketch::Icon(k), QString());
    }
    // Parented to the first shape page, the page whose slot receives it.
    Img_DimSect = new QWidget(Img_FondDim[0]);
    Img_DimSect->setObjectName(QStringLiteral("Img_DimSect"));
    auto *gp = new QGridLayout(Img_DimSect);
    gp->setContentsMargins(0, 0, 0, 0);
    struct Plate {
        NumericField **box;
        const char *name;
        const char *initial;
        int unit;
        int lbl;
        const char *caption;
    };
    // Each row gives the box member, object name, initial text, Unit_Dim index, Lbl index and
    // caption. Lbl 0 means an unnamed caption: h and tw get plain captions, while bf1 is stored as
    // Lbl[31].
    const Plate plates[] = {
        {&Txt_h, "Txt_h", "30", 2, 0, "h"},
        {&Txt_bf1, "Txt_bf1", "15", 3, 31, "bf1"},
        {&Txt_tf1, "Txt_tf1", "1.07", 4, 32, "tf1"},
        {&Txt_r1, "Txt_r1", "1.5", 21, 68, "r1"},
        {&Txt_bf2, "Txt_bf2", "15", 5, 33, "bf2"},
        {&Txt_tf2, "Txt_tf2", "1.07", 6, 34, "tf2"},
        {&Txt_r2, "Txt_r2", "1.5", 22, 69, "r2"},
        {&Txt_tw, "Txt_tw", "0.71", 7, 0, "tw"},
    };
    int row = 0;
    // Rows 0 to 7 follow the table order, so r1 sits between tf1 and bf2.
    for (const Plate &pl : plates) {
        *pl.box = Field(Img_DimSect, QString::fromUtf8(pl.name), pl.initial, 1);
        Unit_Dim[pl.unit] = UnitLabel(Img_DimSect, Indexed("Unit_Dim", pl.unit), UnitList::Dim);
        QLabel *caption = pl.lbl ? (Lbl[pl.lbl] = NamedLabel(Img_DimSect, Indexed("Lbl", pl.lbl),
                                                             pl.caption))
                                 : Caption(Img_DimSect, pl.caption);
        gp->addWidget(caption, row, 0);
        gp->addWidget(*pl.box, row, 1);
        gp->addWidget(Unit_Dim[pl.unit], row, 2);
        ++row;
    }
    // After the loop row is 8: OK sits under the values column, and row 9 takes the spare height.
    Cmd_Dimensions = Button(Img_DimSect, QStringLiteral("Cmd_Dimensions"), "OK");
    gp->addWidget(Cmd_Dimensions, row, 1);
    gp->setRowStretch(row + 1, 1);
    m_dimSlot[0]->addWidget(Img_DimSect);

    Cmd_MoreProperties = Button(dim, QStringLiteral("Cmd_MoreProperties"), "More...");
    // Panel 2's computed boxes are made here, outside the shared plate panel, so they stay visible
    // on every shape tab.
    properties(dim, 2);
    Unit_Izt[2] = UnitLabel(dim, Indexed("Unit_Izt", 2), UnitList::Izt);
    Unit_Izt[3] = UnitLabel(dim, Indexed("Unit_Izt", 3), UnitList::Izt);
    Unit_Iw[1] = UnitLabel(dim, Indexed("Unit_Iw", 1), UnitList::Iw);
    // Unit_Dim 8 and 9 follow the plate units 2 to 7; the radii use 21 and 22.
    Unit_Dim[8] = UnitLabel(dim, Indexed("Unit_Dim", 8), UnitList::Dim);
    Unit_Dim[9] = UnitLabel(dim, Indexed("Unit_Dim", 9), UnitList::Dim);
    auto *computed = new QGridLayout;
    propertyRow(computed, 0, "Iz", Txt_Iz[2], Unit_Izt[2]);
    propertyRow(computed, 1, "It", Txt_It[2], Unit_Izt[3]);
    propertyRow(computed, 2, "Iw", Txt_Iw[2], Unit_Iw[1]);
    propertyRow(computed, 3, "\xce\xb2z", Txt_Betaz[2], Unit_Dim[8]);
    propertyRow(computed, 4, "zS", Txt_zS[2], Unit_Dim[9]);
    computed->addWidget(Cmd_MoreProperties, 5, 1);
    computed->setColumnStretch(3, 1);
    gd->addWidget(Tab_Dim, 0, 0);
    gd->addLayout(computed, 1, 0);
    gd->setRowStretch(2, 1);
    m_sectionPanels->addWidget(dim);

    // 3: properties typed by the user
    auto *prop = Img_TabSection[3] = new QWidget;
    prop->setObjectName(Indexed("Img_TabSection", 3));
    auto *gt = new QGridLayout(prop);
    Lbl_Trad[4] = NamedLabel(prop, Indexed("Lbl_Trad", 4), "Give directly the properties");
    properties(prop, 3);
    Unit_Izt[4] = UnitLabel(prop, Indexed("Unit_Izt", 4), UnitList::Izt);
    Unit_Izt[5] = UnitLabel(prop, Indexed("Unit_Izt", 5), UnitList::Izt);
    Unit_Iw[2] = UnitLabel(prop, Indexed("Unit_Iw", 2), UnitList::Iw);
    Unit_Dim[10] = UnitLabel(prop, Indexed("Unit_Dim", 10), UnitList::Dim);
    gt->addWidget(Lbl_Trad[4], 0, 0, 1, 3);
    propertyRow(gt, 1, "Iz", Txt_Iz[3], Unit_Izt[4]);
    propertyRow(gt, 2, "It", Txt_It[3], Unit_Izt[5]);
    propertyRow(gt, 3, "Iw", Txt_Iw[3], Unit_Iw[2]);
    propertyRow(gt, 4, "\xce\xb2z", Txt_Betaz[3], Unit_Dim[10]);
    gt->setRowStretch(5, 1);
    m_sectionPanels->addWidget(prop);

    // Deferred to the first show of the stack: the room can only be measured once the widgets can
    // be shown.
    new On_FirstShow(m_sectionPanels, [this] { Reserve_SectionPanelRoom(); });
    return Cdr_TabSection;
}

void Frm_Vorlix::Reserve_SectionPanelRoom()
{
    // A panel never shown counts its controls as hidden and asks for too little room:
    // each panel and shape page is shown once, out of sight, then the one in front again.
    const QSignalBlocker quietModes(m_sectionPanels);
    // The panel in front is remembered and brought back at the end.
    QWidget *const mode = m_sectionPanels->currentWidget();
    for (int i = 0; i < m_sectionPanels->count(); ++i) {
        m_sectionPanels->setCurrentIndex(i);
        // Only the dimensions panel has inner shape tabs to go through.
        if (m_sectionPanels->currentWidget() != Img_TabSection[2])
            continue;
        const QSignalBlocker quietShapes(Tab_Dim); // no change of shape is handled
        const int shape = Tab_Dim->currentIndex();
        // Each shape tab is brought forward once, so each page takes the room its contents need.
        for (int k = 0; k < Tab_Dim->count(); ++k)
            Tab_Dim->setCurrentIndex(k);
        Tab_Dim->setCurrentIndex(shape);
        // The plate fields keep the room of the shape with both flanges.
        Show_DimFields(1);
        // The old minimum is cleared first so the new one is taken from the hint alone, with
        // nothing kept from an earlier call.
        Img_DimSect->setMinimumSize(0, 0);
        Img_DimSect->setMinimumSize(Img_DimSect->sizeHint());
        // The plate fields go back to the shape actually selected, keeping the larger minimum just
        // set.
        Show_DimFields(shape);
    }
    // The panel saved above returns to the front while signals are still blocked, so no mode
    // change is reported.
    m_sectionPanels->setCurrentWidget(mode);
}
