// The catalogue mode's profile: the catalogue window opened by Cmd_Catalogue, what its
// OK writes into the main window, and the change of the profile name.
#include "mainwindow/concerns/WindowCatalogue.h"

#include "mainwindow/Frm_Vorlix.h"

#include "app/Globals.h"
#include "platform/NumericField.h"

#include <QLabel>
#include <QPushButton>

// A child of the window: the catalogue window closes when it is destroyed with it.
Window_Catalogue::Window_Catalogue(Frm_Vorlix &window) : QObject(&window), w(window) {}

void Window_Catalogue::Wire_Catalogue()
{
    w.Lbl_SelectedProfile->setTextFormat(Qt::PlainText); // the name comes from a file
    QObject::connect(w.Cmd_Catalogue, &QPushButton::clicked, &w, [this] { Cmd_Catalogue_Click(); });
    QObject::connect(w.Img_Section, &PictureBox::Click, &w, [this] { w.Pictures().Img_Section_Click(); });
}

void Window_Catalogue::Cmd_Catalogue_Click() { Frm_Section::Show_Catalogue(this); }

void Window_Catalogue::Lbl_SelectedProfile_Change()
{
    if (Mod_Vorlix::Inhibit_Events)
        return;
    w.InitProcessInfo();
    w.Section().Draw_Section();
}

QString Window_Catalogue::Catalogue_ProfileName() const { return w.Lbl_SelectedProfile->text(); }

bool Window_Catalogue::Catalogue_Busy() const { return w.Computation().Running(); }

void Window_Catalogue::Catalogue_SetField(Catalogue_Field field, const QString &text)
{
    NumericField *box = nullptr;
    switch (field) {
    case Catalogue_Field::Iz: box = w.Txt_Iz[1]; break;
    case Catalogue_Field::It: box = w.Txt_It[1]; break;
    case Catalogue_Field::Iw: box = w.Txt_Iw[1]; break;
    case Catalogue_Field::Betaz: box = w.Txt_Betaz[1]; break;
    }
    if (box)
        box->setText(text);
}

void Window_Catalogue::Catalogue_SetProfileName(const QString &name)
{
    w.Lbl_SelectedProfile->setText(name);
    Lbl_SelectedProfile_Change();
}
