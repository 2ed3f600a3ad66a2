#include "shared/lookup_components.h"

#include "platform/values/error.h"

#include <QHash>

namespace darvolex {
namespace {

QHash<QString, LookupFactory> defaultComponents()
{
    return {};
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
    components().insert(name, std::move(factory));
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
