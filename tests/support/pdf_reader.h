#pragma once

#include <QStringList>
#include <QTemporaryDir>

namespace darvolex {
class Report;
class ReportPages;
} // namespace darvolex

namespace darvolex::test {

/// A report saved as PDF and read back by Poppler's tools, as its recipient would see it. When the environment
/// variable DARVOLEX_KEEP_PDFS names a folder, a copy of each file is left there to be looked at.
class PdfReader
{
public:
    explicit PdfReader(Report& report);
    explicit PdfReader(const ReportPages& pages);

    /// The text of every page, line by line as printed, with one blank between words and no empty lines.
    const QStringList& pages() const { return m_pages; }
    QString text() const { return m_pages.join(u'\n'); }
    /// The lines that contain `part`, from top to bottom.
    QStringList linesWith(const QString& part) const;

    /// What a scanner reads from each page at 200 dots an inch.
    QStringList barcodes() const;
    /// The words that overlap another or leave the paper; a sound report has none.
    QStringList misplacedWords() const;

private:
    QString path() const { return m_folder.filePath("report.pdf"); }

    QTemporaryDir m_folder;
    QStringList m_pages;
};

} // namespace darvolex::test
