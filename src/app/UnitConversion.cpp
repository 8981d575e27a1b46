#include "app/UnitConversion.h"

#include "core/NumberText.h"
#include "platform/RestraintCombo.h"
#include "platform/TextHelpers.h"

#include <QLineEdit>

namespace Mod_Vorlix {

QString Convert_UnitText(const QString &text, double ratio)
{
    double value = 0;
    if (!IsNumText(StdStr(text), &value))
        return text;
    return QStr(FormatSig(ratio * value));
}

QString Value_Text(const QWidget *value)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(value))
        return box->text();
    if (const auto *list = qobject_cast<const RestraintCombo *>(value))
        return list->Text();
    return QString();
}

bool Holds_Value(const QWidget *value)
{
    // A restraint list means free or fixed by its index, whatever word the language
    // gives them; only a spring holds a stiffness.
    if (const auto *list = qobject_cast<const RestraintCombo *>(value))
        return list->IsSpring();
    return qobject_cast<const QLineEdit *>(value) != nullptr;
}

void Set_ValueText(QWidget *value, const QString &text)
{
    if (auto *box = qobject_cast<QLineEdit *>(value))
        box->setText(text);
    else if (auto *list = qobject_cast<RestraintCombo *>(value))
        list->SetText(text); // a stiffness written by code is a typed spring (index -1)
}

} // namespace Mod_Vorlix
