// The chains of the coupled quantities: E, G, nu and M1, M2, psi.
#include "WindowFixture.h"

#include <QTabWidget>
#include <QTest>

#include <vector>

namespace {

struct Step {
    const char *box;  // object name
    const char *text; // written into it (a change by the user or by code)
};
struct Expect {
    const char *box;
    const char *text;
};
struct ChainCase {
    const char *what;
    const char *typed;            // the chosen option button
    std::vector<Step> start;      // written with Inhibit_Events set: no chain runs
    std::vector<Step> steps;      // written with Inhibit_Events clear
    std::vector<Expect> expected; // texts afterwards
};

const ChainCase kChains[] = {
    {"nu typed: nu gives G", "Opt_Nu", {{"Txt_E", "210000"}},
     {{"Txt_Nu", "0.3"}}, {{"Txt_G", "80769"}, {"Txt_Nu", "0.3"}}},
    {"nu typed: G without decimals", "Opt_Nu", {{"Txt_E", "210000"}},
     {{"Txt_Nu", "0.25"}}, {{"Txt_G", "84000"}}},
    {"nu typed: E gives G", "Opt_Nu", {{"Txt_E", "210000"}, {"Txt_Nu", "0.3"}},
     {{"Txt_E", "200000"}}, {{"Txt_G", "76923"}, {"Txt_Nu", "0.3"}}},
    {"nu typed: 1 + nu = 0", "Opt_Nu", {{"Txt_E", "210000"}},
     {{"Txt_Nu", "-1"}}, {{"Txt_G", "?"}}},
    {"G typed: G gives nu", "Opt_G", {{"Txt_E", "210000"}},
     {{"Txt_G", "80000"}}, {{"Txt_Nu", "0.3125"}, {"Txt_G", "80000"}}},
    // nu is derived again from the G held as computed, not from its rounded text.
    {"G typed: G follows E, nu kept", "Opt_G",
     {{"Txt_E", "210000"}, {"Txt_G", "80000"}, {"Txt_Nu", "0.3125"}},
     {{"Txt_E", "200000"}}, {{"Txt_G", "76190"}, {"Txt_Nu", "0.3125"}}},
    {"G typed: empty G", "Opt_G", {{"Txt_E", "210000"}, {"Txt_G", "80000"}},
     {{"Txt_G", ""}}, {{"Txt_Nu", "?"}}},
    {"G typed: empty E, then a digit in E", "Opt_G", {{"Txt_E", "210000"}},
     {{"Txt_E", ""}, {"Txt_G", "1"}}, {{"Txt_Nu", "-1"}}},
    {"G typed: E typed after nu = -1", "Opt_G", {{"Txt_E", ""}, {"Txt_G", "1"}, {"Txt_Nu", "-1"}},
     {{"Txt_E", "5"}}, {{"Txt_G", "?"}, {"Txt_Nu", "?"}}},
    {"G typed: a quotient out of range", "Opt_G", {{"Txt_E", "1E300"}},
     {{"Txt_G", "1E-300"}}, {{"Txt_Nu", "?"}}},
    {"M2 typed: equal magnitudes", "Opt_M2", {{"Txt_M1", "-100"}, {"Txt_M2", "0"}},
     {{"Txt_M2", "100"}}, {{"Txt_Psi", "1.000"}}},
    {"M2 typed: M2 the smaller", "Opt_M2", {{"Txt_M1", "100"}},
     {{"Txt_M2", "50"}}, {{"Txt_Psi", "-0.500"}}},
    {"M2 typed: M1 the smaller", "Opt_M2", {{"Txt_M2", "100"}},
     {{"Txt_M1", "50"}}, {{"Txt_Psi", "-0.500"}}},
    {"M2 typed: no moment", "Opt_M2", {{"Txt_M1", "0"}},
     {{"Txt_M2", "0"}}, {{"Txt_Psi", "?"}}},
    {"M2 typed: M1 zero gives 0, not -0", "Opt_M2", {{"Txt_M1", "0"}},
     {{"Txt_M2", "100"}}, {{"Txt_Psi", "0.000"}}},
    // -M2/M1 = -1E-20 rounds to zero: no sign before it.
    {"M2 typed: a tiny ratio shows 0.000, not -0.000", "Opt_M2", {{"Txt_M1", "1E+20"}},
     {{"Txt_M2", "1"}}, {{"Txt_Psi", "0.000"}}},
    {"M2 typed: a tiny positive ratio", "Opt_M2", {{"Txt_M1", "1E+20"}},
     {{"Txt_M2", "-1"}}, {{"Txt_Psi", "0.000"}}},
    {"M2 typed: -0.0004 still rounds to zero", "Opt_M2", {{"Txt_M1", "10000"}},
     {{"Txt_M2", "4"}}, {{"Txt_Psi", "0.000"}}},
    {"M2 typed: -0.0005 keeps its sign", "Opt_M2", {{"Txt_M1", "10000"}},
     {{"Txt_M2", "5"}}, {{"Txt_Psi", "-0.001"}}},
    {"psi typed: psi gives M2", "Opt_Psi", {{"Txt_M1", "-100"}},
     {{"Txt_Psi", "0.5"}}, {{"Txt_M2", "50"}}},
    {"psi typed: psi = -1 accepted", "Opt_Psi", {{"Txt_M1", "-100"}},
     {{"Txt_Psi", "-1"}}, {{"Txt_M2", "-100"}}},
    // psi typed stays as typed: M2 = -psi M1 follows M1, larger or smaller.
    {"psi typed: a larger M1, M2 follows", "Opt_Psi",
     {{"Txt_M1", "100"}, {"Txt_M2", "-100"}, {"Txt_Psi", "1.000"}},
     {{"Txt_M1", "200"}}, {{"Txt_Psi", "1.000"}, {"Txt_M2", "-200"}}},
    {"psi typed: a smaller M1, M2 follows", "Opt_Psi",
     {{"Txt_M1", "100"}, {"Txt_M2", "-100"}, {"Txt_Psi", "0.4"}},
     {{"Txt_M1", "50"}}, {{"Txt_Psi", "0.4"}, {"Txt_M2", "-20"}}},
    {"derived boxes do not start a chain", "Opt_Nu",
     {{"Txt_E", "210000"}, {"Txt_Nu", "0.3"}, {"Txt_M1", "-100"}, {"Txt_M2", "100"}},
     {{"Txt_G", "1"}, {"Txt_Psi", "0.2"}}, {{"Txt_Nu", "0.3"}, {"Txt_M2", "100"}}},
};

} // namespace

TEST_F(MainWindowTest, CoupledChains)
{
    for (const ChainCase &c : kChains) {
        SCOPED_TRACE(c.what);
        auto box = [&](const char *name) {
            auto *b = w->findChild<NumericField *>(QLatin1String(name));
            EXPECT_NE(b, nullptr) << name;
            return b;
        };
        w->findChild<QRadioButton *>(QLatin1String(c.typed))->setChecked(true);
        if (std::string(c.typed) == "Opt_Nu" || std::string(c.typed) == "Opt_G")
            w->Opt_M2->setChecked(true);
        Mod_Vorlix::Inhibit_Events = true;
        for (const Step &s : c.start)
            box(s.box)->setText(QString::fromUtf8(s.text));
        Mod_Vorlix::Inhibit_Events = false;
        ShowResults();
        for (const Step &s : c.steps)
            box(s.box)->setText(QString::fromUtf8(s.text));
        for (const Expect &e : c.expected)
            EXPECT_EQ(box(e.box)->text().toStdString(), e.text) << e.box;
    }
}

// M1 typed key by key passes through "2" and "20": with psi typed, psi stays the
// number typed and M2 follows each step, ending at -psi x 200; with M2 typed, psi
// follows instead and is held as computed.
TEST_F(MainWindowTest, TypingM1KeyByKeyKeepsTheTypedQuantity)
{
    w->show();
    w->Tab_Vorlix->setCurrentIndex(2);
    auto typeM1 = [this] {
        w->Txt_M1->setFocus();
        w->Txt_M1->selectAll();
        QTest::keyClick(w->Txt_M1, Qt::Key_Backspace);
        QTest::keyClicks(w->Txt_M1, QStringLiteral("200"));
    };
    {
        const Mod_Vorlix::Inhibit_Guard inhibit;
        w->Txt_M1->setText(QStringLiteral("100"));
        w->Txt_M2->setText(QStringLiteral("-100"));
    }
    w->Opt_Psi->setChecked(true);
    w->Txt_Psi->setText(QStringLiteral("1"));
    typeM1();
    EXPECT_EQ(w->Txt_M1->text(), QStringLiteral("200"));
    EXPECT_EQ(w->Txt_M2->text(), QStringLiteral("-200"));
    EXPECT_EQ(w->Txt_Psi->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Form().Psi, 1.0);
    EXPECT_EQ(w->Form().M2, -200.0 * Mod_Vorlix::Coef_M);

    // A psi typed with more digits than its three decimals stays that number.
    w->Txt_Psi->setText(QStringLiteral("0.12345"));
    typeM1();
    EXPECT_EQ(w->Form().Psi, 0.12345);
    EXPECT_DOUBLE_EQ(w->Form().M2, -0.12345 * 200 * Mod_Vorlix::Coef_M);

    w->Opt_M2->setChecked(true);
    w->Txt_M2->setText(QStringLiteral("-30"));
    typeM1();
    EXPECT_EQ(w->Txt_M2->text(), QStringLiteral("-30"));
    EXPECT_EQ(w->Txt_Psi->text(), QStringLiteral("0.150"));
    EXPECT_DOUBLE_EQ(w->Form().Psi, 30.0 / 200.0);
}

TEST_F(MainWindowTest, ChainsMarkResultsStaleByGroup)
{
    // Material: buckling results only. End moments: internal forces too.
    ShowResults();
    QTest::keyClicks(w->Txt_E, QStringLiteral("1"));
    EXPECT_EQ(Buckling(), Stale::Cleared);
    EXPECT_EQ(Forces(), Stale::Untouched);
    w->Opt_Psi->setChecked(true);
    ShowResults();
    w->Txt_Psi->setText(QStringLiteral("0.5"));
    EXPECT_EQ(Buckling(), Stale::Cleared);
    EXPECT_EQ(Forces(), Stale::Cleared);
}

TEST_F(MainWindowTest, ChoosingTheTypedQuantitySwapsLooksOnly)
{
    ShowResults();
    EXPECT_FALSE(w->Txt_Nu->isReadOnly());
    EXPECT_TRUE(w->Txt_G->isReadOnly());
    w->Opt_G->setChecked(true);
    w->Opt_Psi->setChecked(true);
    EXPECT_FALSE(w->Txt_G->isReadOnly());
    EXPECT_TRUE(w->Txt_G->hasFrame());
    EXPECT_EQ(w->Txt_G->background(), w->Txt_E->background());
    EXPECT_TRUE(w->Txt_Nu->isReadOnly());
    EXPECT_FALSE(w->Txt_Nu->hasFrame());
    EXPECT_EQ(w->Txt_Nu->background(), w->Txt_Iz[1]->background());
    EXPECT_FALSE(w->Txt_Psi->isReadOnly());
    EXPECT_TRUE(w->Txt_M2->isReadOnly());
    // nothing recomputed, nothing marked stale
    EXPECT_EQ(w->Txt_G->text(), QStringLiteral("80769"));
    EXPECT_EQ(w->Txt_Nu->text(), QStringLiteral("0.3"));
    EXPECT_EQ(w->Txt_Psi->text(), QStringLiteral("1"));
    EXPECT_EQ(Buckling(), Stale::Untouched);
    // The buttons act while the program fills fields too.
    Mod_Vorlix::Inhibit_Events = true;
    w->Opt_Nu->setChecked(true);
    EXPECT_TRUE(w->Txt_G->isReadOnly());
}

TEST_F(MainWindowTest, PsiOutOfRangeIsUndoneToTheTextBeforeTheKey)
{
    w->Opt_Psi->setChecked(true);
    w->Txt_M1->setText(QStringLiteral("-100"));
    w->Txt_Psi->clear();
    QTest::keyClicks(w->Txt_Psi, QStringLiteral("1.5"));
    EXPECT_EQ(w->Txt_Psi->text(), QStringLiteral("1."));
    EXPECT_EQ(w->Txt_Psi->selectedText(), QStringLiteral("1."));
    EXPECT_EQ(w->Txt_M2->text(), QStringLiteral("100"));
    // the limits are inclusive; the next key replaces the selected text
    QTest::keyClicks(w->Txt_Psi, QStringLiteral("-1"));
    EXPECT_EQ(w->Txt_Psi->text(), QStringLiteral("-1"));
    EXPECT_EQ(w->Txt_M2->text(), QStringLiteral("-100"));
}

TEST_F(MainWindowTest, PsiOutOfRangeFromAProjectFileNeverLoops)
{
    w->Opt_Psi->setChecked(true);
    Mod_Vorlix::Inhibit_Events = true; // as the project-file reader writes it
    w->Txt_M1->setText(QStringLiteral("-100"));
    w->Txt_M2->setText(QStringLiteral("30"));
    w->Txt_Psi->setText(QStringLiteral("5"));
    Mod_Vorlix::Inhibit_Events = false;
    w->Txt_Psi->setCursorPosition(1);
    QTest::keyClicks(w->Txt_Psi, QStringLiteral("3"));
    EXPECT_EQ(w->Txt_Psi->text(), QStringLiteral("5"));
    EXPECT_EQ(w->Txt_Psi->selectedText(), QStringLiteral("5"));
    EXPECT_EQ(w->Txt_M2->text(), QStringLiteral("30"));
    // The selected text is replaced by the next keys, which give M2 again.
    QTest::keyClicks(w->Txt_Psi, QStringLiteral("0.3"));
    EXPECT_EQ(w->Txt_Psi->text(), QStringLiteral("0.3"));
    EXPECT_EQ(w->Txt_M2->text(), QStringLiteral("30"));
}
