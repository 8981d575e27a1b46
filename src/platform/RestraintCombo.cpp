#include "platform/RestraintCombo.h"

#include "platform/ListKeys.h"
#include "platform/TextHelpers.h"
#include "core/NumberText.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <stdexcept>

RestraintCombo::RestraintCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    // A typed stiffness is never added as an item, nor completed into one.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Composed characters would reach the text without passing the key filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    {
        const QSignalBlocker block(this);
        addItems({QStringLiteral("Free"), QStringLiteral("Fixed"), QStringLiteral("Spring ?")});
        QComboBox::setCurrentIndex(Free);
    }
    m_index = Free;
    m_indexText = itemText(Free);

    connect(this, &QComboBox::activated, this, &RestraintCombo::Chosen);
    connect(this, &QComboBox::editTextChanged, this, [this] { emit changed(); });
    // Connected on the line edit itself, so that it holds even while the list's own
    // signals are blocked.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { UpdateReadOnly(); });
    UpdateReadOnly();
}

int RestraintCombo::ItemWithText(const QString &text) const
{
    for (int i = 0; i < count(); ++i)
        if (itemText(i) == text)
            return i;
    return Typed;
}

int RestraintCombo::ListIndex() const
{
    const QString text = currentText();
    if (m_index != Typed && text == m_indexText)
        return m_index;
    // The text moved on from the last choice (typed, written by code, or the items
    // renamed): it is an item only if it is exactly an item's text.
    return ItemWithText(text);
}

void RestraintCombo::SetListIndex(int index)
{
    if (!IsValidListIndex(index) || index >= count())
        throw std::out_of_range("restraint list index " + std::to_string(index)
                                + " outside -1..2");
    m_index = index;
    m_indexText = index == Typed ? QString() : itemText(index);
    QComboBox::setCurrentIndex(index);
    // Choosing the item already current leaves an edited text in Qt; a choice shows
    // the item's text (none for -1).
    if (currentText() != m_indexText)
        QComboBox::setEditText(m_indexText);
    Click();
}

void RestraintCombo::SetText(const QString &text)
{
    if (text != m_indexText)
        m_index = Typed; // ListIndex now follows the text alone
    QComboBox::setEditText(text);
}

void RestraintCombo::Chosen(int index)
{
    // A choice in the drop-down or with the arrow keys; Qt has made it current.
    m_index = index;
    m_indexText = itemText(index);
    if (currentText() != m_indexText)
        QComboBox::setEditText(m_indexText);
    Click();
}

void RestraintCombo::Click()
{
    const int index = ListIndex();
    if (m_unitLabel)
        m_unitLabel->setVisible(index > Fixed);
    if (index == Spring) {
        // A spring starts with a stiffness of zero; the index stays 2.
        m_indexText = QStringLiteral("0");
        QComboBox::setEditText(m_indexText);
    }
    UpdateReadOnly();
    emit clicked();
}

void RestraintCombo::SetItemTexts(const QString &freeText, const QString &fixedText,
                                  const QString &springText)
{
    const int index = ListIndex();
    const QString typed = currentText();
    {
        // Renaming the current item would overwrite the text; nothing is raised.
        const QSignalBlocker block(this);
        const QSignalBlocker blockEdit(lineEdit());
        setItemText(Free, freeText);
        setItemText(Fixed, fixedText);
        setItemText(Spring, springText);
        QComboBox::setEditText(typed);
    }
    if (index == Typed) {
        m_index = Typed;
        m_indexText.clear();
        UpdateReadOnly();
        return;
    }
    // The same choice in other words: the restraint is unchanged, so nothing is raised
    // (a spring keeps the stiffness it shows).
    m_index = index;
    m_indexText = index == Spring ? typed : itemText(index);
    {
        const QSignalBlocker block(this);
        const QSignalBlocker blockEdit(lineEdit());
        QComboBox::setCurrentIndex(index);
        if (currentText() != m_indexText)
            QComboBox::setEditText(m_indexText);
    }
    UpdateReadOnly();
}

void RestraintCombo::UpdateReadOnly()
{
    // Nothing can be typed, pasted or dropped into a free or fixed restraint.
    const int index = ListIndex();
    lineEdit()->setReadOnly(index == Free || index == Fixed);
}

void RestraintCombo::keyPressEvent(QKeyEvent *event)
{
    const int index = ListIndex();
    if (index == Free || index == Fixed) {
        // Nothing can be typed into a free or fixed restraint; the keys that choose an
        // item (arrows, Alt+Down for the drop-down) choose one, as a click does.
        if (Mod_Vorlix::Is_ListChoiceKey(event))
            QComboBox::keyPressEvent(event);
        else
            event->accept();
        return;
    }
    const QString text = event->text();
    const Qt::KeyboardModifiers shortcutMods =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Keys without a character, control characters (Backspace), Delete and shortcuts
    // (Ctrl+V) are not filtered.
    if (text.size() != 1 || shortcutMods || text.at(0).unicode() < 0x20
        || text.at(0).unicode() == 0x7f) {
        QComboBox::keyPressEvent(event);
        return;
    }
    int code = text.at(0).unicode();
    if (!Mod_Vorlix::IsKeyNumValid(code, 1)) {
        event->accept();
        return;
    }
    if (code != text.at(0).unicode()) {
        lineEdit()->insert(QString(QChar(code)));
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void RestraintCombo::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    Mod_Vorlix::Select_TextAllWhenFocused(this);
}

void RestraintCombo::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore(); // the page scrolls instead
        return;
    }
    QComboBox::wheelEvent(event);
}
