#pragma once

#include "declaration/lines/item_page.h"
#include "support/clerk_session.h"
#include "support/office.h"
#include "valuation/invoice.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << "[" << texts.join(" | ").toStdString() << "]";
}

namespace darvolex::declaration::test {

using darvolex::test::Engine;

/// What the editor window would answer the item page, set by each test.
struct FakeHost : LineHost {
    QString jobNo = "J1";
    bool viewOnly = false;
    bool invoiceValid = true;
    bool stores = true;
    /// The number the silent save stores the job under, when not empty.
    QString jobNoAfterSave;
    valuation::Invoice shownInvoice;
    QString invoiceText = "1000.00";
    bool asean = false;
    std::vector<bool> storeCalls;

    QString storedJobNo() const override { return jobNo; }
    bool isViewOnly() const override { return viewOnly; }
    bool storeBeforeAddingLine(bool firstLine) override
    {
        storeCalls.push_back(firstLine);
        if (stores && !jobNoAfterSave.isEmpty())
            jobNo = jobNoAfterSave;
        return stores;
    }
    bool ValidateInvoice() override { return invoiceValid; }
    valuation::Invoice invoice() const override { return shownInvoice; }
    QString invoiceValueText() const override { return invoiceText; }
    QString localTraderCode() const override { return {}; }
    bool isAseanDestination() const override { return asean; }
};

/// An FOB invoice of `value` in a currency rated `rate`.
valuation::Invoice fobInvoice(double value, double rate);

/// The columns of one item row; BRANCH "KL" and JOB_NO "J1" unless given.
using Fields = std::map<QString, Value>;

/// The item page of job J1 of branch KL, alone on an editor context over a fresh office, with the clerk's session.
class ItemPageTest : public darvolex::test::OnBothEngines
{
protected:
    ItemPageTest();
    ~ItemPageTest() override;

    void addRow(const QString& table, Fields fields) const;
    /// An item at this line, ITEM_NO the line as "0000", with these further fields.
    void addItem(const QString& lineNo, Fields fields = {}) const;
    void addTariff(const QString& table, const QString& code, const QString& column, const QString& type) const;

    /// Opens the job's sets and builds the page on them, as the window does when a job is loaded.
    void openPage();

    template <typename Control>
    Control* control(const QString& name) const
    {
        auto* found = page->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QString text(const QString& label) const;
    /// The cells of every row of a summary list.
    std::vector<QStringList> listRows(const QString& list) const;
    /// Line and item numbers of the job's stored items, "LINE_NO/ITEM_NO", in ITEM_NO order.
    QStringList storedLines(const QString& branch = "KL") const;
    QStringList column(const QString& sql) const;

    darvolex::test::Office office{GetParam()};
    darvolex::test::ClerkSession clerk{office};
    std::unique_ptr<EditorContext> context;
    FakeHost host;
    std::vector<item::ItemOpening> openings;
    /// What the item editor does before it closes; it answers true, as when it stored a line, when this is set.
    std::function<void()> editorWork;
    EditorPage* page = nullptr;
};

} // namespace darvolex::declaration::test
