/*
 * Writes a job's documents and its invoice as tagged lines, with date lines after them where they
 * apply. WriteDocumentSegments() and WriteK2DOC() share forDocuments(), which picks the rows by
 * document type and checks their texts; WriteInvoiceSegments() reads the details row instead. Each
 * returns false at the first failure, and lines written before it stay in the output.
 */
#include "transmission/k2_fields.h"
#include "transmission/k2_writers.h"

#include "platform/values/dates.h"
#include "platform/values/text.h"

#include <algorithm>
#include <initializer_list>

namespace darvolex::transmission {

namespace {

// A document's code and its station joined to its reference.
void writeDocument(K2Output& out, const char* tag, const QString& code, const QString& reference)
{
    out.write(K2Line(QString::fromLatin1(tag)) << PadRight(code, 3) << PadRight35(reference));
}

// The qualifier is written as given, without padding, so callers pass it filled to three
// characters, as in "3  ".
void writeDate(K2Output& out, const char* tag, const char* qualifier, const Value& date)
{
    K2Line line(QString::fromLatin1(tag));
    line << qualifier << PadRight35(formatDate(date, u"yyyyMMdd")) << "102";
    out.write(line);
}

// Calls `write` with each of the job's documents whose DOCUMENT row has one of the types; the others go unsent.
// False when a sent document holds a letter that the file cannot carry.
template <typename Write>
bool forDocuments(K2Job& job, std::initializer_list<QStringView> types, Write write)
{
    for (const Row& document : job.rows.documents) {
        const QString code = document.text(QStringLiteral("CODE"));
        const Row* kind = job.batch.documents.find(code);
        // A code without a DOCUMENT row is skipped just like one of another type. Both are passed
        // over before the text checks, so an unsendable letter in them does not stop the job.
        if (!kind || std::ranges::find(types, kind->raw(QStringLiteral("TYPE"))) == types.end())
            continue;
        // Both texts are checked before `write` runs, so a refused document leaves none of its own
        // lines in the output.
        if (job.unsendable(document.text(QStringLiteral("STATION")), texts::DocumentStation)
            || job.unsendable(document.text(QStringLiteral("REF_NO")), texts::DocumentReference))
            return false;
        write(document, code, *kind);
    }
    return true;
}

// Joined without a separator: station "K10" and number "123" give "K10123".
QString reference(const Row& document)
{
    return document.text(QStringLiteral("STATION")) + document.text(QStringLiteral("REF_NO"));
}

} // namespace

bool WriteDocumentSegments(K2Job& job, K2Output& out)
{
    return forDocuments(job, {u"R"}, [&](const Row& document, const QString& code, const Row& kind) {
        writeDocument(out, "RFF", code, reference(document));
        if (!kind.flag(QStringLiteral("CTRL_CODE")))
            return;
        const QString dateType = document.raw(QStringLiteral("DATE_TYPE"));
        // Types "I" and "R" take "182"; any other, an empty one included, takes "36 " with its
        // filling blank.
        writeDate(out, "DTMA", dateType == u"I" || dateType == u"R" ? "182" : "36 ",
                  document.value(QStringLiteral("DATE")));
    });
}

bool WriteInvoiceSegments(K2Job& job, K2Output& out)
{
    // The job must have its details row by the time this is called.
    const Row& details = *job.rows.details;
    const QString number = details.text(QStringLiteral("INV_NO"));
    if (job.missing(number, checks::InvoiceNo) || job.unsendable(number, texts::InvoiceNo))
        return false;
    out.write(K2Line(QStringLiteral("DOC")) << "380" << PadRight35(number));
    const Value date = details.value(QStringLiteral("INV_DATE"));
    // The number's line is already in the output when a missing date ends the job here.
    if (job.missing(formatDate(date, u"yyyyMMdd"), checks::InvoiceDate))
        return false;
    writeDate(out, "DTMB", "3  ", date);
    return true;
}

bool WriteK2DOC(K2Job& job, K2Output& out)
{
    const auto write = [&](const Row& document, const QString& code, const Row& kind) {
        writeDocument(out, "DOC", code, reference(document));
        // The qualifier depends on the document's code here, not on its DATE_TYPE as in
        // WriteDocumentSegments(): "811" takes "195", every other code "182".
        if (kind.flag(QStringLiteral("CTRL_CODE")))
            writeDate(out, "DTMB", code == u"811" ? "195" : "182", document.value(QStringLiteral("DATE")));
    };
    // Both types go out in one pass, so "D" and "G" documents keep the order of the job's rows
    // instead of being grouped by type.
    return forDocuments(job, {u"D", u"G"}, write);
}

} // namespace darvolex::transmission
