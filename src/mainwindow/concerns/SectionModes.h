// The section of the main window: its three definition modes, the section given by
// its plate dimensions (the four shape pages, their OK command and the section
// computed from the plates), the section picture and zG beside the computed
// properties. Reaches the window's controls through the window it belongs to.
#pragma once

#include "model/SectionProps.h"
#include "section/SectionDrawing.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class Frm_Vorlix;
class NumericField;

class Section_Modes {
public:
    explicit Section_Modes(Frm_Vorlix &window) : w(window) {}
    Section_Modes(const Section_Modes &) = delete;
    Section_Modes &operator=(const Section_Modes &) = delete;

    // The mode buttons, the shape pages and the other-properties command connected.
    void Wire_Section();

    // ---- section by plate dimensions and the section modes ----
    // The shape pages laid out once, before the data are filled: page 0 in front with
    // its fields, empty tab captions (each tab shows its shape).
    void Arranger_DimSection();
    // A change of shape page (also by code): the panel goes onto the new page, the
    // computed properties (2) are emptied (zG kept), the section picture cleared in the
    // dimensions mode, the fields of the new shape shown and, unless a project file is
    // being read, the flange the new shape shares copied from the one the old shape
    // showed. `previous` is the page left.
    void Tab_Dim_Click(int previous);
    // The OK of the plate dimensions, also run by code: checks the fields the page
    // shows (numbers, then no negative value and the ranges, in the page's order),
    // completes those it does not show, computes the section and draws it. Returns false
    // when it refused a plate (it has shown the message itself and left Msg_Error empty)
    // or when the section cannot be computed (Msg_Error then still holds the message).
    // Without Inhibit_Events set it first clears the buckling results; the flag ends as
    // it was. `refused`, when given, receives the plate refused (none otherwise).
    bool Cmd_Dimensions_Click() { return Cmd_Dimensions_Click(nullptr); }
    bool Cmd_Dimensions_Click(QPointer<QWidget> *refused);
    // The section of the plates (display texts of members (2), zG and the record); on
    // a geometric failure `failed` is true and nothing changes.
    void Calculer_SectionIMono(bool &failed);
    // The three section modes: each shows its own panel and, depending on
    // Inhibit_Events, draws the section and clears the buckling results.
    void Opt_Catalogue_Click();
    void Opt_Dimensions_Click();
    void Opt_Properties_Click();
    // The other properties of the section of the plates as the fields give them now.
    void Cmd_MoreProperties_Click();
    // The section of the plates on display, computed without a word and without
    // touching the window: nothing when a field the page shows is no number, is
    // negative or out of range, or when the plates make no section.
    std::optional<Mod_Section::Type_SectionProps> Plates_Section() const;
    // From their first showing on, the section panels keep the room of the largest of
    // them (every mode's panel, the shape page with both flanges), so that the section
    // picture beside them keeps its size whatever mode or shape is in front.
    void Reserve_SectionPanelRoom();

    // ---- the section picture ----
    // Clears Img_Section and draws the section of the chosen definition mode from the
    // fields and the catalogue profile (SectionDrawing::Draw_Section).
    void Draw_Section();
    // What the section drawing reads, gathered from the window as it is.
    SectionDrawing::Inputs Section_DrawingInputs() const;
    // zG, the centroid's height above the underside of the section computed from its
    // plates, as a text in display units: kept beside Txt_zS[2] by the section
    // computation and read by the drawing, the project file and the 3D view. The number
    // it stands for is held in cm, so that a change of the length unit shows it again
    // in the new unit, as the other fields.
    const QString &zG_Tag() const { return m_zGTag; }
    void Set_zGTag(const QString &text);
    // The length unit changed: zG, when a number, shown again in the new unit.
    void Dim_UnitChanged();

private:
    Frm_Vorlix &w;

    // A field the shape page shows, with its range in cm.
    struct Plate_Check {
        NumericField *Field;
        double Lower, Upper;
    };
    // The fields of shape `page` in the order of its range checks.
    std::vector<Plate_Check> Plate_Checks(int page) const;
    // The plates in cm as the OK command computes them on shape `page`: the held values
    // of the fields shown, the others completed as the shape implies.
    Mod_Section::Type_PlateDims Plate_Dims(int page) const;
    // Shows the fields, labels and units of the flange sets of shape `page`.
    void Show_DimFields(int page);
    void Show_SectionPanel(int mode);

    int m_dimPage = 0; // the shape page in front, for the page left
    QString m_zGTag;
    double m_zG = 0.0; // cm
};
