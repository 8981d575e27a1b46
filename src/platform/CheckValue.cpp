/*
 * Converts between the program's 0/1/2 check values and Qt's check states, in both directions.
 */
#include "platform/CheckValue.h"

#include <QCheckBox>

#include <stdexcept>
#include <string>

namespace Mod_Vorlix {

int Chk_Value(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    // Not reached for any of Qt's three states.
    return 0;
}

void Set_ChkValue(QCheckBox *box, int value)
{
    if (value < 0 || value > 2)
        throw std::out_of_range("check box value " + std::to_string(value) + " outside 0..2");
    // The mark makes sure the handler is connected only the first time a box is greyed. Once the
    // state leaves greyed, the handler turns tristate off so the user cannot cycle back to grey.
    if (value == 2 && !box->property("vorlixGreyable").toBool()) {
        box->setProperty("vorlixGreyable", true);
        QObject::connect(box, &QCheckBox::stateChanged, box, [box](int state) {
            if (state != Qt::PartiallyChecked)
                box->setTristate(false);
        });
    }
    box->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

} // namespace Mod_Vorlix
