/*
 * Builds and runs the modal window that lists nine section properties. The constructor lays out a
 * grid with one row per table entry: description, symbol, value and unit. Show_Properties creates
 * the window and has Form_Load apply the language texts, write the values and centre the window.
 * It then runs the window through a runner that can be replaced. The window deletes itself when it
 * is closed.
 */
#include "section/Frm_Properties.h"

#include "app/Apply_Language.h"
#include "core/NumberText.h"
#include "platform/TextHelpers.h"
#include "platform/WidgetBuild.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// One table row: the symbol and the unit are shown as written, and the English description stands
// until the language texts replace it.
struct Row {
    const char *symbol;
    const char *unit;
    const char *description; // until the language's text replaces it
};

// The order of the rows must match the array in Row_Value, because row i's labels show value i.
const Row Rows[Frm_Properties::Nb_Rows] = {
    {"A", "cm2", "Area"},
    {"Iy", "cm4", "Strong inertia"},
    {"zG", "cm", "Position of centro\xc3\xaf" "d G / base"},
    {"Wel.y.sup", "cm3", "Elastic modulus for upper fiber"},
    {"Wel.y.inf", "cm3", "Elastic modulus for lower fiber"},
    {"Wel.z", "cm3", "Elastic modulus for weak axis"},
    {"Wpl.y", "cm3", "Plastic modulus for strong axis"},
    {"Wpl.z", "cm3", "Plastic modulus for weak axis"},
    {"zS", "cm", "Position of shear centre S / centro\xc3\xaf" "d G"},
};

} // namespace

Frm_Properties::Frm_Properties(const Mod_Section::Type_SectionProps &section, QWidget *parent)
    : QDialog(parent), m_section(section)
{
    setObjectName(QStringLiteral("Frm_Properties"));
    setWindowTitle(QStringLiteral("Other Properties"));
    // With this attribute, the close() called by OK also destroys the window.
    setAttribute(Qt::WA_DeleteOnClose);

    Cdr_Properties = new QGroupBox(QStringLiteral("Other Properties"), this);
    Cdr_Properties->setObjectName(QStringLiteral("Cdr_Properties"));
    auto *grid = new QGridLayout(Cdr_Properties);
    grid->setHorizontalSpacing(12);
    auto label = [this](const QString &name, const char *text) {
        auto *l = new QLabel(QString::fromUtf8(text), Cdr_Properties);
        l->setObjectName(name);
        return l;
    };
    for (int i = 0; i < Nb_Rows; ++i) {
        // Each of the four labels of a row gets an indexed object name from Control_Name, so the
        // labels of the same kind are told apart by their index.
        Lbl_Trad[i] = label(Mod_Vorlix::Control_Name("Lbl_Trad", i), Rows[i].description);
        Lbl_Symbol[i] = label(Mod_Vorlix::Control_Name("Lbl_Symbol", i), Rows[i].symbol);
        Lbl_Value[i] = label(Mod_Vorlix::Control_Name("Lbl_Value", i), "0");
        Lbl_Unit[i] = label(Mod_Vorlix::Control_Name("Lbl_Unit", i), Rows[i].unit);
        Lbl_Value[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The width of a signed exponent text sets the value column's minimum width, so the grid
        // keeps its width whatever the values are.
        Lbl_Value[i]->setMinimumWidth(Lbl_Value[i]->fontMetrics().horizontalAdvance(
            QStringLiteral("-0.0000E-00")));
        // The values can be selected with the mouse for copying, but not edited.
        Lbl_Value[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(Lbl_Trad[i], i, 0);
        grid->addWidget(Lbl_Symbol[i], i, 1);
        grid->addWidget(Lbl_Value[i], i, 2);
        grid->addWidget(Lbl_Unit[i], i, 3);
    }
    grid->setColumnStretch(0, 1);

    Cmd_OK = new QPushButton(QStringLiteral("OK"), this);
    Cmd_OK->setObjectName(QStringLiteral("Cmd_OK"));
    Cmd_OK->setDefault(true);
    connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Cdr_Properties);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Cmd_OK);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The layout holds the window at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

Frm_Properties *Frm_Properties::Create(const Mod_Section::Type_SectionProps &section, QWidget *parent)
{
    return new Frm_Properties(section, parent);
}

std::function<int(Frm_Properties &)> &Frm_Properties::Modal_Runner()
{
    // A function-local static is built on first use. A replacement assigned through the returned
    // reference serves every later call.
    static std::function<int(Frm_Properties &)> runner = [](Frm_Properties &w) { return w.exec(); };
    return runner;
}

void Frm_Properties::Show_Properties(const Mod_Section::Type_SectionProps &section, QWidget *parent)
{
    Frm_Properties *w = Create(section, parent);
    w->Form_Load();
    // Modality is set before the runner, so a runner that shows the window rather than calling
    // exec still gets a modal window.
    w->setModal(true);
    // The runner's result is ignored. With exec this returns only after OK has closed and deleted
    // the window, so w must not be used afterwards.
    Modal_Runner()(*w);
}

double Frm_Properties::Row_Value(const Mod_Section::Type_SectionProps &s, int row)
{
    const double values[Nb_Rows] = {s.Sect_A,         s.Sect_Iy,         s.Sect_zG,
                                    s.Sect_Wel_y_sup, s.Sect_Wel_y_inf, s.Sect_Wel_z,
                                    s.Sect_Wpl_y,     s.Sect_Wpl_z,      s.Sect_zS};
    // A row outside 0 to 8 yields 0.0 rather than reading outside the array.
    return row >= 0 && row < Nb_Rows ? values[row] : 0.0;
}

void Frm_Properties::Form_Load()
{
    // The language texts go in first, because they can change the label widths that adjustSize
    // then measures.
    Mod_Vorlix::Apply_Language(this);
    // The values as the record holds them: cm-based whatever the display units.
    for (int i = 0; i < Nb_Rows; ++i)
        Lbl_Value[i]->setText(Mod_Vorlix::QStr(Mod_Vorlix::FormatSig(Row_Value(m_section, i))));
    // The size is settled before centring, so width() and height() are final. For example, a 1920
    // x 1080 screen at 0, 0 and a 400 x 300 window give the position 760, 390.
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

// The window deletes itself on close, so no member may be used after this call.
void Frm_Properties::Cmd_OK_Click() { close(); }
