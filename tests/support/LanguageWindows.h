// The program's windows as they open in one of the shipped languages, for the tests
// that read what they show: the main window loaded as at start-up, the options with
// their units, and the texts of any window gathered control by control.
#pragma once

#include "mainwindow/Frm_Vorlix.h"
#include "app/Apply_Language.h"
#include "app/Globals.h"
#include "dialogs/Frm_Options.h"
#include "dialogs/UnitLists.h"
#include "support/ShippedLanguage.h"
#include "support/UiFake.h"
#include "support/ValueGuard.h"

#include <QComboBox>
#include <QMap>
#include <QString>

#include <memory>

namespace LanguageWindows {

// A shipped language in use, with the program folder, the decimal separator and the
// unit factors put back afterwards.
class InLanguage {
public:
    explicit InLanguage(const char *code) : language_(code)
    {
        Mod_Vorlix::Path_App = TestSupport::binDir() + QLatin1Char('/');
        Mod_Vorlix::Path_SectionDB = Mod_Vorlix::Path_App + QStringLiteral("SECTION.DB");
        Mod_Vorlix::Decimal_Sep = ".";
        // The shared options window follows a language change as every open window does.
        Mod_Vorlix::Apply_Language(&Frm_Options::Instance());
    }
    ~InLanguage() { Mod_Vorlix::UnitFactors = factors_; }

private:
    TestSupport::ValueGuard<QString> app_{Mod_Vorlix::Path_App, Mod_Vorlix::Path_App};
    TestSupport::ValueGuard<QString> db_{Mod_Vorlix::Path_SectionDB, Mod_Vorlix::Path_SectionDB};
    TestSupport::ValueGuard<std::string> sep_{Mod_Vorlix::Decimal_Sep, Mod_Vorlix::Decimal_Sep};
    TestSupport::ValueGuard<QString> file_{Mod_Vorlix::CurrentFileName, Mod_Vorlix::CurrentFileName};
    Mod_Vorlix::Type_UnitFactors factors_ = Mod_Vorlix::UnitFactors;
    TestSupport::ShippedLanguage language_;
};

// The main window as the program opens it (texts, layout, defaults), at its default size.
inline std::unique_ptr<Frm_Vorlix> OpenMainWindow()
{
    auto w = std::make_unique<Frm_Vorlix>();
    Mod_Vorlix::Apply_Language(w.get());
    w->Startup().Arrange_Form();
    w->Startup().Initialisations();
    w->Startup().First_Drawings(); // as the load does once the window shows
    return w;
}

// Chooses, for every unit list, the item that `pick` names (its index in the list) and
// applies it as the options' OK does.
template <class Pick> void ChooseUnits(Frm_Vorlix &w, Pick pick)
{
    Frm_Options &o = Frm_Options::Instance();
    o.Set_MainWindow(&w.Options_Link());
    o.BackUp_Options();
    for (int k = 0; k < Mod_Vorlix::UnitList_Count; ++k) {
        QComboBox *list = o.Lst_Unit(static_cast<Mod_Vorlix::UnitList>(k));
        list->setCurrentIndex(pick(static_cast<Mod_Vorlix::UnitList>(k), list));
    }
    o.Traiter_Units();
}

// Every text a window shows, by the place of its control in the window: captions, titles,
// labels, button, tab, menu and list texts, place-holders, tips and the lines of a
// read-only text. Keys are stable from one build of a window to the next.
QMap<QString, QString> Texts(QWidget *window);

} // namespace LanguageWindows
