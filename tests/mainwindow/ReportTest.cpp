// The results report of the main window as it shows itself: the default beam after
// a computation in English, a fuller beam in French with a comma and other units, the
// restraint units of a page not in front, and the pictures pasted as the window
// shows them, also after a resize while their page is not in front.
#include "support/LanguageWindows.h"
#include "support/ProgressViews.h"

#include "app/Progress.h"
#include "platform/NumericField.h"
#include "platform/ReportBox.h"
#include "platform/RestraintCombo.h"
#include "platform/TextHelpers.h"
#include "results/Frm_Edit.h"
#include "support/ReportBeam.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <gtest/gtest.h>

using namespace Mod_Vorlix;

namespace {

using TestSupport::Images;

// Each test opens its own main window through Open, and TearDown undoes Open in reverse order.
class ReportTest : public ::testing::Test {
protected:
    // The main window loaded in `code`, shown, its computation's scratch file in a
    // folder of the test's own and its progress in its own labels.
    void Open(const char *code, const char *separator = ".", const QLocale &locale = QLocale())
    {
        // Sets the default locale; TearDown puts back the one held in locale_.
        QLocale::setDefault(locale);
        language = std::make_unique<LanguageWindows::InLanguage>(code);
        separator_ = std::make_unique<TestSupport::SepGuard>(separator);
        w = LanguageWindows::OpenMainWindow();
        // The computation's progress goes to the window's own labels, which the report then
        // quotes.
        Set_ProgressLabels(ProgressTarget::Main, w->Lbl_Comment, w->Lbl_Iteration, w->Lbl_CurrentValue);
        w->show();
        // Waits until the window is on screen, so its widgets and pictures have real sizes.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override
    {
        // Frm_Edit is a single instance that outlives each test, so it is hidden here. The window
        // is destroyed before the separator and language are restored.
        Frm_Edit::instance().hide();
        w.reset();
        separator_.reset();
        language.reset();
        QLocale::setDefault(locale_);
    }
    // Brings `page` to the front without the page-change handling.
    void Front(int page)
    {
        // While the guard lives, setting the tab does not run the page-change handling.
        const Inhibit_Guard quiet;
        w->Tab_Vorlix->setCurrentIndex(page);
        // Pending events are processed before the test goes on.
        TestSupport::FlushEvents();
    }
    void Compute()
    {
        // Runs the computation as the Proceed button does. The tests then need status 0 and a
        // positive load factor.
        w->Cmd_Proceed->click();
        ASSERT_EQ(w->Results.Buckling.Status, 0);
        ASSERT_GT(w->Results.Buckling.mu_cr, 0.0);
    }
    // The report as Edit > Results writes it, at the clock and version of the goldens.
    QTextDocument *Report()
    {
        // Gathers the report data and pictures, then fixes the clock and version. {2024, 3, 4, 9,
        // 5} shows as "03-04-2024  09:05" in English and "04/03/2024  09:05" in French, and the
        // version as 1.0.11.
        Window_Commands::Report_Source source = w->Commands().Report_Gather();
        source.Data.Now = {2024, 3, 4, 9, 5};
        source.Data.Major = 1;
        source.Data.Minor = 0;
        source.Data.Revision = 11;
        Frm_Edit &f = Frm_Edit::instance();
        f.Edit_Results(source.Data, source.Pictures);
        return f.RichTextBox->document();
    }
    static void ExpectLines(const QTextDocument *doc, const QStringList &expected)
    {
        const QStringList lines = doc->toPlainText().split(QLatin1Char('\n'));
        for (int k = 0; k < std::max(lines.size(), expected.size()); ++k)
            EXPECT_EQ(lines.value(k, QStringLiteral("<none>")).toStdString(),
                      expected.value(k, QStringLiteral("<none>")).toStdString())
                << "line " << k + 1;
    }
    // The text the field shows, which the expected report lines quote.
    static QString Shown(const QLineEdit *box) { return box->text(); }

    ScriptedUi ui; // the computation's closing box
    // Progress views found before the test are put back after it.
    TestSupport::SavedProgressViews progress_; // the views found before the test, put back after
    QTemporaryDir dir;
    // The computation's VRX file goes into the test's own folder while the guard lives.
    TestSupport::ValueGuard<QString> vrx{Path_FileVRX, dir.filePath(QStringLiteral("Vorlix.VRX"))};
    std::unique_ptr<LanguageWindows::InLanguage> language;
    std::unique_ptr<TestSupport::SepGuard> separator_;
    // The default locale at fixture construction, put back in TearDown.
    const QLocale locale_;
    std::unique_ptr<Frm_Vorlix> w;
};

// T ends lines whose unit column is empty.
const QString T = QStringLiteral("\t");
// A pasted picture shows in plain text as a tab followed by U+FFFC, the object replacement
// character.
const QString Img = QStringLiteral("\t\uFFFC");

} // namespace

TEST_F(ReportTest, DefaultBeamAfterAComputationInEnglish)
{
    Open("UK");
    Compute();
    // The results depend on the computation, so the expected lines take them from the window.
    const QString mucr = Shown(w->Txt_mucr), Mcr = Shown(w->Txt_Mcr), Mmax = Shown(w->Txt_Mmax[0]);
    const QString iterations = w->Lbl_Iteration->text(), comment = w->Lbl_Comment->text();
    ASSERT_NE(mucr, QStringLiteral("0"));
    ASSERT_NE(iterations, QStringLiteral("0"));
    // the closed form of a uniform moment, 48.33 kN.m, within the tolerance
    EXPECT_NEAR(Mcr.toDouble(), 48.33, 0.01);

    const QTextDocument *doc = Report();
    ExpectLines(doc, {
        "\tZUVEK\t03-04-2024  09:05",
        "\tVorlix",
        "\tVersion 1.0.11",
        "",
        "",
        "\tBeam",
        "\tTotal length\tL\t=\t10\tm",
        "\tNumber of elements\tN\t=\t100\t",
        "",
        "\tSteel",
        "\tYoung's modulus\tE\t=\t210000\tMPa",
        "\tPoisson's ratio\t\u03BD\t=\t0.3\t",
        "\tShear modulus\tG\t=\t80769\tMPa",
        "",
        "\tSection - From Catalogue",
        "\tSelected profile\t\t=\tIPE 300\t",
        "\tSecond moment of area about the weak axis\tIz\t=\t603.78\tcm4",
        "\tTorsion constant\tIt\t=\t19.868\tcm4",
        "\tWarping constant\tIw\t=\t126332\tcm6",
        "\tMono-symmetry constant\t\u03B2z\t=\t0\tcm",
        "",
        "\tLateral Restraints",
        "",
        "\tLeft End",
        "\tHeight of the restraint above the shear centre\tz\t=\t0\tcm",
        "\tLateral restraint\tv\t=\tFixed\t",
        "\tTorsional restraint\t\u03B8\t=\tFixed\t",
        "\tFlexural restraint\tv'\t=\tFree\t",
        "\tWarping restraint\t\u03B8 \u2032\t=\tFree\t",
        "",
        "\tRight End",
        "\tHeight of the restraint above the shear centre\tz\t=\t0\tcm",
        "\tLateral restraint\tv\t=\tFixed\t",
        "\tTorsional restraint\t\u03B8\t=\tFixed\t",
        "\tFlexural restraint\tv'\t=\tFree\t",
        "\tWarping restraint\t\u03B8 \u2032\t=\tFree\t",
        "",
        "\tNo intermediate lateral restraint",
        "",
        "\tLoading",
        "",
        "\tEnd Supports in the Plane of Bending",
        "\tBoth ends simply supported",
        "",
        "\tEnd Moments",
        "\tLeft end moment\tM1\t=\t-100\tkN.m",
        "\tRight end moment\tM2\t=\t100\tkN.m",
        "\tEnd moment ratio (-M1/M2)\t\u03C8\t=\t1.000\t", // as M1 and M2 give it
        "",
        "\tApplied loads",
        Img,
        "",
        "\tBending moment and shear force",
        "\t\u2014 M\t\u2014 V",
        Img,
        "",
        "\tLargest bending moment\tMmax\t=\t" + Mmax + "\tkN.m",
        "\tPosition x/L\txf\t=\t0.000\t",
        "",
        "\tCritical Moment",
        "",
        "\tResults",
        "\tBisection on the determinant",
        "\tConvergence tolerance\t\u03B5\t=\t0.0001\t",
        "\tNumber of iterations\tnit\t=\t" + iterations + T,
        T + comment,
        "\tCritical load factor\t\u03BC\t=\t" + mucr + T,
        "",
        "\tCritical Moment",
        "\tElastic critical moment\tMcr\t=\t" + Mcr + "\tkN.m",
        "\tPosition x/L\txf\t=\t0.000\t",
        "",
        "\tBuckling mode",
        "\t\u2014 v\t\u2014 \u03B8\t\u2014 v'\t\u2014 \u03B8 \u2032",
        Img,
        "",
        "\t___________________",
        "",
    });
    // The largest moment is the end moment M2 of 100 kN.m.
    EXPECT_EQ(Mmax, QStringLiteral("100"));
    EXPECT_EQ(comment, QStr(Msg_Converged));

    // The mode pasted is the window's picture, pixel for pixel.
    const QList<QImage> images = Images(doc);
    ASSERT_EQ(images.size(), 3);
    // Both sides are converted to RGB32 so only the pixels are compared, not the image formats.
    EXPECT_EQ(images[2].convertToFormat(QImage::Format_RGB32),
              w->Img_Eigenmode->image().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(images[0].convertToFormat(QImage::Format_RGB32),
              w->Img_Loads->image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(ReportTest, FullerBeamInFrenchWithACommaAndOtherUnits)
{
    // French language, comma separator and French locale together; the date then shows as
    // 04/03/2024.
    Open("FR", ",", QLocale(QLocale::French, QLocale::France));
    ReportBeam::Fuller_Beam(*w);
    // The loads page shows the moments, as a user sees them before the computation.
    w->Tab_Vorlix->setCurrentIndex(2);
    Compute();
    // The restraint page is not the one in front.
    ASSERT_NE(w->Tab_Vorlix->currentIndex(), 1);
    // The unit labels of the springs are not visible (their page is not in front), yet
    // shown.
    EXPECT_FALSE(w->Unit_vi_p1->isVisible());
    EXPECT_FALSE(w->Unit_vi_p1->isHidden());
    // Section values computed from the dimensions, quoted from the window.
    const QString Iz = Shown(w->Txt_Iz[2]), It = Shown(w->Txt_It[2]), Iw = Shown(w->Txt_Iw[2]),
                  Betaz = Shown(w->Txt_Betaz[2]), zS = Shown(w->Txt_zS[2]);
    const QString mucr = Shown(w->Txt_mucr), Mcr = Shown(w->Txt_Mcr), Mmax = Shown(w->Txt_Mmax[0]),
                  xf = w->Lbl_xfMmax[0]->text();
    const QString iterations = w->Lbl_Iteration->text(), comment = w->Lbl_Comment->text();
    // Results are shown with the comma separator.
    EXPECT_TRUE(mucr.contains(QLatin1Char(','))) << mucr.toStdString();

    const QTextDocument *doc = Report();
    ExpectLines(doc, {
        "\tZUVEK\t04/03/2024  09:05",
        "\tVorlix",
        "\tVersion 1.0.11",
        "",
        "",
        "\tPoutre",
        "\tLongueur totale\tL\t=\t1000\tcm",
        "\tNombre d'éléments\tN\t=\t100\t",
        "",
        "\tAcier",
        "\tModule d'Young\tE\t=\t2,100E+06\tdaN/cm2",
        "\tCoefficient de Poisson\t\u03BD\t=\t0,3\t",
        "\tModule de cisaillement\tG\t=\t807690\tdaN/cm2",
        "",
        "\tSection - Par les dimensions",
        Img,
        "\tHauteur totale\th\t=\t300\tmm",
        "\tÉpaisseur de l'âme\ttw\t=\t7,1\tmm",
        "\tLargeur de la semelle supérieure\tbf1\t=\t150\tmm",
        "\tÉpaisseur de la semelle supérieure\ttf1\t=\t10,7\tmm",
        "\tRayon de congé supérieur\tr1\t=\t15\tmm",
        "\tLargeur de la semelle inférieure\tbf2\t=\t120\tmm",
        "\tÉpaisseur de la semelle inférieure\ttf2\t=\t9\tmm",
        "\tRayon de congé inférieur\tr2\t=\t12\tmm",
        "",
        "\tMoment d'inertie autour de l'axe faible\tIz\t=\t" + Iz + "\tcm4",
        "\tConstante de torsion\tIt\t=\t" + It + "\tcm4",
        "\tConstante de gauchissement\tIw\t=\t" + Iw + "\tcm6",
        "\tCoefficient de monosymétrie\t\u03B2z\t=\t" + Betaz + "\tmm",
        "\tPosition du centre de cisaillement\tzS\t=\t" + zS + "\tmm",
        "",
        "\tMaintiens latéraux",
        "",
        "\tExtrémité gauche",
        "\tHauteur du maintien au-dessus du centre de cisaillement\tz\t=\t0\tmm",
        "\tMaintien latéral\tv\t=\tBloqué\t",
        "\tMaintien en torsion\t\u03B8\t=\tBloqué\t",
        "\tMaintien en flexion\tv'\t=\tLibre\t",
        "\tMaintien du gauchissement\t\u03B8 \u2032\t=\tLibre\t",
        "",
        "\tExtrémité droite",
        "\tHauteur du maintien au-dessus du centre de cisaillement\tz\t=\t0\tmm",
        "\tMaintien latéral\tv\t=\tBloqué\t",
        "\tMaintien en torsion\t\u03B8\t=\tBloqué\t",
        "\tMaintien en flexion\tv'\t=\tLibre\t",
        "\tMaintien du gauchissement\t\u03B8 \u2032\t=\tLibre\t",
        "",
        "\tMaintien intermédiaire 1",
        "\tPosition x/L\txf\t=\t0,3\t",
        "\tHauteur du maintien au-dessus du centre de cisaillement\tz\t=\t0\tmm",
        "\tMaintien latéral\tv\t=\t1500\tdaN/cm",
        "\tMaintien en torsion\t\u03B8\t=\tBloqué\t",
        "",
        "\tMaintien intermédiaire 2",
        "\tPosition x/L\txf\t=\t0,7\t",
        "\tHauteur du maintien au-dessus du centre de cisaillement\tz\t=\t50\tmm",
        "\tMaintien latéral\tv\t=\tLibre\t",
        "\tMaintien en torsion\t\u03B8\t=\t2,5\tdaN.m/rd",
        "",
        "\tMaintien latéral continu - sur toute la longueur de la poutre",
        "\tHauteur du maintien au-dessus du centre de cisaillement\tz\t=\t-150\tmm",
        "\tMaintien latéral\tv\t=\t10\tdaN/cm/cm",
        "\tMaintien en torsion\t\u03B8\t=\tLibre\t",
        "\tMaintien en flexion\tv'\t=\tLibre\t",
        "",
        "\tChargement",
        "",
        "\tAppuis d'extrémité dans le plan de flexion",
        "\tExtrémité gauche encastrée, extrémité droite sur appui simple",
        "",
        "\tMoments extérieurs d'extrémité",
        "\tMoment à l'extrémité gauche\tM1\t=\t200\tdaN.m",
        "\tMoment à l'extrémité droite\tM2\t=\t-50\tdaN.m",
        "\tRapport des moments d'extrémité (-M2/M1)\t\u03C8\t=\t0,250\t",
        "",
        "\tCharge répartie",
        "\tIntensité de début\tq1\t=\t-500\tdaN/m",
        "\tIntensité de fin\tq2\t=\t-200\tdaN/m",
        "\tPosition de début x1/L\txf1\t=\t0\t",
        "\tPosition de fin x2/L\txf2\t=\t0,5\t",
        "\tHauteur de la charge au-dessus du centre de cisaillement\tz\t=\t100\tmm",
        "",
        "\tCharge répartie",
        "\tIntensité de début\tq1\t=\t-100\tdaN/m",
        "\tIntensité de fin\tq2\t=\t-100\tdaN/m",
        "\tPosition de début x1/L\txf1\t=\t0,5\t",
        "\tPosition de fin x2/L\txf2\t=\t1\t",
        "\tHauteur de la charge au-dessus du centre de cisaillement\tz\t=\t-100\tmm",
        "",
        "\tCharge ponctuelle",
        "\tValeur\tF\t=\t-1000\tdaN",
        "\tPosition x/L\txf\t=\t0,25\t",
        "\tHauteur de la charge au-dessus du centre de cisaillement\tz\t=\t0\tmm",
        "",
        "\tCharge ponctuelle",
        "\tValeur\tF\t=\t-2000\tdaN",
        "\tPosition x/L\txf\t=\t0,5\t",
        "\tHauteur de la charge au-dessus du centre de cisaillement\tz\t=\t150\tmm",
        "",
        "\tCharge ponctuelle",
        "\tValeur\tF\t=\t-500\tdaN",
        "\tPosition x/L\txf\t=\t0,75\t",
        "\tHauteur de la charge au-dessus du centre de cisaillement\tz\t=\t-150\tmm",
        "",
        "\tMoment ponctuel",
        "\tValeur\tC\t=\t300\tdaN.m",
        "\tPosition x/L\txf\t=\t0,4\t",
        "",
        "\tCharges appliquées",
        Img,
        "",
        "\tMoment fléchissant et effort tranchant",
        "\t\u2014 M\t\u2014 V",
        Img,
        "",
        "\tMoment fléchissant maximal\tMmax\t=\t" + Mmax + "\tdaN.m",
        "\tPosition x/L\txf\t=\t" + xf + T,
        "",
        "\tMoment critique",
        "",
        "\tRésultats",
        "\tMéthode dichotomique sur le déterminant",
        "\tTolérance de convergence\t\u03B5\t=\t0,0001\t",
        "\tNombre d'itérations\tnit\t=\t" + iterations + T,
        T + comment,
        "\tFacteur de charge critique\t\u03BC\t=\t" + mucr + T,
        "",
        "\tMoment critique",
        "\tMoment critique élastique\tMcr\t=\t" + Mcr + "\tdaN.m",
        "\tPosition x/L\txf\t=\t" + xf + T,
        "",
        "\tMode de déversement",
        "\t\u2014 v\t\u2014 \u03B8\t\u2014 v'\t\u2014 \u03B8 \u2032",
        Img,
        "",
        "\t___________________",
        "",
    });
    EXPECT_EQ(comment, QStr(Msg_Converged));
    // the shape sketch of the page in front first, then the three pictures
    const QList<QImage> images = Images(doc);
    // Four pictures: the shape sketch of the section page in front comes first, then loads, forces
    // and mode.
    ASSERT_EQ(images.size(), 4);
    EXPECT_EQ(images[0], w->Img_Dim[1]->pixmap().toImage());
    EXPECT_EQ(images[3].convertToFormat(QImage::Format_RGB32),
              w->Img_Eigenmode->image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(ReportTest, PicturesOfAPageNotInFrontArePastedAtTheSizeItsPageShows)
{
    Open("UK");
    Compute();
    // On the results page, the diagrams are laid out at that page's size.
    w->Tab_Vorlix->setCurrentIndex(3); // the diagrams move onto the results page
    TestSupport::FlushEvents();
    // The mode picture's size as the results page first showed it.
    const QSize before = w->Img_Eigenmode->size();
    // The window grows while another page is in front: Qt leaves the results page as
    // it was until it is shown.
    Front(0);
    // The window grows while page 0 is in front.
    w->resize(w->width() + 240, w->height() + 160);
    TestSupport::FlushEvents();
    // The hidden results page keeps its old layout, so the picture keeps its old size.
    ASSERT_EQ(w->Img_Eigenmode->size(), before);

    // The report is made while the results page is still behind.
    const QList<QImage> pasted = Images(Report());
    ASSERT_EQ(pasted.size(), 3);
    Front(3);
    // Once in front, the page takes the new size.
    ASSERT_NE(w->Img_Eigenmode->size(), before);
    const PictureBox *const shown[3] = {w->Img_Loads, w->Img_Forces, w->Img_Eigenmode};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(shown[k]->objectName().toStdString());
        // Each pasted picture must match the picture its page shows after the resize, not the
        // stale size it had while the page was behind.
        EXPECT_EQ(pasted[k].convertToFormat(QImage::Format_RGB32),
                  shown[k]->image().convertToFormat(QImage::Format_RGB32));
    }
}
