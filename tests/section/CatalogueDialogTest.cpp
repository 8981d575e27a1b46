// The catalogue window against small catalogues: which series and number it opens on,
// how the lists react, chosen by keys but not by typing, OK and Cancel, and every broken file with
// its message and nothing transferred. The main window is a recording fake here; the
// transfer into the real one is tested with the main window.
#include "section/Frm_Section.h"

#include "app/Globals.h"
#include "app/Language.h"
#include "core/NumberText.h"
#include "core/Profile.h"
#include "model/Units.h"
#include "support/ShippedLanguage.h"
#include "support/UiFake.h"
#include "support/ValueGuard.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

using namespace Mod_Section;
using TestSupport::ValueGuard;

namespace {

// Stands in for the main window and records each transfer call in call order. name is what the
// window reads as the wanted profile, and busy is what it reads as a running computation.
class FakeMain final : public Catalogue_Client {
public:
    // Tests that leave name alone open on IPE/300.
    QString name = QStringLiteral("IPE 300");
    bool busy = false;
    // Keeps order and repeats, so the OK test can compare the exact sequence of fields sent.
    std::vector<std::pair<Catalogue_Field, QString>> fields;
    QStringList names;

    QString Catalogue_ProfileName() const override { return name; }
    bool Catalogue_Busy() const override { return busy; }
    void Catalogue_SetField(Catalogue_Field field, const QString &text) override
    {
        fields.emplace_back(field, text);
    }
    void Catalogue_SetProfileName(const QString &n) override { names << n; }
    // True only while neither SetField nor SetProfileName has been called.
    bool Untouched() const { return fields.empty() && names.isEmpty(); }
};

// Three series: the number 300 in IPE and HEA, not in HEB; in the file the profiles
// are not in area order.
const char *Catalogue = "Test catalogue\r\n"
                        "1\r\n"
                        "IPE,3\r\n"
                        "IPE 600,600,220,12,19,24\r\n"
                        "IPE 80,80,46,3.8,5.2,5\r\n"
                        "IPE 300,300,150,7.1,10.7,15\r\n"
                        "1\r\n"
                        "HEA,2\r\n"
                        "HEA 300,290,300,8.5,14,27\r\n"
                        "HEA 100,96,100,5,8,12\r\n"
                        "1\r\n"
                        "HEB,2\r\n"
                        "HEB 100,100,100,6,10,12\r\n"
                        "HEB 200,200,200,9,15,18\r\n";

// Gives each test its own temporary folder holding the catalogue, with the catalogue path, the UK
// language and the "." separator set for it.
class CatalogueDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before it can open a window on a catalogue that was
        // never written.
        ASSERT_TRUE(dir.isValid());
        Write(Catalogue);
    }
    // Closes any window left open, because Open on a window still open returns that window
    // unchanged and would not reread a new wanted name.
    void TearDown() override { Close(); }

    QString Path() const { return dir.filePath(QStringLiteral("SECTION.DB")); }
    // Truncate makes a shorter text replace the whole file rather than leave the old tail after
    // it.
    void Write(const QByteArray &bytes)
    {
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // While a window is open this returns that same window, as the single-window test checks.
    Frm_Section &Open() { return Frm_Section::Show_Catalogue(&main); }
    static void Close()
    {
        // Loaded is null when no window is open, so closing twice is harmless.
        if (Frm_Section *w = Frm_Section::Loaded())
            w->close();
        // The window goes only when deferred deletes run, and the QPointer checks in the tests
        // rely on this flush.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString Shown(const Frm_Section &w)
    {
        // Gives "series/number", for example "HEA/300".
        return w.Lst_SectionSerie->currentText() + QLatin1Char('/') + w.Lst_SectionNumber->currentText();
    }
    static QStringList Items(const QComboBox *list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

    QTemporaryDir dir;
    ScriptedUi ui;
    FakeMain main;
    // Declared after dir because members are built in declaration order, and this one calls
    // dir.filePath.
    ValueGuard<QString> path{Mod_Vorlix::Path_SectionDB, dir.filePath(QStringLiteral("SECTION.DB"))};
    TestSupport::ShippedLanguage language{"UK"};
    // With this, the messages name "." as the decimal mark.
    TestSupport::SepGuard sep{"."};
};

TEST_F(CatalogueDialogTest, OpensOnTheWantedSeriesAndNumber)
{
    // Traced against the catalogue: "XYZ 300" finds no XYZ series and goes to HEA, which has 300;
    // "XYZ 200" goes to HEA, which has no 200, so it gives HEA 100.
    const struct {
        const char *wanted;
        const char *shown;
    } cases[] = {
        {"IPE 300", "IPE/300"},   // both present
        {"  IPE   300  ", "IPE/300"}, // blanks around the parts
        {"IPE 999", "IPE/80"},    // number absent: the smallest profile
        {"XYZ 300", "HEA/300"},   // series absent: the second series, the wanted number there
        {"XYZ 200", "HEA/100"},   // ... or its smallest profile
        {"300", "HEA/300"},       // no blank: all number, no series
        {"", "HEA/100"},
        {"ipe 300", "HEA/300"},   // series compare with their case
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wanted);
        main.name = QString::fromUtf8(c.wanted);
        Frm_Section &w = Open();
        EXPECT_EQ(Shown(w), QString::fromUtf8(c.shown));
        // The label is the shown pair with a blank for the slash, so "HEA/300" becomes "HEA 300".
        EXPECT_EQ(w.Lbl_SectionLabel->text(), QString(QString::fromUtf8(c.shown)).replace('/', ' '));
        EXPECT_EQ(QString::fromStdString(Current_Profile.Name), w.Lbl_SectionLabel->text());
        EXPECT_TRUE(w.Cmd_Transfert->isEnabled());
        // Each case needs a new window, since reopening an open one keeps its old choice.
        Close();
    }
    // No case, not even an absent series or an empty name, raises a message.
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(CatalogueDialogTest, ListsInFileAndAreaOrderAndTheWantedNumberKeptAcrossSeries)
{
    Frm_Section &w = Open();
    EXPECT_EQ(Items(w.Lst_SectionSerie), (QStringList{"IPE", "HEA", "HEB"}));
    // In the file IPE lists 600, 80, 300; the window sorts them by area into 80, 300, 600.
    EXPECT_EQ(Items(w.Lst_SectionNumber), (QStringList{"80", "300", "600"}));
    ASSERT_EQ(Tab_Profiles.size(), 4u);
    EXPECT_EQ(Tab_Profiles[2].Name, "300");

    // Choosing a series rereads its profiles and keeps the wanted number when the series has it.
    w.Lst_SectionSerie->setCurrentIndex(1); // a series chosen: read anew, 300 kept
    EXPECT_EQ(Shown(w), QStringLiteral("HEA/300"));
    EXPECT_EQ(Items(w.Lst_SectionNumber), (QStringList{"100", "300"}));
    w.Lst_SectionSerie->setCurrentIndex(2); // no 300 there: the smallest
    EXPECT_EQ(Shown(w), QStringLiteral("HEB/100"));
    w.Lst_SectionNumber->setCurrentIndex(1);
    EXPECT_EQ(w.Lbl_SectionLabel->text(), QStringLiteral("HEB 200"));
    // The file's depth of 200 for HEB 200 appears as 20, shown as 20.00 cm.
    EXPECT_EQ(Current_Profile.h, 20.0f);
    EXPECT_NE(w.Txt_SectionProperties->toPlainText().indexOf(QStringLiteral(" h     =           20.00 cm\n")), -1);
    // Having chosen HEB 200 by hand did not change the wanted number. If the wanted number had
    // become 200, which IPE lacks, the list would have fallen to IPE 80.
    w.Lst_SectionSerie->setCurrentIndex(0); // the wanted number still 300
    EXPECT_EQ(Shown(w), QStringLiteral("IPE/300"));
}

TEST_F(CatalogueDialogTest, TheCatalogueIsReadAnewAtEachSeriesChange)
{
    Frm_Section &w = Open();
    std::string edited = Catalogue;
    // 7 is the length of "HEA 100", so only the name changes, becoming "HEA 120".
    edited.replace(edited.find("HEA 100"), 7, "HEA 120");
    Write(QByteArray::fromStdString(edited));
    // The file changed after opening, so the new name can show only if the series change reads the
    // file again.
    w.Lst_SectionSerie->setCurrentIndex(1);
    EXPECT_EQ(Items(w.Lst_SectionNumber), (QStringList{"120", "300"}));
}

TEST_F(CatalogueDialogTest, EachListHasItsLabelBesideIt)
{
    Frm_Section &w = Open();
    // Geometry is laid out only once the window is shown and exposed.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const auto row = [](const QWidget *a, const QWidget *b) {
        // Two widgets share a row when their centres differ in height by less than half of b's
        // height.
        return std::abs(a->geometry().center().y() - b->geometry().center().y()) < b->height() / 2;
    };
    EXPECT_TRUE(row(w.Lbl_Trad[0], w.Lst_SectionSerie));
    EXPECT_TRUE(row(w.Lbl_Trad[1], w.Lst_SectionNumber));
    EXPECT_LT(w.Lbl_Trad[0]->geometry().right(), w.Lst_SectionSerie->geometry().left());
    EXPECT_TRUE(w.Lbl_SectionLabel->font().bold());
    EXPECT_TRUE(QFontInfo(w.Txt_SectionProperties->font()).fixedPitch());
}

TEST_F(CatalogueDialogTest, OneSeriesOpensOnItWhateverIsWanted)
{
    Write("1\r\nS,2\r\nS 1,100,50,4,5,7\r\nS 2,200,100,6,9,12\r\n");
    main.name = QStringLiteral("IPE 300");
    Frm_Section &w = Open();
    // The fallback lands on the only series, and since it has no 300 it opens on the smallest
    // profile, "1".
    EXPECT_EQ(Shown(w), QStringLiteral("S/1"));
    EXPECT_TRUE(w.Cmd_Transfert->isEnabled());
}

TEST_F(CatalogueDialogTest, TheListsAreChosenByKeysButNotByTyping)
{
    Frm_Section &w = Open();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (QComboBox *list : {w.Lst_SectionSerie, w.Lst_SectionNumber}) {
        list->setFocus();
        const int before = list->currentIndex();
        // These are letters that name items, such as H for HEA and HEB, yet the current item must
        // not move.
        QTest::keyClicks(list, QStringLiteral("HEB 6"));
        QTest::keyClick(list, Qt::Key_H);
        EXPECT_EQ(list->currentIndex(), before) << list->objectName().toStdString();
    }
    EXPECT_EQ(Shown(w), QStringLiteral("IPE/300"));
    // The arrows choose, in the list and in its drop-down (Alt+Down), as a click does.
    QTest::keyClick(w.Lst_SectionNumber, Qt::Key_Down);
    EXPECT_EQ(Shown(w), QStringLiteral("IPE/600"));
    QTest::keyClick(w.Lst_SectionSerie, Qt::Key_Down);
    EXPECT_EQ(w.Lst_SectionSerie->currentText(), QStringLiteral("HEA"));
    QTest::keyClick(w.Lst_SectionSerie, Qt::Key_Down, Qt::AltModifier);
    // The drop-down appears asynchronously, so the test waits for its view before sending keys to
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.Lst_SectionSerie->view()->isVisible(); }));
    QTest::keyClick(w.Lst_SectionSerie->view(), Qt::Key_Up);
    QTest::keyClick(w.Lst_SectionSerie->view(), Qt::Key_Return);
    EXPECT_EQ(w.Lst_SectionSerie->currentText(), QStringLiteral("IPE"));
}

TEST_F(CatalogueDialogTest, OkTransfersInOrderAndCloses)
{
    // Guards the globals that OK writes and the two factors that are changed below.
    ValueGuard<Mod_Vorlix::Type_Profile> profile(Mod_Vorlix::Profile, Mod_Vorlix::Type_Profile{});
    ValueGuard<float> izt(Mod_Vorlix::Coef_Izt, 1.0f);
    ValueGuard<float> iw(Mod_Vorlix::Coef_Iw, 1.0f);
    main.name = QStringLiteral("HEA 100");
    QPointer<Frm_Section> w = &Open();
    // The factors at the moment of OK count.
    Mod_Vorlix::Coef_Izt = 1e-4f;
    Mod_Vorlix::Coef_Iw = 1e-6f;
    QTest::mouseClick(w->Cmd_Transfert, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());

    Type_ProfileProp p;
    // HEA 100 in the file is 96,100,5,8,12. These become h 9.6, b 10, tf 0.8, tw 0.5 and r 1.2:
    // the file's fourth value goes to tf and its third to tw.
    Compute_ProfileProperties(Type_ProfileDim{"", 9.6f, 10, 0.8f, 0.5f, 1.2f}, p);
    using F = Catalogue_Field;
    // Formats with the window's own FormatSig, so the comparison is on identical text.
    const auto sig = [](double v) { return QString::fromStdString(Mod_Vorlix::FormatSig(v)); };
    // The required order is Iz, It, Iw, then Betaz, each property divided by its factor, with
    // Betaz always "0".
    const std::vector<std::pair<F, QString>> expected{
        {F::Iz, sig(double(p.Iz) / 1e-4f)}, {F::It, sig(double(p.It) / 1e-4f)},
        {F::Iw, sig(double(p.Iw) / 1e-6f)}, {F::Betaz, QStringLiteral("0")}};
    EXPECT_EQ(main.fields, expected);
    EXPECT_EQ(main.names, QStringList{QStringLiteral("HEA 100")});
    EXPECT_EQ(Mod_Vorlix::Profile_h, 9.6f);
    EXPECT_EQ(Mod_Vorlix::Profile_b, 10.0f);
    EXPECT_EQ(Mod_Vorlix::Profile_tf, 0.8f);
    EXPECT_EQ(Mod_Vorlix::Profile_tw, 0.5f);
    EXPECT_EQ(Mod_Vorlix::Profile_r, 1.2f);
}

TEST_F(CatalogueDialogTest, CancelAndTheCloseBoxTransferNothing)
{
    QPointer<Frm_Section> w = &Open();
    QTest::mouseClick(w->Cmd_Quitter, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    // After the deletion Open builds a new window, which the close box then removes in the same
    // way.
    w = &Open();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(main.Untouched());
}

TEST_F(CatalogueDialogTest, OneWindowRaisedWhileOpenAndMadeAnewAfterAClose)
{
    Frm_Section &first = Open();
    EXPECT_FALSE(first.isModal());
    EXPECT_EQ(first.parentWidget(), nullptr);
    // Without WA_QuitOnClose, closing this window does not count toward quitting the application.
    EXPECT_FALSE(first.testAttribute(Qt::WA_QuitOnClose));
    first.Lst_SectionSerie->setCurrentIndex(2);
    // A second Open returns the same object and leaves the user's choice in place.
    EXPECT_EQ(&Open(), &first);
    EXPECT_EQ(Shown(first), QStringLiteral("HEB/100")); // left as it was
    QPointer<Frm_Section> old = &first;
    Close();
    EXPECT_TRUE(old.isNull());
    // After a close, a new window reads the wanted name again and opens on IPE/300.
    EXPECT_EQ(Shown(Open()), QStringLiteral("IPE/300"));
}

TEST_F(CatalogueDialogTest, NoTransferWhileAComputationRuns)
{
    QPointer<Frm_Section> w = &Open();
    main.busy = true;
    // The window checks Catalogue_Busy only when told through this static call.
    Frm_Section::Computation_Changed();
    EXPECT_FALSE(w->Cmd_Transfert->isEnabled());
    QTest::mouseClick(w->Cmd_Transfert, Qt::LeftButton);
    // The click handler itself refuses while busy, not only the disabled button.
    w->Cmd_Transfert_Click(); // nor by a direct call
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(main.Untouched());
    // choosing another profile meanwhile keeps OK disabled
    w->Lst_SectionNumber->setCurrentIndex(0);
    EXPECT_FALSE(w->Cmd_Transfert->isEnabled());

    main.busy = false;
    Frm_Section::Computation_Changed();
    EXPECT_TRUE(w->Cmd_Transfert->isEnabled());
    QTest::mouseClick(w->Cmd_Transfert, Qt::LeftButton);
    EXPECT_EQ(main.names, QStringList{QStringLiteral("IPE 80")});
}

TEST_F(CatalogueDialogTest, AnEmptySeriesLeavesNothingToTransfer)
{
    // The series E holds no profiles.
    Write("1\r\nS,1\r\nS 1,100,50,4,5,7\r\n1\r\nE,0\r\n");
    main.name = QStringLiteral("S 1");
    Frm_Section &w = Open();
    ASSERT_EQ(Current_Profile.Name, "S 1");
    w.Lst_SectionSerie->setCurrentIndex(1);
    EXPECT_EQ(w.Lst_SectionNumber->count(), 0);
    // Leaving a series for an empty one clears the current profile instead of keeping S 1.
    EXPECT_EQ(Current_Profile.Name, ""); // the profile shown before is gone
    EXPECT_EQ(Current_Profile.Iz, 0.0f);
    EXPECT_TRUE(w.Lbl_SectionLabel->text().isEmpty());
    EXPECT_TRUE(w.Txt_SectionProperties->toPlainText().isEmpty());
    EXPECT_FALSE(w.Cmd_Transfert->isEnabled());
    w.Cmd_Transfert_Click();
    EXPECT_TRUE(main.Untouched());
    // An empty series is not a fault, so no message is raised.
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(CatalogueDialogTest, ABrokenFileGivesOneMessageEmptyListsAndNoTransfer)
{
    const QString file = dir.filePath(QStringLiteral("SECTION.DB"));
    const struct {
        const char *what;
        // Each case checks only the start of its message, with %1 filled by the file path.
        const char *text; // nullptr: no file
        const char *message;
    } cases[] = {
        {"missing", nullptr, "The section catalogue %1 is missing or cannot be read"},
        {"no series", "comment\r\n01\r\nS,1\r\n", "The section catalogue %1 holds no series"},
        {"short block", "1\r\nIPE,3\r\nIPE 300,300,150,7.1,10.7,15\r\n",
         "Error in the section catalogue %1, line 2: the file ends before"},
        {"count not whole", "1\r\nIPE,2.5\r\n", "Error in the section catalogue %1, line 2: the number of profiles"},
        {"count above 1000", "c\r\n1\r\nIPE\r\n1001\r\n",
         "Error in the section catalogue %1, line 4: the number of profiles of a series must be a whole number from 0 to 1000"},
        {"not a number", "1\r\nIPE,2\r\nIPE 80,80,46,3.8,5.2,5\r\nIPE 300,300,150,7.1,1O.7,15\r\n",
         "Error in the section catalogue %1, line 4: a dimension is not a number"},
        {"not finite", "1\r\nIPE,1\r\nIPE 300,300,150,7.1,10.7,inf\r\n",
         "Error in the section catalogue %1, line 3: a dimension is not a number"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The file is removed first so that the "missing" case has no file, and Write replaces it
        // in the other cases.
        QFile::remove(file);
        if (c.text)
            Write(c.text);
        // Cleared so that the size check counts only the messages from this opening.
        ui.messages.clear();
        Frm_Section &w = Open();
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].text.startsWith(QString::fromUtf8(c.message).arg(file)))
            << ui.messages[0].text.toStdString();
        EXPECT_EQ(w.Lst_SectionSerie->count(), 0);
        EXPECT_EQ(w.Lst_SectionNumber->count(), 0);
        EXPECT_TRUE(w.Lbl_SectionLabel->text().isEmpty());
        EXPECT_FALSE(w.Cmd_Transfert->isEnabled());
        QTest::mouseClick(w.Cmd_Transfert, Qt::LeftButton);
        // Both the click and a direct call must leave the fake untouched.
        w.Cmd_Transfert_Click();
        EXPECT_TRUE(main.Untouched());
        Close();
    }
}

TEST_F(CatalogueDialogTest, ImpossibleProfilesAreLeftOutWithAMessage)
{
    Write("1\r\nIPE,4\r\n"
          "IPE 80,80,46,3.8,5.2,5\r\n"
          "IPE 100,100,0,4.1,5.7,7\r\n"
          "IPE 120,120,64,4.4,6.3,-7\r\n"
          "IPE 0,0,0,0,0,0\r\n");
    main.name = QStringLiteral("IPE 0");
    Frm_Section &w = Open();
    // One message names both dropped lines together, not one message per line.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Section catalogue %1, lines 4, 5: ").arg(Path())))
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(Items(w.Lst_SectionNumber), (QStringList{"0", "80"}));
    // a profile without depth shows zeros and may be transferred
    EXPECT_EQ(Shown(w), QStringLiteral("IPE/0"));
    EXPECT_NE(w.Txt_SectionProperties->toPlainText().indexOf(QStringLiteral(" A     =            0.00 cm2")), -1);
    EXPECT_TRUE(w.Cmd_Transfert->isEnabled());
}

TEST_F(CatalogueDialogTest, MessagesInEnglishAndFrench)
{
    const QString file = QStringLiteral("/opt/vorlix/SECTION.DB");
    // These are the six faults whose messages are checked in both languages.
    const Catalog_Fault faults[] = {Catalog_Fault::Unreadable, Catalog_Fault::NoSeries, Catalog_Fault::Truncated,
                                    Catalog_Fault::BadCount, Catalog_Fault::BadField, Catalog_Fault::BadRow};
    // For every fault, the message must hold the path and no leftover % placeholder, and faults
    // with lines must show them as " 7, 9".
    auto expectWhole = [&] {
        for (Catalog_Fault f : faults) {
            const QString m = Catalogue_Message(f, file, {7, 9});
            EXPECT_TRUE(m.contains(file)) << m.toStdString();
            EXPECT_FALSE(m.contains(QLatin1Char('%'))) << m.toStdString();
            if (f != Catalog_Fault::Unreadable && f != Catalog_Fault::NoSeries) {
                EXPECT_TRUE(m.contains(QStringLiteral(" 7, 9"))) << m.toStdString();
            }
        }
    };
    EXPECT_EQ(Catalogue_Message(Catalog_Fault::BadField, file, {12}),
              QStringLiteral("Error in the section catalogue /opt/vorlix/SECTION.DB, line 12: a dimension "
                             "is not a number (the decimal mark is \".\"). No profile can be chosen."));
    expectWhole();
    {
        // French holds only within this block, and the messages and the window follow it.
        TestSupport::ShippedLanguage french("FR");
        EXPECT_EQ(Catalogue_Message(Catalog_Fault::BadField, file, {12}),
                  QStringLiteral("Erreur dans le catalogue des sections /opt/vorlix/SECTION.DB, ligne 12 : une "
                                 "dimension n'est pas un nombre (le séparateur décimal est « . »). Aucun "
                                 "profilé ne peut être choisi."));
        expectWhole();
        // The window speaks the program's language.
        QFile::remove(Path());
        Open();
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Le catalogue des sections ")));
    }
}

} // namespace
