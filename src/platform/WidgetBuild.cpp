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
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace Mod_Vorlix {

QString Control_Name(const char *name, int index)
{
    return QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(index);
}

} // namespace Mod_Vorlix

namespace WindowBuild {

namespace {
// Boxes hold about ten characters; they do not stretch across wide pages.
void SizeBox(QLineEdit *box)
{
    const int digit = box->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    box->setMinimumWidth(digit * 8 + 12);
    box->setMaximumWidth(digit * 13 + 12);
}
} // namespace

QString Indexed(const char *name, int index) { return Mod_Vorlix::Control_Name(name, index); }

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
    box->setText(Mod_Vorlix::QStr(Mod_Vorlix::LocaleDecimal(initial)));
    SizeBox(box);
    return box;
}

NumericField *ComputedField(QWidget *parent, const QString &name, const char *initial,
                            int signMode)
{
    NumericField *box = Field(parent, name, initial, signMode);
    box->setLook(false, QColor(224, 224, 224));
    return box;
}

QLineEdit *ResultBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignHCenter);
    SizeBox(box);
    return box;
}

PictureBox *Picture(QWidget *parent, const QString &name, int minWidth, int minHeight)
{
    auto *picture = new PictureBox(parent);
    picture->setObjectName(name);
    picture->setMinimumSize(minWidth, minHeight);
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

} // namespace WindowBuild
