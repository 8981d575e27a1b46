// Construction of the main window (menus, the four pages, the concerns wired), and its
// resize, state and close events, which hand over to Startup().
#include "mainwindow/Frm_Vorlix.h"

#include "platform/WidgetBuild.h"
#include "platform/NumericField.h"
#include "app/Progress.h"
#include "app/Globals.h"
#include "engine/EngineState.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// A page scrolls when the window is smaller than its content.
QScrollArea *ScrollPage(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}
} // namespace

Frm_Vorlix &Frm_Vorlix::Instance()
{
    static Frm_Vorlix *instance = [] {
        auto *w = new Frm_Vorlix;
        // The progress of a computation shows in the shared window's labels.
        Set_ProgressLabels(ProgressTarget::Main, w->Lbl_Comment, w->Lbl_Iteration,
                           w->Lbl_CurrentValue);
        return w;
    }();
    return *instance;
}

Frm_Vorlix::Frm_Vorlix(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Frm_Vorlix"));
    // The caption names the data in use; a language change leaves it as it is.
    setProperty("Vorlix_KeepCaption", true);
    setWindowTitle(QString::fromUtf8(Mod_Vorlix::App_Title));
    Build_Menus();

    Tab_Vorlix = new QTabWidget(this);
    Tab_Vorlix->setObjectName(QStringLiteral("Tab_Vorlix"));
    // Each page builds its controls into the window's members.
    Tab_Vorlix->addTab(ScrollPage(new Page_Beam(*this, *this, [this] { Section().Reserve_SectionPanelRoom(); })),
                       QStringLiteral("Beam/Section/Steel"));
    Tab_Vorlix->addTab(ScrollPage(new Page_Restraints(*this, *this)), QStringLiteral("Lateral Restraints"));
    Tab_Vorlix->addTab(ScrollPage(new Page_Loads(*this, *this)), QStringLiteral("Loading"));
    Tab_Vorlix->addTab(ScrollPage(new Page_Results(*this, *this)), QStringLiteral("Critical Moment"));
    setCentralWidget(Tab_Vorlix);

    // The held numbers follow the fields before any change handling runs.
    Fields().Bind_Form();
    Changes().Wire_Fields();
    Changes().Wire_Restraints();
    // The unit labels, found through the bindings and the restraint lists, name the
    // units chosen in the options.
    Options_Link().Show_UnitNames();
    Checks().Wire_PageChange();
    // nu and M2 are typed, G and psi derived, until the user chooses otherwise.
    Opt_Nu->setChecked(true);
    Opt_M2->setChecked(true);
    Startup().Wire_Commands();
    Wire_Menus();
    Catalogue().Wire_Catalogue();
    Pictures().Wire_Pictures();
    Section().Wire_Section();
    // The shape pages as start-up lays them out, so that a window is whole as built.
    Section().Arranger_DimSection();
    Fields().Read_Form();
    // Labels that show texts of a project file or of the computation: plain text,
    // never markup.
    for (QLabel *label : {Lbl_SelectedProfile, Lbl_Iteration, Lbl_CurrentValue, Lbl_Comment,
                          Lbl_xfMmax[0], Lbl_xfMmax[1], Lbl_Method, Lbl_Tolerance})
        label->setTextFormat(Qt::PlainText);
    resize(1120, 720);
    // Unsaved project changes are asked about before the window closes.
    Document().Take_ProjectSnapshot();
    Startup().Set_CloseQuestion([this] { return Document().Ask_SaveChanges(); });
}

Frm_Vorlix::~Frm_Vorlix() = default;

// ---- resizes ------------------------------------------------------------------------

void Frm_Vorlix::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Startup().Form_Resize();
}

void Frm_Vorlix::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Startup().Form_Resize();
}

// ---- closing ------------------------------------------------------------------------

void Frm_Vorlix::closeEvent(QCloseEvent *event)
{
    if (m_computation.Request_Close()) {
        // Stop first; Proceed_Click closes the window once the engine has returned.
        event->ignore();
        return;
    }
    if (!Startup().Form_QueryUnload()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        Startup().Form_Unload();
}
