// Every window of the program opened in English and then in French: no control shows
// in French the very text it shows in English, except the words both languages write
// alike (symbols, unit names, a few words such as "Options").
#include "support/LanguageWindows.h"

#include "app/Frm_DirectSolve.h"
#include "directdata/Frm_DirectData.h"
#include "mainwindow/View3DData.h"
#include "results/Frm_EigenVector3D.h"
#include "section/Frm_Properties.h"
#include "platform/HelpViewer.h"
#include "results/Frm_Edit.h"
#include "results/Frm_EigenVector.h"
#include "section/Frm_Section.h"
#include "dialogs/Frm_About.h"
#include "dialogs/Frm_Help.h"
#include "dialogs/MiniCalculette.h"
#include "dialogs/SplashScreen.h"
#include "model/Units.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"
#include "core/Messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QApplication>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Mod_Vorlix;
using LanguageWindows::Texts;

// What every window shows, window by window, in the language in use.
QMap<QString, QString> ProgramTexts()
{
    QMap<QString, QString> all;
    auto gather = [&all](const QString &window, QWidget *w) {
        const QMap<QString, QString> texts = Texts(w);
        for (auto it = texts.begin(); it != texts.end(); ++it)
            all.insert(window + QLatin1Char(':') + it.key(), it.value());
    };
    auto flushDeletes = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };

    ScriptedUi ui; // the closing box of the computation below
    // The main window, open while the others copy its menus.
    std::unique_ptr<Frm_Vorlix> w = LanguageWindows::OpenMainWindow();
    gather(QStringLiteral("main"), w.get());
    // The windows copy their menus' captions from the main window: this one. A main
    // window an earlier test left open (in another language) steps aside meanwhile.
    QList<QPointer<QWidget>> aside;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != w.get() && top->objectName() == QLatin1String("Frm_Vorlix")) {
            top->setObjectName(QStringLiteral("Frm_Vorlix_Aside"));
            aside << top;
        }
    const auto back = qScopeGuard([&aside] {
        for (const QPointer<QWidget> &top : aside)
            if (top)
                top->setObjectName(QStringLiteral("Frm_Vorlix"));
    });

    Frm_Options options;
    options.Form_Load();
    gather(QStringLiteral("options"), &options);

    QPointer<Frm_About> about = Frm_About::Create();
    about->StartSysInfo(); // a child window of the about box
    gather(QStringLiteral("about"), about);
    delete about;

    // a report an earlier test built is none of this language's texts
    if (Frm_Edit::Loaded())
        delete &Frm_Edit::instance();
    Frm_Edit &report = Frm_Edit::instance();
    report.Form_Load();
    gather(QStringLiteral("report"), &report);

    Type_EigenTableData mode;
    mode.Nb_Nodes = 2;
    mode.L = 100.0;
    mode.Mode.assign(9, 0.5);
    QPointer<Frm_EigenVector> table = Frm_EigenVector::Create(mode);
    gather(QStringLiteral("table"), table);
    delete table;

    Frm_Section &catalogue = Frm_Section::Show_Catalogue(&w->Catalogue());
    gather(QStringLiteral("catalogue"), &catalogue);
    catalogue.close();

    Frm_Help &pictures = Frm_Help::instance();
    Apply_Language(&pictures);
    gather(QStringLiteral("help pictures"), &pictures);

    HelpViewer &help = HelpViewer::instance();
    help.Show_Help(QString(), 0); // the window's texts, and what it says without a help file
    gather(QStringLiteral("help"), &help);

    Frm_DirectSolve &batch = Frm_DirectSolve::Instance();
    Apply_Language(&batch);
    gather(QStringLiteral("batch"), &batch);
    Frm_DirectSolve::Unload();

    SplashScreen &splash = SplashScreen::instance();
    const QString disclaimer = splash.Lbl_Disclaimer->text();
    gather(QStringLiteral("splash"), &splash);
    SplashScreen::Unload();

    // The disclaimer asked at start-up: its buttons are the toolkit's.
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(App_Title), disclaimer,
                    QMessageBox::Ok | QMessageBox::Cancel);
    gather(QStringLiteral("disclaimer"), &box);

    MiniCalculette &calculator = MiniCalculette::instance(w.get());
    gather(QStringLiteral("calculator"), &calculator);
    calculator.close();

    QPointer<Frm_Properties> properties = Frm_Properties::Create(Mod_Section::Type_SectionProps{}, w.get());
    properties->Form_Load();
    gather(QStringLiteral("properties"), properties);
    delete properties;

    NbElements_New = 50;
    QPointer<Frm_DirectData> editor = Frm_DirectData::Create(nullptr);
    gather(QStringLiteral("editor"), editor);
    delete editor;

    // The 3D view of a computed mode.
    QTemporaryDir dir;
    TestSupport::ValueGuard<QString> vrx(Path_FileVRX, dir.filePath(QStringLiteral("Vorlix.VRX")));
    w->Computation().Proceed_Click();
    QPointer<Frm_EigenVector3D> view = Frm_EigenVector3D::Create(View3D_Data(*w), w.get());
    EXPECT_FALSE(view.isNull());
    if (view) {
        gather(QStringLiteral("3D view"), view);
        delete view;
    }

    flushDeletes();
    return all;
}

// Texts that are the same in both languages by right.
bool SameInBothLanguages(const QString &text)
{
    static const QRegularExpression letters(QStringLiteral("\\p{L}"));
    if (!text.contains(letters))
        return true; // numbers and signs
    for (int k = 0; k < UnitList_Count; ++k)
        for (const UnitItem &u : Unit_ListDef(static_cast<UnitList>(k)).Items)
            if (text == QLatin1String(u.Name))
                return true;
    // Symbols of quantities ("x/L", "M1", "bf1", "μcr", "θ′", "Mmax"), and the lines of
    // properties "symbol = value unit".
    static const QRegularExpression symbols(QStringLiteral(
        "^(\\S{1,3}|Mmax|→ X|\\+-x/=|\\S{1,6}\\s+=\\s.*|(\\S{1,3}, )+\\S{1,3}|[A-Za-z]{1,3}(\\.[a-z]{1,3})+)$"));
    // Words written alike, the version line, paths, the language list's names, profiles.
    static const QRegularExpression alike(QStringLiteral(
        "^(Vorlix|Options|Section|Moments|Zoom|Point [12]|OK|Version .*|Vorlix \\d.*|/.*|UK  English|FR  Fran.ais|"
        "IPE( \\d+)?|HE[ABM]( \\d+)?)$"));
    return text.contains(symbols) || text.contains(alike);
}

TEST(FrenchTexts, NoWindowShowsItsEnglishTextInFrench)
{
    QMap<QString, QString> english, french;
    {
        LanguageWindows::InLanguage uk("UK");
        english = ProgramTexts();
    }
    {
        LanguageWindows::InLanguage fr("FR");
        french = ProgramTexts();
    }
    ASSERT_GT(english.size(), 300);
    if (qEnvironmentVariableIsSet("VORLIX_DUMP_TEXTS"))
        for (auto it = french.begin(); it != french.end(); ++it)
            std::printf("%s = %s | %s\n", qPrintable(it.key()), qPrintable(english.value(it.key())), qPrintable(it.value()));
    QStringList left;
    for (auto it = french.begin(); it != french.end(); ++it) {
        const auto en = english.find(it.key());
        if (en != english.end() && en.value() == it.value() && !SameInBothLanguages(it.value()))
            left << it.key() + QStringLiteral(" = ") + it.value();
    }
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char('\n')).toStdString();
    // The same controls in both languages.
    EXPECT_EQ(english.keys().size(), french.keys().size());
}

} // namespace

namespace {

// A value outside its limits: the message names them after its own text, in the unit the
// field shows, with the language's words and the locale's separator.
TEST(FrenchTexts, ValueOutsideItsLimitsNamesThemInTheUnitShown)
{
    LanguageWindows::InLanguage language("FR");
    TestSupport::SepGuard comma(",");
    ScriptedUi ui;
    std::unique_ptr<Frm_Vorlix> w = LanguageWindows::OpenMainWindow();
    LanguageWindows::ChooseUnits(*w, [](UnitList list, QComboBox *box) {
        return list == UnitList::L ? box->findText(QStringLiteral("mm")) : box->currentIndex();
    });
    const QString limits = QStr(Msg_OutOfLimits);

    w->Txt_L->setText(QStringLiteral("50")); // 100 elements of 0,5 mm
    EXPECT_FALSE(w->Checks().IsDataOK());
    EXPECT_EQ(QStr(Msg_Error), QStringLiteral("L/N : ") + limits + QStringLiteral(" (10 à 3000 mm)"));
    w->Txt_L->setText(QStringLiteral("10000"));

    w->Txt_xf1->setText(QStringLiteral("1,5"));
    EXPECT_FALSE(w->Checks().IsDataOK());
    EXPECT_EQ(QStr(Msg_Error), limits + QStringLiteral(" (0 à 1)"));
    w->Txt_xf1->setText(QStringLiteral("0,5"));

    w->Txt_zq1->setText(QStringLiteral("-300")); // a quarter of the span either way
    EXPECT_FALSE(w->Checks().IsDataOK());
    EXPECT_EQ(QStr(Msg_Error), limits + QStringLiteral(" (-250 à 250 cm)"));
    w->Txt_zq1->setText(QStringLiteral("0"));

    w->Opt_G->setChecked(true);
    w->Txt_G->setText(QStringLiteral("-1"));
    EXPECT_FALSE(w->Checks().IsDataOK());
    EXPECT_EQ(QStr(Msg_Error), limits + QStringLiteral(" (au moins 0 MPa)"));
    Msg_Error.clear();
}

} // namespace

// The hint under the unsaved-changes questions breaks only between its three choices:
// a choice ("Annuler : revenir") is never split over two lines of its box.
TEST(FrenchTexts, SaveChoicesBreakOnlyBetweenChoices)
{
    for (const char *code : {"UK", "FR"}) {
        SCOPED_TRACE(code);
        LanguageWindows::InLanguage language(code);
        for (const std::string *choices : {&Mod_Vorlix::Msg_ProjectSaveChoices, &Mod_Vorlix::Msg_DD_SaveChoices}) {
            const QStringList pieces = QString::fromStdString(*choices).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_EQ(pieces.size(), 3) << *choices;
            for (const QString &piece : pieces)
                EXPECT_EQ(piece.count(QLatin1Char(':')), 1) << piece.toStdString();
        }
    }
}
