// A single-line numeric text box with the habits of the program's input fields:
// - a key filter (Mod_Vorlix::IsKeyNumValid) that turns "," and "." into the
//   locale's separator and "e" into "E", and lets the minus sign through only in
//   sign mode 0;
// - the whole text selected whenever the box gets the focus;
// - a change handler that runs on every change of the text, typed or set by code,
//   nested inside the write, and does nothing while Inhibit_Events is set; before
//   it, a text handler that runs whatever Inhibit_Events is;
// - an optional lost-focus handler, run once the focus has settled elsewhere.
#pragma once

#include <QColor>
#include <QLineEdit>

#include <functional>

class NumericField : public QLineEdit {
    Q_OBJECT
public:
    explicit NumericField(QWidget *parent = nullptr);

    // 0: the minus sign is accepted; 1: it is refused.
    void setSignMode(int mode) { m_signMode = mode; }
    int signMode() const { return m_signMode; }

    // "E" and "e" go in as typed, without the filter (exponents of large values).
    void setLetterEKept(bool keep) { m_keepLetterE = keep; }

    // A further test of a key the filter accepted, given its code as rewritten ("," or
    // "." already turned into the separator); false refuses the key.
    void setKeyCheck(std::function<bool(int)> f) { m_keyCheck = std::move(f); }

    // Runs before each key with a character is filtered, with the text as it was.
    void setBeforeKey(std::function<void()> f) { m_beforeKey = std::move(f); }

    // The change handling; not called while Inhibit_Events is set.
    void setOnChange(std::function<void()> f) { m_onChange = std::move(f); }

    // Runs on every change of the text before the change handling, whatever
    // Inhibit_Events is (the value the text stands for follows it).
    void setOnText(std::function<void()> f) { m_onText = std::move(f); }

    // The lost-focus handling. It runs from the event loop after the focus has gone to
    // another control of the window; a focus lost to another window, a menu or a popup
    // does not count, nor one lost while Inhibit_Events is set.
    void setOnLostFocus(std::function<void()> f) { m_onLostFocus = std::move(f); }

    // Editable look (sunken border) or the look of a value the program writes itself
    // (read-only, no border); `background` is the box's background colour.
    void setLook(bool editable, const QColor &background);
    QColor background() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_signMode = 1;
    bool m_keepLetterE = false;
    std::function<bool(int)> m_keyCheck;
    std::function<void()> m_beforeKey;
    std::function<void()> m_onChange;
    std::function<void()> m_onText;
    std::function<void()> m_onLostFocus;
};
