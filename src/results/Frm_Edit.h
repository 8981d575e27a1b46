// The report window: the results report in a rich-text box, which the user reads,
// selects, copies, saves as Rich Text Format and prints. One shared instance, shown
// without blocking the main window and hidden, never destroyed, when it is closed,
// so that the report stays between openings. It never keeps the program running.
#pragma once

#include "model/ReportContent.h"
#include "platform/ReportWriter.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class ReportBox;

class Frm_Edit : public QMainWindow {
    Q_OBJECT
public:
    // The shared instance, created and loaded (not shown) on first use.
    static Frm_Edit &instance();
    static bool Loaded();

    // ---- the results report ----
    // The image of each picture the report pastes, read when the build comes to it.
    using Report_Pictures = std::function<QImage(Mod_Report::Picture)>;
    // Writes the report of `data` afresh: the box cleared, the whole sequence written
    // with the pictures' images as they stand, the report left read-only. Every value
    // is the text `data` holds; nothing is computed or formatted here.
    void Edit_Results(const Mod_Report::Report_Data &data, const Report_Pictures &pictures);

    // ---- writer operations, each writing at the end of the report ----
    void NewParagraph() { m_writer->NewParagraph(); }
    void SetFont_Normal() { m_writer->SetFont_Normal(); }
    void Send_Image(const QImage &picture) { m_writer->Send_Image(picture); }
    void Send_Text(const QString &text) { m_writer->Send_Text(text); }
    void SetAlignment(int value) { m_writer->SetAlignment(value); }
    void SetFont_Bold(bool value) { m_writer->SetFont_Bold(value); }
    void SetFont_Color(std::uint32_t value) { m_writer->SetFont_Color(value); }
    void SetFont_Italic(bool value) { m_writer->SetFont_Italic(value); }
    void SetFont_Name(const QString &value) { m_writer->SetFont_Name(value); }
    void SetFont_Size(double points) { m_writer->SetFont_Size(points); }
    void SetFont_Underline(bool value) { m_writer->SetFont_Underline(value); }
    void Tabulate(double position) { m_writer->Tabulate(position); }
    void WriteLine(const QString &label, const QString &symbol, const QString &value,
                   const QString &unit)
    {
        m_writer->WriteLine(label, symbol, value, unit);
    }
    int Nb_Tabs() const { return m_writer->Nb_Tabs(); }
    ReportWriter &Writer() { return *m_writer; }

    // A build: Begin_Report clears the report and fixes the box width for the whole
    // build (the box's present width when `boxWidthPx` is 0 or less); End_Report
    // leaves the report read-only and selectable. The box stays read-only meanwhile:
    // the writer inserts directly, so nothing the user types can enter the report.
    void Begin_Report(int boxWidthPx = 0);
    void End_Report();
    // The width in pixels that the report's tab stops are fractions of: the box's
    // whole width.
    int Box_Width() const;

    // ---- handlers ----
    void Form_Load();
    void Cmd_OK_Click();
    void Menu_File_SaveAs_Click();
    void Menu_File_Print_Click();
    void Menu_File_Quit_Click();
    void Menu_Edit_Copy_Click();
    void Menu_Quid_Help_Click();

    // ---- controls ----
    ReportBox *RichTextBox = nullptr;
    QPushButton *Cmd_OK = nullptr;
    QLabel *Pnl_WaitEdit = nullptr;
    QMenu *Menu_File = nullptr;
    QAction *Menu_File_SaveAs = nullptr;
    QAction *Menu_File_Print = nullptr;
    QAction *Menu_File_Quit = nullptr;
    QMenu *Menu_Edit = nullptr;
    QAction *Menu_Edit_Copy = nullptr;
    QMenu *Menu_Quid = nullptr;
    QAction *Menu_Quid_Help = nullptr;

    // The captions the window copies from the main window's menus (File, Save As,
    // Quit, Edit, Help) taken again. A language change gives the window its own texts
    // in whatever order it reaches the windows; the copies are then taken once the
    // change has reached them all.
    void Copy_MainMenus();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Frm_Edit();
    void Place_WaitPanel();
    // Copy_MainMenus at the next turn of the event loop, once.
    void Follow_MainMenus();
    bool m_copyPending = false;
    // The number of a printed page, "page %1 / %2", in the language in use.
    static QString Page_Label();
    QString m_pageLabel; // Page_Label of the language the report was written in
    static QPointer<Frm_Edit> s_instance;
    std::unique_ptr<ReportWriter> m_writer;
};
