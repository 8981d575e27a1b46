// Project data files on the window: a rich project saved, read into a fresh window
// and saved again gives the same bytes (also in a "," locale); a file written by hand
// reads into the expected texts, units, factors, shape page and results; a broken
// file changes nothing; a failed save keeps the old file; texts from a file are shown
// as plain text.
#include "WindowFixture.h"

#include "core/Profile.h"
#include "model/ProjectFile.h"
#include "platform/CheckValue.h"
#include "platform/EventInhibit.h"
#include "platform/RestraintCombo.h"
#include "platform/TextHelpers.h"
#include "dialogs/Frm_Options.h"
#include "support/TestSupport.h"
#include "support/WindowHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace Mod_Vorlix;
using namespace Mod_Project;
using TestSupport::ResetOptions;

// Creates or truncates the file at path and writes the bytes. A failed open records a fatal
// failure and returns from this helper only, so the calling test goes on with its next line.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The hand-written project file in the test data folder. Several tests read it as it is, and
// others take it as the base for their edited copies.
QString Golden() { return TestSupport::dataDir() + QStringLiteral("/project-golden/Golden.DAT"); }

// The lines of a file, without their CR LF.
QList<QByteArray> Lines(const QByteArray &bytes)
{
    // Splitting on LF leaves one empty element after a final line break, and that element is
    // dropped: "a\r\nb\r\n" gives "a" and "b", not three lines. Empty lines in the middle stay,
    // and empty bytes give an empty list.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    // Only a trailing CR is cut, so a line ended by a bare LF comes through unchanged.
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

// Joins the lines with CR LF after each one, the last included. Join(Lines(bytes)) gives back
// bytes whose every line ends in CR LF.
QByteArray Join(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + "\r\n";
    return out;
}

// A mode of `nodes` nodes, largest magnitude 1.
Type_Buckling Mode(int nodes)
{
    // Mode and Node_z are filled from index 1, and index 0 stays 0. Each node has four values at
    // 4*(i-1)+1 to +4. For 201 nodes that makes 805 mode values and 202 heights.
    Type_Buckling b;
    b.Nb_Nodes = nodes;
    b.Mode.assign(4 * static_cast<size_t>(nodes) + 1, 0.0);
    b.Node_z.assign(static_cast<size_t>(nodes) + 1, 0.0f);
    for (int i = 1; i <= nodes; ++i) {
        const size_t at = 4 * static_cast<size_t>(i - 1);
        // A half sine over the nodes: 0 at the first and last node, and 1 at the middle node when
        // nodes is odd. For 201 nodes, i = 101 gives sin(pi/2) = 1, which matches
        // Max_ModeComponent below.
        b.Mode[at + 1] = std::sin(3.14159265358979 * (i - 1) / (nodes - 1));
        b.Mode[at + 2] = -0.4 * b.Mode[at + 1];
        // nodes / 2 is integer division. For 201 nodes this is 100, so the third and fourth values
        // are zero at node 100 and change sign across it.
        b.Mode[at + 3] = 0.0123 * (nodes / 2 - i);
        b.Mode[at + 4] = -0.0042 * (nodes / 2 - i);
        // Every third node gets a height of -14.25, and the others get 0.
        b.Node_z[static_cast<size_t>(i)] = i % 3 ? 0.0f : -14.25f;
    }
    b.Max_ModeComponent = 1.0f;
    return b;
}

class ProjectFileTest : public MainWindowTest {
protected:
    // The messages are given fixed texts so the tests can compare whole message lines, for example
    // "Cannot read " followed by the path. Decimal_Sep starts as "." for every test.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Decimal_Sep = ".";
        Msg_ReadError = "Cannot read";
        Msg_ProjectNotWritten = "Cannot write";
        // The temporary folder must exist before its path is used as the program folder.
        ASSERT_TRUE(dir.isValid());
        // The program folder, with a trailing slash. When a file's data folder is unusable, the
        // fallback test expects the options to show this folder without the slash.
        Path_App = dir.path() + QLatin1Char('/');
        // A marker value: the broken-file test checks that a failed read leaves it as "/before",
        // while a good read changes it to the folder of the file read.
        Path_DataDir = QStringLiteral("/before");
        // The options go back to their defaults before the window's default project is set up.
        ResetOptions();
        w->Startup().Init_Default();
    }

    // The window as a project file would keep it: every line and the mode.
    static std::string State(Frm_Vorlix &window) { return Project_Text(window.Fields().Project_Description()); }

    // A project using every line: each section mode's members, a typed spring in each
    // restraint group, a greyed box, vector iteration, every unit changed, an empty
    // field, a profile name with commas and leading blanks, a folder with a comma,
    // results and a 201-node mode. Numbers show the locale's separator.
    void Rich(Frm_Vorlix &window, const QString &folder)
    {
        // Every number text below is built with this separator, so the same project can be
        // produced under "." or ",".
        const QString sep = QStr(Decimal_Sep);
        Frm_Options &options = Frm_Options::Instance();
        Frm_Options::Set_ListIndex(options.Lst_Duration, 4);
        // The folder name holds a comma. Saving and reading it back must keep it whole on its
        // line.
        ASSERT_TRUE(options.Set_DataFolder(folder));
        // Reading the saved file back shows this choice as Opt_Eigen checked.
        options.Set_Method(1);
        Frm_Options::Set_ListIndex(options.Lst_Tolerance, 4);
        Frm_Options::Set_ListIndex(options.Lst_NbIter, 3);
        // Each unit list moves one item forward and wraps to item 0 at its end. A list with more
        // than one item therefore leaves its default unit.
        for (int k = 0; k < UnitList_Count; ++k) {
            QComboBox *list = options.Lst_Unit(UnitList(k));
            Frm_Options::Set_ListIndex(list, (list->currentIndex() + 1) % list->count());
        }
        // Called after the lists have changed so that the global factors match the new units. The
        // reading checks later multiply by Coef_L and Coef_t.
        Set_UnitFactors(options);

        // The guard holds off the window's event handling until Rich returns.
        const Inhibit_Guard quiet;
        window.Tab_Vorlix->setCurrentIndex(2);
        window.Opt_Dimensions->setChecked(true);
        // Leading blanks and commas must survive the save; the first test compares the profile
        // line byte for byte.
        window.Lbl_SelectedProfile->setText(QStringLiteral("  HE 300, A, light"));
        Profile = Type_Profile{29.0f, 30.0f, 1.4f, 0.85f, 2.7f};
        // line k shows "k.5" (the empty field excepted)
        for (const auto &[line, field] : ProjectFields(window))
            field->setText(line == 115 ? QString() : QString::number(line) + sep + QStringLiteral("5"));
        // zG is kept as the tag "50.5", not as a field text.
        window.Section().Set_zGTag(QStringLiteral("50") + sep + QStringLiteral("5"));
        window.Txt_NB->setCurrentIndex(3); // 200 elements

        // These five restraints get a typed stiffness on top of the list index set in the loop
        // below.
        const int typed[] = {Mod_Form::R_t1, Mod_Form::R_vp2, Mod_Form::R_vi_p1, Mod_Form::R_ti_p2,
                             Mod_Form::R_vpi_c};
        // The indices cycle through 0, 1 and 2 over all restraint lists.
        for (int k = 0; k < Field_Changes::Nb_RestraintLists; ++k)
            window.Changes().Restraint_List(k)->SetListIndex(k % 3);
        // "1.25E+3" is 1250. Read back for R_t1, it becomes 1250 * Coef_t in the form data.
        for (int k : typed)
            window.Changes().Restraint_List(k)->SetText(QStringLiteral("1") + sep + QStringLiteral("25E+3"));

        // One state per box below, in the same order. Chk_Punctual2 gets 2, which the round-trip
        // test reads back as 2.
        const int boxes[] = {1, 2, 1, 1, 1, 0, 2, 1, 1, 0, 1, 0, 1, 2, 0, 1};
        int b = 0;
        for (QCheckBox *box : {window.Chk_Punctual1, window.Chk_Punctual2, window.Chk_Continuous,
                               window.Chk_M, window.Chk_F1, window.Chk_F2, window.Chk_F3, window.Chk_CC,
                               window.Chk_q1, window.Chk_q2, window.Chk_EffM, window.Chk_EffV, window.Chk_v,
                               window.Chk_t, window.Chk_vp, window.Chk_tp})
            Set_ChkValue(box, boxes[b++]);
        window.Opt_EA->setChecked(true);

        // The results last: the restraint lists' handlers clear them.
        window.Lbl_Iteration->setText(QStringLiteral("17"));
        // Each result text is built with the locale's separator, like the fields.
        window.Lbl_CurrentValue->setText(QStringLiteral("1") + sep + QStringLiteral("2345"));
        window.Txt_mucr->setText(QStringLiteral("2") + sep + QStringLiteral("345"));
        window.Txt_Mmax[0]->setText(QStringLiteral("-123") + sep + QStringLiteral("4"));
        window.Lbl_xfMmax[0]->setText(QStringLiteral("0") + sep + QStringLiteral("500"));
        window.Txt_Mcr->setText(QStringLiteral("-289") + sep + QStringLiteral("37"));
        // The held value, separate from the Mmax texts; it must read back exactly.
        window.Results.Forces.Mmax = -1234000.0f;
        // A mode of 201 nodes adds 201 lines after the 149 fixed lines of the file.
        window.Results.Buckling = Mode(201);
        window.Results.Buckling.Message = "Converged. 0.0001";
        window.Show_Status();
    }

    // The fields of the plain text lines, as the window pairs them.
    static std::vector<std::pair<int, QLineEdit *>> ProjectFields(Frm_Vorlix &window)
    {
        // Keeps only lines of form N whose Content names a QLineEdit child of the window. A line
        // with no such child gives no pair.
        std::vector<std::pair<int, QLineEdit *>> fields;
        for (const Line_Def &def : Project_Lines())
            if (def.Form == Line_Form::N)
                if (auto *f = window.findChild<QLineEdit *>(QString::fromLatin1(def.Content)))
                    fields.push_back({def.Line, f});
        return fields;
    }

    // A fresh temporary folder for each test, removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(ProjectFileTest, RichProjectSavedReadAndSavedAgainGivesTheSameBytes)
{
    // A comma and a space in the data folder's name, to check that the directory line keeps them.
    const QString folder = dir.filePath(QStringLiteral("beams, 2024"));
    ASSERT_TRUE(QDir().mkpath(folder));
    Rich(*w, folder);
    const QString first = dir.filePath(QStringLiteral("first.DAT"));
    ASSERT_TRUE(w->Document().Save_FileDAT(first));
    const QByteArray bytes = TestSupport::FileBytes(first);
    const QList<QByteArray> lines = Lines(bytes);
    // 149 fixed lines plus one line per mode node.
    ASSERT_EQ(lines.size(), 149 + 201);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(lines[L_Directory - 1], folder.toUtf8());
    EXPECT_EQ(lines[L_Profile - 1], "  HE 300, A, light");
    // The field left empty in Rich is saved as 15 blanks, the same width the other tests give
    // numbers with rightJustified(15).
    EXPECT_EQ(lines[115 - 1], QByteArray(15, ' '));
    // Max_ModeComponent 1.0 is written as " 1 ".
    EXPECT_EQ(lines[L_MaxMode - 1], " 1 ");
    // Read, psi takes its own form (three decimals, the same number); every other line
    // comes back as it was.
    QList<QByteArray> again = bytes.split('\n');
    ASSERT_EQ(again[106].trimmed(), "107.5");
    again[106] = QByteArray("107.500").rightJustified(15) + '\r';
    // The bytes every later save must give, in both locales.
    const QByteArray read = again.join('\n');

    // The file written under "." is read with "." and with ",". Each save must give the same
    // bytes, so the file's numbers do not follow Decimal_Sep, while the texts shown do.
    for (const char *sep : {".", ","}) {
        SCOPED_TRACE(sep);
        Decimal_Sep = sep;
        // The options singleton goes back to its defaults, so everything checked below comes from
        // the file.
        ResetOptions();
        auto fresh = std::make_unique<Frm_Vorlix>();
        fresh->Startup().Init_Default();
        ASSERT_TRUE(fresh->Document().Read_FileDAT(first));
        // A good read shows no message.
        EXPECT_TRUE(ui.messages.isEmpty());
        const QString second = dir.filePath(QStringLiteral("second.DAT"));
        ASSERT_TRUE(fresh->Document().Save_FileDAT(second));
        EXPECT_EQ(TestSupport::FileBytes(second), read);
        // and from then on the same bytes
        ASSERT_TRUE(fresh->Document().Read_FileDAT(second));
        const QString third = dir.filePath(QStringLiteral("third.DAT"));
        ASSERT_TRUE(fresh->Document().Save_FileDAT(third));
        EXPECT_EQ(TestSupport::FileBytes(third), read);

        // What the file restored beyond the texts.
        const QString s = QStr(Decimal_Sep);
        EXPECT_EQ(fresh->Txt_L->text(), QStringLiteral("58") + s + QStringLiteral("5"));
        // The second Mmax frame shows the values written for the first one.
        EXPECT_EQ(fresh->Txt_Mmax[1]->text(), QStringLiteral("-123") + s + QStringLiteral("4"));
        EXPECT_EQ(fresh->Lbl_xfMmax[1]->text(), QStringLiteral("0") + s + QStringLiteral("500"));
        EXPECT_EQ(fresh->Lbl_Comment->text(), QStringLiteral("Converged. 0.0001")); // a caption as it was
        const Frm_Options &options = Frm_Options::Instance();
        // Method 1, set in Rich, reads back as the Opt_Eigen choice, and the window's method label
        // takes that button's text.
        EXPECT_TRUE(options.Opt_Eigen->isChecked());
        EXPECT_EQ(fresh->Lbl_Method->text(), options.Opt_Eigen->text());
        EXPECT_EQ(options.Lbl_Directory->text(), folder);
        // The typed stiffness shows its own text, and its unit label is not hidden.
        EXPECT_EQ(fresh->Lst_t1->ListIndex(), RestraintCombo::Typed);
        EXPECT_EQ(fresh->Lst_t1->Text(), QStringLiteral("1") + s + QStringLiteral("25E+3"));
        EXPECT_FALSE(fresh->Unit_t1->isHidden());
        EXPECT_EQ(Chk_Value(fresh->Chk_Punctual2), 2);
        EXPECT_EQ(fresh->Results.Buckling.Nb_Nodes, 201);
        EXPECT_EQ(fresh->Results.Buckling.Max_ModeComponent, 1.0f);
        EXPECT_EQ(fresh->Results.Forces.Mmax, -1234000.0f);
        // Reading sets the data path to the folder of the file read, here the test folder.
        EXPECT_EQ(Path_DataDir, dir.path());
        // The held numbers follow the texts in the file's units.
        EXPECT_DOUBLE_EQ(fresh->Form().L, 58.5 * double(Coef_L));
        // 1.25E+3 gives 1250 * Coef_t. The tolerance allows for float rounding.
        EXPECT_NEAR(fresh->Form().Restraints[Mod_Form::R_t1].Stiffness, 1250.0 * double(Coef_t), 1e-6);
        // Both flags are cleared once the read is done.
        EXPECT_FALSE(fresh->Reading_Project);
        EXPECT_FALSE(Inhibit_Events);
    }
}

TEST_F(ProjectFileTest, HandWrittenFileReadsIntoTheWindowAndSavesBackByteForByte)
{
    // The golden file is read into the window set up with defaults.
    ASSERT_TRUE(w->Document().Read_FileDAT(Golden()));
    EXPECT_TRUE(ui.messages.isEmpty());

    // Units: lists, factors and labels of the file.
    const Frm_Options &options = Frm_Options::Instance();
    // Expected current item of each unit list, in UnitList order.
    const int units[UnitList_Count] = {1, 2, 1, 1, 0, 1, 0, 2, 1, 0, 2, 1, 3, 1, 0};
    for (int k = 0; k < UnitList_Count; ++k)
        EXPECT_EQ(options.Lst_Unit(UnitList(k))->currentIndex(), units[k]) << k;
    // The factors the file's units give. Texts are multiplied by them into held numbers; for
    // example, a moment text of -7125 is held as -712500 with Coef_M 100.
    EXPECT_EQ(Coef_L, 1.0f);
    EXPECT_EQ(Coef_EG, 1.0f);
    EXPECT_EQ(Coef_Dim, 0.1f);
    EXPECT_EQ(Coef_M, 100.0f);
    EXPECT_EQ(Coef_q, 0.01f);
    EXPECT_EQ(Coef_vp, 100.0f);
    EXPECT_EQ(Coef_tp, 1e6f);
    EXPECT_EQ(Coef_v_c, 100.0f);
    // The unit labels on the window follow the units read.
    EXPECT_EQ(w->Unit_L[0]->text(), QStringLiteral("cm"));
    EXPECT_EQ(w->Unit_Dim[2]->text(), QStringLiteral("mm"));
    EXPECT_EQ(w->Unit_M[3]->text(), QStringLiteral("daN.m"));
    EXPECT_EQ(w->Unit_vi_c->text(), QStringLiteral("kN/cm/cm"));
    EXPECT_EQ(w->Unit_tp1->text(), QStringLiteral("daN.m3/rd"));

    // Options, page, section.
    EXPECT_EQ(options.Lst_Duration->currentIndex(), 2);
    // The folder stored in the golden file is shown as it is.
    EXPECT_EQ(options.Lbl_Directory->text(), QStringLiteral("/"));
    EXPECT_TRUE(options.Opt_Dichotomie->isChecked());
    EXPECT_EQ(w->Lbl_Method->text(), options.Opt_Dichotomie->text());
    EXPECT_EQ(w->Lbl_Tolerance->text(), QStringLiteral("0.00001"));
    EXPECT_EQ(options.Lst_NbIter->currentText(), QStringLiteral("50"));
    // The file chooses the fourth page of the main tabs.
    EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 3);
    EXPECT_TRUE(w->Opt_Dimensions->isChecked());
    EXPECT_EQ(w->Lbl_SelectedProfile->text(), QStringLiteral("IPE 300"));
    EXPECT_EQ(Profile.Profile_tf, 1.07f);
    EXPECT_EQ(w->Tab_Dim->currentIndex(), 1); // flanges of 200 and 150 mm
    EXPECT_EQ(w->Txt_bf2->text(), QStringLiteral("150"));
    // The golden file's Iz text, which the shape test below also checks after each of its edits.
    EXPECT_EQ(w->Txt_Iz[2]->text(), QStringLiteral("1084"));
    EXPECT_EQ(w->Section().zG_Tag(), QStringLiteral("213.3"));
    // An empty line in the file gives an empty text.
    EXPECT_EQ(w->Txt_Betaz[3]->text(), QString());
    EXPECT_EQ(w->Txt_NB->currentText(), QStringLiteral("100"));

    // Restraints: fixed, typed, free, the spring item.
    EXPECT_EQ(w->Lst_v1->ListIndex(), 1);
    // Index -1 with a text: t1 holds a typed value of 2500, so its unit label shows. v1 is fixed
    // and keeps its unit hidden.
    EXPECT_EQ(w->Lst_t1->ListIndex(), -1);
    EXPECT_EQ(w->Lst_t1->Text(), QStringLiteral("2500"));
    EXPECT_FALSE(w->Unit_t1->isHidden());
    EXPECT_TRUE(w->Unit_v1->isHidden());
    EXPECT_EQ(w->Lst_tp1->ListIndex(), 2);
    // Typed texts keep their exponent form as written in the file.
    EXPECT_EQ(w->Lst_vi_c->Text(), QStringLiteral("1.5E-3"));
    EXPECT_EQ(Chk_Value(w->Chk_Punctual2), 2);
    EXPECT_TRUE(w->Opt_EA->isChecked());
    EXPECT_EQ(w->Txt_zF2->text(), QString());

    // Results: both Mmax frames, the mode.
    for (int k = 0; k < 2; ++k) {
        // Both Mmax frames show the same text and position.
        EXPECT_EQ(w->Txt_Mmax[k]->text(), QStringLiteral("-7125"));
        EXPECT_EQ(w->Lbl_xfMmax[k]->text(), QStringLiteral("0.500"));
    }
    EXPECT_EQ(w->Lbl_Comment->text(), QStringLiteral("Converged (tolerance 0.0001)"));
    EXPECT_EQ(w->Txt_mucr->text(), QStringLiteral("1.845312"));
    // -7125 in the file's moment unit times Coef_M 100 gives -712500.
    EXPECT_EQ(w->Results.Forces.Mmax, -712500.0f);
    EXPECT_DOUBLE_EQ(w->Results.Buckling.Mcr, -1314785.0);
    const Type_Buckling &b = w->Results.Buckling;
    EXPECT_EQ(b.Nb_Nodes, 101);
    EXPECT_EQ(b.Max_ModeComponent, 1.0f);
    // Index 4*50+1 is the first value of node 51, since its values start at 4*(51-1)+1.
    EXPECT_EQ(b.Mode[4 * 50 + 1], 1.0);
    EXPECT_EQ(b.Mode[4 * 50 + 3], -0.0125);
    // Node heights use the same 1-based index as the nodes.
    EXPECT_EQ(b.Node_z[51], 15.0f);
    // The data path becomes the golden file's folder.
    EXPECT_EQ(Path_DataDir, QFileInfo(Golden()).path());
    EXPECT_FALSE(w->Reading_Project);
    EXPECT_FALSE(Inhibit_Events);

    const QString back = dir.filePath(QStringLiteral("back.DAT"));
    // Saving what was read must give the golden bytes again, so the reader and writer agree on
    // every field of this file.
    ASSERT_TRUE(w->Document().Save_FileDAT(back));
    EXPECT_EQ(TestSupport::FileBytes(back), TestSupport::FileBytes(Golden()));
}

TEST_F(ProjectFileTest, TheShapePageFollowsTheFlangeTexts)
{
    const QList<QByteArray> golden = Lines(TestSupport::FileBytes(Golden()));
    // Each case gives the two flange thicknesses, the second flange width, the second fillet
    // radius, and the shape page expected after reading.
    const struct {
        const char *tf1, *tf2;
        const char *bf2, *r2;
        int page;
    } cases[] = {
        {"0", "1.2", "200", "0", 3},
        {"1.2", "0", "200", "0", 2},
        {"0", "0", "200", "0", 2},
        {"12", "12", "200", "0", 0},  // the three pairs equal
        {"12", "12", "150", "0", 1},
        {"12", "12", "200", "2", 1},
    };
    // One file is rewritten for each case.
    const QString path = dir.filePath(QStringLiteral("shape.DAT"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        // Each case starts from the golden lines and changes only the four flange lines.
        QList<QByteArray> lines = golden;
        // Numbers take the 15-character right-justified form of the file.
        lines[L_tf1 - 1] = QByteArray(c.tf1).rightJustified(15);
        lines[L_tf2 - 1] = QByteArray(c.tf2).rightJustified(15);
        lines[L_bf2 - 1] = QByteArray(c.bf2).rightJustified(15);
        lines[L_r2 - 1] = QByteArray(c.r2).rightJustified(15);
        Write(path, Join(lines));
        // The page shown before is another one, so that a change of page happens.
        w->Tab_Dim->setCurrentIndex(c.page == 1 ? 0 : 1);
        ASSERT_TRUE(w->Document().Read_FileDAT(path));
        // The page is chosen from the texts read, not from the page index stored in the file.
        EXPECT_EQ(w->Tab_Dim->currentIndex(), c.page);
        EXPECT_FALSE(w->Reading_Project);
        // The flanges stay as the file gives them.
        EXPECT_EQ(w->Txt_tf1->text(), QString::fromLatin1(c.tf1));
        EXPECT_EQ(w->Txt_tf2->text(), QString::fromLatin1(c.tf2));
        // The section value read from the file stays after the page change.
        EXPECT_EQ(w->Txt_Iz[2]->text(), QStringLiteral("1084"));
    }
    // A later change of page by the user gets the page's whole work again.
    w->Tab_Dim->setCurrentIndex(3);
    EXPECT_EQ(w->Txt_bf2->text(), w->Txt_bf1->text());
}

TEST_F(ProjectFileTest, ABrokenFileChangesNothing)
{
    const QList<QByteArray> golden = Lines(TestSupport::FileBytes(Golden()));
    // Keeps the first keep lines of the golden file, each ending in CR LF.
    auto cut = [&golden](int keep) { return Join(golden.mid(0, keep)); };
    // Replaces the 1-based line with text and keeps every other golden line.
    auto with = [&golden](int line, const QByteArray &text) {
        QList<QByteArray> l = golden;
        l[line - 1] = text;
        return Join(l);
    };
    // Cuts at section boundaries and inside the mode block, indexes outside their lists,
    // non-numbers, mode lines with the wrong count of numbers, extra text at the end, and an empty
    // file. Each case must fail the read.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"cut after line 1", cut(1)},
        {"cut after line 22", cut(22)},
        {"cut after line 59", cut(59)},
        {"cut after line 60", cut(60)},
        {"cut after line 148", cut(148)},
        {"cut in the mode block", cut(149 + 50)},
        {"cut in the middle of a line", cut(100) + "  12"},
        {"element list index 99", with(L_NB, " 99 ")},
        {"-1 on a unit list", with(L_Units, "-1 ")},
        {"-1 on the element list", with(L_NB, "-1 ")},
        {"page 7", with(L_Page, " 7 ")},
        {"check box 5", with(L_Punctual1, " 5 ")},
        {"restraint index 3", with(60, " 3 ")},
        {"3.7 on an I line", with(L_Tolerance, " 3.7 ")},
        {"abc on a V line", with(L_Efforts_Mmax, "abc")},
        {"nan on a V line", with(L_Profile_h, "            nan")},
        {"inf on line 149", with(L_MaxMode, " inf ")},
        {"line 149 below 0", with(L_MaxMode, "-1 ")},
        {"a mode line of five numbers", with(170, " 21            0.5          -0.25          0.0125              0")},
        {"a mode line of seven numbers", with(170, " 21 0.5 -0.25 0.0125 0 0 0")},
        {"a mode value that is no number", with(170, " 21 0.5 -0.25 x 0 0")},
        {"two methods chosen", with(L_Eigen, "-1 ")},
        {"no support case chosen", with(L_EA, " 0 ")},
        {"an option button of 1", with(L_Catalogue, " 1 ")},
        {"text after the description", TestSupport::FileBytes(Golden()) + "x\r\n"},
        {"an empty file", QByteArray()},
    };

    // A window with its own state and a mode, which must all stay.
    {
        // The guard covers only these two edits, so their handlers do not run.
        const Inhibit_Guard quiet;
        w->Txt_L->setText(QStringLiteral("7.5"));
        w->Lst_t2->SetText(QStringLiteral("333"));
    }
    // A mode is present, so a failed read that reset the results would show.
    w->Results.Buckling = Mode(101);
    // Snapshot of the texts, the form data, the factors, one unit label and the mode. Every broken
    // read must leave all of them unchanged.
    const std::string before = State(*w);
    const Mod_Form::Form_Data form = w->Form();
    const Type_UnitFactors factors = UnitFactors;
    const Type_Buckling mode = w->Results.Buckling;
    const QString label = w->Unit_M[3]->text();
    const QString path = dir.filePath(QStringLiteral("broken.DAT"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The same path is rewritten for each case.
        Write(path, c.bytes);
        // Cleared so that exactly one message per failed read can be checked.
        ui.messages.clear();
        EXPECT_FALSE(w->Document().Read_FileDAT(path));
        ASSERT_EQ(ui.messages.size(), 1);
        // The message is the read-error text, a space, then the path.
        EXPECT_EQ(ui.messages[0].text, QStringLiteral("Cannot read ") + path);
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(ui.messages[0].title, QStringLiteral("Vorlix"));
        // The flags set for reading are cleared on failure as well.
        EXPECT_FALSE(Inhibit_Events);
        EXPECT_FALSE(w->Reading_Project);
        EXPECT_EQ(State(*w), before);
        EXPECT_TRUE(w->Form() == form);
        EXPECT_EQ(Unit_Factor(UnitFactors, UnitList::M), Unit_Factor(factors, UnitList::M));
        EXPECT_EQ(UnitFactors.Coef_Dim, factors.Coef_Dim);
        EXPECT_EQ(w->Unit_M[3]->text(), label);
        EXPECT_EQ(w->Results.Buckling.Mode, mode.Mode);
        EXPECT_EQ(w->Results.Buckling.Nb_Nodes, mode.Nb_Nodes);
        // A failed read does not move the data path.
        EXPECT_EQ(Path_DataDir, QStringLiteral("/before"));
    }
    // A file that is not there.
    ui.messages.clear();
    // A missing file fails the same way, with one message and nothing changed.
    EXPECT_FALSE(w->Document().Read_FileDAT(dir.filePath(QStringLiteral("none.DAT"))));
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(State(*w), before);
}

TEST_F(ProjectFileTest, ALine149ThatIsNoWholeNumberStillBringsItsMode)
{
    const QString path = dir.filePath(QStringLiteral("mode.DAT"));
    QList<QByteArray> lines = Lines(TestSupport::FileBytes(Golden()));
    // A max mode value that is not a whole number is still accepted, and the mode block of 101
    // nodes is read.
    lines[L_MaxMode - 1] = " 0.9999999 ";
    Write(path, Join(lines));
    ASSERT_TRUE(w->Document().Read_FileDAT(path));
    EXPECT_EQ(w->Results.Buckling.Max_ModeComponent, 0.9999999f);
    EXPECT_EQ(w->Results.Buckling.Nb_Nodes, 101);

    // 0: no block is read, the lines after it must be blank.
    lines = lines.mid(0, 149);
    // With 0, no mode block is read; only the 149 fixed lines are kept.
    lines[L_MaxMode - 1] = " 0 ";
    // Join ends with CR LF. An empty line and a line of three blanks follow, and blank lines after
    // the fixed lines are accepted.
    Write(path, Join(lines) + "\r\n   \r\n");
    ASSERT_TRUE(w->Document().Read_FileDAT(path));
    EXPECT_EQ(w->Results.Buckling.Max_ModeComponent, 0.0f);
    EXPECT_EQ(w->Results.Buckling.Nb_Nodes, 0);
}

TEST_F(ProjectFileTest, TheDataFolderFallsBackToTheProgramFolder)
{
    // A plain file, so its path names something that is not a folder.
    const QString file = dir.filePath(QStringLiteral("a file"));
    Write(file, "x");
    QList<QByteArray> lines = Lines(TestSupport::FileBytes(Golden()));
    const QString path = dir.filePath(QStringLiteral("folder.DAT"));
    // An empty line, the path of a file, and a folder that does not exist. In each case the
    // options fall back to the program folder.
    for (const QByteArray &folder : {QByteArray(""), file.toUtf8(), QByteArray("/no/such/folder")}) {
        SCOPED_TRACE(folder.toStdString());
        lines[L_Directory - 1] = folder;
        Write(path, Join(lines));
        ASSERT_TRUE(w->Document().Read_FileDAT(path));
        EXPECT_EQ(Frm_Options::Instance().Lbl_Directory->text(), dir.path());
    }
}

TEST_F(ProjectFileTest, TextsFromAFileAreShownAsPlainText)
{
    QList<QByteArray> lines = Lines(TestSupport::FileBytes(Golden()));
    // Markup in the profile and comment lines.
    lines[L_Profile - 1] = "<b>x</b>";
    lines[L_Comment - 1] = "<img src=\"a.png\">done";
    const QString path = dir.filePath(QStringLiteral("markup.DAT"));
    Write(path, Join(lines));
    ASSERT_TRUE(w->Document().Read_FileDAT(path));
    // Every label that shows text from a file is set to plain text, so markup is not interpreted.
    for (const QLabel *label : {w->Lbl_SelectedProfile, w->Lbl_Comment, w->Lbl_Iteration,
                                w->Lbl_CurrentValue, w->Lbl_xfMmax[0], w->Lbl_xfMmax[1],
                                Frm_Options::Instance().Lbl_Directory})
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    // The texts are kept as written, tags included.
    EXPECT_EQ(w->Lbl_SelectedProfile->text(), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(w->Lbl_Comment->text(), QStringLiteral("<img src=\"a.png\">done"));
    // Shown literally: the label needs the width of all eight characters.
    QLabel plain(QStringLiteral("<b>x</b>"));
    plain.setTextFormat(Qt::PlainText);
    plain.setFont(w->Lbl_SelectedProfile->font());
    EXPECT_EQ(w->Lbl_SelectedProfile->sizeHint().width(), plain.sizeHint().width());
}

TEST_F(ProjectFileTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    const QString path = dir.filePath(QStringLiteral("kept.DAT"));
    const QByteArray old = TestSupport::FileBytes(Golden());
    // The file the failed save must leave in place.
    Write(path, old);
    // The 101-node mode makes the project larger than the 1000-byte limit below.
    w->Results.Buckling = Mode(101);
    bool saved = true;
    {
        // The system cuts the write short, as a full disk would.
        const TestSupport::FileSizeLimit limit(1000);
        // The limit must take effect, or the test would not show a cut write.
        ASSERT_TRUE(limit.Set());
        // The limit is lifted when the block ends, before the checks.
        saved = w->Document().Save_FileDAT(path);
    }
    EXPECT_FALSE(saved);
    // The file on disk still holds the old bytes.
    EXPECT_EQ(TestSupport::FileBytes(path), old);
    // No other file, hidden ones included, is left in the folder beside the kept one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.DAT")});
    ASSERT_EQ(ui.messages.size(), 1);
    // The message starts with the write-error text and the path. More text may follow.
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Cannot write ") + path));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);

    // A folder that does not exist.
    ui.messages.clear();
    // Saving into a folder that does not exist fails with one message.
    EXPECT_FALSE(w->Document().Save_FileDAT(dir.filePath(QStringLiteral("none/x.DAT"))));
    EXPECT_EQ(ui.messages.size(), 1);
}

} // namespace
