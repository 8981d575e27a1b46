// The main window's data as plain values (Mod_Form::Form_Data) and their binding to the
// controls: which field holds which number, the numbers following the texts, the texts
// derived from the numbers where the program writes them, the data read from and
// written to the window whole, and the project file's lines met with their controls.
// One instance per window (Frm_Vorlix::Fields()); it reaches the controls through the
// window.
#pragma once

#include "model/FormData.h"
#include "model/ProjectFile.h"
#include "model/Units.h"

#include <QString>

#include <cstddef>
#include <utility>
#include <vector>

class Frm_Vorlix;
class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

class Window_Form {
public:
    explicit Window_Form(Frm_Vorlix &window) : w(window) {}
    Window_Form(const Window_Form &) = delete;
    Window_Form &operator=(const Window_Form &) = delete;

    // The fields whose numbers the data hold, one per row of the field catalogue
    // (model/FieldCatalog.h): each field, where its number lives and the unit list of
    // its quantity (-1: a ratio without unit).
    struct Form_Field {
        QLineEdit *Box;
        double &(*Of)(Mod_Form::Form_Data &);
        int List;
        size_t Row;   // its row of the field catalogue, Mod_Fields::Field_Catalog()
        QLabel *Unit; // its unit label, or nullptr
    };
    // Each row of the catalogues meets its control, and the held numbers follow the
    // fields' texts from then on. Run once, by the window's constructor, before any
    // change handling is wired.
    void Bind_Form();
    // The bound fields in catalogue order, and the check boxes of the data, each with
    // its row of Mod_Fields::Box_Catalog().
    const std::vector<Form_Field> &Bound_Fields() const { return m_fields; }
    const std::vector<std::pair<QCheckBox *, size_t>> &Bound_Boxes() const { return m_boxes; }
    // The binding of `control`, or nullptr when the data hold no number of it.
    const Form_Field *Field_Of(const QWidget *control) const;

    // The data with the boxes, buttons and list indexes read as they stand now
    // (Frm_Vorlix::Form()).
    const Mod_Form::Form_Data &Data()
    {
        Read_States();
        return m_form;
    }
    // The held data as they are, nothing read: for the handlers that work on the
    // numbers the fields follow.
    Mod_Form::Form_Data &Held() { return m_form; }

    // Reads every field into the held values: after the program has set the fields
    // as a whole (the defaults, a project file) in the units then in force.
    void Read_Form();
    // psi shown as its coupling with M1 and M2 shows it (three decimals) once the
    // fields were set as a whole: a number that form holds exactly takes it; any other
    // text ("?", a psi typed with more decimals) stays. No change handling runs: the
    // value is the same.
    void Show_PsiForm();
    // Holds `value` (daN, cm) for a field the data include and shows it in the field's
    // unit, or shows `text` when one is given ("?" for a value that cannot be computed).
    // The field's change handling runs as for any write.
    void Show_Value(QLineEdit *field, double value, const QString &text = QString());
    // The value a control stands for in daN and cm: the held value of a field or list
    // the data include, otherwise the number of its text times `factor`.
    double Held_Value(const QWidget *control, double factor) const;
    // The display text of a held value in the unit of `list` (-1: none).
    static QString Display_Text(double value, int list);
    // The values shown in the units of `lists` are shown again from their held
    // numbers, in the units now in force (what an accepted unit change shows).
    void Units_Changed(const std::vector<Mod_Vorlix::UnitList> &lists);

    // ---- project files (WindowForm_Project.cpp) -----------------------------------------
    // The description as a project file keeps it, and the counts of the lists its
    // reader checks the file against.
    Mod_Project::Project_Data Project_Description();
    Mod_Project::Project_Limits Project_ListLimits() const;
    // Puts a description that Parse_Project accepted on the options and the window.
    void Apply_Project(const Mod_Project::Project_Data &data, const QString &path);
    // An earlier description of this window put back (changes discarded): its data and
    // options as Apply_Project puts them, the values then shown in the units in force
    // now; the options' data folder and Path_DataDir stay.
    void Restore_Project(const Mod_Project::Project_Data &data);

private:
    void Field_Text(const Form_Field &field);
    void Restraint_Text(int slot);
    void Read_States();
    // The project file's N lines shown in plain text fields, with their line numbers,
    // and its check-box lines.
    std::vector<std::pair<int, QLineEdit *>> Project_Fields() const;
    std::vector<std::pair<int, QCheckBox *>> Project_Boxes() const;

    Frm_Vorlix &w;
    std::vector<Form_Field> m_fields;
    std::vector<std::pair<QCheckBox *, size_t>> m_boxes;
    Mod_Form::Form_Data m_form;
    QWidget *m_writing = nullptr; // the field whose text the held value is written to
};
