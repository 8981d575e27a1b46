/*
 * Runs the non-modal catalogue window in which the user picks a profile by series and number and
 * sends it to a client. Only one window exists at a time: Show_Catalogue creates and loads it
 * once, and later calls bring it forward. Loading splits the client's profile name into a wanted
 * series and number, then reads the catalogue file to fill the series list. Each change of series
 * reads the file again to fill the numbers. Each change of number computes the profile into the
 * shared Current_Profile and displays it. OK copies that profile to the globals and to the client.
 * Any catalogue fault empties both lists and shows a message.
 */
#include "section/Frm_Section.h"

#include "app/Apply_Language.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/Profile.h"
#include "model/Units.h"
#include "platform/ListKeys.h"
#include "platform/TextHelpers.h"
#include "platform/Ui.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QSignalBlocker>

namespace {

// Whether `font`, as the system resolves it, sets every character on one advance: the
// font database says so and a narrow and a wide letter agree.
bool Is_FixedPitch(const QFont &font)
{
    // Two checks must both pass: the resolved font's fixed-pitch flag, and equal advances for a
    // narrow and a wide character.
    if (!QFontInfo(font).fixedPitch())
        return false;
    const QFontMetricsF fm(font);
    return fm.horizontalAdvance(QLatin1Char('i')) == fm.horizontalAdvance(QLatin1Char('M'))
           && fm.horizontalAdvance(QLatin1Char('.')) == fm.horizontalAdvance(QLatin1Char('W'));
}

} // namespace

QFont Frm_Section::Fixed_PitchFont()
{
    // The system's fixed font comes first. The named families are tried only when it fails the
    // check, and it is still returned when none of them passes.
    const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (Is_FixedPitch(system))
        return system;
    const QStringList installed = QFontDatabase::families();
    for (const char *name : {"DejaVu Sans Mono", "Liberation Mono", "Noto Mono", "Noto Sans Mono",
                             "Ubuntu Mono", "FreeMono", "Courier New", "Nimbus Mono PS", "Courier"}) {
        const QString family = QString::fromLatin1(name);
        // A family that is not installed would be replaced by the system's choice.
        if (!installed.contains(family, Qt::CaseInsensitive) || !QFontDatabase::isFixedPitch(family))
            continue;
        QFont font(family);
        // A candidate takes the system font's size in points, or in pixels when no point size is
        // set, so only the face changes.
        if (system.pointSizeF() > 0)
            font.setPointSizeF(system.pointSizeF());
        else if (system.pixelSize() > 0)
            font.setPixelSize(system.pixelSize());
        font.setStyleHint(QFont::TypeWriter);
        if (Is_FixedPitch(font))
            return font;
    }
    return system;
}

namespace Mod_Section {
// The table starts with one element: entry 0 is a blank placeholder and the profiles start at
// index 1. Every reset restores exactly that one entry.
std::vector<Type_ProfileDim> Tab_Profiles{1};
Type_ProfileProp Current_Profile;

// Builds the message from the current language's message texts. The line numbers become a "line n"
// or "lines n, m" phrase, and the fault picks the template that is filled with the file, that
// phrase and a reason.
QString Catalogue_Message(Catalog_Fault fault, const QString &file, const std::vector<long> &lines)
{
    using Mod_Vorlix::QStr;
    QStringList numbers;
    for (long n : lines)
        numbers << QString::number(n);
    const QString where = QStr(lines.size() > 1 ? Mod_Vorlix::Msg_CatLines : Mod_Vorlix::Msg_CatLine)
        + QLatin1Char(' ') + numbers.join(QStringLiteral(", "));
    switch (fault) {
    case Catalog_Fault::None:
        return QString();
    case Catalog_Fault::Unreadable:
        return QStr(Mod_Vorlix::Msg_CatUnreadable).arg(file);
    case Catalog_Fault::NoSeries:
        return QStr(Mod_Vorlix::Msg_CatNoSeries).arg(file);
    case Catalog_Fault::Truncated:
        return QStr(Mod_Vorlix::Msg_CatBroken).arg(file, where, QStr(Mod_Vorlix::Msg_CatTruncated));
    case Catalog_Fault::BadCount:
        return QStr(Mod_Vorlix::Msg_CatBroken)
            .arg(file, where, QStr(Mod_Vorlix::Msg_CatBadCount).arg(Catalog_MaxProfiles));
    case Catalog_Fault::BadField:
        return QStr(Mod_Vorlix::Msg_CatBroken).arg(file, where, QStr(Mod_Vorlix::Msg_CatBadField));
    case Catalog_Fault::BadRow:
        return QStr(Mod_Vorlix::Msg_CatLeftOut).arg(file, where);
    }
    return QString();
}

} // namespace Mod_Section

using namespace Mod_Section;

// Null until the first Show_Catalogue, and null again once the window has closed, because QPointer
// clears itself when the window is deleted.
QPointer<Frm_Section> Frm_Section::s_instance;

Frm_Section::Frm_Section(Catalogue_Client *client) : QDialog(nullptr), m_client(client)
{
    setObjectName(QStringLiteral("Frm_Section"));
    setWindowTitle(QStringLiteral("Catalogue of Profiles"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    // The window has no owner: it must not keep the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Only a client that is also a QObject can report its destruction. When it does, the window
    // drops the pointer and closes itself, so no later call reaches that client.
    if (auto *owner = dynamic_cast<QObject *>(client))
        connect(owner, &QObject::destroyed, this, [this] {
            m_client = nullptr;
            close();
        });

    auto list = [this](const char *name) {
        auto *l = new QComboBox(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setEditable(false);
        l->setMinimumContentsLength(8);
        // The filter is installed on both the box and its drop-down view, so keys are screened
        // whether the list is closed or open.
        l->installEventFilter(this);
        l->view()->installEventFilter(this);
        return l;
    };
    Lst_SectionSerie = list("Lst_SectionSerie");
    Lst_SectionNumber = list("Lst_SectionNumber");
    for (int i = 0; i < 2; ++i) {
        Lbl_Trad[i] = new QLabel(this);
        Lbl_Trad[i]->setObjectName(Mod_Vorlix::Control_Name("Lbl_Trad", i));
    }
    Lbl_Trad[0]->setText(QStringLiteral("Serie "));
    Lbl_Trad[1]->setText(QStringLiteral("Number"));

    Lbl_SectionLabel = new QLabel(this);
    Lbl_SectionLabel->setObjectName(QStringLiteral("Lbl_SectionLabel"));
    Lbl_SectionLabel->setTextFormat(Qt::PlainText); // the names come from a file
    QFont bold = Lbl_SectionLabel->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    Lbl_SectionLabel->setFont(bold);
    Lbl_SectionLabel->setAlignment(Qt::AlignCenter);

    Txt_SectionProperties = new QPlainTextEdit(this);
    Txt_SectionProperties->setObjectName(QStringLiteral("Txt_SectionProperties"));
    Txt_SectionProperties->setReadOnly(true);
    Txt_SectionProperties->setLineWrapMode(QPlainTextEdit::NoWrap);
    Txt_SectionProperties->setFont(Fixed_PitchFont());
    {
        // Room for the sixteen lines of label, value and unit.
        const QFontMetrics fm(Txt_SectionProperties->font());
        // The margin counts the frame width, the document margin and two more pixels on each side.
        // The width allows room for 30 digits.
        const int margin = 2 * (Txt_SectionProperties->frameWidth()
                                + int(Txt_SectionProperties->document()->documentMargin()) + 2);
        Txt_SectionProperties->setMinimumSize(fm.horizontalAdvance(QString(30, QLatin1Char('0'))) + margin,
                                              16 * fm.lineSpacing() + margin);
    }

    Cmd_Transfert = new QPushButton(QStringLiteral("OK"), this);
    Cmd_Transfert->setObjectName(QStringLiteral("Cmd_Transfert"));
    Cmd_Quitter = new QPushButton(QStringLiteral("Cancel"), this);
    Cmd_Quitter->setObjectName(QStringLiteral("Cmd_Quitter"));
    for (QPushButton *b : {Cmd_Transfert, Cmd_Quitter})
        b->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(Lbl_Trad[0], 0, 0);
    grid->addWidget(Lst_SectionSerie, 0, 1);
    grid->addWidget(Lbl_Trad[1], 1, 0);
    grid->addWidget(Lst_SectionNumber, 1, 1);
    grid->addWidget(Lbl_SectionLabel, 0, 2, 2, 1);
    grid->addWidget(Txt_SectionProperties, 2, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Cmd_Transfert);
    buttons->addWidget(Cmd_Quitter);
    grid->addLayout(buttons, 3, 0, 1, 3);
    grid->setColumnStretch(2, 1);

    // The loaders block these signals while they refill the lists, and then call the matching
    // handler once themselves.
    connect(Lst_SectionSerie, &QComboBox::currentIndexChanged, this, [this] { Lst_SectionSerie_Change(); });
    connect(Lst_SectionNumber, &QComboBox::currentIndexChanged, this, [this] { Lst_SectionNumber_Change(); });
    connect(Cmd_Transfert, &QPushButton::clicked, this, [this] { Cmd_Transfert_Click(); });
    connect(Cmd_Quitter, &QPushButton::clicked, this, [this] { Cmd_Quitter_Click(); });
    // The window starts with nothing shown and OK disabled.
    Clear_Profile();
}

Frm_Section &Frm_Section::Show_Catalogue(Catalogue_Client *client)
{
    // The window is created only when none exists. The client passed on a later call is ignored
    // while the window lives.
    if (!s_instance) {
        s_instance = new Frm_Section(client);
        s_instance->Form_Load();
    }
    Frm_Section &w = *s_instance;
    w.show();
    w.raise();
    w.activateWindow();
    return w;
}

Frm_Section *Frm_Section::Loaded() { return s_instance.data(); }

void Frm_Section::Computation_Changed()
{
    // Refreshes OK's state when a window exists and does nothing otherwise.
    if (s_instance)
        s_instance->Update_Transfer();
}

void Frm_Section::Form_Load()
{
    Mod_Vorlix::Apply_Language(this);
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }

    // "series number": the series before the first blank, the number after it; a name
    // without a blank is all number.
    const QString name = m_client ? m_client->Catalogue_ProfileName().trimmed() : QString();
    // For "IPE 200" the wanted series is "IPE" and the number "200". For "200" the series is empty
    // and the number "200". Without a client both are empty.
    const int blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        Wanted_Serie.clear();
        Wanted_Number = name;
    } else {
        Wanted_Serie = name.left(blank).trimmed();
        Wanted_Number = name.mid(blank + 1).trimmed();
    }
    Load_SectionsSeries();
}

bool Frm_Section::Read_Catalogue(std::string &text)
{
    // The whole file is read again on every call. If reading fails, Catalogue_Broken empties the
    // lists and reports the fault without a line number.
    if (Read_CatalogFile(QFile::encodeName(Mod_Vorlix::Path_SectionDB).toStdString(), text))
        return true;
    Catalogue_Broken(Catalog_Fault::Unreadable, 0);
    return false;
}

void Frm_Section::Load_SectionsSeries()
{
    {
        // The signals are blocked while clearing, so the change handlers do not run on
        // half-emptied lists.
        const QSignalBlocker blockSeries(Lst_SectionSerie);
        const QSignalBlocker blockNumbers(Lst_SectionNumber);
        Lst_SectionSerie->clear();
        Lst_SectionNumber->clear();
    }
    Tab_Profiles.assign(1, Type_ProfileDim{});
    Clear_Profile();

    std::string text;
    if (!Read_Catalogue(text))
        return;
    const Catalog_SeriesList list = List_Series(text);
    if (list.Problem.Fault != Catalog_Fault::None) {
        Catalogue_Broken(list.Problem.Fault, list.Problem.Line);
        return;
    }
    // Without a match, the second series is chosen when there are at least two and the first
    // otherwise. With no names, the list stays at -1 and the series handler shows nothing.
    int index = list.Names.size() > 1 ? 1 : 0;
    {
        const QSignalBlocker block(Lst_SectionSerie);
        for (const std::string &name : list.Names) {
            // The name's raw bytes are stored as the item's data, and the series is later looked
            // up from those bytes rather than from the displayed text.
            const QByteArray bytes = QByteArray::fromStdString(name);
            // count() before addItem is the new item's index. A later equal name overwrites index,
            // so the last match wins.
            if (QString::fromStdString(name) == Wanted_Serie)
                index = Lst_SectionSerie->count();
            Lst_SectionSerie->addItem(QString::fromStdString(name), bytes);
        }
        Lst_SectionSerie->setCurrentIndex(index);
    }
    // The signals were blocked while selecting, so the series handler is called here once,
    // explicitly.
    Lst_SectionSerie_Change();
}

void Frm_Section::Lst_SectionSerie_Change() { Load_SerieNumbers(); }

void Frm_Section::Load_SerieNumbers()
{
    {
        const QSignalBlocker block(Lst_SectionNumber);
        Lst_SectionNumber->clear();
    }
    Tab_Profiles.assign(1, Type_ProfileDim{});
    Clear_Profile();
    // With no series selected, the number list stays empty and nothing is shown.
    if (Lst_SectionSerie->currentIndex() < 0)
        return;

    std::string text;
    if (!Read_Catalogue(text))
        return;
    const std::string serie = Lst_SectionSerie->currentData().toByteArray().toStdString();
    const Catalog_Serie read = Read_Serie(text, serie);
    if (read.Problem.Fault != Catalog_Fault::None) {
        Catalogue_Broken(read.Problem.Fault, read.Problem.Line);
        return;
    }
    // The profiles left out are reported, but the rest of the series is still loaded.
    if (!read.LeftOut.empty())
        Show_Message(Catalog_Fault::BadRow, read.LeftOut);

    Tab_Profiles = read.Profiles;
    int index = 0;
    {
        const QSignalBlocker block(Lst_SectionNumber);
        for (std::size_t i = 1; i < Tab_Profiles.size(); ++i) {
            const QString number = QString::fromStdString(Tab_Profiles[i].Name);
            // Without a match the first number is chosen; among equal numbers the last one wins.
            if (number == Wanted_Number)
                index = Lst_SectionNumber->count();
            Lst_SectionNumber->addItem(number);
        }
        if (Lst_SectionNumber->count() == 0)
            return; // an empty series: nothing to show or transfer
        Lst_SectionNumber->setCurrentIndex(index);
    }
    Lst_SectionNumber_Change();
}

void Frm_Section::Lst_SectionNumber_Change()
{
    // List index 0 is table entry 1, because entry 0 is the placeholder. An index of -1 after a
    // clear gives 0, which shows nothing.
    const int i = Lst_SectionNumber->currentIndex() + 1;
    if (i < 1 || i >= static_cast<int>(Tab_Profiles.size()))
        return;
    // The properties are written into the shared Current_Profile, which OK later transfers.
    Compute_ProfileProperties(Tab_Profiles[static_cast<std::size_t>(i)], Current_Profile);
    Lbl_SectionLabel->setText(Lst_SectionSerie->currentText() + QLatin1Char(' ')
                              + Lst_SectionNumber->currentText());
    Display_ProfileProperties(Current_Profile);
    // This is the only place where the flag is set; Clear_Profile resets it. OK depends on it.
    m_profileShown = true;
    Update_Transfer();
}

void Frm_Section::Display_ProfileProperties(Type_ProfileProp &props)
{
    Txt_SectionProperties->clear();
    const QString text = QString::fromStdString(ProfileProperties_Text(props));
    // "\r\n" line ends in the generated text become single newlines for the plain-text view.
    Txt_SectionProperties->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The profile takes its name, "series number", from the label. The label must already be
    // updated, as it is in Lst_SectionNumber_Change, or the previous profile's name would be sent.
    props.Name = Lbl_SectionLabel->text().toStdString();
}

void Frm_Section::Cmd_Transfert_Click()
{
    // Never while a computation runs: its results would belong to other data.
    if (!m_profileShown || !m_client || m_client->Catalogue_Busy())
        return;
    // The profile is sent before the window closes. Pending events are then processed before
    // close() deletes the window.
    Transfer_Profile(Current_Profile);
    Mod_Vorlix::DoEvents();
    close();
}

void Frm_Section::Cmd_Quitter_Click() { close(); }

void Frm_Section::Transfer_Profile(const Type_ProfileProp &props)
{
    using namespace Mod_Vorlix;
    if (!m_client)
        return;
    // The five plate dimensions go straight to the program's globals; the stiffness values and the
    // name go through the client.
    Profile_h = props.h;
    Profile_b = props.b;
    Profile_tf = props.tf;
    Profile_tw = props.tw;
    Profile_r = props.r;
    // In the units in force at this moment.
    m_client->Catalogue_SetField(Catalogue_Field::Iz, QStr(FormatSig(double(props.Iz) / double(Coef_Izt))));
    m_client->Catalogue_SetField(Catalogue_Field::It, QStr(FormatSig(double(props.It) / double(Coef_Izt))));
    m_client->Catalogue_SetField(Catalogue_Field::Iw, QStr(FormatSig(double(props.Iw) / double(Coef_Iw))));
    m_client->Catalogue_SetProfileName(QString::fromStdString(props.Name));
    // Every transfer sets the Betaz field to 0.
    m_client->Catalogue_SetField(Catalogue_Field::Betaz, QStringLiteral("0"));
}

void Frm_Section::Clear_Profile()
{
    // The shared profile and the shown flag are cleared together, and then OK's state is
    // recomputed.
    Current_Profile = Type_ProfileProp{};
    m_profileShown = false;
    Lbl_SectionLabel->clear();
    Txt_SectionProperties->clear();
    Update_Transfer();
}

void Frm_Section::Catalogue_Broken(Catalog_Fault fault, long line)
{
    {
        const QSignalBlocker blockSeries(Lst_SectionSerie);
        const QSignalBlocker blockNumbers(Lst_SectionNumber);
        Lst_SectionSerie->clear();
        Lst_SectionNumber->clear();
    }
    Tab_Profiles.assign(1, Type_ProfileDim{});
    Clear_Profile();
    // A line of 0 means that no line is known, and the message then gets an empty list.
    Show_Message(fault, line > 0 ? std::vector<long>{line} : std::vector<long>{});
}

void Frm_Section::Show_Message(Catalog_Fault fault, const std::vector<long> &lines)
{
    Mod_Vorlix::ShowError(Catalogue_Message(fault,
                                            Mod_Vorlix::Path_SectionDB, lines));
}

void Frm_Section::Update_Transfer()
{
    // OK is enabled only when a profile is shown, a client exists and the client is not busy.
    // Cmd_Transfert_Click checks the same three conditions again at click time.
    Cmd_Transfert->setEnabled(m_profileShown && m_client && !m_client->Catalogue_Busy());
}

bool Frm_Section::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        bool list = false;
        // A key counts as a list key when it reaches either the box itself or its drop-down view.
        for (QComboBox *l : {Lst_SectionSerie, Lst_SectionNumber})
            if (l && (watched == l || watched == l->view()))
                list = true;
        // Typing chooses nothing (it would jump to an item); the keys that choose an item
        // (arrows, Alt+Down for the drop-down, Enter in it) and Tab and Escape act.
        if (list && !Mod_Vorlix::Is_ListChoiceKey(static_cast<QKeyEvent *>(event)))
            return true;
    }
    // Other widgets' events, and the keys that choose an item, go on to the default handling.
    return QDialog::eventFilter(watched, event);
}
