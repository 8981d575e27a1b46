// The catalogue mode's profile: the catalogue window opened by Cmd_Catalogue, what its
// OK writes into this window, the change of the profile name, and a click on the
// section picture.
#include "mainwindow/Frm_Vorlix.h"

#include "app/Globals.h"
#include "platform/NumericField.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>
#include <utility>

void Frm_Vorlix::Wire_Catalogue()
{
    Lbl_SelectedProfile->setTextFormat(Qt::PlainText); // the name comes from a file
    connect(Cmd_Catalogue, &QPushButton::clicked, this, [this] { Cmd_Catalogue_Click(); });
    connect(Img_Section, &PictureBox::Click, this, [this] { Img_Section_Click(); });
}

void Frm_Vorlix::Cmd_Catalogue_Click() { Frm_Section::Show_Catalogue(this); }

void Frm_Vorlix::Lbl_SelectedProfile_Change()
{
    if (Mod_Vorlix::Inhibit_Events)
        return;
    InitProcessInfo();
    Section().Draw_Section();
}

void Frm_Vorlix::Img_Section_Click() { Section().Draw_Section(); }

QString Frm_Vorlix::Catalogue_ProfileName() const { return Lbl_SelectedProfile->text(); }

bool Frm_Vorlix::Catalogue_Busy() const { return Computation().Running(); }

void Frm_Vorlix::Catalogue_SetField(Catalogue_Field field, const QString &text)
{
    NumericField *box = nullptr;
    switch (field) {
    case Catalogue_Field::Iz: box = Txt_Iz[1]; break;
    case Catalogue_Field::It: box = Txt_It[1]; break;
    case Catalogue_Field::Iw: box = Txt_Iw[1]; break;
    case Catalogue_Field::Betaz: box = Txt_Betaz[1]; break;
    }
    if (box)
        box->setText(text);
}

void Frm_Vorlix::Catalogue_SetProfileName(const QString &name)
{
    Lbl_SelectedProfile->setText(name);
    Lbl_SelectedProfile_Change();
}
