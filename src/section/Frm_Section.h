// The section catalogue window: a rolled I profile chosen by series and number, its
// dimensions and properties shown, and on OK copied to the main window as the section
// of the catalogue mode. Modeless and without an owner window; it reaches the main
// window only through Catalogue_Client.
#pragma once

#include "model/SectionCatalog.h"

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace Mod_Section {

// The profiles of the series selected in the catalogue window, entries 1..n by
// increasing area (entry i is item i - 1 of the number list); entry 0 is unused.
extern std::vector<Type_ProfileDim> Tab_Profiles;
// The profile highlighted in the catalogue window, its Name "series number"; blank
// while none is shown.
extern Type_ProfileProp Current_Profile;

// The message for a fault of the catalogue `file`, in the current language. `lines`
// are the lines concerned (none for a missing file or a file without series; the
// profiles left out for BadRow).
QString Catalogue_Message(Catalog_Fault fault, const QString &file, const std::vector<long> &lines);

} // namespace Mod_Section

// Box (1) of the catalogue's properties in the main window.
enum class Catalogue_Field { Iz, It, Iw, Betaz };

// What the catalogue needs of the main window.
class Catalogue_Client {
public:
    virtual ~Catalogue_Client() = default;
    // The main window's profile name (the caption of Lbl_SelectedProfile).
    virtual QString Catalogue_ProfileName() const = 0;
    // A computation is running: nothing may be transferred until it ends.
    virtual bool Catalogue_Busy() const = 0;
    // Writes box (1) of a property; the box's change handling runs.
    virtual void Catalogue_SetField(Catalogue_Field field, const QString &text) = 0;
    // The new profile name, then what follows its change: results stale, section redrawn.
    virtual void Catalogue_SetProfileName(const QString &name) = 0;
};

class Frm_Section : public QDialog {
    Q_OBJECT
public:
    // The catalogue command: creates and loads the shared window for `client` when it is
    // not open, otherwise brings it to the front. Closing the window destroys it.
    static Frm_Section &Show_Catalogue(Catalogue_Client *client);
    // The open window, or nullptr.
    static Frm_Section *Loaded();
    // A computation started or ended: OK follows the client's Catalogue_Busy.
    static void Computation_Changed();

    // Texts, the wanted series and number from the main window's profile name, the lists.
    void Form_Load();
    // Fills the series list from the file, selects a series and loads its numbers.
    void Load_SectionsSeries();
    // Reads the selected series into Tab_Profiles, fills the number list, selects a number
    // and shows that profile.
    void Load_SerieNumbers();
    void Lst_SectionSerie_Change();
    // Shows the highlighted profile: Current_Profile, the label, the properties text.
    void Lst_SectionNumber_Change();
    // The 16 lines of `props` into Txt_SectionProperties, then props.Name := the label.
    void Display_ProfileProperties(Mod_Section::Type_ProfileProp &props);
    void Cmd_Transfert_Click();
    void Cmd_Quitter_Click();
    // Writes `props` into the main window, in the fixed order of the fields.
    void Transfer_Profile(const Mod_Section::Type_ProfileProp &props);

    // The font of the properties text: the first of the system's fixed font, DejaVu Sans
    // Mono, Liberation Mono, Noto Mono, Noto Sans Mono, ... that is installed and truly
    // fixed pitch, so that the columns align whatever the system's monospace alias maps
    // to; the system's fixed font when none is.
    static QFont Fixed_PitchFont();

    // The series and number wanted at the opening, kept while the window is open.
    QString Wanted_Serie;
    QString Wanted_Number;

    QComboBox *Lst_SectionSerie = nullptr;
    QComboBox *Lst_SectionNumber = nullptr;
    QLabel *Lbl_SectionLabel = nullptr;
    QPlainTextEdit *Txt_SectionProperties = nullptr;
    QPushButton *Cmd_Transfert = nullptr;
    QPushButton *Cmd_Quitter = nullptr;
    QLabel *Lbl_Trad[2] = {}; // 0 beside the series, 1 beside the numbers

protected:
    // The two lists ignore the keyboard: they change by mouse only.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Frm_Section(Catalogue_Client *client);
    // No profile shown: label and text empty, Current_Profile blank, OK disabled.
    void Clear_Profile();
    // A fault that leaves nothing to choose: its message, both lists empty.
    void Catalogue_Broken(Mod_Section::Catalog_Fault fault, long line);
    void Show_Message(Mod_Section::Catalog_Fault fault, const std::vector<long> &lines);
    // The catalogue's text, read anew; false after the unreadable-file message.
    bool Read_Catalogue(std::string &text);
    void Update_Transfer();

    Catalogue_Client *m_client = nullptr;
    bool m_profileShown = false;
    static QPointer<Frm_Section> s_instance;
};
