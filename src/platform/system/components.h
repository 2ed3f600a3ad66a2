#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace darvolex::system {

/// Components that a host may install under a name, as "Marquelin.cMarquelin"; the component creates them by that
/// name when it needs them and copes when none is installed.
template <typename Interface>
class Components
{
public:
    using Factory = std::function<std::unique_ptr<Interface>()>;

    /// Installs the factory under the name, replacing an earlier one; an empty factory removes the name.
    static void install(const QString& name, Factory factory)
    {
        if (factory)
            factories().insert(name, std::move(factory));
        else
            factories().remove(name);
    }

    /// A new component, or null when no host installed one under the name.
    static std::unique_ptr<Interface> create(const QString& name)
    {
        const auto found = factories().constFind(name);
        return found == factories().cend() ? nullptr : (*found)();
    }

private:
    static QHash<QString, Factory>& factories()
    {
        static QHash<QString, Factory> registered;
        return registered;
    }
};

} // namespace darvolex::system
