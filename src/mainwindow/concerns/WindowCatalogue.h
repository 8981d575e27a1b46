// The catalogue mode's profile: the catalogue window opened by Cmd_Catalogue, what its
// OK writes into the main window (the Catalogue_Client the catalogue works for) and the
// change of the profile name. One instance per window (Frm_Vorlix::Catalogue()); it is
// a QObject destroyed with the window, which closes the catalogue window.
#pragma once

#include "section/Frm_Section.h"

#include <QObject>
#include <QString>

class Frm_Vorlix;

class Window_Catalogue : public QObject, public Catalogue_Client {
public:
    explicit Window_Catalogue(Frm_Vorlix &window);
    Window_Catalogue(const Window_Catalogue &) = delete;
    Window_Catalogue &operator=(const Window_Catalogue &) = delete;

    // The catalogue button and the section picture's click connected; run once, by the
    // window's constructor.
    void Wire_Catalogue();
    // Opens the catalogue window, or brings it to the front when it is open.
    void Cmd_Catalogue_Click();
    // The catalogue profile's name changed: unless Inhibit_Events is set, the results
    // are stale and the section is drawn again. Called explicitly after the caption of
    // Lbl_SelectedProfile is set (a label raises no change).
    void Lbl_SelectedProfile_Change();
    // What the catalogue's OK writes here (Catalogue_Client).
    QString Catalogue_ProfileName() const override;
    bool Catalogue_Busy() const override;
    void Catalogue_SetField(Catalogue_Field field, const QString &text) override;
    void Catalogue_SetProfileName(const QString &name) override;

private:
    Frm_Vorlix &w;
};
