// A small two-operand calculator that stays above the program's windows.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

class QLineEdit;
class QPushButton;
class QToolButton;
class QButtonGroup;

namespace Mod_Vorlix {

// Text shown for any arithmetic error (division by zero, overflow, no real power).
inline const char *Calc_ErrorText = "?????????????";

// Display text of a result: "0.0000000E+00" beyond 999999999999 in magnitude, otherwise
// the shortest text of at most 15 significant digits; Decimal_Sep as separator; never
// "-0", inf or NaN (those give Calc_ErrorText).
std::string Calc_ResultText(double r);
// X + Y, X − Y, X × Y, X / Y, X ^ Y for operation 0 to 4, as display text.
std::string Calc_Evaluate(int operation, double x, double y);

} // namespace Mod_Vorlix

class MiniCalculette : public QWidget {
    Q_OBJECT
public:
    // The shared instance; the first call creates and loads it, which shows it. Closing
    // the window destroys it, and the next call starts afresh.
    static MiniCalculette &instance(QWidget *parent = nullptr);
    static bool Loaded();
    // The Tools menu's command: loads the calculator when needed and brings it forward.
    static void Show_Calculator(QWidget *parent);

    void Form_Load();
    // An operation chosen (button or operator key): the typing goes on in Y, its old text
    // selected so that what is typed next replaces it; in X while X is empty.
    void Cmd_Operation_Click(int index);
    void Cmd_Touche_Click(int index);
    void Cmd_Egal_Click();
    void Cmd_Transfer_Click();

    // What a character typed into Txt_X does, given the box's text and caret position.
    enum FilterResult { Accept = -1, Refuse = -2 }; // or 0..4: press that operation
    static int Filter_X(const QString &text, int caret, QChar c);

    QString Active_Field; // "X", "Y" or empty (the next keypad key starts a new calculation)
    int Operation = 0;

    QLineEdit *Txt_X = nullptr;
    QLineEdit *Txt_Y = nullptr;
    QLineEdit *Txt_Result = nullptr;
    QToolButton *Cmd_Touche[12] = {};
    QToolButton *Cmd_Operation[5] = {};
    QPushButton *Cmd_Egal = nullptr;
    QPushButton *Cmd_Transfer = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit MiniCalculette(QWidget *parent);
    bool typedChar(QLineEdit *box, QChar c); // true when the character goes into the box
    void type(QLineEdit *box, const QString &text);
    void focusBox(QLineEdit *box);
    void clearAll();
    QLineEdit *activeBox() const;
    static void setTextColour(QLineEdit *box, const QColor &colour);

    static QPointer<MiniCalculette> s_instance;
    QButtonGroup *m_operations = nullptr;
};
