// The section given by its plate dimensions, reached as the user reaches it: the
// shape tabs, the OK button, the mode buttons and the other-properties button clicked.
// The worked sections are checked against their hand-computed properties.
#include "ValidationFixture.h"

#include "model/SectionProps.h"
#include "platform/TextHelpers.h"
#include "section/Frm_Properties.h"
#include "dialogs/Frm_Options.h"
#include "support/ValueGuard.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>
#include <functional>
#include <optional>

namespace {

using namespace Mod_Vorlix;

class SectionShapesTest : public DefaultWindowTest {
protected:
    void SetUp() override
    {
        DefaultWindowTest::SetUp();
        Decimal_Sep = ".";
        m_runner = Frm_Properties::Modal_Runner();
        m_optionsRunner = Frm_Options::Modal_Runner();
        Frm_Properties::Modal_Runner() = [this](Frm_Properties &p) {
            opened.emplace();
            for (int i = 0; i < Frm_Properties::Nb_Rows; ++i)
                opened->push_back(p.Lbl_Value[i]->text());
            modal = p.isModal();
            p.Cmd_OK->click();
            return 0;
        };
    }
    void TearDown() override
    {
        Frm_Properties::Modal_Runner() = m_runner;
        Frm_Options::Modal_Runner() = m_optionsRunner;
        Frm_Options::Instance().Set_MainWindow(nullptr);
        DefaultWindowTest::TearDown();
    }

    // A click on an option button's circle.
    static void ClickOption(QRadioButton *b)
    {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // The window on screen with the dimensions mode chosen by a click.
    void DimensionsOnScreen()
    {
        ShowActive();
        ClickOption(w->Opt_Dimensions);
        ASSERT_TRUE(w->Opt_Dimensions->isChecked());
        ASSERT_TRUE(w->Cmd_Dimensions->isVisible());
    }
    void ClickTab(int page)
    {
        QTabBar *bar = w->Tab_Dim->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        ASSERT_EQ(w->Tab_Dim->currentIndex(), page);
    }
    void ClickOK() { QTest::mouseClick(w->Cmd_Dimensions, Qt::LeftButton); }

    // Texts of fields, in the order given.
    static QStringList Texts(std::initializer_list<QLineEdit *> fields)
    {
        QStringList t;
        for (QLineEdit *f : fields)
            t << f->text();
        return t;
    }
    QStringList Plates() const
    {
        return Texts({w->Txt_h, w->Txt_bf1, w->Txt_tf1, w->Txt_r1, w->Txt_bf2, w->Txt_tf2, w->Txt_r2, w->Txt_tw});
    }
    QStringList Computed() const
    {
        return Texts({w->Txt_Iz[2], w->Txt_It[2], w->Txt_Iw[2], w->Txt_Betaz[2], w->Txt_zS[2]})
               << w->Section().zG_Tag();
    }
    void Set(std::initializer_list<std::pair<QLineEdit *, const char *>> texts)
    {
        for (const auto &[field, text] : texts)
            field->setText(QString::fromLatin1(text));
    }
    // The options' OK with the length unit of the sections set to `index` (0 mm, 1 cm).
    void OptionsDimUnit(int index)
    {
        Frm_Options::Modal_Runner() = [index](Frm_Options &d) {
            d.Lst_Unit_Dim->setCurrentIndex(index);
            d.Cmd_OKOptions_Click();
            return d.result();
        };
        w->Menu_Tools_Options->trigger();
    }

    std::optional<QStringList> opened; // the values of the other-properties window shown
    bool modal = false;

private:
    std::function<int(Frm_Properties &)> m_runner;
    std::function<int(Frm_Options &)> m_optionsRunner;
};

// The three worked sections of the section's maths, each computed by a click on OK on
// its shape page.
TEST_F(SectionShapesTest, OkComputesTheWorkedSectionsOfEachShape)
{
    DimensionsOnScreen();
    ClickOK();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(Computed().mid(0, 4), QStringList({"603.78", "19.868", "126331", "0"}));
    EXPECT_LT(std::fabs(SafeVal(StdStr(w->Txt_zS[2]->text()))), 1e-9);
    EXPECT_EQ(w->Section().zG_Tag(), QStringLiteral("15"));
    EXPECT_FALSE(Blank(w->Img_Section));
    ASSERT_TRUE(Mod_Section::Section_Record.has_value());
    EXPECT_NEAR(Mod_Section::Section_Record->Sect_A, 53.812, 5e-4);

    // T with its flange on top: the missing flange completed from the web.
    ClickTab(2);
    EXPECT_TRUE(Blank(w->Img_Section)); // cleared with the properties of the shape left
    ClickOK();
    EXPECT_EQ(Computed(), QStringList({"302.34", "11.697", "1209.1", "-11.537", "8.1707", "21.239"}));
    EXPECT_EQ(Texts({w->Txt_bf2, w->Txt_tf2, w->Txt_r2}), QStringList({"0.71", "0", "0"}));

    // Mono-symmetric I with a heavy upper flange.
    ClickTab(1);
    Set({{w->Txt_h, "20"}, {w->Txt_bf1, "30"}, {w->Txt_tf1, "3"}, {w->Txt_bf2, "10"},
         {w->Txt_tf2, "1"}, {w->Txt_tw, "1"}, {w->Txt_r1, "1"}, {w->Txt_r2, "1"}});
    ClickOK();
    EXPECT_EQ(Computed().mid(0, 5), QStringList({"6835.1", "270.14", "27244", "-5.7367", "2.6893"}));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(Inhibit_Events);
}

// The fields each page shows, and the flange carried over to the new shape.
TEST_F(SectionShapesTest, PageChangeShowsItsFieldsAndCarriesTheFlangeOver)
{
    // As built, as start-up lays it out: page 0, no caption on any tab, one flange.
    EXPECT_EQ(w->Tab_Dim->currentIndex(), 0);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(w->Tab_Dim->tabText(k).isEmpty());
    EXPECT_EQ(w->Lbl[31]->text(), QStringLiteral("bf"));
    EXPECT_TRUE(w->Txt_bf2->isHidden());

    DimensionsOnScreen();
    struct Layout {
        const char *captions[6]; // Lbl 31, 32, 68, 33, 34, 69; "" where hidden
    };
    const Layout layouts[4] = {{{"bf", "tf", "r", "", "", ""}},
                               {{"bf1", "tf1", "r1", "bf2", "tf2", "r2"}},
                               {{"bf", "tf", "r", "", "", ""}},
                               {{"", "", "", "bf", "tf", "r"}}};
    const int labels[6] = {31, 32, 68, 33, 34, 69};
    QLineEdit *const fields[6] = {w->Txt_bf1, w->Txt_tf1, w->Txt_r1, w->Txt_bf2, w->Txt_tf2, w->Txt_r2};
    const QStringList set1 = {"11", "1.1", "0.5"}, set2 = {"22", "2.2", "0.7"};

    struct Change {
        int from, to;
        const QStringList *first, *second; // the flange sets afterwards
    };
    const Change changes[] = {{3, 0, &set2, &set2}, {2, 1, &set1, &set1}, {3, 1, &set2, &set2},
                              {3, 2, &set2, &set2}, {0, 3, &set1, &set1}, {2, 3, &set1, &set1},
                              {0, 1, &set1, &set2}};
    for (const Change &c : changes) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        ClickTab(c.from);
        Set({{fields[0], "11"}, {fields[1], "1.1"}, {fields[2], "0.5"},
             {fields[3], "22"}, {fields[4], "2.2"}, {fields[5], "0.7"}});
        ClickOK(); // a section on display, zG with it
        const QString zG = w->Section().zG_Tag();
        ASSERT_FALSE(w->Txt_Iz[2]->text().isEmpty());
        {
            const Inhibit_Guard quiet; // the two flanges set again, the section left shown
            Set({{fields[0], "11"}, {fields[1], "1.1"}, {fields[2], "0.5"},
                 {fields[3], "22"}, {fields[4], "2.2"}, {fields[5], "0.7"}});
        }
        ShowResults();
        ClickTab(c.to);
        EXPECT_EQ(Texts({fields[0], fields[1], fields[2]}), *c.first);
        EXPECT_EQ(Texts({fields[3], fields[4], fields[5]}), *c.second);
        EXPECT_EQ(Computed(), QStringList({"", "", "", "", "", zG})); // emptied, zG kept
        EXPECT_EQ(Buckling(), Stale::Cleared);
        EXPECT_TRUE(w->Img_DimSect->isVisible()); // on the page in front
        EXPECT_TRUE(w->Img_FondDim[c.to]->isAncestorOf(w->Cmd_Dimensions));
        for (int i = 0; i < 6; ++i) {
            const QString caption = QString::fromLatin1(layouts[c.to].captions[i]);
            EXPECT_EQ(fields[i]->isVisible(), !caption.isEmpty()) << i;
            EXPECT_EQ(w->Lbl[labels[i]]->isVisible(), !caption.isEmpty()) << i;
            if (!caption.isEmpty()) {
                EXPECT_EQ(w->Lbl[labels[i]]->text(), caption);
            }
        }
    }

    // A project file being read: its flanges stay as read, once.
    ClickTab(3);
    Set({{fields[0], "11"}, {fields[1], "1.1"}, {fields[2], "0.5"},
         {fields[3], "22"}, {fields[4], "2.2"}, {fields[5], "0.7"}});
    w->Reading_Project = true;
    {
        const Inhibit_Guard inhibit; // as the reader does
        w->Tab_Dim->setCurrentIndex(0);
    }
    EXPECT_FALSE(w->Reading_Project);
    EXPECT_EQ(Texts({fields[0], fields[1], fields[2]}), set1);
    EXPECT_EQ(w->Txt_Iz[2]->text(), QString()); // emptied whatever the flag
    ClickTab(3);
    EXPECT_EQ(Texts({fields[3], fields[4], fields[5]}), set1);
}

// The OK command on each kind of field, run with Inhibit_Events clear (a click) and set
// (from code): the flag ends as found, the results are cleared only when it was clear,
// a refused field leaves nothing changed and fails the beam, a section that cannot be
// made keeps its message for the beam validation.
TEST_F(SectionShapesTest, OkChecksTheFieldsOfItsPageThenComputes)
{
    struct Row {
        const char *what;
        int page;
        std::vector<std::pair<const char *, const char *>> texts; // field name, text
        const char *message; // shown; nullptr: computed
        const char *kept;    // left in Msg_Error
    };
    const std::vector<std::pair<const char *, const char *>> small = {
        {"Txt_bf1", "4"}, {"Txt_tf1", "0.3"}, {"Txt_r1", "0.3"}, {"Txt_tw", "0.3"}};
    auto with = [](std::vector<std::pair<const char *, const char *>> v, const char *f, const char *t) {
        v.push_back({f, t});
        return v;
    };
    const Row rows[] = {
        {"h 2.9997 cm", 0, with(small, "Txt_h", "2.9997"), nullptr, ""},
        {"h 2.9996 cm", 0, with(small, "Txt_h", "2.9996"), "M49 (3 to 300 cm)", ""},
        {"h 300.03 cm", 0, {{"Txt_h", "300.03"}}, nullptr, ""},
        {"h 300.04 cm", 0, {{"Txt_h", "300.04"}}, "M49 (3 to 300 cm)", ""},
        {"r 0", 0, {{"Txt_r1", "0"}}, nullptr, ""},
        {"tf 0 on the I", 0, {{"Txt_tf1", "0"}}, "M49 (0.1 to 20 cm)", ""},
        {"tf -15", 1, {{"Txt_tf2", "-15"}}, "M49 (at least 0 cm)", ""},
        {"not a number", 1, {{"Txt_r2", "1,5,"}}, "M42", ""},
        {"the hidden flange is no number", 0, {{"Txt_r2", "x"}, {"Txt_tf2", ""}}, nullptr, ""},
        {"h below 4 (tf1 + tf2)", 0, {{"Txt_h", "8.5"}}, "M94", "M94"},
        {"bf 15.0 copied as typed", 0, {{"Txt_bf1", "15.0"}}, nullptr, ""},
    };
    DimensionsOnScreen();
    for (const Row &r : rows) {
        for (const bool inhibit : {false, true}) {
            SCOPED_TRACE(testing::Message() << r.what << (inhibit ? ", inhibited" : ""));
            ClickTab(r.page);
            Set({{w->Txt_h, "30"}, {w->Txt_bf1, "15"}, {w->Txt_tf1, "1.07"}, {w->Txt_r1, "1.5"},
                 {w->Txt_bf2, "15"}, {w->Txt_tf2, "1.07"}, {w->Txt_r2, "1.5"}, {w->Txt_tw, "0.71"}});
            ClickOK();
            ASSERT_EQ(w->Txt_Iz[2]->text(), QStringLiteral("603.78"));
            const auto record = Mod_Section::Section_Record;
            {
                const Inhibit_Guard quiet; // as a project file sets them: the section stays
                for (const auto &[name, text] : r.texts)
                    w->findChild<QLineEdit *>(QLatin1String(name))->setText(QString::fromLatin1(text));
            }
            const QStringList plates = Plates(), computed = Computed();
            ShowResults();
            w->Img_Section->Cls();
            ui.messages.clear();
            Mod_Vorlix::Inhibit_Events = inhibit;
            ClickOK();
            EXPECT_EQ(Mod_Vorlix::Inhibit_Events, inhibit);
            Mod_Vorlix::Inhibit_Events = false;
            EXPECT_EQ(Buckling(), inhibit ? Stale::Untouched : Stale::Cleared);
            EXPECT_EQ(Shown(), r.message ? r.message : "");
            EXPECT_EQ(Msg_Error, r.kept);
            if (r.message) {
                EXPECT_EQ(Plates(), plates);
                EXPECT_EQ(Computed(), computed);
                EXPECT_EQ(Mod_Section::Section_Record->Sect_Iz, record->Sect_Iz);
            } else {
                EXPECT_FALSE(w->Txt_Iz[2]->text().isEmpty());
                EXPECT_FALSE(Blank(w->Img_Section));
            }
            if (std::string(r.what) == "bf 15.0 copied as typed") {
                EXPECT_EQ(w->Txt_bf2->text(), QStringLiteral("15.0"));
            }
            if (std::string(r.what) == "the hidden flange is no number") {
                EXPECT_EQ(Texts({w->Txt_bf2, w->Txt_tf2, w->Txt_r2}), QStringList({"15", "1.07", "1.5"}));
            }
            Msg_Error.clear();
            EXPECT_EQ(w->Checks().IsDataBeamOK(), r.message == nullptr);
            Msg_Error.clear();
        }
    }
}

// The three mode buttons, chosen by a click and, while Inhibit_Events is set, by code:
// the panel follows the mode always; the drawing and the clearing of the results
// depend on the flag.
TEST_F(SectionShapesTest, EachModeButtonShowsItsPanelDrawsAndClearsAsTheFlagAllows)
{
    ShowActive();
    w->Section().Cmd_Dimensions_Click(); // a section of the plates to draw
    struct Row {
        QRadioButton *button, *before;
        int panel;
        bool drawn, cleared; // with the flag clear / set
        bool drawnInhibited, clearedInhibited;
    };
    const Row rows[] = {
        {w->Opt_Catalogue, w->Opt_Dimensions, 1, true, true, false, false},
        {w->Opt_Dimensions, w->Opt_Properties, 2, true, true, false, true},
        {w->Opt_Properties, w->Opt_Catalogue, 3, true, true, true, true},
    };
    for (const Row &r : rows) {
        for (const bool inhibit : {false, true}) {
            SCOPED_TRACE(testing::Message() << r.button->objectName().toStdString()
                                            << (inhibit ? ", inhibited" : ""));
            r.before->setChecked(true);
            ShowResults();
            Draw(w->Img_Section);
            const QImage marked = w->Img_Section->image();
            if (inhibit) {
                const Inhibit_Guard guard;
                r.button->setChecked(true);
            } else {
                ClickOption(r.button);
            }
            ASSERT_TRUE(r.button->isChecked());
            EXPECT_EQ(w->Img_Section->image() != marked, inhibit ? r.drawnInhibited : r.drawn);
            EXPECT_EQ(Buckling(), (inhibit ? r.clearedInhibited : r.cleared) ? Stale::Cleared : Stale::Untouched);
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(w->Img_TabSection[k]->isVisible(), k == r.panel) << k;
        }
    }
}

// The options' OK computes the section again in the units it chose; the unit change
// alone already shows zG in the new unit, and the drawing stays where it was.
TEST_F(SectionShapesTest, SectionFollowsTheLengthUnitOfTheOptions)
{
    Frm_Options::Instance().Set_MainWindow(&w->Options_Link());
    DimensionsOnScreen();
    ClickTab(2);
    ClickOK();

    OptionsDimUnit(0); // mm: the OK command runs again
    EXPECT_FLOAT_EQ(Coef_Dim, 0.1f);
    EXPECT_EQ(w->Txt_h->text(), QStringLiteral("300"));
    EXPECT_EQ(Computed(), QStringList({"302.34", "11.697", "1209.1", "-115.37", "81.707", "212.39"}));
    EXPECT_TRUE(ui.messages.isEmpty());

    // Back in cm, then the unit change alone (the options' conversion, no OK).
    OptionsDimUnit(1);
    EXPECT_EQ(w->Section().zG_Tag(), QStringLiteral("21.239"));
    w->Section().Draw_Section();
    const QImage inCm = w->Img_Section->image();
    Frm_Options &options = Frm_Options::Instance();
    options.BackUp_Options();
    options.Lst_Unit_Dim->setCurrentIndex(0);
    options.Traiter_Units();
    EXPECT_EQ(w->Section().zG_Tag(), QStringLiteral("212.39"));
    EXPECT_EQ(w->Txt_zS[2]->text(), QStringLiteral("81.707"));
    w->Section().Draw_Section();
    EXPECT_TRUE(w->Img_Section->image() == inCm); // G and S keep their pixels

    // The doubly symmetric I: zG 15 cm.
    ClickTab(0);
    ClickOK();
    EXPECT_EQ(w->Section().zG_Tag(), QStringLiteral("150"));
}

// The other properties: computed first when the plates changed, shown for the plates
// on display (not for properties another file left), always in cm-based units.
TEST_F(SectionShapesTest, MorePropertiesShowTheSectionOfThePlatesOnDisplay)
{
    DimensionsOnScreen();
    // After a page change the properties are computed first.
    ClickTab(2);
    ASSERT_TRUE(w->Txt_Iz[2]->text().isEmpty());
    QTest::mouseClick(w->Cmd_MoreProperties, Qt::LeftButton);
    EXPECT_EQ(w->Txt_Iz[2]->text(), QStringLiteral("302.34"));
    ASSERT_TRUE(opened.has_value());
    EXPECT_TRUE(modal);
    // The rows of the record of the T, in cm-based units, in their order.
    const auto t = Mod_Section::Compute_PlateSection({30, 15, 0.71, 1.07, 0, 0.71, 1.5, 0}, false);
    ASSERT_TRUE(t.has_value());
    QStringList rows;
    for (int i = 0; i < Frm_Properties::Nb_Rows; ++i)
        rows << QStr(FormatSig(Frm_Properties::Row_Value(*t, i)));
    EXPECT_EQ(*opened, rows);
    EXPECT_EQ(opened->at(0), QStringLiteral("37.556"));
    EXPECT_EQ(opened->at(2), QStringLiteral("21.239"));
    EXPECT_EQ(opened->at(8), QStringLiteral("8.1707"));
    EXPECT_EQ(QStr(FormatSig(t->Sect_Wel_y_sup)), QStr(FormatSig(t->Sect_Iy / (30 - t->Sect_zG))));

    // Plates that fail: the OK command's message alone, no window.
    for (const char *h : {"8.5", "abc"}) {
        SCOPED_TRACE(h);
        ClickTab(0);
        w->Txt_h->setText(QString::fromLatin1(h));
        opened.reset();
        ui.messages.clear();
        QTest::mouseClick(w->Cmd_MoreProperties, Qt::LeftButton);
        EXPECT_EQ(Shown(), std::string(h) == "abc" ? "M42" : "M94");
        EXPECT_FALSE(opened.has_value());
    }

    // The properties (2) of a T on display (as a project file leaves them) over the
    // plates of the doubly symmetric I: the window shows the I, without a word.
    w->Txt_h->setText(QStringLiteral("30"));
    ClickTab(2);
    ClickOK();
    {
        const Inhibit_Guard quiet;
        w->Tab_Dim->setCurrentIndex(0);
        const QStringList t = {"302.34", "11.697", "1209.1", "-11.537", "8.1707"};
        QLineEdit *const members[] = {w->Txt_Iz[2], w->Txt_It[2], w->Txt_Iw[2], w->Txt_Betaz[2], w->Txt_zS[2]};
        for (int i = 0; i < 5; ++i)
            members[i]->setText(t[i]);
    }
    ShowResults();
    ui.messages.clear();
    opened.reset();
    QTest::mouseClick(w->Cmd_MoreProperties, Qt::LeftButton);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->at(0), QStringLiteral("53.812"));
    EXPECT_EQ(opened->at(2), QStringLiteral("15"));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(Buckling(), Stale::Untouched); // nothing recomputed
    EXPECT_EQ(w->Txt_Iz[2]->text(), QStringLiteral("302.34"));

    // Lengths in mm: still cm-based.
    Frm_Options::Instance().Set_MainWindow(&w->Options_Link());
    OptionsDimUnit(0);
    {
        const Inhibit_Guard quiet;
        w->Txt_Iz[2]->setText(QStringLiteral("302.34"));
        w->Txt_zS[2]->setText(QStringLiteral("81.707"));
    }
    opened.reset();
    QTest::mouseClick(w->Cmd_MoreProperties, Qt::LeftButton);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->at(0), QStringLiteral("53.812"));
    EXPECT_EQ(opened->at(2), QStringLiteral("15"));
}

// The window itself: its texts, centred on the screen, modal, closed by OK.
TEST_F(SectionShapesTest, OtherPropertiesWindow)
{
    Mod_Section::Type_SectionProps s;
    s.Sect_A = 53.812;
    s.Sect_zS = -1.5e-15;
    QPointer<Frm_Properties> p = Frm_Properties::Create(s);
    p->Form_Load();
    EXPECT_EQ(p->Lbl_Value[0]->text(), QStringLiteral("53.812"));
    EXPECT_EQ(p->Lbl_Value[8]->text(), QStringLiteral("-1.500E-15"));
    EXPECT_EQ(p->Lbl_Symbol[3]->text(), QStringLiteral("Wel.y.sup"));
    EXPECT_EQ(p->Lbl_Unit[1]->text(), QStringLiteral("cm4"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(p->geometry().center().x(), screen.center().x(), 2);
    EXPECT_NEAR(p->geometry().center().y(), screen.center().y(), 2);

    // Shown through its modal entry, and gone once OK is pressed.
    Frm_Properties::Modal_Runner() = [](Frm_Properties &w) { return w.exec(); };
    QTimer::singleShot(0, [] {
        auto *open = qobject_cast<Frm_Properties *>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        QTest::mouseClick(open->Cmd_OK, Qt::LeftButton);
    });
    Frm_Properties::Show_Properties(s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *open = qobject_cast<Frm_Properties *>(top); open && open != p)
            ADD_FAILURE() << "a window stayed";
    delete p;
}

} // namespace

namespace {

// Plates that make no section, as a project file may leave them under a computed
// section: the computation is refused with the section command's message, shown once.
TEST_F(SectionShapesTest, ASectionThatCannotBeMadeIsReportedOnceAndNothingIsComputed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TestSupport::ValueGuard<QString> vrx(Path_FileVRX, dir.filePath(QStringLiteral("Vorlix.VRX")));
    DimensionsOnScreen();
    ClickOK();
    {
        const Inhibit_Guard quiet;
        w->Txt_h->setText(QStringLiteral("8.5")); // below 4 (tf1 + tf2)
    }
    // Another page asked for: the data are refused with that one message.
    ui.messages.clear();
    QTabBar *pages = w->Tab_Vorlix->tabBar();
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(3).center());
    EXPECT_EQ(Shown(), "M94");
    EXPECT_TRUE(Msg_Error.empty());

    // The computation (its button is on that page): refused likewise, nothing written.
    ui.messages.clear();
    w->Computation().Proceed_Click();
    EXPECT_EQ(Shown(), "M94");
    EXPECT_FALSE(QFile::exists(Path_FileVRX));
    EXPECT_TRUE(Msg_Error.empty());
}

// Run from code while its fields are off screen (the window hidden, as after the
// options dialog): a refused field still says so, and the program goes on. In another
// mode the plates are not the section in use: the options' OK leaves them alone.
TEST_F(SectionShapesTest, FromCodeOffScreenTheRefusalIsStillShown)
{
    ASSERT_TRUE(w->Opt_Catalogue->isChecked());
    ASSERT_FALSE(w->isVisible());
    w->Txt_tf1->setText(QStringLiteral("0"));
    const QString iz = w->Txt_Iz[2]->text();
    ui.messages.clear();
    w->Options_Link().Options_Accepted();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(w->Txt_Iz[2]->text(), iz);

    {
        const Inhibit_Guard quiet;
        w->Opt_Dimensions->setChecked(true);
    }
    w->Options_Link().Options_Accepted();
    EXPECT_EQ(Shown(), "M49 (0.1 to 20 cm)");
    EXPECT_TRUE(Msg_Error.empty());
    EXPECT_FALSE(Inhibit_Events);
    w->Txt_tf1->setText(QStringLiteral("1.07"));
    ui.messages.clear();
    w->Options_Link().Options_Accepted();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(w->Txt_Iz[2]->text(), QStringLiteral("603.78"));
}

} // namespace
