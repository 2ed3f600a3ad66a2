/*
 * Keeps a table of factories by component name and makes a pick-list component from it on each
 * create call. The default factories wrap the two window-layer dialogs in PickListDialog, which
 * passes the component's calls on to the dialog it holds. add, remove, reset and create all work
 * on one process-wide table that is built on first use.
 */
#include "shared/lookup_components.h"

#include "platform/ui/port_pick_list.h"
#include "platform/values/error.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

namespace darvolex {
namespace {

/// A pick-list dialog of the window layer, reached as a component. It opens over the clerk's active window.
template <typename Dialog>
class PickListDialog : public LookupComponent
{
public:
    PickListDialog()
        : m_dialog(new Dialog(QApplication::activeWindow()))
    {
    }
    // The dialog may already have been deleted along with the window beneath it. The QPointer is
    // null in that case, and deleting null does nothing.
    ~PickListDialog() override { delete m_dialog; }
    PickListDialog(const PickListDialog&) = delete;
    PickListDialog& operator=(const PickListDialog&) = delete;

    void SetColName(const std::vector<LookupColumn>& columns) override
    {
        std::vector<ui::PickColumn> shown;
        shown.reserve(columns.size());
        for (const LookupColumn& column : columns)
            shown.push_back({column.field, column.caption, column.width});
        dialog().setColumns(std::move(shown));
    }
    void SetTable(data::Recordset& records) override { dialog().setTable(records); }
    void SetCountry(data::Recordset& countries) override
    {
        // Compiled in only for PortPickList or a class derived from it; for other dialogs the
        // countries are ignored.
        if constexpr (std::is_base_of_v<ui::PortPickList, Dialog>)
            dialog().setCountries(countries);
    }
    void SetlookupTitle(const QString& title) override { dialog().setTitle(title); }
    void Lookup() override { dialog().lookup(); }
    bool IsValid() const override { return dialog().isValid(); }
    std::vector<Value> GetArray() const override { return dialog().chosenRow(); }

private:
    /// The window beneath may close while the list is open, and take the list with it.
    Dialog& dialog() const
    {
        // If the dialog went away during Lookup(), the next call, such as IsValid(), comes through
        // here and throws instead of using a deleted object.
        if (m_dialog.isNull())
            throw Error(QStringLiteral("The pick list was closed with its window"));
        return *m_dialog;
    }

    QPointer<Dialog> m_dialog;
};

template <typename Dialog>
LookupFactory dialogFactory()
{
    return [] { return std::make_unique<PickListDialog<Dialog>>(); };
}

QHash<QString, LookupFactory> defaultComponents()
{
    return {{kTroviskComponent, dialogFactory<ui::PickList>()},
            {kPelvoranComponent, dialogFactory<ui::PortPickList>()}};
}

QHash<QString, LookupFactory>& components()
{
    static QHash<QString, LookupFactory> registered = defaultComponents();
    return registered;
}

} // namespace

void LookupComponent::SetCountry(data::Recordset&) {}

void lookup_components::add(const QString& name, LookupFactory factory)
{
    // A name already in the table gets the new factory in place of the old one.
    components().emplace(name, std::move(factory));
}

void lookup_components::remove(const QString& name)
{
    components().remove(name);
}

void lookup_components::reset()
{
    components() = defaultComponents();
}

std::unique_ptr<LookupComponent> lookup_components::create(const QString& name)
{
    const auto found = components().constFind(name);
    if (found == components().constEnd())
        throw Error(QStringLiteral("Cannot create the component %1").arg(name), "Darvolex");
    return (*found)();
}

} // namespace darvolex
