// What each field's change marks stale, and what it leaves alone.
#include "WindowFixture.h"

#include <QTest>

#include <map>
#include <set>

namespace {

enum class Kind { Nothing, Results, ResultsForces };

// Every input box of the window, with what a change of its text marks stale (nu and
// M2 typed, G and psi derived, as when the window is created; intermediate
// restraints unticked).
const std::map<QString, Kind> &ExpectedKinds()
{
    static const std::map<QString, Kind> kinds = [] {
        std::map<QString, Kind> k;
        for (const char *n : {"Txt_Iz", "Txt_It", "Txt_Iw", "Txt_Betaz"})
            for (int i = 1; i <= 3; ++i)
                k[QStringLiteral("%1[%2]").arg(QLatin1String(n)).arg(i)] = Kind::Results;
        for (const char *n : {"Txt_zend1", "Txt_zend2", "Txt_E", "Txt_Nu"})
            k[QLatin1String(n)] = Kind::Results;
        // plates: through the computed properties they empty
        for (const char *n : {"Txt_h", "Txt_bf1", "Txt_tf1", "Txt_r1", "Txt_bf2", "Txt_tf2",
                              "Txt_r2", "Txt_tw"})
            k[QLatin1String(n)] = Kind::Results;
        for (const char *n : {"Txt_L", "Txt_M1", "Txt_M2", "Txt_CC", "Txt_xfC", "Txt_F1", "Txt_F2",
                              "Txt_F3", "Txt_xf1", "Txt_xf2", "Txt_xf3", "Txt_zF1", "Txt_zF2",
                              "Txt_zF3", "Txt_q11", "Txt_q12", "Txt_q21", "Txt_q22", "Txt_xq11",
                              "Txt_xq12", "Txt_xq21", "Txt_xq22", "Txt_zq1", "Txt_zq2"})
            k[QLatin1String(n)] = Kind::ResultsForces;
        // derived boxes, and restraints that are not part of the model while unticked
        for (const char *n : {"Txt_G", "Txt_Psi", "Txt_xfint1", "Txt_zint_p1", "Txt_xfint2",
                              "Txt_zint_p2", "Txt_zint_c"})
            k[QLatin1String(n)] = Kind::Nothing;
        return k;
    }();
    return kinds;
}

Stale BucklingOf(Kind k) { return k == Kind::Nothing ? Stale::Untouched : Stale::Cleared; }
Stale ForcesOf(Kind k) { return k == Kind::ResultsForces ? Stale::Cleared : Stale::Untouched; }

} // namespace

TEST_F(MainWindowTest, InitProcessInfoClearsTheBucklingResultsOnly)
{
    ShowResults();
    w->InitProcessInfo();
    EXPECT_EQ(Buckling(), Stale::Cleared);
    EXPECT_EQ(Forces(), Stale::Untouched);
    EXPECT_TRUE(w->Data_Changed);
    w->InitProcessInfo(); // a second call changes nothing more
    EXPECT_EQ(Buckling(), Stale::Cleared);
    EXPECT_EQ(w->Lbl_Comment->text(), QStringLiteral("Ready"));
}

TEST_F(MainWindowTest, InitEffortsInfoClearsTheInternalForcesOnly)
{
    ShowResults();
    Mod_Vorlix::Inhibit_Events = true; // the operation itself does not look at the flag
    w->InitEffortsInfo();
    EXPECT_EQ(Forces(), Stale::Cleared);
    EXPECT_EQ(Buckling(), Stale::Untouched);
    EXPECT_TRUE(w->Data_Changed);
}

TEST_F(MainWindowTest, EveryFieldClearsExactlyTheResultsOfItsKind)
{
    const auto boxes = w->findChildren<NumericField *>();
    std::set<QString> seen;
    for (NumericField *box : boxes) {
        const QString name = box->objectName();
        const auto it = ExpectedKinds().find(name);
        ASSERT_NE(it, ExpectedKinds().end()) << "no change kind for " << name.toStdString();
        seen.insert(name);
        // Typed by the user where the box is editable, written by code where it is not:
        // both run the change handling.
        ShowComputedSection();
        ShowResults();
        if (box->isReadOnly()) {
            box->setText(QStringLiteral("7"));
        } else {
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("7"));
        }
        EXPECT_EQ(Buckling(), BucklingOf(it->second)) << name.toStdString();
        EXPECT_EQ(Forces(), ForcesOf(it->second)) << name.toStdString();
        EXPECT_EQ(w->Data_Changed, it->second != Kind::Nothing) << name.toStdString();
    }
    EXPECT_EQ(seen.size(), ExpectedKinds().size());
}

TEST_F(MainWindowTest, IntermediateRestraintFieldsCountOnlyWhileTicked)
{
    struct Gated {
        NumericField *box;
        QCheckBox *restraint;
    };
    const Gated gated[] = {{w->Txt_xfint1, w->Chk_Punctual1}, {w->Txt_zint_p1, w->Chk_Punctual1},
                           {w->Txt_xfint2, w->Chk_Punctual2}, {w->Txt_zint_p2, w->Chk_Punctual2},
                           {w->Txt_zint_c, w->Chk_Continuous}};
    for (const Gated &g : gated) {
        for (Qt::CheckState state : {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked}) {
            g.restraint->setTristate(state == Qt::PartiallyChecked);
            g.restraint->setCheckState(state);
            ShowResults();
            g.box->setText(g.box->text() + QStringLiteral("1"));
            EXPECT_EQ(Buckling(), state == Qt::Unchecked ? Stale::Untouched : Stale::Cleared)
                << g.box->objectName().toStdString() << " state " << state;
            EXPECT_EQ(Forces(), Stale::Untouched);
        }
        g.restraint->setCheckState(Qt::Unchecked);
    }
}

TEST_F(MainWindowTest, ChoosingAnElementCountClearsTheBucklingResults)
{
    ShowResults();
    w->Txt_NB->setCurrentIndex(2);
    EXPECT_EQ(Buckling(), Stale::Cleared);
    EXPECT_EQ(Forces(), Stale::Untouched);

    ShowResults();
    Mod_Vorlix::Inhibit_Events = true;
    w->Txt_NB->setCurrentIndex(0);
    EXPECT_EQ(Buckling(), Stale::Untouched);
}

TEST_F(MainWindowTest, APlateChangeEmptiesThePropertiesComputedFromThePlates)
{
    ShowComputedSection();
    for (NumericField *plate : {w->Txt_h, w->Txt_tw}) {
        ShowResults();
        plate->selectAll();
        QTest::keyClicks(plate, QStringLiteral("25"));
        // The first change empties the properties, which marks the results stale;
        // later changes find nothing left to empty.
        EXPECT_EQ(Buckling(), plate == w->Txt_h ? Stale::Cleared : Stale::Untouched);
        for (QLineEdit *p : std::initializer_list<QLineEdit *>{w->Txt_Iz[2], w->Txt_It[2], w->Txt_Iw[2],
                                                               w->Txt_Betaz[2], w->Txt_zS[2]})
            EXPECT_EQ(p->text(), QString()) << p->objectName().toStdString();
        EXPECT_TRUE(Blank(w->Img_Section));
        EXPECT_EQ(Forces(), Stale::Untouched);
    }
    // The catalogue and typed members are not touched.
    EXPECT_EQ(w->Txt_Iz[1]->text(), QStringLiteral("603.78"));
    EXPECT_EQ(w->Txt_Iz[3]->text(), QStringLiteral("603.78"));
}

TEST_F(MainWindowTest, NothingIsClearedOrDerivedWhileEventsAreInhibited)
{
    ShowComputedSection();
    Mod_Vorlix::Inhibit_Events = true;
    w->Chk_Punctual1->setChecked(true);
    w->Chk_Continuous->setChecked(true);
    ShowResults();
    for (NumericField *box : w->findChildren<NumericField *>())
        box->setText(QStringLiteral("7"));
    EXPECT_EQ(Buckling(), Stale::Untouched);
    EXPECT_EQ(Forces(), Stale::Untouched);
    EXPECT_FALSE(w->Data_Changed);
    // every box holds what was written: no derived value, no emptied property
    for (NumericField *box : w->findChildren<NumericField *>())
        EXPECT_EQ(box->text(), QStringLiteral("7")) << box->objectName().toStdString();
}

TEST_F(MainWindowTest, KeyFilterFollowsEachFieldsSignMode)
{
    // Boxes that accept a minus sign: heights, betaz, loads and moments.
    const std::set<QString> signed_ = [] {
        std::set<QString> s;
        for (int i = 1; i <= 3; ++i)
            s.insert(QStringLiteral("Txt_Betaz[%1]").arg(i));
        for (const char *n : {"Txt_zend1", "Txt_zend2", "Txt_zint_p1", "Txt_zint_p2", "Txt_zint_c",
                              "Txt_M1", "Txt_M2", "Txt_Psi", "Txt_F1", "Txt_F2", "Txt_F3", "Txt_zF1",
                              "Txt_zF2", "Txt_zF3", "Txt_q11", "Txt_q12", "Txt_q21", "Txt_q22",
                              "Txt_zq1", "Txt_zq2", "Txt_CC"})
            s.insert(QLatin1String(n));
        return s;
    }();
    Mod_Vorlix::Decimal_Sep = ",";
    Mod_Vorlix::Inhibit_Events = true; // keys only; no coupled value rewrites a box
    for (NumericField *box : w->findChildren<NumericField *>()) {
        const QString name = box->objectName();
        const bool minus = signed_.count(name) > 0;
        EXPECT_EQ(box->signMode(), minus ? 0 : 1) << name.toStdString();
        if (box->isReadOnly())
            continue;
        box->clear();
        QTest::keyClicks(box, QStringLiteral("-1.5e"));
        const QString expected = name.startsWith(QLatin1String("Txt_Iw")) ? QStringLiteral("1,5e")
                                 : minus ? QStringLiteral("-1,5E")
                                         : QStringLiteral("1,5E");
        EXPECT_EQ(box->text(), expected) << name.toStdString();
    }
}
