#pragma once

#include "declaration/frame/editor_context.h"

#include <functional>

// The container and document lines of the job open in an editor window, kept in the window's own record sets. Both
// kinds are numbered from 1 within the job and renumbered without gaps after a delete; they differ only in their set
// and in how a line number is written.
namespace darvolex::declaration {

struct LineKind {
    data::Recordset store::JobRecordsets::*rows;
    /// Line numbers written "0001" rather than "1".
    bool fourDigits;
    /// A delete reads the job's lines again first, so that it renumbers what is stored now.
    bool rereadBeforeDelete;
};

extern const LineKind kContainerLines;
extern const LineKind kDocumentLines;

class LineStore
{
public:
    LineStore(EditorContext& context, const LineKind& kind);

    /// The window's set of these lines. A silent save of the job replaces it: ask again after one.
    data::Recordset& rows() const;

    /// The line number as this kind writes it.
    QString lineText(int number) const;
    /// One more than the highest line number of the job, the first line's number when it has none.
    QString nextLineNo(const QString& jobNo) const;
    /// Makes the job's line of this number (compared as a number) the set's current row; false when there is none.
    bool find(const QString& jobNo, const QString& lineNo) const;
    /// True when another line of the job holds this text in `column` (blanks and letter case aside).
    bool holds(const QString& jobNo, const QString& column, const QString& text) const;

    /// Runs `change`, which adds or changes rows of the set and writes each with update(), and logs `activity` (none
    /// when empty), all in one transaction. When anything fails, nothing stays written: the set is read again and
    /// the clerk is told. True when committed.
    bool write(const std::function<void(data::Recordset&)>& change, const QString& activity);
    /// Deletes the job's line of this number and renumbers the others 1, 2, ... in their line order, logging
    /// `activity`, in one transaction. False when the line is not there (nothing is written) or the write failed.
    bool remove(const QString& jobNo, const QString& lineNo, const QString& activity);

private:
    void showJobLines(const QString& jobNo) const;
    void renumber(data::Recordset& rows) const;
    void recover(const std::exception& failure);

    EditorContext& m_context;
    const LineKind& m_kind;
};

/// The number of a line number's text; 0 for a text that is no number.
int lineNumber(const QString& lineNo);

} // namespace darvolex::declaration
