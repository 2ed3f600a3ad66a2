#pragma once

#include <QString>

#include <stdexcept>

namespace darvolex {

/// Every failure that the component raises: a description for the clerk and the name of the layer that raised it.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& description, const char* source = "Darvolex")
        : std::runtime_error(description.toStdString())
        , m_source(source)
    {
    }

    QString description() const { return QString::fromUtf8(what()); }
    QString source() const { return QString::fromUtf8(m_source); }

private:
    const char* m_source;
};

/// A text that is not the number or date it should be, or arithmetic without a result.
class ConversionError : public Error
{
public:
    using Error::Error;
};

} // namespace darvolex
