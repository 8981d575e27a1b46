#include "platform/BoundedLabel.h"

#include <QLabel>
#include <QSizePolicy>

namespace Mod_Vorlix {

void Set_BoundedText(QLabel *label, const std::string &utf8, std::size_t maxChars)
{
    if (!label)
        return;
    if (!Text_Exceeds(utf8, maxChars)) {
        label->setText(QString::fromStdString(utf8));
        label->setToolTip(QString());
        return;
    }
    label->setText(QString::fromStdString(Bounded_Text(utf8, maxChars)));
    // Rich text wraps in a tooltip where plain text would run off the screen; the text
    // itself is escaped, so that it is shown, never read as markup.
    const QString more = QString::fromStdString(Bounded_Text(utf8, 3 * maxChars)).toHtmlEscaped();
    label->setToolTip(QStringLiteral("<p>") + more + QStringLiteral("</p>"));
}

void Bound_LabelWidth(QLabel *label)
{
    if (!label)
        return;
    label->setWordWrap(true);
    QSizePolicy policy = label->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(policy);
}

} // namespace Mod_Vorlix
