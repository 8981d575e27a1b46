/*
 * Factory functions that create each kind of control with its parent, object name and initial
 * UTF-8 caption, so later code can find and retitle it by name. Qt's parent ownership frees every
 * control with its parent. Numeric and result boxes share one sizing rule, computed from the font
 * and style, so every box fits the widest number format. Members of control arrays are named
 * Name[index].
 */
#include "platform/WidgetBuild.h"

#include "platform/NumericField.h"
#include "platform/PictureBox.h"
#include "platform/RestraintCombo.h"
#include "platform/TextHelpers.h"
#include "core/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

namespace Mod_Vorlix {

QString Control_Name(const char *name, int index)
{
    // ("Box", 3) gives "Box[3]"; the name is read as Latin-1.
    return QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(index);
}

} // namespace Mod_Vorlix

namespace WindowBuild {

namespace {
// Boxes show the widest number the program writes ("-1.2345E+06") whole, whatever the
// page's room; they do not stretch across wide pages.
void SizeBox(QLineEdit *box)
{
    const QFontMetrics metrics = box->fontMetrics();
    // The frame option is filled the way QLineEdit fills it for its own size hint, so the style
    // adds the same frame and padding around the text size.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QMargins margins = box->textMargins();
    // 4: the line edit's own margin beside its text
    const QSize text(metrics.horizontalAdvance(QStringLiteral("-0.0000E+00")) + margins.left() + margins.right() + 4,
                     metrics.height());
    // The style turns the text size into the whole box width, frame included.
    const int width = box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, box).width();
    const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
    box->setMinimumWidth(width);
    // The maximum is the measured width or 13 digits plus 12 pixels, whichever is larger, so a box
    // can widen only up to that. With a 7-pixel digit the cap is 103 pixels, unless the measured
    // width is already wider.
    box->setMaximumWidth(qMax(width, digit * 13 + 12));
}
} // namespace

QString Indexed(const char *name, int index) { return Mod_Vorlix::Control_Name(name, index); }

void KeepPlaceWhenHidden(QWidget *control)
{
    QSizePolicy policy = control->sizePolicy();
    // The hidden control's room stays reserved in its layout instead of the gap closing.
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
}

QComboBox *PickList(QWidget *parent, const QString &name)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    return list;
}

QGroupBox *Frame(QWidget *parent, const QString &name, const char *caption)
{
    auto *frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(name);
    return frame;
}

QLabel *Caption(QWidget *parent, const char *text)
{
    return new QLabel(QString::fromUtf8(text), parent);
}

QLabel *NamedLabel(QWidget *parent, const QString &name, const char *text)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    return label;
}

NumericField *Field(QWidget *parent, const QString &name, const char *initial, int signMode)
{
    auto *box = new NumericField(parent);
    box->setObjectName(name);
    box->setSignMode(signMode);
    // The literal goes through LocaleDecimal and QStr before display, so the field starts with the
    // locale's decimal separator.
    box->setText(Mod_Vorlix::QStr(Mod_Vorlix::LocaleDecimal(initial)));
    // The width depends only on the font and style, never on the initial text.
    SizeBox(box);
    return box;
}

NumericField *ComputedField(QWidget *parent, const QString &name, const char *initial,
                            int signMode)
{
    NumericField *box = Field(parent, name, initial, signMode);
    // It differs from Field only by this setLook call, with the same light grey that ResultBox
    // uses.
    box->setLook(false, QColor(224, 224, 224));
    return box;
}

QLineEdit *ResultBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignHCenter);
    SizeBox(box);
    // Read-only, and looking it: no border, light grey, as the computed properties.
    box->setReadOnly(true);
    box->setFrame(false);
    // Only the Base role is changed, so the text colour and the other roles keep the style's
    // values.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, QColor(224, 224, 224));
    box->setPalette(p);
    return box;
}

PictureBox *Picture(QWidget *parent, const QString &name, int minWidth, int minHeight)
{
    auto *picture = new PictureBox(parent);
    picture->setObjectName(name);
    picture->setMinimumSize(minWidth, minHeight);
    // Expanding in both directions lets the picture take any spare room in its layout, never
    // shrinking below the minimum size set above.
    picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    picture->setFrameShape(QFrame::Panel);
    picture->setFrameShadow(QFrame::Sunken);
    return picture;
}

QCheckBox *Check(QWidget *parent, const QString &name, const char *caption, bool ticked)
{
    auto *box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(name);
    box->setChecked(ticked);
    return box;
}

QRadioButton *Option(QWidget *parent, const QString &name, const char *caption)
{
    auto *button = new QRadioButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    return button;
}

QPushButton *Button(QWidget *parent, const QString &name, const char *caption)
{
    auto *button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    return button;
}

RestraintCombo *RestraintList(QWidget *parent, const QString &name)
{
    auto *list = new RestraintCombo(parent);
    list->setObjectName(name);
    return list;
}

QMenu *NamedMenu(QMenuBar *bar, const char *name, const char *caption)
{
    // The menu is created and owned by the bar; its caption is read as UTF-8, its object name as
    // Latin-1.
    QMenu *menu = bar->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction *NamedAction(QMenu *menu, const char *name, const char *caption)
{
    // The action belongs to the menu; the window texts find it by its Latin-1 object name.
    QAction *action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace WindowBuild
