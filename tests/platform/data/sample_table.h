#pragma once

#include "support/office.h"

#include "platform/data/connection.h"

namespace darvolex::test {

/// A fresh office of either engine with one table of every column type:
/// SAMPLE (CODE text 5, NAME text 35, AMOUNT number, PIECES whole number, SENT flag, SENT_ON date, NOTES long text).
class SampleTable : public OnBothEngines
{
protected:
    SampleTable();

    /// Adds a row through a recordset opened for editing and returns nothing; fields not named stay Null.
    void addSample(const QString& code, const QString& name, const Value& amount = {});

    Office office;
    data::Connection jobs;
};

} // namespace darvolex::test
