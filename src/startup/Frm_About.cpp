/*
 * Builds the about box and, on request, a separate window with a system report. Create makes the
 * widgets and then calls Form_Load, which runs Apply_Language on the box, sizes it, centres it on
 * the primary screen and sets the version and title captions. Show_About runs the box modally. The
 * system window is made at most once while it is open, is tracked by m_sysInfo, and shows the text
 * that SysInfo_Report assembles from Qt's system, screen and locale queries and from the program's
 * paths.
 */
#include "startup/Frm_About.h"

#include "app/Apply_Language.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "startup/SplashScreen.h"
#include "app/Startup.h"
#include "platform/TextHelpers.h"
#include "core/NumberText.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QtGlobal>

using namespace Mod_Vorlix;

Frm_About::Frm_About(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_About"));
    // The box deletes itself when closed, so a pointer from Create must not be used after the box
    // is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About Vorlix"));

    // Each label is parented to the box, which therefore owns and deletes it, and gets the given
    // object name.
    auto label = [this](const char *name, const QString &text = QString()) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    picIcon = label("picIcon");
    picIcon->setPixmap(App_Icon(64));
    picIcon->setFixedSize(64, 64);
    // A second picture that this program leaves empty.
    Picture1 = label("Picture1");
    Picture1->hide();

    Lbl_Title = label("Lbl_Title");
    QFont titleFont = Lbl_Title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    Lbl_Title->setFont(titleFont);
    Lbl_Version = label("Lbl_Version");
    Lbl_Description = label("Lbl_Description",
                            QStringLiteral("Elastic critical moment for lateral torsional "
                                           "buckling of steel I-beams"));
    Lbl_Description->setWordWrap(true);
    Label1 = label("Label1");
    Label1->hide();
    Lbl_Auteur = label("Lbl_Auteur");
    Lbl_Auteur->setWordWrap(true);
    Lbl_Soutien = label("Lbl_Soutien");
    Lbl_Soutien->setWordWrap(true);
    Lbl_Disclaimer = label("Lbl_Disclaimer",
                           QStringLiteral("The results of this program must be checked by a "
                                          "qualified engineer before they are used in a design."));
    Lbl_Disclaimer->setWordWrap(true);
    // Two sunken horizontal rules: row 3 separates the header from the author rows, and row 6 sits
    // above the disclaimer.
    for (int i = 0; i < 2; ++i) {
        Line1[i] = new QFrame(this);
        Line1[i]->setObjectName(QStringLiteral("Line1_%1").arg(i));
        Line1[i]->setFrameShape(QFrame::HLine);
        Line1[i]->setFrameShadow(QFrame::Sunken);
    }
    Cmd_OK = new QPushButton(QStringLiteral("OK"), this);
    Cmd_OK->setObjectName(QStringLiteral("Cmd_OK"));
    // OK is the default button, so Enter closes the box. With autoDefault off, focusing the system
    // button does not take Enter away from OK.
    Cmd_OK->setDefault(true);
    Cmd_SysInfo = new QPushButton(QStringLiteral("&System Infos..."), this);
    Cmd_SysInfo->setObjectName(QStringLiteral("Cmd_SysInfo"));
    Cmd_SysInfo->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    // Column 0 holds the icon across rows 0 to 2, column 1 holds the texts and alone stretches,
    // and column 2 holds the button stack beside the header rows.
    grid->addWidget(picIcon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(Lbl_Title, 0, 1);
    grid->addWidget(Lbl_Version, 1, 1);
    grid->addWidget(Lbl_Description, 2, 1);
    grid->addWidget(Line1[0], 3, 0, 1, 2);
    grid->addWidget(Label1, 4, 0, Qt::AlignTop);
    grid->addWidget(Lbl_Auteur, 4, 1);
    grid->addWidget(Lbl_Soutien, 5, 1);
    grid->addWidget(Picture1, 5, 0);
    grid->addWidget(Line1[1], 6, 0, 1, 2);
    grid->addWidget(Lbl_Disclaimer, 7, 0, 1, 2);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(Cmd_OK);
    buttons->addWidget(Cmd_SysInfo);
    grid->addLayout(buttons, 0, 2, 3, 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(520);

    connect(Cmd_OK, &QPushButton::clicked, this, &Frm_About::Cmd_OK_Click);
    connect(Cmd_SysInfo, &QPushButton::clicked, this, &Frm_About::Cmd_SysInfo_Click);
}

Frm_About *Frm_About::Create(QWidget *parent)
{
    auto *about = new Frm_About(parent);
    about->Form_Load();
    return about;
}

void Frm_About::Show_About(QWidget *parent)
{
    Frm_About *about = Create(parent);
    about->exec();
}

void Frm_About::Form_Load()
{
    Apply_Texts();
    // The layout is activated before adjustSize, so the size comes from the texts Apply_Texts has
    // just set.
    layout()->activate();
    adjustSize();
    // Centres within the available area. For example, an area of 1920 x 1040 at (0, 0) and a box
    // of 520 x 300 put the box at (700, 370). Without a primary screen the box keeps its position.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // These are set after Apply_Texts, so they replace anything that call may have written into
    // these two labels.
    Lbl_Version->setText(Version_Line());
    Lbl_Title->setText(QString::fromLatin1(App_Title));
}

void Frm_About::Apply_Texts() { Apply_Language(this); }

void Frm_About::Cmd_OK_Click() { close(); }

void Frm_About::Cmd_SysInfo_Click() { StartSysInfo(); }

void Frm_About::StartSysInfo()
{
    // A system window that is already open is brought to the front rather than duplicated.
    if (m_sysInfo) {
        m_sysInfo->raise();
        m_sysInfo->activateWindow();
        return;
    }
    // A child of the about box, so that the modal about box leaves it usable.
    auto *w = new QDialog(this);
    w->setObjectName(QStringLiteral("Frm_SysInfo"));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("System Information"));
    auto *text = new QPlainTextEdit(SysInfo_Report(), w);
    text->setObjectName(QStringLiteral("Txt_SysInfo"));
    text->setReadOnly(true);
    // A fixed font without wrapping keeps the padded name column of the report aligned.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    text->setFont(mono);
    auto *close = new QPushButton(QStringLiteral("Close"), w);
    close->setObjectName(QStringLiteral("Cmd_Close"));
    connect(close, &QPushButton::clicked, w, &QDialog::close);
    auto *layout = new QVBoxLayout(w);
    layout->addWidget(text);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close);
    layout->addLayout(row);
    w->resize(620, 440);
    m_sysInfo = w;
    w->show();
}

QString Frm_About::SysInfo_Report()
{
    // Each report line is one entry, and the entries are joined with newlines at the end.
    QStringList out;
    auto line = [&out](const QString &name, const QString &value) {
        // The name and its colon are padded with spaces to 22 characters, because a negative field
        // width aligns left. "Locale:" (7 characters) gets 15 spaces, then one more space, so
        // every value starts at column 24. The longest names here take 18 characters.
        out << QStringLiteral("%1 %2").arg(name + QLatin1Char(':'), -22).arg(value);
    };
    // The first line is the title followed by major.minor.revision, for example "Title 2.1.0".
    out << QStringLiteral("%1 %2.%3.%4")
               .arg(QString::fromLatin1(App_Title))
               .arg(App_Major)
               .arg(App_Minor)
               .arg(App_Revision);
    out << QString();
    out << QStringLiteral("System");
    line(QStringLiteral("Operating system"), QSysInfo::prettyProductName());
    line(QStringLiteral("Product"),
         QSysInfo::productType() + QLatin1Char(' ') + QSysInfo::productVersion());
    line(QStringLiteral("Kernel"), QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion());
    line(QStringLiteral("Processor"), QSysInfo::currentCpuArchitecture());
    line(QStringLiteral("Program built for"), QSysInfo::buildAbi());
    // The running Qt library's version comes first, then the version the program was compiled
    // against.
    line(QStringLiteral("Qt version"),
         QStringLiteral("%1 (built with %2)").arg(QString::fromLatin1(qVersion()),
                                                 QStringLiteral(QT_VERSION_STR)));
    line(QStringLiteral("Display platform"), QGuiApplication::platformName());
    const QLocale locale = QLocale::system();
    line(QStringLiteral("Locale"), locale.name());
    line(QStringLiteral("Decimal separator"), QStr(Decimal_Sep));

    const QList<QScreen *> screens = QGuiApplication::screens();
    out << QString();
    // Each screen gets a header numbered from 1, with ", primary" after the name of the primary
    // screen. Its indented details follow.
    out << QStringLiteral("Screens (%1)").arg(screens.size());
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen *s = screens[i];
        const QRect g = s->geometry();
        const QRect a = s->availableGeometry();
        const QString primary = s == QGuiApplication::primaryScreen() ? QStringLiteral(", primary")
                                                                       : QString();
        out << QStringLiteral("  %1. %2%3").arg(i + 1).arg(s->name(), primary);
        line(QStringLiteral("    Size"), QStringLiteral("%1 x %2 at (%3, %4)")
                                             .arg(g.width())
                                             .arg(g.height())
                                             .arg(g.x())
                                             .arg(g.y()));
        line(QStringLiteral("    Available"), QStringLiteral("%1 x %2").arg(a.width()).arg(a.height()));
        // Logical and physical dots per inch are each shown with one decimal.
        line(QStringLiteral("    Dots per inch"), QStringLiteral("%1 logical, %2 physical")
                                                      .arg(s->logicalDotsPerInch(), 0, 'f', 1)
                                                      .arg(s->physicalDotsPerInch(), 0, 'f', 1));
        line(QStringLiteral("    Pixel ratio"), QString::number(s->devicePixelRatio()));
        line(QStringLiteral("    Colour depth"), QStringLiteral("%1 bits").arg(s->depth()));
        line(QStringLiteral("    Refresh rate"), QStringLiteral("%1 Hz").arg(s->refreshRate(), 0, 'f', 1));
    }

    out << QString();
    out << QStringLiteral("Program files");
    line(QStringLiteral("Program folder"), Path_App);
    line(QStringLiteral("Settings file"), Path_FileINI);
    line(QStringLiteral("Language file"), Path_FileMSG);
    line(QStringLiteral("Help file"), App_HelpFile);
    // The joined report ends with a final newline.
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
