// A fresh main window per test (the shared state it touches is put back by the
// guard every test runs in, support/SharedState.h).
#pragma once

#include "mainwindow/Frm_Vorlix.h"
#include "platform/NumericField.h"
#include "support/UiFake.h"
#include "app/Globals.h"
#include "dialogs/UnitLists.h"
#include "core/Messages.h"
#include "core/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

enum class Stale { Untouched, Cleared, Mixed };

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Mod_Vorlix::Msg_ProcessComment = "Ready";
        Mod_Vorlix::Inhibit_Events = false;
        w = std::make_unique<Frm_Vorlix>();
    }
    void TearDown() override
    {
        w.reset();
    }

    // Something drawn on a picture, as a drawing operation leaves it.
    static void Draw(PictureBox *picture)
    {
        picture->Cls();
        picture->Line(0, 0, picture->ScaleWidth(), picture->ScaleHeight(), 0x0000FF);
    }

    // Nothing drawn: every pixel has the background colour.
    static bool Blank(const PictureBox *picture)
    {
        const QImage image = picture->image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }

    // The window as after a computation: results and pictures on display.
    void ShowResults()
    {
        w->Lbl_Iteration->setText(QStringLiteral("12"));
        w->Lbl_CurrentValue->setText(QStringLiteral("1.5"));
        w->Txt_mucr->setText(QStringLiteral("1.234"));
        w->Txt_Mcr->setText(QStringLiteral("98.7"));
        w->Results.Buckling.Message = "Converged";
        w->Show_Status();
        Draw(w->Img_Eigenmode);
        w->Results.Buckling.Max_ModeComponent = 1.0f;
        for (int k = 0; k < 2; ++k) {
            w->Txt_Mmax[k]->setText(QStringLiteral("42"));
            w->Lbl_xfMmax[k]->setText(QStringLiteral("0.500"));
        }
        Draw(w->Img_Forces);
        Draw(w->Img_Loads);
        w->Data_Changed = false;
    }

    // The section computed from its plates, as the section computation writes it.
    void ShowComputedSection()
    {
        const bool inhibit = Mod_Vorlix::Inhibit_Events;
        Mod_Vorlix::Inhibit_Events = true;
        w->Txt_Iz[2]->setText(QStringLiteral("603.8"));
        w->Txt_It[2]->setText(QStringLiteral("19.9"));
        w->Txt_Iw[2]->setText(QStringLiteral("126330"));
        w->Txt_Betaz[2]->setText(QStringLiteral("0"));
        w->Txt_zS[2]->setText(QStringLiteral("0"));
        Draw(w->Img_Section);
        Mod_Vorlix::Inhibit_Events = inhibit;
    }

    Stale Buckling() const
    {
        const bool shown[] = {w->Lbl_Iteration->text() == "12", w->Lbl_CurrentValue->text() == "1.5",
                              w->Txt_mucr->text() == "1.234", w->Txt_Mcr->text() == "98.7",
                              w->Lbl_Comment->text() == "Converged",
                              !Blank(w->Img_Eigenmode), w->Results.Buckling.Max_ModeComponent == 1.0f};
        const bool cleared[] = {w->Lbl_Iteration->text() == "0", w->Lbl_CurrentValue->text() == "0",
                                w->Txt_mucr->text() == "0", w->Txt_Mcr->text() == "0",
                                w->Lbl_Comment->text() == "Ready",
                                Blank(w->Img_Eigenmode), w->Results.Buckling.Max_ModeComponent == 0.0f};
        return Classify(shown, cleared);
    }

    Stale Forces() const
    {
        bool shown[6], cleared[6];
        for (int k = 0; k < 2; ++k) {
            shown[2 * k] = w->Txt_Mmax[k]->text() == "42";
            shown[2 * k + 1] = w->Lbl_xfMmax[k]->text() == "0.500";
            cleared[2 * k] = w->Txt_Mmax[k]->text() == "0";
            cleared[2 * k + 1] = w->Lbl_xfMmax[k]->text() == "0";
        }
        shown[4] = !Blank(w->Img_Forces);
        shown[5] = !Blank(w->Img_Loads);
        cleared[4] = !shown[4];
        cleared[5] = !shown[5];
        return Classify(shown, cleared);
    }

    // Page changes and redraws may show a message (data refused, a zero moment): it is
    // recorded here, never shown as a real modal box.
    ScriptedUi ui;
    std::unique_ptr<Frm_Vorlix> w;

private:
    template <size_t N>
    static Stale Classify(const bool (&shown)[N], const bool (&cleared)[N])
    {
        bool allShown = true, allCleared = true;
        for (size_t i = 0; i < N; ++i) {
            allShown = allShown && shown[i];
            allCleared = allCleared && cleared[i];
        }
        return allShown ? Stale::Untouched : allCleared ? Stale::Cleared : Stale::Mixed;
    }

};

inline std::ostream &operator<<(std::ostream &os, Stale s)
{
    return os << (s == Stale::Untouched ? "untouched" : s == Stale::Cleared ? "cleared" : "mixed");
}
