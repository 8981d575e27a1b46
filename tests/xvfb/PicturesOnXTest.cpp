// The pictures on a real X display: the clipboard bitmap as another program reads it,
// and the main window's pictures (section, loads, diagrams and mode) as the screen
// shows them. The screenshots are kept in the build folder (tests/pictures) for a
// person to look at.
#include "xvfb/OnX.h"
#include "mainwindow/Frm_Vorlix.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/Profile.h"
#include "platform/EventInhibit.h"
#include "platform/NumericField.h"
#include "platform/PictureBox.h"
#include "platform/RestraintCombo.h"
#include "platform/Ui.h"
#include "app/Globals.h"
#include "engine/EngineState.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace Mod_Vorlix;

const QString OutputDir = QStringLiteral(VORLIX_TEST_OUTPUT_DIR);

// Runs a program while our event loop keeps serving the X selection it asks for.
QByteArray RunServed(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    loop.exec();
    *exitCode = process.state() == QProcess::NotRunning ? process.exitCode() : -1;
    if (process.state() != QProcess::NotRunning)
        process.kill();
    return process.readAllStandardOutput();
}

} // namespace

TEST(PicturesOnX, AnotherProgramReadsTheClipboardBitmapPixelForPixel)
{
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    if (xclip.isEmpty())
        GTEST_SKIP() << "xclip is not installed";
    PictureBox p;
    p.resize(300, 200);
    p.Cls();
    p.Circle(p.ScaleWidth() / 2, p.ScaleHeight() / 2, p.ScaleHeight() / 3, 0xC00000);
    p.Line(0, 0, p.ScaleWidth(), p.ScaleHeight(), 0x0000FF);
    p.CurrentX = 150;
    p.CurrentY = 150;
    p.Print(QStringLiteral("Mcr"));
    p.Copy_ToClipboard();

    int exitCode = 0;
    const QByteArray png = RunServed(xclip, {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                             QStringLiteral("-t"), QStringLiteral("image/png"),
                                             QStringLiteral("-o")},
                                     &exitCode);
    ASSERT_EQ(exitCode, 0);
    const QImage read = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    const QImage drawn = p.image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(read.size(), drawn.size());
    EXPECT_TRUE(read == drawn);
}

namespace {

class SectionOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        Decimal_Sep = ".";
        Msg_NoSectionDrawing = "Section given by its properties: no drawing";
        w = std::make_unique<Frm_Vorlix>();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override { w.reset(); }

    void Plates(const char *const values[8], const char *zS, const char *zG)
    {
        const Inhibit_Guard inhibit;
        w->Opt_Dimensions->setChecked(true);
        NumericField *fields[8] = {w->Txt_h,  w->Txt_bf1, w->Txt_tf1, w->Txt_r1,
                                   w->Txt_bf2, w->Txt_tf2, w->Txt_r2, w->Txt_tw};
        for (int i = 0; i < 8; ++i)
            fields[i]->setText(QString::fromLatin1(values[i]));
        w->Txt_It[2]->setText(QStringLiteral("1"));
        w->Txt_zS[2]->setText(QString::fromLatin1(zS));
        w->Section().Set_zGTag(QString::fromLatin1(zG));
    }

    // Draws, waits for the screen to show it, keeps the screenshot and checks that the
    // screen shows the picture's drawing pixel for pixel.
    void Shot(const char *name)
    {
        w->Section().Draw_Section();
        PictureBox *p = w->Img_Section;
        OnX::Painted(p);
        const QImage screen = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(
            QImage::Format_RGB32);
        ASSERT_TRUE(QDir().mkpath(OutputDir));
        TestSupport::Keep(screen, OutputDir + QStringLiteral("/section-") + QString::fromLatin1(name)
                    + QStringLiteral(".png"));
        const QRect inside = p->contentsRect().translated(p->mapTo(w.get(), QPoint(0, 0)));
        const qreal ratio = p->devicePixelRatio();
        const QImage shown = screen.copy(QRect(inside.topLeft() * ratio, inside.size() * ratio));
        EXPECT_TRUE(shown == p->image().convertToFormat(QImage::Format_RGB32)) << name;
    }

    std::unique_ptr<Frm_Vorlix> w;
};

} // namespace

TEST_F(SectionOnScreen, ScreenshotsOfTheFourKindsOfDrawing)
{
    Profile = Type_Profile{30.0f, 15.0f, 1.07f, 0.71f, 1.5f}; // IPE 300
    w->Opt_Catalogue->setChecked(true);
    Shot("ipe300");

    // Mono-symmetric I: 40 deep, top flange 20 x 1.6, bottom flange 12 x 1.2, web 0.8.
    const char *mono[8] = {"40", "20", "1.6", "1.2", "12", "1.2", "1", "0.8"};
    Plates(mono, "9.5", "24.32");
    Shot("mono-symmetric");

    // T with its flange on top: 30 deep, flange 15 x 1.5, web 1.
    const char *tee[8] = {"30", "15", "1.5", "1", "0", "0", "0", "1"};
    Plates(tee, "8.38", "20.87");
    Shot("tee");

    w->Opt_Properties->setChecked(true);
    Shot("message");
}

namespace {

// The loads picture on its page, as the screen shows it, for three beams at two window
// sizes; each screenshot is kept for a person to look at.
class LoadsOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        Decimal_Sep = ".";
        w = std::make_unique<Frm_Vorlix>();
        w->Startup().Init_Default();
        {
            const Inhibit_Guard inhibit;
            w->Tab_Vorlix->setCurrentIndex(2);
        }
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override { w.reset(); }

    void Set(QLineEdit *field, const char *text) { field->setText(QString::fromLatin1(text)); }

    void Shot(const QString &name)
    {
        for (const QSize &size : {QSize(1120, 720), QSize(1260, 980)}) {
            w->resize(size);
            QCoreApplication::processEvents();
            w->Pictures().Tracer_Loads();
            PictureBox *p = w->Img_Loads;
            OnX::Painted(p);
            const QImage screen = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(
                QImage::Format_RGB32);
            ASSERT_TRUE(QDir().mkpath(OutputDir));
            TestSupport::Keep(screen, QStringLiteral("%1/loads-%2-%3x%4.png")
                            .arg(OutputDir, name)
                            .arg(size.width())
                            .arg(size.height()));
            // The picture alone, enlarged twice, pixel for pixel.
            const QImage drawn = p->image().convertToFormat(QImage::Format_RGB32);
            TestSupport::Keep(drawn.scaled(drawn.size() * 2), QStringLiteral("%1/loads-%2-%3x%4-picture.png")
                                                    .arg(OutputDir, name)
                                                    .arg(size.width())
                                                    .arg(size.height()));
            const QRect inside = p->contentsRect().translated(p->mapTo(w.get(), QPoint(0, 0)));
            const qreal ratio = p->devicePixelRatio();
            const QImage shown = screen.copy(QRect(inside.topLeft() * ratio, inside.size() * ratio));
            EXPECT_TRUE(shown == drawn) << name.toStdString() << " " << size.width();
        }
    }

    std::unique_ptr<Frm_Vorlix> w;
};

} // namespace

TEST_F(LoadsOnScreen, ScreenshotsOfThreeBeams)
{
    Shot(QStringLiteral("default"));

    // Fixed at end 1, pinned at end 2; end moments of opposite signs, a concentrated
    // moment, point loads above, at and below the shear centre, a triangular and a
    // uniform load; a point restraint at mid-span.
    {
        const Inhibit_Guard inhibit;
        w->Opt_EA->setChecked(true);
        w->Chk_M->setChecked(true);
        Set(w->Txt_M1, "100");
        Set(w->Txt_M2, "-60");
        w->Chk_CC->setChecked(true);
        Set(w->Txt_CC, "40");
        Set(w->Txt_xfC, "0.3");
        QCheckBox *boxes[3] = {w->Chk_F1, w->Chk_F2, w->Chk_F3};
        QLineEdit *forces[3] = {w->Txt_F1, w->Txt_F2, w->Txt_F3};
        QLineEdit *xs[3] = {w->Txt_xf1, w->Txt_xf2, w->Txt_xf3};
        QLineEdit *zs[3] = {w->Txt_zF1, w->Txt_zF2, w->Txt_zF3};
        const char *x[3] = {"0.2", "0.5", "0.8"}, *z[3] = {"15", "0", "-15"};
        for (int k = 0; k < 3; ++k) {
            boxes[k]->setChecked(true);
            Set(forces[k], "-10");
            Set(xs[k], x[k]);
            Set(zs[k], z[k]);
        }
        w->Chk_q1->setChecked(true);
        Set(w->Txt_q11, "0");
        Set(w->Txt_q12, "-5");
        Set(w->Txt_xq11, "0");
        Set(w->Txt_xq12, "0.6");
        Set(w->Txt_zq1, "15");
        w->Chk_q2->setChecked(true);
        Set(w->Txt_q21, "-2");
        Set(w->Txt_q22, "-2");
        Set(w->Txt_xq21, "0.4");
        Set(w->Txt_xq22, "1");
        Set(w->Txt_zq2, "-15");
        w->Chk_Punctual1->setChecked(true);
        Set(w->Txt_xfint1, "0.5");
    }
    w->Lst_vi_p1->SetListIndex(RestraintCombo::Fixed);
    Shot(QStringLiteral("loaded"));

    // A cantilever: a point load at its free tip on the top flange and a uniform load
    // on the bottom flange.
    {
        const Inhibit_Guard inhibit;
        w->Opt_EL->setChecked(true);
        w->Chk_M->setChecked(false);
        w->Chk_CC->setChecked(false);
        w->Chk_F2->setChecked(false);
        w->Chk_F3->setChecked(false);
        Set(w->Txt_xf1, "1");
        Set(w->Txt_zF1, "15");
        w->Chk_q2->setChecked(false);
        Set(w->Txt_q11, "-1");
        Set(w->Txt_q12, "-1");
        Set(w->Txt_xq12, "1");
        Set(w->Txt_zq1, "-15");
        w->Chk_Punctual1->setChecked(false);
    }
    for (RestraintCombo *list : {w->Lst_v2, w->Lst_t2, w->Lst_vp2, w->Lst_tp2})
        list->SetListIndex(RestraintCombo::Free);
    Shot(QStringLiteral("cantilever"));
}

namespace {

// Message boxes recorded, never shown: a computation's failure must not wait on a person.
class RecordedUi final : public UiServices {
public:
    RecordedUi() : m_previous(Set_Ui(this)) {}
    ~RecordedUi() override { Set_Ui(m_previous); }
    MsgResult messageBox(const MsgBoxRequest &request) override
    {
        texts.append(request.text);
        return MsgResult::Ok;
    }
    bool inputBox(const InputBoxRequest &, QString &) override { return false; }
    QString chooseFile(const FileDialogRequest &) override { return QString(); }
    bool choosePrinter(const PrintDialogRequest &, QPrinter &) override { return false; }
    void wait(int) override {}
    QStringList texts;

private:
    UiServices *m_previous;
};

// The results page as the screen shows it: the moment and shear diagrams and the
// buckling mode of a real computation, for five beams. Each screenshot is kept for a
// person to look at, and both pictures are checked pixel for pixel against their
// drawings.
class ResultsOnScreen : public OnX::ResultsPageTest {
protected:

    void Set(QLineEdit *field, const char *text) { field->setText(QString::fromLatin1(text)); }

    // The loads as they stand redrawn, the beam solved and the results drawn.
    void Solve()
    {
        w->Checks().Cmd_RefreshMV_Click();
        w->Computation().Proceed();
        ASSERT_TRUE(ui.texts.isEmpty()) << ui.texts.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(Err_Code, 0) << Msg_Error;
        ASSERT_GT(w->Results.Buckling.mu_cr, 0.0);
    }

    void Shot(const char *name)
    {
        OnX::Painted(w.get());
        const QImage screen = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_TRUE(QDir().mkpath(OutputDir));
        TestSupport::Keep(screen, OutputDir + QStringLiteral("/results-") + QString::fromLatin1(name) + QStringLiteral(".png"));
        for (PictureBox *p : {w->Img_Forces, w->Img_Eigenmode}) {
            ASSERT_TRUE(p->isVisible()) << name;
            // Each picture alone, enlarged twice, pixel for pixel.
            const QImage drawn = p->image().convertToFormat(QImage::Format_RGB32);
            TestSupport::Keep(drawn.scaled(drawn.size() * 2), QStringLiteral("%1/results-%2-%3.png")
                                                    .arg(OutputDir, QString::fromLatin1(name), p->objectName()));
            const QRect inside = p->contentsRect().translated(p->mapTo(w.get(), QPoint(0, 0)));
            const qreal ratio = p->devicePixelRatio();
            const QImage shown = screen.copy(QRect(inside.topLeft() * ratio, inside.size() * ratio));
            EXPECT_TRUE(shown == p->image().convertToFormat(QImage::Format_RGB32))
                << name << " " << p->objectName().toStdString();
        }
    }

    RecordedUi ui;
};

} // namespace

TEST_F(ResultsOnScreen, ScreenshotsOfTheDiagramsAndTheMode)
{
    // Before any computation: the default beam's diagrams and the no-mode message.
    w->Checks().Cmd_RefreshMV_Click();
    w->Pictures().Tracer_VecteurPropre();
    Shot("no-mode");

    // The default beam: a uniform moment, the half sine in its four components.
    Solve();
    Shot("default");

    // A lateral restraint at 0.3 L on the top flange, 15 cm above the shear centre: v is
    // not 0 there, v - z theta is, which a circle on the axis shows.
    {
        const Inhibit_Guard inhibit;
        w->Chk_Punctual1->setChecked(true);
        Set(w->Txt_xfint1, "0.3");
        Set(w->Txt_zint_p1, "15");
    }
    w->Lst_vi_p1->SetListIndex(RestraintCombo::Fixed);
    Solve();
    Shot("restraint-at-a-height");

    // A simple span under a uniform load on the top flange, no point restraint.
    {
        const Inhibit_Guard inhibit;
        w->Chk_Punctual1->setChecked(false);
        w->Chk_M->setChecked(false);
        w->Chk_q1->setChecked(true);
        Set(w->Txt_q11, "-10");
        Set(w->Txt_q12, "-10");
        Set(w->Txt_xq11, "0");
        Set(w->Txt_xq12, "1");
        Set(w->Txt_zq1, "15");
    }
    Solve();
    Shot("uniform-load");

    // A point load at mid-span: the shear steps.
    {
        const Inhibit_Guard inhibit;
        w->Chk_q1->setChecked(false);
        w->Chk_F2->setChecked(true);
        Set(w->Txt_F2, "-50");
        Set(w->Txt_xf2, "0.5");
        Set(w->Txt_zF2, "0");
    }
    Solve();
    Shot("point-load");

    // A cantilever under a uniform load: clamped laterally too, free at its tip.
    {
        const Inhibit_Guard inhibit;
        w->Chk_F2->setChecked(false);
        w->Chk_q1->setChecked(true);
        w->Opt_EL->setChecked(true);
    }
    for (RestraintCombo *list : {w->Lst_vp1, w->Lst_tp1})
        list->SetListIndex(RestraintCombo::Fixed);
    for (RestraintCombo *list : {w->Lst_v2, w->Lst_t2})
        list->SetListIndex(RestraintCombo::Free);
    Solve();
    Shot("cantilever");
}
