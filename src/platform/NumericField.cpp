/*
 * Implements the numeric line edit. The constructor sends every text change to the text handler
 * and then, unless Inhibit_Events is set, to the change handler. keyPressEvent passes each
 * printable key through the sign-aware filter and the optional extra check. Focus-in selects the
 * whole text, and focus-out defers the lost-focus handler to the event loop.
 */
#include "platform/NumericField.h"

#include "platform/EventInhibit.h"
#include "platform/TextHelpers.h"
#include "core/NumberText.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>

NumericField::NumericField(QWidget *parent) : QLineEdit(parent)
{
    // Composed characters would reach the text without passing the key filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAlignment(Qt::AlignHCenter);
    // The order matters: m_onText runs before m_onChange, so a change handler sees whatever the
    // text handler derived from the new text.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_onText)
            m_onText();
        if (!Mod_Vorlix::Inhibit_Events && m_onChange)
            m_onChange();
    });
}

void NumericField::setLook(bool editable, const QColor &background)
{
    setReadOnly(!editable);
    setFrame(editable);
    QPalette p = palette();
    p.setColor(QPalette::Base, background);
    setPalette(p);
}

QColor NumericField::background() const { return palette().color(QPalette::Base); }

void NumericField::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const Qt::KeyboardModifiers shortcutMods =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Keys without a character (arrows, Home...), shortcuts and Delete are not filtered.
    if (text.size() != 1 || shortcutMods || text.at(0).unicode() == 0x7f) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // m_beforeKey sees the text before this key is applied, and it runs even when the field is
    // read-only or the key is a control character.
    if (m_beforeKey)
        m_beforeKey();
    const char16_t typed = text.at(0).unicode();
    // Read-only fields, control characters below 0x20 such as Backspace or Enter, and a kept
    // letter E all bypass the filter and reach the base editor unchanged.
    if (isReadOnly() || typed < 0x20 || (m_keepLetterE && (typed == 'e' || typed == 'E'))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // code is a copy that the filter may rewrite. A refused key is accepted, so it neither edits
    // the text nor passes on to the parent.
    int code = typed;
    if (!Mod_Vorlix::IsKeyNumValid(code, m_signMode) || (m_keyCheck && !m_keyCheck(code))) {
        event->accept();
        return;
    }
    // When the filter rewrote the key, the rewritten character is inserted in place of the typed
    // one.
    if (code != typed) {
        insert(QString(QChar(code)));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumericField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    Mod_Vorlix::Select_TextAllWhenFocused(this);
}

void NumericField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Window switches, menus and popups hand the focus back here later, so they do not count as
    // leaving the field.
    if (!m_onLostFocus || Mod_Vorlix::Inhibit_Events || reason == Qt::ActiveWindowFocusReason
        || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return;
    // Run outside the focus change: the handler may move the focus itself.
    QPointer<NumericField> self(this);
    // The QPointer covers a field destroyed before the queued call runs. The handler is read again
    // at that moment, so clearing it in between cancels the call.
    QTimer::singleShot(0, this, [self] {
        if (self && self->m_onLostFocus)
            self->m_onLostFocus();
    });
}
