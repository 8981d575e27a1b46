// An editable restraint list: free, fixed, or an elastic spring whose stiffness is
// typed into the list's own text.
//
// The list counts its selection the way the program's data files do:
//   ListIndex()  0  free   (the text is the first item's text)
//                1  fixed  (the text is the second item's text)
//                2  the spring item just chosen; the text is "0"
//               -1  no item: the text was typed or written by code and matches no
//                   item (a typed stiffness)
// Any index other than 0 and 1 is a spring whose stiffness, in the unit shown by the
// list's unit label, is the number in Text(). Read a list as:
//   IsFree()   -> no restraint
//   IsFixed()  -> rigid
//   IsSpring() -> stiffness = Mod_Vorlix::SafeVal(Text()) x the list's unit factor
//
// Events, as the program's handlers expect them:
//   clicked()  an item was chosen, by the user or by SetListIndex; raised even when
//              the index does not change. Before it is raised the list has shown its
//              unit label for index 2 only and, for index 2, written the text "0".
//   changed()  the text changed, typed or written by code (nested inside the write).
// Neither looks at Inhibit_Events: the handlers connected to them do.
//
// Keys: on a free or fixed list nothing can be typed (the text is read-only), but the
// arrows, Page Up and Down and Alt+Down (the drop-down) choose items as a click does;
// on a spring, characters pass Mod_Vorlix::IsKeyNumValid with sign mode 1 (no minus;
// "," and "." become the locale's separator, "e" becomes "E"). The whole
// text is selected when the list gets the focus. The mouse wheel acts only on a
// focused list, so that scrolling the page never changes a restraint.
//
// The list always holds exactly three items. currentIndex(), setCurrentIndex() and
// setEditText() are redefined here with the semantics above, so that code holding a
// RestraintCombo* cannot bypass them; through a QComboBox* they are Qt's own.
#pragma once

#include <QComboBox>
#include <QString>

class QLabel;

class RestraintCombo : public QComboBox {
    Q_OBJECT
public:
    enum : int { Typed = -1, Free = 0, Fixed = 1, Spring = 2 };

    // Created with the neutral items "Free", "Fixed", "Spring ?" and index 0, silently.
    explicit RestraintCombo(QWidget *parent = nullptr);

    int ListIndex() const;
    // Chooses item `index` from code and raises clicked(); -1 chooses none and empties
    // the text. Throws std::out_of_range for any index outside -1..2.
    void SetListIndex(int index);
    static bool IsValidListIndex(int index) { return index >= Typed && index <= Spring; }

    QString Text() const { return currentText(); }
    // Writes the text from code and raises changed(). The index becomes the item whose
    // text this is exactly, else -1 (a stiffness written by code is a typed spring),
    // except that rewriting the text a choice gave (the spring item's "0") keeps it.
    void SetText(const QString &text);

    bool IsFree() const { return ListIndex() == Free; }
    bool IsFixed() const { return ListIndex() == Fixed; }
    bool IsSpring() const { return !IsFree() && !IsFixed(); }

    // Replaces the three item texts (a language change): the index is kept, free and
    // fixed show their new text, a spring and a typed text (index -1) keep theirs, unit
    // label included. Nothing is raised: the restraint is the same.
    void SetItemTexts(const QString &freeText, const QString &fixedText,
                      const QString &springText);

    // The label beside the list showing the spring unit; visible only for index 2
    // after a choice (the project reader shows it for a typed spring itself).
    void SetUnitLabel(QLabel *label) { m_unitLabel = label; }
    QLabel *UnitLabel() const { return m_unitLabel; }

    // The restraint-list meanings of QComboBox's own names.
    int currentIndex() const { return ListIndex(); }
    void setCurrentIndex(int index) { SetListIndex(index); }
    void setEditText(const QString &text) { SetText(text); }

signals:
    void clicked();
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void Chosen(int index);
    void Click();
    void UpdateReadOnly();
    int ItemWithText(const QString &text) const;

    int m_index = Free;
    QString m_indexText; // the text the last choice gave; the index holds while it stays
    QLabel *m_unitLabel = nullptr;
};
