/*
 * Builds the About box and its System Information window. The constructor creates and lays out the
 * labels and buttons; Create then runs Form_Load, which applies the language texts, sizes and
 * centres the box and fills in the title and version. Show_About runs the box modally, and it
 * deletes itself when closed. The System Information button opens one child window, which is
 * raised again while m_sysInfo holds it, showing a report from SysInfo_Report whose label columns
 * are aligned block by block.
 */
#include "dialogs/Frm_About.h"

#include "app/Apply_Language.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "dialogs/SplashScreen.h"
#include "app/Startup.h"
#include "platform/TextHelpers.h"
#include "core/Messages.h"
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

namespace {
// A text of the language in use, or its English while no language gives one.
QString Text(const std::string &message, const char *english)
{
    // The message text comes from Msg_Text, which is given the English wording as its fallback.
    return QString::fromStdString(Msg_Text(message, english));
}
} // namespace

Frm_About::Frm_About(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_About"));
    // The box deletes itself once closed, so the pointer that Create returns is not valid after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About Vorlix"));

    // Each label is a child of the dialog, so Qt frees it together with the dialog; the object
    // name is set on each one.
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
    // The title is 1.6 times the base size, so a 9 pt font becomes 14.4 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    Lbl_Title->setFont(titleFont);
    Lbl_Version = label("Lbl_Version");
    Lbl_Description = label("Lbl_Description",
                            QStringLiteral("Elastic critical moment for lateral torsional "
                                           "buckling of steel I-beams"));
    Lbl_Description->setWordWrap(true);
    Label1 = label("Label1");
    // Label1 stays hidden but keeps its grid cell in row 4, column 0.
    Label1->hide();
    Lbl_Auteur = label("Lbl_Auteur");
    Lbl_Auteur->setWordWrap(true);
    Lbl_Soutien = label("Lbl_Soutien");
    Lbl_Soutien->setWordWrap(true);
    Lbl_Disclaimer = label("Lbl_Disclaimer",
                           QStringLiteral("The results of this program must be checked by a "
                                          "qualified engineer before they are used in a design."));
    Lbl_Disclaimer->setWordWrap(true);
    // Two sunken horizontal rules, named Line1_0 and Line1_1, separate rows 3 and 6 of the grid.
    for (int i = 0; i < 2; ++i) {
        Line1[i] = new QFrame(this);
        Line1[i]->setObjectName(QStringLiteral("Line1_%1").arg(i));
        Line1[i]->setFrameShape(QFrame::HLine);
        Line1[i]->setFrameShadow(QFrame::Sunken);
    }
    Cmd_OK = new QPushButton(QStringLiteral("OK"), this);
    Cmd_OK->setObjectName(QStringLiteral("Cmd_OK"));
    Cmd_OK->setDefault(true);
    Cmd_SysInfo = new QPushButton(QStringLiteral("&System Infos..."), this);
    Cmd_SysInfo->setObjectName(QStringLiteral("Cmd_SysInfo"));
    // Without auto-default this button does not take Enter when it has focus, so Enter keeps going
    // to OK.
    Cmd_SysInfo->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    // The icon spans rows 0 to 2 of column 0, the texts fill column 1, and the buttons take column
    // 2 over the same rows; only column 1 stretches.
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
    // Texts are applied before the layout is activated and the box resized, so the size fits the
    // translated labels.
    Apply_Texts();
    layout()->activate();
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centred on the primary screen's free area: an area of 1920 x 1040 at (0, 0) with a 520 x
        // 300 box puts it at (700, 370).
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    Lbl_Version->setText(Version_Line());
    Lbl_Title->setText(QString::fromLatin1(App_Title));
}

void Frm_About::Apply_Texts() { Apply_Language(this); }

void Frm_About::Cmd_OK_Click() { close(); }

void Frm_About::Cmd_SysInfo_Click() { StartSysInfo(); }

void Frm_About::StartSysInfo()
{
    // Only one System Information window at a time: while one is remembered, it is brought forward
    // instead.
    if (m_sysInfo) {
        m_sysInfo->raise();
        m_sysInfo->activateWindow();
        return;
    }
    // A child of the about box, so that the modal about box leaves it usable.
    auto *w = new QDialog(this);
    w->setObjectName(QStringLiteral("Frm_SysInfo"));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(Text(Msg_SysInfoCaption, "System Information"));
    // The report is built once, when the window opens, and is not refreshed afterwards.
    auto *text = new QPlainTextEdit(SysInfo_Report(), w);
    text->setObjectName(QStringLiteral("Txt_SysInfo"));
    text->setReadOnly(true);
    // No wrapping and a fixed-width font keep the padded label columns lined up.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    text->setFont(mono);
    auto *close = new QPushButton(Text(Msg_Close, "Close"), w);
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
    // The labels in the language in use, each padded to one column width.
    QStringList out;
    QList<QPair<QString, QString>> block;
    // Pads every label in the current block to the widest one plus its colon. For example,
    // "Kernel" and "Operating system" give a width of 17, so "Kernel:" is followed by 10 blanks; a
    // negative width in arg left-aligns the text.
    auto flush = [&out, &block] {
        int width = 0;
        for (const auto &l : block)
            width = qMax(width, int(l.first.size()) + 1);
        for (const auto &l : block)
            out << QStringLiteral("%1 %2").arg(l.first + QLatin1Char(':'), -width).arg(l.second);
        block.clear();
    };
    auto line = [&block](const std::string &label, const char *english, const QString &value) {
        block.append({Text(label, english), value});
    };
    // A heading first writes out the pending block, then a blank line and its title, so each
    // section is aligned on its own.
    auto heading = [&out, &flush](const QString &text) {
        flush();
        out << QString() << text;
    };
    // The first line of the report gives the program title and its major.minor.revision version.
    out << QStringLiteral("%1 %2.%3.%4")
               .arg(QString::fromLatin1(App_Title))
               .arg(App_Major)
               .arg(App_Minor)
               .arg(App_Revision);
    heading(Text(Msg_SysInfo_System, "System"));
    line(Msg_SysInfo_OS, "Operating system", QSysInfo::prettyProductName());
    line(Msg_SysInfo_Product, "Product", QSysInfo::productType() + QLatin1Char(' ') + QSysInfo::productVersion());
    line(Msg_SysInfo_Kernel, "Kernel", QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion());
    line(Msg_SysInfo_Processor, "Processor", QSysInfo::currentCpuArchitecture());
    line(Msg_SysInfo_BuiltFor, "Program built for", QSysInfo::buildAbi());
    // Shows the Qt version running now next to the version the program was compiled against.
    line(Msg_SysInfo_QtVersion, "Qt version",
         Text(Msg_SysInfo_BuiltWith, "%1 (built with %2)")
             .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)));
    line(Msg_SysInfo_Platform, "Display platform", QGuiApplication::platformName());
    line(Msg_SysInfo_Locale, "Locale", QLocale::system().name());
    line(Msg_SysInfo_DecimalSep, "Decimal separator", QStr(Decimal_Sep));

    const QList<QScreen *> screens = QGuiApplication::screens();
    heading(Text(Msg_SysInfo_Screens, "Screens (%1)").arg(screens.size()));
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen *s = screens[i];
        const QRect g = s->geometry();
        const QRect a = s->availableGeometry();
        const QString primary = s == QGuiApplication::primaryScreen()
            ? QStringLiteral(", ") + Text(Msg_SysInfo_Primary, "primary")
            : QString();
        // The previous screen's rows are written before this screen's header line, so each
        // screen's rows are aligned separately.
        flush();
        out << QStringLiteral("  %1. %2%3").arg(i + 1).arg(s->name(), primary);
        const QString indent = QStringLiteral("    ");
        // The indent is part of the label, so it is counted in the padded width.
        block.append({indent + Text(Msg_SysInfo_Size, "Size"),
                      Text(Msg_SysInfo_SizeAt, "%1 x %2 at (%3, %4)")
                          .arg(g.width())
                          .arg(g.height())
                          .arg(g.x())
                          .arg(g.y())});
        block.append({indent + Text(Msg_SysInfo_Available, "Available"),
                      QStringLiteral("%1 x %2").arg(a.width()).arg(a.height())});
        block.append({indent + Text(Msg_SysInfo_Dpi, "Dots per inch"),
                      Text(Msg_SysInfo_DpiValues, "%1 logical, %2 physical")
                          .arg(s->logicalDotsPerInch(), 0, 'f', 1)
                          .arg(s->physicalDotsPerInch(), 0, 'f', 1)});
        block.append({indent + Text(Msg_SysInfo_PixelRatio, "Pixel ratio"), QString::number(s->devicePixelRatio())});
        block.append({indent + Text(Msg_SysInfo_Depth, "Colour depth"),
                      Text(Msg_SysInfo_Bits, "%1 bits").arg(s->depth())});
        block.append({indent + Text(Msg_SysInfo_Refresh, "Refresh rate"),
                      QStringLiteral("%1 Hz").arg(s->refreshRate(), 0, 'f', 1)});
    }

    heading(Text(Msg_SysInfo_Files, "Program files"));
    line(Msg_SysInfo_Folder, "Program folder", Path_App);
    line(Msg_SysInfo_Settings, "Settings file", Path_FileINI);
    line(Msg_SysInfo_Language, "Language file", Path_FileMSG);
    line(Msg_SysInfo_Help, "Help file", App_HelpFile);
    // This last flush writes out the Program files block; without it those rows would never reach
    // the output.
    flush();
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
