/*
 * A small floating calculator window with operand boxes X and Y, a read-only result box, a keypad,
 * five operation buttons, "=" and a transfer of the result into X. One instance at a time is
 * reached through instance(); it is deleted on close, which empties the QPointer so the next call
 * builds and loads a new one. Characters reach the boxes through one filter (typedChar), whether
 * they come from the keyboard or the keypad. In X, operator characters choose the operation and
 * move the typing to Y. Active_Field names the keypad's target box and is emptied by "=", so the
 * next keypad digit starts a new calculation. Cmd_Egal_Click reads both boxes with IsNumText and
 * shows Calc_Evaluate's text.
 */
#include "dialogs/MiniCalculette.h"

#include "platform/TextHelpers.h"
#include "core/NumberText.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <charconv>
#include <cmath>

namespace Mod_Vorlix {

namespace {

// The first `nsig` significant decimal digits of a > 0, rounded half away from zero, and
// the decimal exponent of the first one. The rounding works on an exact-enough decimal
// expansion, so that a value lying exactly halfway rounds up.
void roundedDigits(double a, int nsig, std::string &digits, int &exponent)
{
    // Scientific format with 40 decimals gives "d.<40 digits>e±XX", at most 47 characters, well
    // within the buffer.
    char buf[80];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 40);
    const std::string text(buf, res.ptr);
    const size_t e = text.find('e');
    // Drops the point: the leading digit plus the 40 decimals. Since nsig is at most 15, all[nsig]
    // below always exists.
    std::string all = text.substr(0, 1) + text.substr(2, e - 2); // 41 digits, no point
    exponent = std::stoi(text.substr(e + 1));
    digits = all.substr(0, static_cast<size_t>(nsig));
    // Rounds on the magnitude, so halves go away from zero. For example, 2.5 with nsig 1 gives
    // "2", and the next digit '5' makes it "3".
    if (all[static_cast<size_t>(nsig)] >= '5') {
        int i = nsig - 1;
        for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i)
            digits[static_cast<size_t>(i)] = '0';
        if (i >= 0)
            ++digits[static_cast<size_t>(i)];
        else {
            // Every digit was 9 and has become 0. For example, "99999999" rounds up to "00000000";
            // the inserted '1' and the dropped last digit make "10000000", and the exponent grows
            // by one.
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
}

std::string exponentText(int exponent)
{
    // Always a sign and at least two digits: -5 gives "-05", 12 gives "+12", 123 gives "+123".
    std::string t = exponent < 0 ? "-" : "+";
    const int a = std::abs(exponent);
    if (a < 10)
        t += '0';
    return t + std::to_string(a);
}

} // namespace

// Formats a result for the result box, using Decimal_Sep as the decimal mark.
std::string Calc_ResultText(double r)
{
    if (!std::isfinite(r))
        return Calc_ErrorText;
    if (r == 0)
        return "0"; // also for -0
    const std::string sign = r < 0 ? "-" : "";
    const double a = std::fabs(r);
    std::string digits;
    int exponent = 0;
    // Beyond twelve nines, the result takes 8 significant digits in scientific form, trailing
    // zeros kept. For example, 1234567890123 gives digits "12345679" and exponent 12, shown as
    // "1.2345679E+12".
    if (a > 999999999999.0) {
        roundedDigits(a, 8, digits, exponent);
        return sign + digits.substr(0, 1) + Decimal_Sep + digits.substr(1) + "E" +
               exponentText(exponent);
    }
    // Otherwise 15 significant digits with trailing zeros dropped. "0" is kept if it is the only
    // digit.
    roundedDigits(a, 15, digits, exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int n = static_cast<int>(digits.size());
    // For example, 0.00001234 has digits "1234" and exponent -5, giving "1.234E-05".
    if (exponent < -4) {
        std::string t = sign + digits.substr(0, 1);
        if (n > 1)
            t += Decimal_Sep + digits.substr(1);
        return t + "E" + exponentText(exponent);
    }
    // For example, 0.0123 has exponent -2: "0", the separator, one zero, then "123".
    if (exponent < 0)
        return sign + "0" + Decimal_Sep + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    // Whole numbers are padded with zeros. For example, 1200 has digits "12" and exponent 3, so
    // two zeros are added.
    if (n <= exponent + 1)
        return sign + digits + std::string(static_cast<size_t>(exponent + 1 - n), '0');
    // For example, 12.5 has digits "125" and exponent 1, giving "12", the separator and "5".
    return sign + digits.substr(0, static_cast<size_t>(exponent + 1)) + Decimal_Sep +
           digits.substr(static_cast<size_t>(exponent + 1));
}

// The operation index follows the button order: 0 +, 1 −, 2 ×, 3 /, 4 ^. A pow with a negative
// base and a non-integer exponent gives NaN, which is shown as the error text.
std::string Calc_Evaluate(int operation, double x, double y)
{
    double r = 0;
    switch (operation) {
    case 0: r = x + y; break;
    case 1: r = x - y; break;
    case 2: r = x * y; break;
    case 3: r = x / y; break; // a zero divisor gives inf or NaN, shown as the error text
    case 4: r = std::pow(x, y); break;
    default: return Calc_ErrorText;
    }
    return Calc_ResultText(r);
}

} // namespace Mod_Vorlix

using namespace Mod_Vorlix;

namespace {

constexpr int MaxTyped = 13; // characters that can be typed into an operand box
const QColor ErrorColour(192, 0, 0);

// Lets a '+' or '-' typed right after an E become the exponent's sign rather than an operation.
bool endsWithExponent(const QString &text)
{
    return !text.isEmpty() && (text.back() == QLatin1Char('E') || text.back() == QLatin1Char('e'));
}

} // namespace

QPointer<MiniCalculette> MiniCalculette::s_instance;

MiniCalculette::MiniCalculette(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    // The window is deleted on close, so s_instance becomes null and Loaded() turns false.
    setObjectName(QStringLiteral("MiniCalculette"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("+-x/="));

    auto box = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setAlignment(Qt::AlignRight);
        QFont f = e->font();
        f.setPointSizeF(f.pointSizeF() * 1.15);
        e->setFont(f);
        return e;
    };
    Txt_X = box("Txt_X");
    Txt_Y = box("Txt_Y");
    Txt_Result = box("Txt_Result");
    // ClickFocus: the result box is reached only by clicking, so the text can be selected.
    Txt_Result->setReadOnly(true);
    Txt_Result->setFocusPolicy(Qt::ClickFocus);
    QPalette pal = Txt_Result->palette();
    pal.setColor(QPalette::Base, QColor(255, 250, 215));
    Txt_Result->setPalette(pal);

    // Buttons never take the focus: the keypad types into the operand box used last.
    auto tool = [this](const QString &name, const QString &text) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(34, 28);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return b;
    };
    for (int i = 0; i < 10; ++i)
        Cmd_Touche[i] = tool(QStringLiteral("Cmd_Touche_%1").arg(i), QString::number(i));
    Cmd_Touche[10] = tool(QStringLiteral("Cmd_Touche_10"), QString(QChar(0x00B7)));
    Cmd_Touche[11] = tool(QStringLiteral("Cmd_Touche_11"), QStringLiteral("C"));
    const QString ops[5] = {QStringLiteral("+"), QString(QChar(0x2212)), QString(QChar(0x00D7)),
                            QStringLiteral("/"), QStringLiteral("^")};
    // Exclusive group whose ids 0 to 4 are the Operation values passed to Calc_Evaluate.
    m_operations = new QButtonGroup(this);
    m_operations->setExclusive(true);
    for (int i = 0; i < 5; ++i) {
        Cmd_Operation[i] = tool(QStringLiteral("Cmd_Operation_%1").arg(i), ops[i]);
        Cmd_Operation[i]->setCheckable(true);
        m_operations->addButton(Cmd_Operation[i], i);
    }
    Cmd_Egal = new QPushButton(QStringLiteral("="), this);
    Cmd_Egal->setObjectName(QStringLiteral("Cmd_Egal"));
    Cmd_Transfer = new QPushButton(QStringLiteral("\u2192 X"), this);
    Cmd_Transfer->setObjectName(QStringLiteral("Cmd_Transfer"));
    for (QPushButton *b : {Cmd_Egal, Cmd_Transfer}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setMinimumHeight(28);
    }

    auto *grid = new QGridLayout(this);
    grid->setSpacing(4);
    auto name = [this](const char *t) {
        auto *l = new QLabel(QString::fromUtf8(t), this);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    grid->addWidget(name("X"), 0, 0);
    grid->addWidget(Txt_X, 0, 1, 1, 4);
    grid->addWidget(name("Y"), 1, 0);
    grid->addWidget(Txt_Y, 1, 1, 1, 4);
    grid->addWidget(name("="), 2, 0);
    grid->addWidget(Txt_Result, 2, 1, 1, 4);
    const int keypad[4][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {0, 10, 11}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            grid->addWidget(Cmd_Touche[keypad[row][col]], 3 + row, col);
    grid->addWidget(Cmd_Operation[0], 3, 3);
    grid->addWidget(Cmd_Operation[1], 3, 4);
    grid->addWidget(Cmd_Operation[2], 4, 3);
    grid->addWidget(Cmd_Operation[3], 4, 4);
    grid->addWidget(Cmd_Operation[4], 5, 3);
    // "=" spans rows 5 and 6 in the last column, beside "^" and the transfer button.
    grid->addWidget(Cmd_Egal, 5, 4, 2, 1);
    Cmd_Egal->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    grid->addWidget(Cmd_Transfer, 6, 3);
    for (int col = 0; col < 5; ++col)
        grid->setColumnMinimumWidth(col, 50);
    Cmd_Transfer->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);

    for (int i = 0; i < 12; ++i)
        connect(Cmd_Touche[i], &QToolButton::clicked, this, [this, i] { Cmd_Touche_Click(i); });
    for (int i = 0; i < 5; ++i)
        connect(Cmd_Operation[i], &QToolButton::clicked, this, [this, i] { Cmd_Operation_Click(i); });
    connect(Cmd_Egal, &QPushButton::clicked, this, &MiniCalculette::Cmd_Egal_Click);
    connect(Cmd_Transfer, &QPushButton::clicked, this, &MiniCalculette::Cmd_Transfer_Click);
    for (QLineEdit *e : {Txt_X, Txt_Y}) {
        e->installEventFilter(this);
        // Any edit of an operand removes the red error colour and the result, so a result never
        // stands beside operands that are no longer its own.
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            setTextColour(e, palette().color(QPalette::Text));
            Txt_Result->clear();
        });
    }
    adjustSize();
}

// Form_Load runs only when the window is created; later calls return the existing window
// unchanged.
MiniCalculette &MiniCalculette::instance(QWidget *parent)
{
    if (!s_instance) {
        s_instance = new MiniCalculette(parent);
        s_instance->Form_Load();
    }
    return *s_instance;
}

bool MiniCalculette::Loaded() { return !s_instance.isNull(); }

// For an existing window, this only brings it to the front without resetting its boxes.
void MiniCalculette::Show_Calculator(QWidget *parent)
{
    MiniCalculette &c = instance(parent);
    c.show();
    c.raise();
    c.activateWindow();
}

void MiniCalculette::Form_Load()
{
    // Centres the window in the primary screen's available area, then starts with empty boxes, "+"
    // chosen and X as the target.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    Txt_X->clear();
    Txt_Y->clear();
    Txt_Result->clear();
    Operation = 0;
    Cmd_Operation[0]->setChecked(true);
    show();
    focusBox(Txt_X);
}

// Null when Active_Field is empty, which happens after a successful "=". Callers clear everything
// first in that case.
QLineEdit *MiniCalculette::activeBox() const
{
    if (Active_Field == QLatin1String("X"))
        return Txt_X;
    if (Active_Field == QLatin1String("Y"))
        return Txt_Y;
    return nullptr;
}

void MiniCalculette::focusBox(QLineEdit *box)
{
    // The box's got-focus handling runs at once, whether or not the window is active.
    Active_Field = box == Txt_X ? QStringLiteral("X") : QStringLiteral("Y");
    box->setFocus(Qt::OtherFocusReason);
}

void MiniCalculette::clearAll()
{
    Txt_X->clear();
    Txt_Y->clear();
    Txt_Result->clear();
    focusBox(Txt_X);
}

void MiniCalculette::setTextColour(QLineEdit *box, const QColor &colour)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, colour);
    box->setPalette(pal);
}

// Decides on one character typed into X. It returns Refuse, Accept, or an operation index 0 to 4
// that the caller turns into that operation. For example, with X at "12", '*' gives 2. With X at
// "1E", '-' is accepted as the exponent's sign. Letters other than E are refused, and digits, the
// separator and other characters are accepted.
int MiniCalculette::Filter_X(const QString &text, int caret, QChar c)
{
    const QChar u = c.toUpper();
    if (u == QLatin1Char('E'))
        return Accept;
    if (u >= QLatin1Char('A') && u <= QLatin1Char('Z'))
        return Refuse;
    const bool empty = text.trimmed().isEmpty();
    switch (u.unicode()) {
    case '+':
        if (empty)
            return Refuse;
        return endsWithExponent(text) ? Accept : 0;
    case '-':
        if (endsWithExponent(text))
            return Accept;
        // A leading minus sign makes a negative first operand.
        if (caret == 0 && !text.startsWith(QLatin1Char('-')))
            return Accept;
        // A minus anywhere but a leading sign position is subtraction.
        return 1;
    case '*': return empty ? Refuse : 2;
    case '/': return empty ? Refuse : 3;
    case '^': return empty ? Refuse : 4;
    default: return Accept;
    }
}

// Returns whether the character may be inserted. An operator in X clicks its operation button and
// moves the focus to Y instead of being inserted; '=' in Y computes.
bool MiniCalculette::typedChar(QLineEdit *box, QChar c)
{
    if (c.unicode() < 0x20 || c.unicode() == 0x7f)
        return true; // control keys: backspace and the like
    if (box == Txt_X) {
        const int caret = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
        const int f = Filter_X(box->text(), caret, c);
        if (f == Refuse)
            return false;
        if (f >= 0) {
            Cmd_Operation[f]->click();
            focusBox(Txt_Y);
            return false;
        }
    } else if (c == QLatin1Char('=')) {
        Cmd_Egal_Click();
        return false;
    }
    // At most MaxTyped characters can be typed; longer texts come only from a transfer.
    return box->text().size() - box->selectedText().size() < MaxTyped;
}

// The keypad's typing goes through the same filter and length limit as the keyboard.
void MiniCalculette::type(QLineEdit *box, const QString &text)
{
    for (QChar c : text) {
        if (typedChar(box, c))
            box->insert(QString(c));
    }
}

bool MiniCalculette::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box || (box != Txt_X && box != Txt_Y))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    // A box taking the focus becomes the keypad's target.
    case QEvent::FocusIn:
        Active_Field = box == Txt_X ? QStringLiteral("X") : QStringLiteral("Y");
        break;
    case QEvent::FocusOut: {
        // Leaving a box keeps it as the keypad's target; a switch to another
        // application or a popup is no leaving.
        const Qt::FocusReason r = static_cast<QFocusEvent *>(event)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
            Active_Field = box == Txt_X ? QStringLiteral("X") : QStringLiteral("Y");
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Returning true swallows the key, so a handled or refused character never reaches the
        // box.
        if (box == Txt_Y && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            Cmd_Egal_Click();
            return true;
        }
        // The dead circumflex of some keyboards is the power key here.
        const QString text = box == Txt_X && key->key() == Qt::Key_Dead_Circumflex
                                 ? QStringLiteral("^")
                                 : key->text();
        // Multi-character input and pastes are left to the box unfiltered.
        if (text.size() != 1 || key->matches(QKeySequence::Paste))
            break;
        if (!typedChar(box, text.at(0)))
            return true;
        break;
    }
    case QEvent::InputMethod: {
        // A composed "^" (dead circumflex then space) arrives as committed text.
        auto *im = static_cast<QInputMethodEvent *>(event);
        if (box == Txt_X && im->commitString() == QLatin1String("^") && im->preeditString().isEmpty() &&
            !typedChar(box, QLatin1Char('^')))
            return true;
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// Chooses the operation. Operator characters typed in X arrive here through click().
void MiniCalculette::Cmd_Operation_Click(int index)
{
    Operation = index;
    if (!Cmd_Operation[index]->isChecked())
        Cmd_Operation[index]->setChecked(true);
    // With no X yet, the typing stays in X.
    if (Txt_X->text().trimmed().isEmpty()) {
        focusBox(Txt_X);
        return;
    }
    // The typing moves on to Y with its old text selected: the digits typed next replace
    // it, rather than run on from the last calculation's Y.
    focusBox(Txt_Y);
    Txt_Y->selectAll();
}

void MiniCalculette::Cmd_Touche_Click(int index)
{
    // Index 0 to 9 is a digit, 10 the decimal separator and 11 "C", which erases one character or,
    // after a result, clears everything.
    if (index <= 9) {
        // After a successful "=" the target is empty, so a keypad digit starts a new calculation
        // with empty boxes.
        if (Active_Field.isEmpty())
            clearAll();
        type(activeBox(), QString::number(index));
    } else if (index == 10) {
        // A leading "0" is added when the box is empty. For example, pressing the separator after
        // a result gives "0" followed by the separator in X.
        QString prefix;
        if (Active_Field.isEmpty()) {
            clearAll();
            prefix = QStringLiteral("0");
        } else if (activeBox()->text().trimmed().isEmpty()) {
            prefix = QStringLiteral("0");
        }
        type(activeBox(), prefix + QStr(Decimal_Sep));
    } else {
        if (Active_Field.isEmpty()) {
            clearAll();
            return;
        }
        activeBox()->backspace();
    }
    // The keypad buttons never take the focus, so it is put back on the target box, which is X
    // after a clearAll.
    focusBox(activeBox());
}

void MiniCalculette::Cmd_Egal_Click()
{
    // The target is emptied before checking. A bad operand then makes it again the target through
    // focusBox, while a good result leaves it empty.
    Active_Field.clear();
    double x = 0, y = 0;
    const QColor normal = palette().color(QPalette::Text);
    if (!IsNumText(StdStr(Txt_X->text()), &x)) {
        setTextColour(Txt_X, ErrorColour);
        focusBox(Txt_X);
        return;
    }
    setTextColour(Txt_X, normal);
    if (!IsNumText(StdStr(Txt_Y->text()), &y)) {
        setTextColour(Txt_Y, ErrorColour);
        focusBox(Txt_Y);
        return;
    }
    setTextColour(Txt_Y, normal);
    Txt_Result->setText(QStr(Calc_Evaluate(Operation, x, y)));
}

// Carries a numeric result into X and waits for a new Y. A result text that IsNumText refuses is
// not carried.
void MiniCalculette::Cmd_Transfer_Click()
{
    const QString r = Txt_Result->text();
    if (!IsNumText(StdStr(r)))
        return;
    Txt_X->setText(r); // whole text: the typing limit does not apply here
    Txt_Y->clear();
    Txt_Result->clear();
    focusBox(Txt_Y);
}

