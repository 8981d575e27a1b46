// Clearing of the results on display when the data they came from change.
#include "mainwindow/Frm_Vorlix.h"

#include "platform/BoundedLabel.h"
#include "platform/TextHelpers.h"
#include "core/Messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>

// Marks the buckling results stale. The result fields read 0, the mode picture is blanked and
// Data_Changed is set. The held results are cleared before the process comment is put into them.
void Frm_Vorlix::InitProcessInfo()
{
    Show_NoResult();
    Img_Eigenmode->Cls();
    Data_Changed = true;
    Results.Clear_Buckling();
    Results.Buckling.Message = Mod_Vorlix::Msg_ProcessComment;
    Show_Status();
}

void Frm_Vorlix::Show_NoResult()
{
    Lbl_Iteration->setText(QStringLiteral("0"));
    Lbl_CurrentValue->setText(QStringLiteral("0"));
    Txt_mucr->setText(QStringLiteral("0"));
    Txt_Mcr->setText(QStringLiteral("0"));
}

void Frm_Vorlix::Show_Status(const Mod_Vorlix::Type_Buckling &buckling)
{
    Mod_Vorlix::Set_BoundedText(Lbl_Comment, buckling.Status_Line());
}

// Internal-force counterpart. Both copies of Mmax and its abscissa go back to 0, the copies
// Calculer_Efforts keeps in step. The force and load pictures are blanked and the held forces
// cleared.
void Frm_Vorlix::InitEffortsInfo()
{
    Txt_Mmax[0]->setText(QStringLiteral("0"));
    Lbl_xfMmax[0]->setText(QStringLiteral("0"));
    Txt_Mmax[1]->setText(QStringLiteral("0"));
    Lbl_xfMmax[1]->setText(QStringLiteral("0"));
    Img_Forces->Cls();
    Img_Loads->Cls();
    Data_Changed = true;
    Results.Clear_Forces();
}
