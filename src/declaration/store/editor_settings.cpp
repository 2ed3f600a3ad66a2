/*
 * Reads a branch's parameter row and the code lists into one settings object for the declaration
 * editor. The row's columns are kept as raw values and interpreted only when asked, so an odd flag
 * or counter does not stop the read; a missing row does.
 */
#include "declaration/store/editor_settings.h"

#include "declaration/store/notice.h"

namespace darvolex::declaration::store {

namespace {

bool flagOf(const Value& value)
{
    // A value that cannot be read as a flag counts as off, so callers need no handling of their
    // own.
    try {
        return value.flag();
    } catch (const ConversionError&) {
        return false;
    }
}

void addCode(EditorSettings& settings, const data::Recordset& row)
{
    const QString type = row.text("TYPE");
    const QString entry = row.text("CODE") + "-" + row.text("DESCR");
    // Types compare exactly: "ge" is not "GE".
    if (type == "GE")
        settings.GECodeList << entry;
    else if (type == "ST")
        settings.STCodeList << entry;
    else if (type == "IT")
        settings.ITCodeList << row.text("DESCR");
    else if (type == "SE")
        settings.SECodeList << entry;
    else if (type == "BF")
        settings.BFCodeList << entry;
}

} // namespace

bool EditorSettings::autoJobNo() const
{
    // Only a counter equal to 0 means numbering by hand: 0 gives false, 15 or a blank gives true.
    try {
        return nextJobNo.isBlank() || nextJobNo.number() != 0;
    } catch (const ConversionError&) {
        return true; // a counter that is no number is still not 0
    }
}

bool EditorSettings::showsBilling() const
{
    return flagOf(billing);
}

bool EditorSettings::portsArePorts() const
{
    return flagOf(isoPort);
}

EditorSettings readEditorSettings(const data::Connection& master, const QString& branch)
{
    auto row = master.query("SELECT * FROM SMKPARA WHERE SYS_ID = 'CD2' AND BRANCH = ?", {branch});
    row.moveFirst();
    if (!row.hasCurrent())
        throw Refusal({"Branch " + branch + " has no K2 parameters; the declaration cannot be opened.", "Message"});
    // Values go in by position, so this order must match the one EditorSettings declares.
    EditorSettings settings{row.value("AUTO_DESC"), row.value("SHOW_TODAY_JOBS"), row.value("NEXT_JOB_NO"),
                            row.value("BILLING"),   row.value("ISOPORT"),         row.value("CHK_WEIGHT"),
                            row.value("STATION"),   row.value("PORT_SEA"),        row.value("PORT_AIR")};
    // Rows are appended as they come, so ORDER BY CODE also sets the order within each list.
    auto codes = master.query("SELECT TYPE, CODE, DESCR FROM SYSPARA2 ORDER BY CODE");
    for (codes.moveFirst(); codes.hasCurrent(); codes.moveNext())
        addCode(settings, codes);
    return settings;
}

} // namespace darvolex::declaration::store
