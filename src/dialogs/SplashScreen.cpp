/*
 * Draws the program's icon and the splash window, and manages one shared splash instance. The
 * constructor lays out fixed labels over a painted background. instance() creates and loads the
 * window without showing it, Show_Splash shows it, and Unload or any character key takes it away.
 * s_instance is a QPointer, so Loaded() turns false once the window is destroyed, and at once
 * after Unload.
 */
#include "dialogs/SplashScreen.h"

#include "app/Apply_Language.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "platform/TextHelpers.h"
#include "core/Messages.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace Mod_Vorlix {

QPixmap App_Icon(int size)
{
    // Starts transparent so that the rounded corners leave the pixmap's corners clear.
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, QColor(70, 110, 160));
    g.setColorAt(1, QColor(35, 60, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The corner radius is 12 % of the side: about 10.6 pixels at size 88.
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.12, s * 0.12);
    // An I-section: two flanges and a web, in light steel grey.
    const qreal w = s * 0.56, h = s * 0.64, tf = s * 0.11, tw = s * 0.09;
    // The section is centred: at size 88, w = 49.28 and h = 56.32, so x0 = 19.36 and y0 = 15.84.
    const qreal x0 = (s - w) / 2, y0 = (s - h) / 2;
    QPainterPath section;
    section.addRect(x0, y0, w, tf);
    section.addRect(x0, y0 + h - tf, w, tf);
    // The web overlaps each flange by half a pixel, so that simplified() merges the three
    // rectangles into one outline with no seam drawn at the joints.
    section.addRect((s - tw) / 2, y0 + tf - 0.5, tw, h - 2 * tf + 1);
    p.setBrush(QColor(225, 230, 236));
    // The outline is one sixty-fourth of the side, at least 1: 1.375 at size 88, 1 at size 32.
    p.setPen(QPen(QColor(20, 30, 45), qMax<qreal>(1.0, s / 64)));
    p.drawPath(section.simplified());
    return pm;
}

} // namespace Mod_Vorlix

using namespace Mod_Vorlix;

namespace {

// Background of the splash screen: a quiet gradient with the program's name and icon.
class SplashPicture : public QWidget {
public:
    explicit SplashPicture(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(246, 248, 251));
        g.setColorAt(1, QColor(214, 223, 234));
        p.fillRect(rect(), g);
        p.setPen(QPen(QColor(35, 60, 100), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        // The icon is 88 pixels at 28,28; the title and the labels start at x 136, 20 pixels
        // beyond it.
        p.drawPixmap(28, 28, App_Icon(88));
        QFont f = font();
        f.setPointSizeF(30);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(35, 60, 100));
        p.drawText(QRect(136, 28, width() - 160, 56), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(App_Title));
        p.setPen(QPen(QColor(35, 60, 100), 1));
        // A rule under the title; the labels start just below it, at y 100.
        p.drawLine(136, 92, width() - 28, 92);
    }
};

} // namespace

QPointer<SplashScreen> SplashScreen::s_instance;

SplashScreen::SplashScreen()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashScreen"));
    // Closing destroys the window, and s_instance, a QPointer, then becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(500, 300);

    Picture1 = new SplashPicture(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(rect());

    auto makeLabel = [this](const char *name, const QRect &geometry) {
        // Made on Picture1, so the labels draw over its painted background.
        auto *l = new QLabel(Picture1);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(geometry);
        return l;
    };
    lblVersion = makeLabel("lblVersion", QRect(136, 100, 336, 22));
    LblDate = makeLabel("LblDate", QRect(136, 122, 336, 22));
    QFont bigger = lblVersion->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.15);
    lblVersion->setFont(bigger);

    // The maker's particulars: fixed texts that this program leaves empty.
    for (int i = 0; i < 4; ++i) {
        // qPrintable's pointer lives only until the end of this statement; makeLabel copies it
        // into the object name before then.
        Lbl_Societe[i] = makeLabel(qPrintable(QStringLiteral("Lbl_Societe_%1").arg(i)),
                                   QRect(136, 146 + 18 * i, 336, 18));
        Lbl_Societe[i]->hide();
    }

    Lbl_Disclaimer = makeLabel("Lbl_Disclaimer", QRect(28, 162, 444, 120));
    Lbl_Disclaimer->setWordWrap(true);
    Lbl_Disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lbl_Disclaimer->setText(QStringLiteral(
        "This program computes the elastic critical moment of a beam model. Its results "
        "must be checked by a qualified engineer before they are used in a design."));
}

SplashScreen &SplashScreen::instance()
{
    if (!s_instance) {
        s_instance = new SplashScreen;
        // Loaded but not shown: the window stays hidden until Show_Splash.
        s_instance->Form_Load();
    }
    return *s_instance;
}

bool SplashScreen::Loaded() { return !s_instance.isNull(); }

void SplashScreen::Show_Splash()
{
    SplashScreen &s = instance();
    s.show();
    s.raise();
    s.activateWindow();
}

void SplashScreen::Unload()
{
    if (!s_instance)
        return;
    SplashScreen *s = s_instance;
    // Cleared before the deletion, which deleteLater puts off, so that Loaded() turns false and
    // instance() would build a new window at once.
    s_instance = nullptr;
    s->hide();
    s->deleteLater();
}

void SplashScreen::Form_Load()
{
    Apply_Texts();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centred in the primary screen's free area: in 1920 by 1040 at 0,0, the 500 by 300 window
        // goes to 710,370.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    raise();
    lblVersion->setText(Version_Line());
    LblDate->setText(QString::fromLatin1(App_ReleaseDate));
    // Staying above every other window is the window flag given at construction.
}

void SplashScreen::Apply_Texts() { Apply_Language(this); }

void SplashScreen::Form_KeyPress(int keyAscii)
{
    Q_UNUSED(keyAscii);
    // The shared instance goes through Unload; any other instance destroys only itself and leaves
    // s_instance as it is.
    if (s_instance == this)
        Unload();
    else {
        hide();
        deleteLater();
    }
}

void SplashScreen::keyPressEvent(QKeyEvent *event)
{
    // A key that gives a character (letters, digits, Enter, Escape...) closes the splash
    // screen; lone modifiers and function keys leave it alone, so that pressing Shift or
    // Alt, as when switching windows, does not take it away.
    if (!event->text().isEmpty()) {
        // Only the first character is passed, and Form_KeyPress ignores it.
        Form_KeyPress(event->text().at(0).unicode());
        return;
    }
    QWidget::keyPressEvent(event);
}
