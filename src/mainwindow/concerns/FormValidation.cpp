// Validation of the beam description before it is used (a computation, a save, a page
// change, a redraw). One pass: beam page, restraints page, loads page; the first check
// that fails stops it, leaves its message in Msg_Error and shows the offending field
// selected on its page. The checks themselves are model/FormCheck.h, over the data as
// the window holds them; they show no message box: their callers do.
#include "mainwindow/concerns/FormValidation.h"

#include "mainwindow/Frm_Vorlix.h"

#include "app/Options.h"

#include "engine/EngineState.h"
#include "model/FormCheck.h"
#include "platform/CheckValue.h"
#include "platform/NumericField.h"
#include "platform/RestraintCombo.h"
#include "platform/Ui.h"
#include "app/Globals.h"
#include "platform/TextHelpers.h"
#include "dialogs/Frm_Options.h"
#include "dialogs/UnitLists.h"
#include "core/Messages.h"
#include "core/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>

using namespace Mod_Vorlix;

namespace {

constexpr int PageBeam = 0;
constexpr int PageRestraints = 1;
constexpr int PageLoads = 2;

QString TextOf(const QWidget *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    return QString();
}

} // namespace

bool Form_Validation::IsNumValid(QWidget *control, int page)
{
    if (IsNumText(StdStr(TextOf(control))))
        return true;
    Msg_Error = Msg_NotNumeric;
    Select_Text(control, page);
    return false;
}

std::string Form_Validation::Limits_Text(const QWidget *control, double factor, double lower, double upper) const
{
    // The unit the field shows: its quantity's unit, or a spring's unit label.
    QString unit;
    if (const Window_Form::Form_Field *f = w.Fields().Field_Of(control); f && f->List >= 0)
        unit = Unit_Name(w.Options(), static_cast<UnitList>(f->List));
    else if (auto *list = qobject_cast<const RestraintCombo *>(control); list && list->UnitLabel())
        unit = list->UnitLabel()->text();
    // A field that takes a sign is bounded in magnitude: -upper to upper.
    const auto *field = qobject_cast<const NumericField *>(control);
    const bool signedValue = field && field->signMode() == 0;
    return Mod_Check::Limits_Text(factor, lower, upper, signedValue, StdStr(unit), Decimal_Sep);
}

bool Form_Validation::IsValueInLimits(QWidget *control, double factor, double lower, double upper,
                                 int page)
{
    if (Mod_Check::In_Limits(w.Fields().Held_Value(control, factor), lower, upper))
        return true;
    Msg_Error = Msg_OutOfLimits + Limits_Text(control, factor, lower, upper);
    Select_Text(control, page);
    return false;
}

bool Form_Validation::IsDataOK(Data_Fault *fault)
{
    const Mod_Vorlix::Inhibit_Guard inhibit;
    return IsDataBeamOK(fault) && IsDataRestraintsOK(fault) && IsDataLoadsOK(fault);
}

void Form_Validation::Show_DataError(int code)
{
    if (Msg_Error.empty())
        return;
    const std::string message = Msg_Error;
    Msg_Error.clear();
    ++m_redrawMessageDepth;
    ShowError(message, code);
    --m_redrawMessageDepth;
}

bool Form_Validation::IsNotNegative(QWidget *control, double factor, int page, double lower, double upper)
{
    if (!(w.Fields().Held_Value(control, factor) < 0.0))
        return true;
    Msg_Error = Msg_OutOfLimits + Limits_Text(control, factor, lower, upper);
    Select_Text(control, page);
    return false;
}

bool Form_Validation::Run_Check(int page, bool *plates, Data_Fault *fault)
{
    // What the texts say that the held numbers cannot.
    Mod_Check::Text_State texts;
    texts.Fields.resize(w.Fields().Bound_Fields().size());
    for (const Window_Form::Form_Field &f : w.Fields().Bound_Fields()) {
        const QString text = f.Box->text();
        texts.Fields[f.Row] = IsNumText(StdStr(text))       ? Mod_Check::Text_Kind::Number
                              : text.trimmed().isEmpty() ? Mod_Check::Text_Kind::Empty
                                                         : Mod_Check::Text_Kind::Other;
    }
    for (int k = 0; k < Field_Changes::Nb_RestraintLists; ++k) {
        const RestraintCombo *list = w.Changes().Restraint_List(k);
        texts.Restraint_Number[k] = IsNumText(StdStr(TextOf(list)));
        if (const QLabel *unit = list->UnitLabel())
            texts.Restraint_Unit[k] = StdStr(unit->text());
    }
    const Type_Options options = w.Options();
    for (int k = 0; k < UnitList_Count; ++k)
        texts.Unit_Names[k] = StdStr(Unit_Name(options, UnitList(k)));
    texts.Decimal_Sep = Decimal_Sep;

    const Mod_Form::Form_Data &form = w.Form();
    bool fromPlates = false;
    const std::optional<Mod_Check::Failure> failure =
        page == PageBeam          ? Mod_Check::Check_Beam(form, texts, fromPlates)
        : page == PageRestraints ? Mod_Check::Check_Restraints(form, texts)
                                 : Mod_Check::Check_Loads(form, texts);
    if (plates)
        *plates = fromPlates;
    if (!failure)
        return true;
    Msg_Error = failure->Message;
    QWidget *field = nullptr;
    if (failure->Element_Count)
        field = w.Txt_NB;
    else if (failure->Restraint >= 0)
        field = w.Changes().Restraint_List(failure->Restraint);
    else if (failure->Row)
        for (const Window_Form::Form_Field &f : w.Fields().Bound_Fields())
            if (&Mod_Fields::Field_Catalog()[f.Row] == failure->Row)
                field = f.Box;
    if (fault)
        *fault = Data_Fault{field, failure->Page};
    if (field)
        Select_Text(field, failure->Page);
    return false;
}

bool Form_Validation::IsDataBeamOK(Data_Fault *fault)
{
    bool plates = false;
    if (!Run_Check(PageBeam, &plates, fault))
        return false;
    if (plates) {
        // The command shows its own message; a section it cannot make leaves the
        // message in Msg_Error too, which the caller must not show a second time.
        QPointer<QWidget> refused;
        if (!w.Section().Cmd_Dimensions_Click(&refused)) {
            if (fault)
                *fault = Data_Fault{refused, PageBeam};
            Msg_Error.clear();
            return false;
        }
        return Msg_Error.empty();
    }
    return true;
}

bool Form_Validation::IsDataRestraintsOK(Data_Fault *fault) { return Run_Check(PageRestraints, nullptr, fault); }

bool Form_Validation::IsDataLoadsOK(Data_Fault *fault) { return Run_Check(PageLoads, nullptr, fault); }

void Form_Validation::Select_Text(QWidget *control, int page)
{
    w.Tab_Vorlix->setCurrentIndex(page);
    if (!control)
        return;
    Mod_Vorlix::Select_TextAll(control);
    if (auto *area = qobject_cast<QScrollArea *>(w.Tab_Vorlix->widget(page)))
        area->ensureWidgetVisible(control);
    control->setFocus(Qt::OtherFocusReason);
}
