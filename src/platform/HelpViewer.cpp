/*
 * Shows the program's help file in one lazily created top-level window and routes F1 to it. An
 * application-wide event filter catches F1. HelpContext_Of then finds the number stored on the
 * focused widget or its nearest container. Show_ContextHelp hands App_HelpFile and that number to
 * HelpViewer::Show_Help, which loads the file into a QTextBrowser at the anchor "ctxN". Help
 * pictures come from a callback that Set_HelpPictures registers; the browser calls it when the
 * HTML asks for a "picture:N" image.
 */
#include "platform/HelpViewer.h"

#include "core/Messages.h"


#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// A text of the language in use, or its English while no language gives one.
QString Text(const std::string &message, const char *english)
{
    return QString::fromStdString(Mod_Vorlix::Msg_Text(message, english));
}

// Dynamic property name under which Set_HelpContext stores a widget's context number on the widget
// itself, so no separate table of widgets is kept.
const char *const ContextProperty = "vorlixHelpContext";

// Empty until Set_HelpPictures is called; loadResource checks it before calling it.
std::function<QImage(int)> s_pictures;

// Help pictures of the program, referenced from the help files as "picture:N".
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget *parent) : QTextBrowser(parent) {}

    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("picture")) {
            bool ok = false;
            // For "picture:12" the path is "12". A path that is not a number, an unset callback or
            // a null image falls through to QTextBrowser's own loading.
            const int index = name.path().toInt(&ok);
            const QImage img = ok && s_pictures ? s_pictures(index) : QImage();
            if (!img.isNull())
                return img;
        }
        return QTextBrowser::loadResource(type, name);
    }
};

// F1 anywhere in the program: the context help of the focused control.
class ContextHelpFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Installed on the application, the filter sees key presses sent to every object. Only
            // a bare F1 aimed at a widget is taken, and returning true keeps the focused control
            // from also handling it.
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier &&
                watched->isWidgetType()) {
                QWidget *focus = QApplication::focusWidget();
                // The focused widget's context is preferred; the watched widget serves when
                // nothing has focus.
                Mod_Vorlix::Show_ContextHelp(focus ? focus : static_cast<QWidget *>(watched));
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

QPointer<ContextHelpFilter> s_filter;

bool hasAnchor(const QTextDocument *doc, const QString &name)
{
    // Walks every fragment of every block, because an anchor name is kept in the character format
    // of the text it marks.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name))
                return true;
        }
    }
    return false;
}

} // namespace

namespace Mod_Vorlix {

QString App_HelpFile;

void Set_HelpPictures(std::function<QImage(int)> pictures) { s_pictures = std::move(pictures); }

void Set_HelpContext(QWidget *widget, int context)
{
    if (widget)
        widget->setProperty(ContextProperty, context);
}

int HelpContext(const QWidget *widget)
{
    return widget ? widget->property(ContextProperty).toInt() : 0;
}

int HelpContext_Of(const QWidget *widget)
{
    // Climbs parent by parent and stops after the window itself, so a dialog never borrows its
    // owner's context. Example: a field with 0 inside a group box with 12 gives 12.
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (const int c = HelpContext(w))
            return c;
    }
    return 0;
}

void Show_ContextHelp(QWidget *focus)
{
    // show, raise and activateWindow bring an already open viewer to the front as well as a new
    // one.
    HelpViewer &viewer = HelpViewer::instance();
    viewer.Show_Help(App_HelpFile, HelpContext_Of(focus));
    viewer.show();
    viewer.raise();
    viewer.activateWindow();
}

void Install_ContextHelp()
{
    // The QPointer guard makes repeated calls install a single filter. The filter is a child of
    // qApp and goes with it, after which the pointer reads null again.
    if (!s_filter && qApp)
        qApp->installEventFilter(s_filter = new ContextHelpFilter(qApp));
}

} // namespace Mod_Vorlix

// ---------------------------------------------------------------------------------------

QPointer<HelpViewer> HelpViewer::s_instance;

// Parentless and flagged Qt::Window, so the viewer is a top-level window of its own.
HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    // An open help window does not keep the program running once its windows close.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Vorlix Help"));

    auto button = [this](const char *name, const QString &text, QStyle::StandardPixmap icon) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        return b;
    };
    Cmd_Back = button("Cmd_Back", QStringLiteral("Back"), QStyle::SP_ArrowBack);
    Cmd_Forward = button("Cmd_Forward", QStringLiteral("Forward"), QStyle::SP_ArrowForward);
    Cmd_Contents = button("Cmd_Contents", QStringLiteral("Contents"), QStyle::SP_DirHomeIcon);
    Txt_Help = new HelpBrowser(this);
    Txt_Help->setObjectName(QStringLiteral("Txt_Help"));
    // Links are followed inside the browser, which keeps the history that the Back and Forward
    // buttons step through.
    Txt_Help->setOpenLinks(true);
    Txt_Help->setOpenExternalLinks(false);

    auto *bar = new QHBoxLayout;
    bar->addWidget(Cmd_Back);
    bar->addWidget(Cmd_Forward);
    bar->addWidget(Cmd_Contents);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(Txt_Help);

    // Both start disabled and then follow the browser's backwardAvailable and forwardAvailable
    // signals.
    Cmd_Back->setEnabled(false);
    Cmd_Forward->setEnabled(false);
    connect(Cmd_Back, &QToolButton::clicked, Txt_Help, &QTextBrowser::backward);
    connect(Cmd_Forward, &QToolButton::clicked, Txt_Help, &QTextBrowser::forward);
    connect(Txt_Help, &QTextBrowser::backwardAvailable, Cmd_Back, &QToolButton::setEnabled);
    connect(Txt_Help, &QTextBrowser::forwardAvailable, Cmd_Forward, &QToolButton::setEnabled);
    connect(Cmd_Contents, &QToolButton::clicked, this, [this] {
        // Reloads the file without a fragment, which shows its top; when the file was not found
        // there is nothing to reload.
        if (!m_missing)
            Txt_Help->setSource(QUrl::fromLocalFile(m_file), QTextDocument::HtmlResource);
    });

    // Replaces the English literals set above with the texts of the language in use.
    Apply_Texts();
    resize(640, 560);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres on the primary screen's free area: 640 wide on an area 1920 wide starting at x 0
        // gives x 640.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void HelpViewer::Apply_Texts()
{
    setWindowTitle(Text(Mod_Vorlix::Msg_HelpCaption, "Vorlix Help"));
    Cmd_Back->setText(Text(Mod_Vorlix::Msg_HelpBack, "Back"));
    Cmd_Forward->setText(Text(Mod_Vorlix::Msg_HelpForward, "Forward"));
    Cmd_Contents->setText(Text(Mod_Vorlix::Msg_HelpContents, "Contents"));
}

HelpViewer &HelpViewer::instance()
{
    // Created on first use. Because s_instance is a QPointer, a viewer that has been deleted is
    // replaced by a new one.
    if (!s_instance)
        s_instance = new HelpViewer;
    return *s_instance;
}

// Tells whether the viewer exists without creating it.
bool HelpViewer::Loaded() { return !s_instance.isNull(); }

void HelpViewer::Show_Help(const QString &file, int context)
{
    // Runs on every call so that a language change since the last showing reaches the title and
    // buttons.
    Apply_Texts();
    m_file = file;
    m_context = context;
    m_missing = file.isEmpty() || !QFileInfo(file).isFile();
    if (m_missing) {
        // Clears the history so Back cannot return to a page of a file shown earlier.
        Txt_Help->clearHistory();
        const QString name = QStringLiteral("<b>%1</b>")
                                 .arg((file.isEmpty() ? QStringLiteral("VRX_UK.HLP") : file).toHtmlEscaped());
        // The message is escaped first and the bold name is inserted afterwards, so the name's
        // markup survives while markup-like characters in the message show as text.
        Txt_Help->setHtml(
            QStringLiteral("<h3>%1</h3><p>%2</p>")
                .arg(Text(Mod_Vorlix::Msg_HelpUnavailable, "Help is not available").toHtmlEscaped(),
                     Text(Mod_Vorlix::Msg_HelpFileMissing, "The help file %1 was not found.")
                         .toHtmlEscaped()
                         .arg(name)));
        return;
    }
    QUrl url = QUrl::fromLocalFile(file);
    // Context 7 asks for the anchor "ctx7"; a context of 0 or below loads the file with no
    // fragment.
    const QString anchor = QStringLiteral("ctx%1").arg(context);
    if (context > 0)
        url.setFragment(anchor);
    Txt_Help->setSource(url, QTextDocument::HtmlResource);
    // A context that the file does not hold shows the contents at its top.
    if (context > 0 && !hasAnchor(Txt_Help->document(), anchor))
        Txt_Help->verticalScrollBar()->setValue(0);
}
