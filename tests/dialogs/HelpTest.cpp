// Help pictures, the help-picture window, the help files and the context help on F1.
#include "platform/HelpViewer.h"
#include "dialogs/Frm_Help.h"
#include "app/Startup.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace Mod_Vorlix;

namespace {

int countColour(const QImage &img, const QColor &colour, int tolerance = 40)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                tolerance)
                ++n;
        }
    return n;
}

const QColor LoadBlue(0, 75, 190);
const QColor RestraintRed(175, 30, 30);

} // namespace

TEST(HelpPictures, SevenPicturesAtTheirSizesWithLoadsOrRestraintsDrawn)
{
    const QSize sizes[7] = {{432, 217}, {419, 202}, {355, 166}, {415, 154},
                            {454, 338}, {447, 335}, {192, 214}};
    for (int i = 1; i <= 7; ++i) {
        const QImage img = Frm_Help::Picture(i);
        EXPECT_EQ(img.size(), sizes[i - 1]) << i;
        EXPECT_GT(countColour(img, Qt::black, 120), 200) << i; // beam, section, texts
        if (i <= 4)
            EXPECT_GT(countColour(img, LoadBlue), 60) << i; // the loads
        else
            EXPECT_GT(countColour(img, RestraintRed), 60) << i; // the springs
    }
    EXPECT_TRUE(Frm_Help::Picture(0).isNull());
    EXPECT_TRUE(Frm_Help::Picture(8).isNull());
    EXPECT_NE(Frm_Help::Picture(5), Frm_Help::Picture(6)); // left end and right end
}

TEST(HelpPictures, LoadsPointUpwardsFromTheirPointOfApplication)
{
    // Point load picture: the force F acts upwards (positive), so its colour lies above
    // the beam axis and none below it at the load's abscissa.
    const QImage img = Frm_Help::Picture(2);
    int above = 0, below = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QColor c = img.pixelColor(128, y);
        if (std::abs(c.red() - LoadBlue.red()) + std::abs(c.blue() - LoadBlue.blue()) < 40)
            (y < 108 ? above : below)++;
    }
    EXPECT_GT(above, 30);
    EXPECT_EQ(below, 0);
}

TEST(HelpWindow, EachButtonShowsItsPictureCentredOnTheMainWindow)
{
    QWidget main;
    main.setGeometry(100, 80, 900, 640);
    main.show();
    EXPECT_FALSE(Frm_Help::Loaded() && Frm_Help::instance().isVisible());
    Frm_Help::Hide_IfLoaded(); // hiding never creates the window

    Frm_Help &help = Frm_Help::instance();
    for (int i = 1; i <= 6; ++i) {
        help.Affiche_HelpImage(i, &main);
        EXPECT_EQ(help.Current_Image(), i);
        EXPECT_TRUE(help.isVisible());
        EXPECT_EQ(help.size(), Frm_Help::Picture(i).size()) << i;
        EXPECT_EQ(help.Img_Help->pixmap().size(), Frm_Help::Picture(i).size()) << i;
        EXPECT_EQ(help.Img_Help->pos(), QPoint(0, 0));
        const QPoint offset = help.frameGeometry().center() - main.frameGeometry().center();
        EXPECT_LE(std::abs(offset.x()), 1) << i;
        EXPECT_LE(std::abs(offset.y()), 1) << i;
        EXPECT_EQ(help.windowModality(), Qt::NonModal);
    }
    // Outside 1..7 nothing changes.
    help.Affiche_HelpImage(4, &main);
    for (int bad : {0, 8, 32767}) {
        help.Affiche_HelpImage(bad, &main);
        EXPECT_EQ(help.Current_Image(), 4);
        EXPECT_EQ(help.size(), QSize(415, 154));
    }
    // The main window moved: the next picture follows it.
    main.move(300, 200);
    help.Affiche_HelpImage(7, &main);
    EXPECT_LE((help.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
    Frm_Help::Hide_IfLoaded();
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(Frm_Help::Loaded()); // hidden, never unloaded
}

TEST(HelpFiles, EveryHelpFileHoldsThePageContextsAndKnownPictures)
{
    const QStringList files = QDir(TestSupport::binDir()).entryList({QStringLiteral("VRX_*.HLP")});
    ASSERT_TRUE(files.contains(QStringLiteral("VRX_UK.HLP")));
    for (const QString &name : files) {
        QFile f(TestSupport::binDir() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString html = QString::fromUtf8(f.readAll());
        for (int context : {140, 210, 250, 340})
            EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"ctx%1\"></a>").arg(context)))
                << name.toStdString() << " " << context;
        QRegularExpressionMatchIterator it =
            QRegularExpression(QStringLiteral("src=\"picture:(\\d+)\"")).globalMatch(html);
        int pictures = 0;
        while (it.hasNext()) {
            const int index = it.next().captured(1).toInt();
            EXPECT_FALSE(Frm_Help::Picture(index).isNull()) << name.toStdString() << " " << index;
            ++pictures;
        }
        EXPECT_EQ(pictures, 7) << name.toStdString();
    }
}

TEST(ContextHelp, ContextOfAControlComesFromItOrItsContainersWithinItsWindow)
{
    QWidget window;
    auto *tab = new QTabWidget(&window);
    auto *page = new QWidget;
    tab->addTab(page, QStringLiteral("Loading"));
    auto *field = new QLineEdit(page);
    auto *own = new QLineEdit(page);
    Set_HelpContext(&window, 0);
    Set_HelpContext(tab, 250);
    Set_HelpContext(own, 77);
    EXPECT_EQ(HelpContext_Of(field), 250);
    EXPECT_EQ(HelpContext_Of(own), 77);
    EXPECT_EQ(HelpContext_Of(&window), 0);
    EXPECT_EQ(HelpContext_Of(nullptr), 0);

    // Another window opened from this one does not inherit its context.
    QWidget dialog(&window, Qt::Dialog);
    auto *other = new QLineEdit(&dialog);
    Set_HelpContext(&window, 140);
    EXPECT_EQ(HelpContext_Of(other), 0);
}

TEST(ContextHelp, F1OpensTheHelpFileAtTheContextOfTheFocusedControl)
{
    App_HelpFile = TestSupport::binDir() + QStringLiteral("/VRX_UK.HLP");
    Install_ContextHelp();
    Install_ContextHelp(); // a second installation changes nothing

    QWidget window;
    auto *tab = new QTabWidget(&window);
    auto *page = new QWidget;
    tab->addTab(page, QStringLiteral("Loading"));
    auto *field = new QLineEdit(page);
    Set_HelpContext(tab, 250);
    // The window active and the field focused, whatever window an earlier test left
    // active (the help window itself, hidden, among them).
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);

    QTest::keyClick(field, Qt::Key_F1);
    ASSERT_TRUE(HelpViewer::Loaded());
    HelpViewer &viewer = HelpViewer::instance();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.Current_Context(), 250);
    EXPECT_FALSE(viewer.File_Missing());
    EXPECT_EQ(viewer.Txt_Help->source().fragment(), QStringLiteral("ctx250"));
    // The page's section is at the top of the view.
    const QTextBlock top = viewer.Txt_Help->cursorForPosition(QPoint(4, 4)).block();
    EXPECT_GT(viewer.Txt_Help->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(top.text().contains(QStringLiteral("Loading")) ||
                top.next().text().contains(QStringLiteral("Loading")))
        << top.text().toStdString();

    // A context the file does not hold shows the contents from the top.
    Set_HelpContext(tab, 999);
    QTest::keyClick(field, Qt::Key_F1);
    EXPECT_EQ(viewer.Current_Context(), 999);
    EXPECT_EQ(viewer.Txt_Help->verticalScrollBar()->value(), 0);

    // A missing help file is said in the viewer, nothing else happens.
    App_HelpFile = QStringLiteral("/nowhere/VRX_UK.HLP");
    QTest::keyClick(field, Qt::Key_F1);
    EXPECT_TRUE(viewer.File_Missing());
    EXPECT_TRUE(viewer.Txt_Help->toPlainText().contains(QStringLiteral("/nowhere/VRX_UK.HLP")));
    viewer.hide();
    App_HelpFile.clear();
}
