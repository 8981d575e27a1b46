// What the project document (project files, unsaved changes) asks of the window.
#include "mainwindow/Frm_Vorlix.h"

#include "app/Globals.h"
#include "directdata/Frm_DirectData.h"

using namespace Mod_Vorlix;

// ---- the project document ------------------------------------------------------------

namespace {

// What the project document asks of the window.
class Window_Document final : public Document_Host {
public:
    // Holds only a reference to the window, so the window must outlive this object; Make_Document
    // builds it from *this.
    explicit Window_Document(Frm_Vorlix &window) : w(window) {}

    bool Document_Check() override
    {
        // Returns true at once when the window's data check passes; otherwise it shows the data
        // error with argument 0 and reports false, so the caller can stop.
        if (w.Checks().IsDataOK())
            return true;
        w.Checks().Show_DataError(0);
        return false;
    }
    Mod_Project::Project_Data Document_Description() override { return w.Fields().Project_Description(); }
    Mod_Project::Project_Limits Document_Limits() const override { return w.Fields().Project_ListLimits(); }
    void Document_Apply(const Mod_Project::Project_Data &data, const QString &path) override
    {
        w.Fields().Apply_Project(data, path);
    }
    void Document_Restore(const Mod_Project::Project_Data &data) override
    {
        w.Fields().Restore_Project(data);
        // The pictures are redrawn from the restored fields, so what is drawn matches the data
        // just put back.
        Document_Redraw();
    }
    // A failed read only clears the window's Reading_Project flag; nothing is redrawn.
    void Document_ReadFailed() override { w.Reading_Project = false; }
    void Document_Redraw() override
    {
        w.Section().Draw_Section();
        // The efforts are computed before Tracer_Efforts draws them; drawing first would show the
        // previous computation.
        w.Calculer_Efforts();
        w.Pictures().Tracer_Efforts();
        w.Pictures().Tracer_VecteurPropre();
        w.Pictures().Tracer_Loads();
    }
    void Document_Opened() override
    {
        // Opened data that fail a check: the field and its message, nothing drawn or
        // stored from them but the section.
        w.Checks().Check_Applied();
        w.Checks().Draw_Applied();
        w.Checks().Show_AppliedFault();
    }
    void Document_ShowName(const QString &name) override
    {
        // The global name is set before Show_Caption, which builds the window title from
        // CurrentFileName.
        CurrentFileName = name;
        w.Options_Link().Show_Caption();
    }
    Project_State Document_State() override
    {
        // The options are read once from the dialog's value, and the fields below are copied from
        // that single snapshot.
        const Mod_Vorlix::Type_Options options = w.Options();
        Project_State state;
        state.Form = w.Form();
        state.Duration = options.Duration;
        state.Tolerance = options.Tolerance;
        state.Iterations = options.NbIter;
        state.Eigen = options.Eigen;
        state.Folder = options.Directory;
        return state;
    }
    bool Document_AskEditor() override
    {
        Frm_DirectData *editor = w.Commands().Open_Editor();
        // With no editor open there is nothing unsaved to lose, so the answer is yes; otherwise
        // the editor's own Ask_Unsaved decides.
        return !editor || editor->Ask_Unsaved();
    }

private:
    Frm_Vorlix &w;
};

} // namespace

std::unique_ptr<Project_Document> Frm_Vorlix::Make_Document()
{
    // The window adapter is handed to the Project_Document together with the window pointer.
    return std::make_unique<Project_Document>(std::make_unique<Window_Document>(*this), this);
}

