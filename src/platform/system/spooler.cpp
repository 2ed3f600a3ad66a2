/*
 * Sends a print file to a CUPS queue as one raw job. sendFile() opens the file before it creates
 * the Document, so an unreadable file leaves no job behind. The Document then connects, checks the
 * printer, creates the job and starts its data; lines follow through write(), and finish() closes
 * it. An exception before finish() has succeeded runs the destructor, which cancels the job.
 */
#include "platform/system/spooler.h"

#include <QFile>

#include <cups/cups.h>

namespace darvolex::system {
namespace {

Error spoolerError(const char* step)
{
    return Error(QStringLiteral("%1: %2").arg(QString::fromLatin1(step), QString::fromUtf8(cupsLastErrorString())),
                 "Spooler");
}

// One job on the spooler, on a connection of its own so that a document broken off part way can be dropped with
// the connection and the job withdrawn.
class Document
{
public:
    Document(const QByteArray& printer, const QByteArray& title)
        : m_printer(printer)
        , m_http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr))
    {
        if (!m_http)
            throw spoolerError("Could not reach the print spooler");
        cups_dest_t* dest = cupsGetNamedDest(m_http, printer.constData(), nullptr);
        if (!dest) {
            httpClose(m_http);
            throw UnknownPrinter();
        }
        // Only the printer's existence was in question; the job is addressed by name.
        cupsFreeDests(1, dest);
        m_job = cupsCreateJob(m_http, printer.constData(), title.constData(), 0, nullptr);
        if (m_job == 0) {
            httpClose(m_http);
            throw spoolerError("Could not create the print job");
        }
        if (cupsStartDocument(m_http, printer.constData(), m_job, title.constData(), CUPS_FORMAT_RAW, 1)
            != HTTP_STATUS_CONTINUE) {
            // The destructor does not run when a constructor throws, so each failure here has to
            // close the connection itself, and from this step on cancel the job too.
            withdraw();
            throw spoolerError("Could not start the document");
        }
    }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document()
    {
        // An open connection means an unfinished job, as finish() clears the pointer only after
        // success.
        if (m_http)
            withdraw();
    }

    void write(const QByteArray& bytes)
    {
        if (cupsWriteRequestData(m_http, bytes.constData(), static_cast<size_t>(bytes.size())) != HTTP_STATUS_CONTINUE)
            throw spoolerError("Could not send to the printer");
    }

    void finish()
    {
        const ipp_status_t status = cupsFinishDocument(m_http, m_printer.constData());
        // Codes up to this one are the successful ones, some of them with remarks.
        if (status > IPP_STATUS_OK_EVENTS_COMPLETE)
            throw spoolerError("The printer did not take the document");
        httpClose(m_http);
        m_http = nullptr;
    }

private:
    void withdraw()
    {
        httpClose(m_http);
        m_http = nullptr;
        // The job's own connection is closed by now, so the cancel goes over the default one.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, m_printer.constData(), m_job, 0);
    }

    QByteArray m_printer;
    http_t* m_http;
    int m_job = 0;
};

} // namespace

void RawSpooler::sendFile(const QString& printer, const QString& documentName, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot read the print file %1: %2").arg(path, file.errorString()), "Spooler");
    const QByteArray name = printer.toLocal8Bit();

    Document document(name, documentName.toLocal8Bit());
    // A line at a time, as the printer takes it: the file is never held whole.
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // A blank line still holds its line feed, so an empty result is no line of the file.
        if (line.isEmpty() && file.error() != QFileDevice::NoError)
            throw Error(QStringLiteral("Cannot read the print file %1: %2").arg(path, file.errorString()), "Spooler");
        // The line's own ending comes off first: AB with LF, with CR LF or with none at the end of
        // the file is sent as AB CR LF each time.
        if (line.endsWith('\n'))
            line.chop(line.endsWith("\r\n") ? 2 : 1);
        document.write(line + "\r\n");
    }
    document.finish();
}

} // namespace darvolex::system
