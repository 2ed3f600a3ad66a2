#pragma once

#include "declaration/frame/editor_context.h"
#include "declaration/store/declaration.h"

#include <QWidget>

// One tab page of the declaration editor. A page builds its own controls, each named as the checks, the send list's
// reopen table and the pick-list buttons know it ("txtTrader(1)", "imgLTrader", ...), and handles their events. The
// window joins the pages: it clears them, hands them the loaded job, collects the job for a save and locks them.
namespace darvolex::declaration {

class EditorPage : public QWidget
{
    Q_OBJECT

public:
    EditorPage(EditorContext& context, QWidget* parent = nullptr);

    /// The page's part of the new-declaration defaults. Runs while IsLoading.
    virtual void clearPage() = 0;
    /// Puts the job's values into the page's controls. Runs while IsLoading.
    virtual void showDeclaration(const store::Declaration& declaration) = 0;
    /// Writes the page's controls into the record, for a save or for loading on top of the defaults.
    virtual void collectDeclaration(store::Declaration& declaration) const = 0;
    /// Locks the page for viewing (true) or unlocks it for editing (false); what is not locked stays as it is.
    virtual void setViewOnly(bool viewOnly) = 0;
    /// Runs after the job is loaded and after each save, when the window's rows are read again.
    virtual void jobLoaded() {}

protected:
    EditorContext& context() const { return m_context; }

private:
    EditorContext& m_context;
};

} // namespace darvolex::declaration
