// The section given by its plate dimensions: the four shape pages, their OK command
// and the section computed from the plates; the three section modes; the section
// picture; the window of the section's other properties.
//
// Shapes and the fields each page shows (the others are completed by OK):
//   0 doubly symmetric I   h, tw, bf1, tf1, r1    set 2 := set 1
//   1 mono-symmetric I     all eight              -
//   2 T, flange on top     h, tw, bf1, tf1, r1    bf2 := tw, tf2 := 0, r2 := 0
//   3 T, flange below      h, tw, bf2, tf2, r2    bf1 := tw, tf1 := 0, r1 := 0
#include "mainwindow/concerns/SectionModes.h"

#include "mainwindow/Frm_Vorlix.h"

#include "app/Globals.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/Profile.h"
#include "platform/EventInhibit.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"
#include "platform/Ui.h"
#include "section/Frm_Properties.h"
#include "dialogs/UnitLists.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Mod_Vorlix;

namespace {

constexpr int PageBeam = 0; // the page of Tab_Vorlix that holds the section

// Ranges of the plates, cm.
constexpr double H_Min = 3.0, H_Max = 300.0;
constexpr double Tw_Min = 0.1, Tw_Max = 10.0;
constexpr double Bf_Min = 0.1, Bf_Max = 300.0;
constexpr double Tf_Min = 0.1, Tf_Max = 20.0;
constexpr double R_Min = 0.0, R_Max = 10.0;

} // namespace

void Section_Modes::Wire_Section()
{
    // Qt tells the page chosen; the page left is the one kept from the change before.
    QObject::connect(w.Tab_Dim, &QTabWidget::currentChanged, &w, [this](int page) {
        const int previous = m_dimPage;
        m_dimPage = page;
        Tab_Dim_Click(previous);
    });
    QObject::connect(w.Cmd_MoreProperties, &QPushButton::clicked, &w, [this] { Cmd_MoreProperties_Click(); });
    // A mode button's handling runs when it becomes chosen, by the user or by code.
    auto onChosen = [this](QRadioButton *b, void (Section_Modes::*handler)()) {
        QObject::connect(b, &QRadioButton::toggled, &w, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onChosen(w.Opt_Catalogue, &Section_Modes::Opt_Catalogue_Click);
    onChosen(w.Opt_Dimensions, &Section_Modes::Opt_Dimensions_Click);
    onChosen(w.Opt_Properties, &Section_Modes::Opt_Properties_Click);
}

// ---- shape pages -----------------------------------------------------------------------

void Section_Modes::Show_DimFields(int page)
{
    QWidget *const set1[] = {w.Flange_Caption(1, 0), w.Flange_Caption(1, 1), w.Flange_Caption(1, 2),
                             w.Flange_Unit(1, 0), w.Flange_Unit(1, 1), w.Flange_Unit(1, 2),
                             w.Txt_bf1, w.Txt_tf1, w.Txt_r1};
    QWidget *const set2[] = {w.Flange_Caption(2, 0), w.Flange_Caption(2, 1), w.Flange_Caption(2, 2),
                             w.Flange_Unit(2, 0), w.Flange_Unit(2, 1), w.Flange_Unit(2, 2),
                             w.Txt_bf2, w.Txt_tf2, w.Txt_r2};
    if (page == 1) {
        const char *captions[2][3] = {{"bf1", "tf1", "r1"}, {"bf2", "tf2", "r2"}};
        for (int flange = 1; flange <= 2; ++flange)
            for (int k = 0; k < 3; ++k)
                w.Flange_Caption(flange, k)->setText(QString::fromLatin1(captions[flange - 1][k]));
    } else {
        // One flange: its set reads plainly bf, tf, r.
        const int flange = page == 3 ? 2 : 1;
        w.Flange_Caption(flange, 0)->setText(QStringLiteral("bf"));
        w.Flange_Caption(flange, 1)->setText(QStringLiteral("tf"));
        w.Flange_Caption(flange, 2)->setText(QStringLiteral("r"));
    }
    for (QWidget *w : set1)
        w->setVisible(page != 3);
    for (QWidget *w : set2)
        w->setVisible(page == 1 || page == 3);
}

void Section_Modes::Arranger_DimSection()
{
    for (int k = 0; k < w.Tab_Dim->count(); ++k)
        w.Tab_Dim->setTabText(k, QString());
    Show_DimFields(0);
    w.Tab_Dim->setCurrentIndex(0);
}

void Section_Modes::Tab_Dim_Click(int previous)
{
    const int page = w.Tab_Dim->currentIndex();
    if (page < 0)
        return;
    for (QVBoxLayout *slot : w.Dim_Slot)
        slot->removeWidget(w.Img_DimSect);
    w.Dim_Slot[page]->addWidget(w.Img_DimSect);
    w.Img_DimSect->show();

    // The properties computed are those of the shape left; zG stays with them.
    for (NumericField *box : {w.Txt_Iz[2], w.Txt_It[2], w.Txt_Iw[2], w.Txt_Betaz[2]})
        box->setText(QString());
    w.Txt_zS[2]->setText(QString());
    if (w.Opt_Dimensions->isChecked())
        w.Img_Section->Cls();
    Show_DimFields(page);

    // The flange the new shape shows takes the values of the one the old shape showed,
    // unless a project file is being read (its fields are as the file gives them).
    if (!w.Reading_Project) {
        auto copy = [](NumericField *const (&to)[3], NumericField *const (&from)[3]) {
            for (int i = 0; i < 3; ++i)
                to[i]->setText(from[i]->text());
        };
        NumericField *const set1[3] = {w.Txt_bf1, w.Txt_tf1, w.Txt_r1};
        NumericField *const set2[3] = {w.Txt_bf2, w.Txt_tf2, w.Txt_r2};
        if (previous == 3 && (page == 0 || page == 1 || page == 2))
            copy(set1, set2);
        else if ((page == 1 && previous == 2) || (page == 3 && (previous == 0 || previous == 2)))
            copy(set2, set1);
    }
    w.Reading_Project = false;
}

// ---- OK command -------------------------------------------------------------------------

std::vector<Section_Modes::Plate_Check> Section_Modes::Plate_Checks(int page) const
{
    const Plate_Check h{w.Txt_h, H_Min, H_Max}, tw{w.Txt_tw, Tw_Min, Tw_Max};
    const Plate_Check bf1{w.Txt_bf1, Bf_Min, Bf_Max}, tf1{w.Txt_tf1, Tf_Min, Tf_Max}, r1{w.Txt_r1, R_Min, R_Max};
    const Plate_Check bf2{w.Txt_bf2, Bf_Min, Bf_Max}, tf2{w.Txt_tf2, Tf_Min, Tf_Max}, r2{w.Txt_r2, R_Min, R_Max};
    switch (page) {
    case 1: return {h, bf1, bf2, tf1, tf2, tw, r1, r2};
    case 3: return {h, tw, bf2, tf2, r2};
    default: return {h, tw, bf1, tf1, r1};
    }
}

Mod_Section::Type_PlateDims Section_Modes::Plate_Dims(int page) const
{
    auto cm = [this](const NumericField *f) { return w.Fields().Held_Value(f, Coef_Dim); };
    Mod_Section::Type_PlateDims d{cm(w.Txt_h),   cm(w.Txt_bf1), cm(w.Txt_bf2), cm(w.Txt_tf1),
                                  cm(w.Txt_tf2), cm(w.Txt_tw),  cm(w.Txt_r1),  cm(w.Txt_r2)};
    switch (page) {
    case 0:
        d.bf2 = d.bf1;
        d.tf2 = d.tf1;
        d.r2 = d.r1;
        break;
    case 2:
        d.bf2 = d.tw;
        d.tf2 = 0.0;
        d.r2 = 0.0;
        break;
    case 3:
        d.bf1 = d.tw;
        d.tf1 = 0.0;
        d.r1 = 0.0;
        break;
    default: break;
    }
    return d;
}

bool Section_Modes::Cmd_Dimensions_Click(QPointer<QWidget> *refused)
{
    if (refused)
        *refused = nullptr;
    if (!Inhibit_Events)
        w.InitProcessInfo();
    const Inhibit_Guard inhibit;
    Msg_Error.clear();

    // Only the fields the page shows are checked: the others are completed from them
    // below, whatever they held (a project file may have left anything there).
    const int page = w.Tab_Dim->currentIndex();
    const std::vector<Plate_Check> checks = Plate_Checks(page);
    auto shown = [&checks](const NumericField *f) {
        return std::any_of(checks.begin(), checks.end(), [f](const Plate_Check &c) { return c.Field == f; });
    };
    QWidget *failing = nullptr;
    for (NumericField *f : {w.Txt_h, w.Txt_bf1, w.Txt_bf2, w.Txt_tf1, w.Txt_tf2, w.Txt_r1, w.Txt_r2, w.Txt_tw})
        if (!failing && shown(f) && !w.Checks().IsNumValid(f, PageBeam))
            failing = f;
    // No plate is negative (its magnitude would pass the range), then the ranges.
    for (const Plate_Check &c : checks)
        if (!failing && (!w.Checks().IsNotNegative(c.Field, Coef_Dim, PageBeam)
                         || !w.Checks().IsValueInLimits(c.Field, Coef_Dim, c.Lower, c.Upper, PageBeam)))
            failing = c.Field;
    if (failing) {
        if (refused)
            *refused = failing;
        // Also from code with the fields off screen: the message says what is wrong.
        ShowError(Msg_Error, 0);
        Msg_Error.clear();
        return false;
    }

    // The fields the shape does not show, as it implies them; texts copied as typed.
    switch (page) {
    case 0:
        w.Txt_bf2->setText(w.Txt_bf1->text());
        w.Txt_tf2->setText(w.Txt_tf1->text());
        w.Txt_r2->setText(w.Txt_r1->text());
        break;
    case 2:
        w.Txt_bf2->setText(w.Txt_tw->text());
        w.Txt_tf2->setText(QStringLiteral("0"));
        w.Txt_r2->setText(QStringLiteral("0"));
        break;
    case 3:
        w.Txt_bf1->setText(w.Txt_tw->text());
        w.Txt_tf1->setText(QStringLiteral("0"));
        w.Txt_r1->setText(QStringLiteral("0"));
        break;
    default: break;
    }

    bool failed = false;
    Calculer_SectionIMono(failed);
    if (failed) {
        Msg_Error = Msg_SectionInvalid;
        ShowError(Msg_Error, 0);
        return false;
    }
    Draw_Section();
    return true;
}

void Section_Modes::Calculer_SectionIMono(bool &failed)
{
    failed = false;
    const int page = w.Tab_Dim->currentIndex();
    const std::optional<Mod_Section::Type_SectionProps> s = Mod_Section::Compute_PlateSection(
        Plate_Dims(page), Mod_Section::FilletChecksApply(w.Opt_Dimensions->isChecked(), page));
    if (!s) {
        failed = true;
        return;
    }
    // The program's own writes: no change handling runs.
    const Inhibit_Guard inhibit;
    w.Fields().Show_Value(w.Txt_Iz[2], s->Sect_Iz);
    w.Fields().Show_Value(w.Txt_It[2], s->Sect_It);
    w.Fields().Show_Value(w.Txt_Iw[2], s->Sect_Iw);
    w.Fields().Show_Value(w.Txt_Betaz[2], s->Sect_Betaz);
    w.Fields().Show_Value(w.Txt_zS[2], s->Sect_zS);
    m_zG = s->Sect_zG;
    m_zGTag = w.Fields().Display_Text(m_zG, static_cast<int>(UnitList::Dim));
    Mod_Section::Section_Record = *s;
}

std::optional<Mod_Section::Type_SectionProps> Section_Modes::Plates_Section() const
{
    const int page = w.Tab_Dim->currentIndex();
    for (const Plate_Check &c : Plate_Checks(page)) {
        if (!IsNumText(StdStr(c.Field->text())))
            return std::nullopt;
        const double v = w.Fields().Held_Value(c.Field, Coef_Dim);
        if (v < 0.0 || v < c.Lower * 0.9999 || v > c.Upper * 1.0001)
            return std::nullopt;
    }
    return Mod_Section::Compute_PlateSection(
        Plate_Dims(page), Mod_Section::FilletChecksApply(w.Opt_Dimensions->isChecked(), page));
}

void Section_Modes::Set_zGTag(const QString &text)
{
    m_zGTag = text;
    m_zG = SafeVal(StdStr(text)) * Coef_Dim;
}

// ---- section picture ------------------------------------------------------------------

SectionDrawing::Inputs Section_Modes::Section_DrawingInputs() const
{
    using SectionDrawing::Mode;
    auto value = [](const QLineEdit *box) { return SafeVal(StdStr(box->text())); };
    SectionDrawing::Inputs in;
    in.mode = w.Opt_Dimensions->isChecked()   ? Mode::Dimensions
              : w.Opt_Properties->isChecked() ? Mode::Properties
                                              : Mode::Catalogue;
    in.profile = Profile;
    in.h = value(w.Txt_h);
    in.bf1 = value(w.Txt_bf1);
    in.bf2 = value(w.Txt_bf2);
    in.tf1 = value(w.Txt_tf1);
    in.tf2 = value(w.Txt_tf2);
    in.r1 = value(w.Txt_r1);
    in.r2 = value(w.Txt_r2);
    in.tw = value(w.Txt_tw);
    in.zS = value(w.Txt_zS[2]);
    in.zG = SafeVal(StdStr(m_zGTag));
    in.computed = !w.Txt_It[2]->text().trimmed().isEmpty();
    in.message = QStr(Msg_NoSectionDrawing);
    return in;
}

void Section_Modes::Draw_Section() { SectionDrawing::Draw_Section(*w.Img_Section, Section_DrawingInputs()); }

// ---- section modes --------------------------------------------------------------------

void Section_Modes::Show_SectionPanel(int mode) { w.Section_Panels->setCurrentWidget(w.Img_TabSection[mode]); }

void Section_Modes::Opt_Catalogue_Click()
{
    // The panel follows the chosen mode also while Inhibit_Events is set (a project
    // file chooses it), so that the panel shown is always the mode's.
    if (!Inhibit_Events) {
        Draw_Section();
        w.InitProcessInfo();
    }
    Show_SectionPanel(1);
}

void Section_Modes::Opt_Dimensions_Click()
{
    if (!Inhibit_Events)
        Draw_Section();
    w.InitProcessInfo();
    Show_SectionPanel(2);
}

void Section_Modes::Opt_Properties_Click()
{
    Draw_Section();
    w.InitProcessInfo();
    Show_SectionPanel(3);
}

// ---- other properties -------------------------------------------------------------------

void Section_Modes::Cmd_MoreProperties_Click()
{
    // Plates changed (or another shape chosen) since the last computation: computed now.
    if (w.Txt_Iz[2]->text().trimmed().isEmpty())
        Cmd_Dimensions_Click();
    if (w.Txt_Iz[2]->text().trimmed().isEmpty())
        return; // the command has shown its message
    // The properties (2) on display may come from a project file, not from a computation
    // of these plates: the window shows the section of the plates as they stand.
    const std::optional<Mod_Section::Type_SectionProps> section = Plates_Section();
    if (!section) {
        // The command says what is wrong with them; no window.
        Cmd_Dimensions_Click();
        return;
    }
    Frm_Properties::Show_Properties(*section, &w);
}

void Section_Modes::Reserve_SectionPanelRoom()
{
    // A panel never shown counts its controls as hidden and asks for too little room:
    // each panel and shape page is shown once, out of sight, then the one in front again.
    const QSignalBlocker quietModes(w.Section_Panels);
    QWidget *const mode = w.Section_Panels->currentWidget();
    for (int i = 0; i < w.Section_Panels->count(); ++i) {
        w.Section_Panels->setCurrentIndex(i);
        if (w.Section_Panels->currentWidget() != w.Img_TabSection[2])
            continue;
        const QSignalBlocker quietShapes(w.Tab_Dim); // no change of shape is handled
        const int shape = w.Tab_Dim->currentIndex();
        for (int k = 0; k < w.Tab_Dim->count(); ++k)
            w.Tab_Dim->setCurrentIndex(k);
        w.Tab_Dim->setCurrentIndex(shape);
        // The plate fields keep the room of the shape with both flanges.
        Show_DimFields(1);
        w.Img_DimSect->setMinimumSize(0, 0);
        w.Img_DimSect->setMinimumSize(w.Img_DimSect->sizeHint());
        Show_DimFields(shape);
    }
    w.Section_Panels->setCurrentWidget(mode);
}

void Section_Modes::Dim_UnitChanged()
{
    if (IsNumText(StdStr(m_zGTag)))
        m_zGTag = w.Fields().Display_Text(m_zG, static_cast<int>(UnitList::Dim));
}
