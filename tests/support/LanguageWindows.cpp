/*
 * Gathers the texts a window shows into a map, keyed by each control's place in the object tree.
 * Texts starts at the window, using its object name as the key. Collect reads the texts that fit
 * the object's kind and passes them through Plain, then calls itself on each child with the
 * child's name appended to the key. Blank texts are never stored, so a control shows up in the map
 * only when it displays something.
 */
#include "support/LanguageWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTextDocumentFragment>

namespace LanguageWindows {

namespace {

// Rich text is turned into its plain text. Every '&' is removed, so a mnemonic caption such as
// "&File" is read as "File".
QString Plain(const QString &text)
{
    QString t = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    t.remove(QLatin1Char('&'));
    return t.trimmed();
}

void Collect(QObject *o, const QString &key, QMap<QString, QString> &out)
{
    // A key is the control's path, a space, then the kind of text, e.g. "Frm/Cmd_OK text". A text
    // that is empty after Plain is skipped, and a repeated key replaces the earlier value.
    auto add = [&out, &key](const QString &what, const QString &text) {
        const QString t = Plain(text);
        if (!t.isEmpty())
            out.insert(key + QLatin1Char(' ') + what, t);
    };
    // Only top-level windows give a title, but every widget gives its tooltip.
    if (auto *w = qobject_cast<QWidget *>(o)) {
        if (w->isWindow())
            add(QStringLiteral("title"), w->windowTitle());
        add(QStringLiteral("tip"), w->toolTip());
    }
    // The else-if chain reads one kind of text per object, and the first class that matches
    // decides which. A label is therefore never read as a button.
    if (auto *l = qobject_cast<QLabel *>(o))
        add(QStringLiteral("text"), l->text());
    else if (auto *b = qobject_cast<QAbstractButton *>(o))
        add(QStringLiteral("text"), b->text());
    else if (auto *g = qobject_cast<QGroupBox *>(o))
        add(QStringLiteral("title"), g->title());
    else if (auto *t = qobject_cast<QTabWidget *>(o)) {
        for (int i = 0; i < t->count(); ++i)
            add(QStringLiteral("tab %1").arg(i), t->tabText(i));
    } else if (auto *c = qobject_cast<QComboBox *>(o)) {
        for (int i = 0; i < c->count(); ++i)
            add(QStringLiteral("item %1").arg(i), c->itemText(i));
    } else if (auto *m = qobject_cast<QMenu *>(o))
        add(QStringLiteral("title"), m->title());
    else if (auto *a = qobject_cast<QAction *>(o))
        add(QStringLiteral("text"), a->text());
    else if (auto *e = qobject_cast<QLineEdit *>(o))
        add(QStringLiteral("placeholder"), e->placeholderText());
    else if (auto *p = qobject_cast<QPlainTextEdit *>(o)) {
        // Each line gets its own key "line i". Blank lines are dropped by add but still count, so
        // the indices follow the text's real line numbers.
        const QStringList lines = p->toPlainText().split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            add(QStringLiteral("line %1").arg(i), lines[i]);
    } else if (auto *r = qobject_cast<QTextEdit *>(o)) {
        const QStringList lines = r->toPlainText().split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            add(QStringLiteral("line %1").arg(i), lines[i]);
    }
    // A combo box's own parts and a tab widget's bar repeat what is read above.
    if (qobject_cast<QComboBox *>(o) || qobject_cast<QTabBar *>(o))
        return;
    const QObjectList children = o->children();
    for (int i = 0; i < children.size(); ++i) {
        QObject *child = children[i];
        // An unnamed child is keyed by its class and its index among its siblings, e.g.
        // "QLabel#3". These keys depend on the order in which the children were created.
        const QString name = child->objectName().isEmpty()
            ? QString::fromLatin1(child->metaObject()->className()) + QLatin1Char('#') + QString::number(i)
            : child->objectName();
        Collect(child, key + QLatin1Char('/') + name, out);
    }
}

} // namespace

QMap<QString, QString> Texts(QWidget *window)
{
    QMap<QString, QString> out;
    Collect(window, window->objectName(), out);
    return out;
}

} // namespace LanguageWindows
