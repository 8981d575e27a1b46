// What the results report shows of the main window: its texts, captions, boxes and
// legend colours as they are displayed now, the clock, and the images of its pictures.
#include "mainwindow/concerns/WindowCommands.h"

#include "mainwindow/Frm_Vorlix.h"

#include "app/Language.h"
#include "core/AppTitle.h"
#include "core/BoundedText.h"
#include "model/FieldCatalog.h"
#include "platform/CheckValue.h"
#include "platform/Colour.h"
#include "platform/LocaleText.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"
#include "platform/WidgetLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QRadioButton>
#include <QTabWidget>

using namespace Mod_Vorlix;

namespace {

std::string Shown(const QLineEdit *box) { return StdStr(box->text()); }
std::string Shown(const QLabel *label) { return StdStr(label->text()); }
std::string Shown(const QComboBox *list) { return StdStr(list->currentText()); }
std::string Shown(const QGroupBox *frame) { return StdStr(frame->title()); }
std::string Shown(const QAbstractButton *button) { return StdStr(button->text()); }

std::uint32_t LegendColour(const QCheckBox *box) { return BgrOf(box->palette().color(QPalette::WindowText)); }

} // namespace

Window_Commands::Report_Source Window_Commands::Report_Gather()
{
    // The pictures on pages not in front are laid out at the size of the page in front
    // first (Qt lays out a page only when it is shown): each redraws itself at its new
    // size, so the report pastes what the page will show, and the texts below are read
    // after those drawings.
    for (int k = 0; w.Tab_Vorlix->isVisible() && k < w.Tab_Vorlix->count(); ++k)
        if (k != w.Tab_Vorlix->currentIndex())
            Lay_OutHidden(w.Tab_Vorlix->widget(k), w.Tab_Vorlix->currentWidget()->geometry());

    Report_Source source;
    Mod_Report::Report_Data &d = source.Data;
    d.Language_Code = StdStr(Language_Code);
    d.Major = App_Major;
    d.Minor = App_Minor;
    d.Revision = App_Revision;
    d.Date_Sep = StdStr(Locale_DateSeparator());
    d.Time_Sep = StdStr(Locale_TimeSeparator());
    const QDateTime now = QDateTime::currentDateTime();
    d.Now = {now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
             now.time().minute()};

    for (int k : {1, 2, 3, 4, 5, 6, 10, 11, 12, 18})
        d.Cdr_Trad[k] = Shown(w.Cdr_Trad[k]);
    for (int k : {3, 5, 11})
        d.Lbl_Trad[k] = Shown(w.Lbl_Trad[k]);
    d.Opt_Catalogue = Shown(w.Opt_Catalogue);
    d.Opt_Dimensions = Shown(w.Opt_Dimensions);
    d.Opt_Properties = Shown(w.Opt_Properties);
    d.Unit_L = Shown(w.Unit_L[0]);
    d.Unit_EG = Shown(w.Unit_EG[0]);
    d.Unit_Izt = Shown(w.Unit_Izt[0]);
    d.Unit_Iw = Shown(w.Unit_Iw[0]);
    d.Unit_Dim = Shown(w.Unit_Dim[0]);
    d.Unit_M = Shown(w.Unit_M[0]);
    d.Unit_q = Shown(w.Unit_q[0]);
    d.Unit_F = Shown(w.Unit_F[0]);

    // Every field of the catalogue, as shown.
    const std::vector<Mod_Fields::Field_Row> &rows = Mod_Fields::Field_Catalog();
    for (const Window_Form::Form_Field &f : w.Fields().Bound_Fields())
        rows[f.Row].Report(d) = Shown(f.Box);
    const std::vector<Mod_Fields::Box_Row> &boxes = Mod_Fields::Box_Catalog();
    for (const auto &[box, row] : w.Fields().Bound_Boxes())
        boxes[row].Report(d) = Chk_Ticked(box);
    d.Txt_NB = Shown(w.Txt_NB);

    d.Section_Mode = w.Opt_Catalogue->isChecked()    ? Mod_Form::Mode_Catalogue
                     : w.Opt_Dimensions->isChecked() ? Mod_Form::Mode_Dimensions
                                                   : Mod_Form::Mode_Properties;
    d.Lbl_SelectedProfile = Shown(w.Lbl_SelectedProfile);
    d.Dim_Page = w.Tab_Dim->currentIndex();

    for (int k = 0; k < Field_Changes::Nb_RestraintLists; ++k) {
        const RestraintCombo *list = w.Changes().Restraint_List(k);
        Mod_Report::Restraint_Shown &r = d.Lst[k];
        r.Text = StdStr(list->Text());
        if (const QLabel *unit = list->UnitLabel()) {
            r.Unit = Shown(unit);
            // Shown as the window sets it, whichever page is in front: a label on a page
            // not in front is not visible, yet not hidden.
            r.Unit_Shown = !unit->isHidden();
        }
    }

    d.Support = w.Opt_AA->isChecked()   ? Mod_Efforts::Support_AA
                : w.Opt_EA->isChecked() ? Mod_Efforts::Support_EA
                : w.Opt_EE->isChecked() ? Mod_Efforts::Support_EE
                                      : Mod_Efforts::Support_EL;

    d.Colour_EffM = LegendColour(w.Chk_EffM);
    d.Colour_EffV = LegendColour(w.Chk_EffV);
    d.Colour_v = LegendColour(w.Chk_v);
    d.Colour_t = LegendColour(w.Chk_t);
    d.Colour_vp = LegendColour(w.Chk_vp);
    d.Colour_tp = LegendColour(w.Chk_tp);

    d.Txt_Mmax = Shown(w.Txt_Mmax[0]);
    d.Lbl_xfMmax = Shown(w.Lbl_xfMmax[0]);
    d.Lbl_Method = Shown(w.Lbl_Method);
    d.Lbl_Tolerance = Shown(w.Lbl_Tolerance);
    d.Lbl_Iteration = Shown(w.Lbl_Iteration);
    d.Lbl_Comment = Bounded_Text(w.Results.Buckling.Status_Line()); // the results' status, as the page shows it
    d.Txt_mucr = Shown(w.Txt_mucr);
    d.Txt_Mcr = Shown(w.Txt_Mcr);

    // The pictures' images as they stand when the build comes to them.
    source.Pictures = [&w = w](Mod_Report::Picture picture) -> QImage {
        switch (picture) {
        case Mod_Report::Picture::Dim: {
            const int k = w.Tab_Dim->currentIndex();
            return k >= 0 && k < 4 ? w.Img_Dim[k]->pixmap().toImage() : QImage();
        }
        case Mod_Report::Picture::Loads:
            return w.Img_Loads->image();
        case Mod_Report::Picture::Forces:
            return w.Img_Forces->image();
        case Mod_Report::Picture::Eigenmode:
            return w.Img_Eigenmode->image();
        }
        return QImage();
    };
    return source;
}
