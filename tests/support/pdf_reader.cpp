/*
 * Saves a report as a PDF in a temporary folder and reads it back with command-line tools, so that
 * tests judge the printed result. The constructor saves the file and extracts the text of its
 * pages once; linesWith() searches that text. barcodes() and misplacedWords() run further tools on
 * the same file at each call and leave their working files in the same folder. Each tool goes
 * through run(), which turns a failure into an exception.
 */
#include "support/pdf_reader.h"

#include "platform/report/report.h"
#include "platform/report/report_pages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>

#include <stdexcept>

namespace darvolex::test {

namespace {

/// Runs one of Poppler's or ZBar's tools and gives what it printed; throws when it fails.
QByteArray run(const QString& program, const QStringList& arguments, bool mayFindNothing = false)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started ends here too, since waitForFinished() then returns false.
    // The limit is 60 seconds.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error(program.toStdString() + " did not finish");
    // zbarimg exits with 4 when a picture holds no barcode
    if (process.exitCode() != 0 && !(mayFindNothing && process.exitCode() == 4))
        throw std::runtime_error(program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput();
}

// The -layout option of pdftotext pads columns with runs of blanks. Folding them lets a test look
// for "Total 12" however far apart the two were printed.
QStringList cleanLines(const QString& page)
{
    QStringList lines;
    for (const QString& line : page.split(u'\n')) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            lines.append(simple);
    }
    return lines;
}

// The box is in the units of the page's own width and height, with y growing downwards. The text
// stays as it stands in the HTML, escapes included.
struct Word {
    QString text;
    QRectF box;
};

/// The words of each page with their boxes, as pdftotext -bbox gives them.
std::vector<std::pair<QRectF, std::vector<Word>>> wordBoxes(const QString& html)
{
    // A word's coordinates may be negative, as when it starts left of the paper, so its pattern
    // allows a minus sign; the size of a page needs none.
    static const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re"));
    std::vector<std::pair<QRectF, std::vector<Word>>> pages;
    for (const QString& line : html.split(u'\n')) {
        // The lines are read in order, so a word belongs to the page opened last; one before any
        // page is dropped.
        if (const auto match = page.match(line); match.hasMatch())
            pages.push_back({QRectF(0, 0, match.captured(1).toDouble(), match.captured(2).toDouble()), {}});
        else if (const auto found = word.match(line); found.hasMatch() && !pages.empty())
            pages.back().second.push_back(
                {found.captured(5), QRectF(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()),
                                           QPointF(found.captured(3).toDouble(), found.captured(4).toDouble()))});
    }
    return pages;
}

/// The box less a hair on each side, so that words that merely touch do not count as overlapping.
QRectF core(const QRectF& box)
{
    // A box 20 wide and 10 high loses 0.4 at the left and right and 1 at the top and bottom, which
    // leaves 19.2 by 8.
    return box.adjusted(0.4, box.height() * 0.1, -0.4, -box.height() * 0.1);
}

} // namespace

PdfReader::PdfReader(Report& report)
    : PdfReader(*report.pages())
{
}

PdfReader::PdfReader(const ReportPages& pages)
{
    if (!m_folder.isValid())
        throw std::runtime_error("no temporary folder");
    pages.savePdf(path());
    if (const QString keep = qEnvironmentVariable("DARVOLEX_KEEP_PDFS"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        // The counter runs through the whole program and keeps the copies in the order they were
        // made: a first report titled "Job List" becomes 001-Job_List.pdf. QFile::copy() does not
        // overwrite, so a copy of an earlier run is removed first.
        static int counter = 0;
        const QString name = QStringLiteral("%1-%2.pdf")
                                 .arg(++counter, 3, 10, QChar(u'0'))
                                 .arg(pages.title().simplified().replace(u' ', u'_'));
        QFile::remove(QDir(keep).filePath(name));
        QFile::copy(path(), QDir(keep).filePath(name));
    }
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {"-layout", path(), "-"}));
    // pdftotext ends each page with a form feed, so two pages split into three pieces. The
    // comparison with the report's own count drops the empty last one, yet keeps a page that is
    // blank.
    for (const QString& page : text.split(u'\f')) {
        if (m_pages.size() < pages.count())
            m_pages.append(cleanLines(page).join(u'\n'));
    }
}

QStringList PdfReader::linesWith(const QString& part) const
{
    QStringList found;
    for (const QString& page : m_pages) {
        for (const QString& line : page.split(u'\n')) {
            // The lines are already simplified, so a part with two blanks in a row matches
            // nothing. Case counts.
            if (line.contains(part))
                found.append(line);
        }
    }
    return found;
}

QStringList PdfReader::barcodes() const
{
    const QString prefix = m_folder.filePath(QStringLiteral("page"));
    // pdftoppm numbers its pictures with leading zeros where the page count needs them, so sorting
    // by name below gives the order of the pages.
    run(QStringLiteral("pdftoppm"), {"-r", "200", "-gray", "-png", path(), prefix});
    QStringList codes;
    QStringList pictures = QDir(m_folder.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& picture : pictures) {
        // A page without a barcode is no failure here, hence the last argument; it adds nothing to
        // the list.
        const QString out =
            QString::fromUtf8(run(QStringLiteral("zbarimg"), {"--raw", "-q", m_folder.filePath(picture)}, true));
        codes += out.split(u'\n', Qt::SkipEmptyParts);
        // Removed once read, so that a later call does not find pictures of this one.
        QFile::remove(m_folder.filePath(picture));
    }
    return codes;
}

QStringList PdfReader::misplacedWords() const
{
    const QString html = m_folder.filePath(QStringLiteral("words.html"));
    run(QStringLiteral("pdftotext"), {"-bbox", path(), html});
    QFile file(html);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("pdftotext wrote no word boxes");
    QStringList misplaced;
    for (const auto& [paper, words] : wordBoxes(QString::fromUtf8(file.readAll()))) {
        for (std::size_t at = 0; at < words.size(); ++at) {
            const Word& word = words[at];
            // The paper is tested against the full box, the neighbours below only against the
            // trimmed ones.
            if (!paper.contains(word.box))
                misplaced.append(word.text + QStringLiteral(" (off the paper)"));
            // Starting after the current word compares each pair once and no word with itself. A
            // word that overlaps two later ones is listed twice.
            for (std::size_t other = at + 1; other < words.size(); ++other) {
                if (core(word.box).intersects(core(words[other].box)))
                    misplaced.append(word.text + QStringLiteral(" overlaps ") + words[other].text);
            }
        }
    }
    return misplaced;
}

} // namespace darvolex::test
